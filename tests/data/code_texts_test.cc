/*
 * Checks which string literals of C++ source count as text to spell, what they become once decoded
 * and on which line each is reported. The first test feeds snippets to CodeTexts through a helper
 * and compares line and text pairs. The second runs the whole spell-code command on a temporary
 * file, and skips itself when hunspell has no Italian dictionary.
 */
#include "quirnaldo_dat/code_texts.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data_fixture.h"
#include "quirnaldo_dat/tool.h"

namespace quirnaldo::data {
namespace {

std::vector<std::pair<int, std::string>> Texts(std::string_view code) {
  std::vector<std::pair<int, std::string>> texts;
  for (const SpelledText& text : CodeTexts("page.cc", code)) {
    EXPECT_EQ(text.file, "page.cc");
    texts.emplace_back(text.line, text.text);
  }
  return texts;
}

TEST(CodeTextsTest, StringLiteralsWithTheirLines) {
  struct Case {
    std::string name;
    std::string code;
    std::vector<std::pair<int, std::string>> texts;
  };
  for (const Case& c : {
           Case{"plain", "f(\"Premi un tasto\");\n", {{1, "Premi un tasto"}}},
           Case{"escapes",
                "x = \"a \\\"b\\\" c\\\\d\\n\";",
                {{1, "a \"b\" c\\d "}}},
           Case{"comments and includes",
                "#include \"console/panel.h\"\n// \"nota\"\n/* \"altra\n"
                "nota\" */ y(\"testo\");",
                {{4, "testo"}}},
           Case{"character literals",
                "c = '\"'; d = '\\''; s = \"ok\";",
                {{1, "ok"}}},
           Case{
               "digit separators", "n = 1'000; s = \"mille\";", {{1, "mille"}}},
           Case{"raw strings",
                "r = R\"(prima\n\"seconda\")\";\nz = \"dopo\";",
                {{1, "prima"}, {2, "\"seconda\""}, {3, "dopo"}}},
           Case{"file names",
                "Open(\"FRUTTA.DAT\"); s = \"Fine. Ciao\";",
                {{1, "Fine. Ciao"}}},
           Case{"error messages",
                "throw std::logic_error(\"row outside\");\n"
                "throw FatalError(std::string(\"Bad \") + \"x\", {\"M\", 0, "
                "1});\n"
                "f(g(\"dopo\"));",
                {{3, "dopo"}}},
           Case{"prefixes",
                "a = u8\"è\"; b = u8R\"x(ò)x\";",
                {{1, "è"}, {1, "ò"}}},
       }) {
    EXPECT_EQ(Texts(c.code), c.texts) << c.name;
  }
}

TEST(CodeTextsTest, SpellCodeReportsTheLineOfTheLiteral) {
  testing::TempFolder folder;
  // "fon-" and "te" must be joined into one word across the two literals, and "cosi'" must pass
  // with its apostrophe, or the count of problems below would exceed one.
  folder.Write("page.cc",
               "// Una pagina\n"
               "constexpr const char* kRows[] = {\n"
               "    \"Il frutto fresco e succoso è una fon-\",\n"
               "    \"te di vitamine assai gradevole; cosi'\",\n"
               "    \"anche la fruta secca.\",\n"
               "};\n");
  folder.Write("parole.txt", "");
  const std::string words =
      "--words=" + (folder.path() / "parole.txt").string();
  // Probes with one ordinary word, so that a missing dictionary is not mistaken for a failure of
  // the command.
  if (AskHunspell({"frutta"}, "it_IT", folder.path() / "parole.txt")
          .unavailable) {
    GTEST_SKIP() << "hunspell with it_IT is not installed";
  }
  std::ostringstream out;
  std::ostringstream err;
  const std::string file = (folder.path() / "page.cc").string();
  EXPECT_EQ(RunTool({"spell-code", words, file}, out, err), kExitRefused);
  EXPECT_EQ(err.str(), file +
                           ":5: unknown word \"fruta\"\n"
                           "1 problem(s): correct them, or add the right ones "
                           "to \"" +
                           (folder.path() / "parole.txt").string() + "\"\n");
}

}  // namespace
}  // namespace quirnaldo::data

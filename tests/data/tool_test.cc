#include "quirnaldo_dat/tool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data_fixture.h"
#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/source_kind.h"

namespace quirnaldo::data {
namespace {

using testing::FixtureSources;
using testing::LineOf;
using testing::Replaced;
using testing::TempFolder;
using testing::ValidSources;

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunTool(args, out, err);
  return {status, out.str(), err.str()};
}

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override { sources_ = ValidSources(ProgramCatalog()); }

  std::string Source() const { return (folder_.path() / "src").string(); }
  std::string Output() const { return (folder_.path() / "out").string(); }

  void WriteSources() {
    std::filesystem::create_directories(Source());
    for (const auto& [name, text] : sources_.texts) {
      std::ofstream(std::filesystem::path(Source()) / name) << text;
    }
  }

  TempFolder folder_;
  FixtureSources sources_;
};

TEST_F(ToolTest, BuildWritesTheFiveFilesAtTheirExactSizes) {
  WriteSources();
  const ToolRun run = Tool({"build", Source(), Output()});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  struct Case {
    std::string name;
    uintmax_t size;
  };
  for (const Case& c : {Case{"FRUTTA.DAT", 45 * 730},
                        {"CARAFRU.DAT", 52 * 120},
                        {"AFFEFRU.DAT", 52 * 125},
                        {"Elecofru.dat", 27 * 100},
                        {"CAREFRU.DAT", 27 * 600}}) {
    const std::filesystem::path file = std::filesystem::path(Output()) / c.name;
    ASSERT_TRUE(std::filesystem::exists(file)) << c.name;
    EXPECT_EQ(std::filesystem::file_size(file), c.size) << c.name;
  }
  // Written through temporary files, none of which is left.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(Output())) {
    ++entries;
  }
  EXPECT_EQ(entries, 5);
}

TEST_F(ToolTest, CheckPassesACompleteSet) {
  WriteSources();
  const ToolRun run = Tool({"check", Source()});
  EXPECT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
}

TEST_F(ToolTest, CheckListsEveryProblemWithFileAndLine) {
  std::string& fruits = sources_["frutta.txt"];
  const int header = LineOf(fruits, "[3] Arancia");
  fruits = Replaced(fruits, "[3] Arancia", "[3] Aranica");
  std::string& ailments = sources_["affefru.txt"];
  const int fruit_line = LineOf(ailments, "3) Arancia");
  ailments = Replaced(ailments, "3) Arancia", "3) Mango");
  WriteSources();
  const ToolRun run = Tool({"check", Source()});
  EXPECT_EQ(run.status, kExitRefused);
  const std::string src = Source();
  EXPECT_NE(run.err.find(src + "/frutta.txt:" + std::to_string(header) +
                         ": record name \"Aranica\""),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(src + "/affefru.txt:" + std::to_string(fruit_line) +
                         ": unknown fruit \"Mango\""),
            std::string::npos)
      << run.err;
}

TEST_F(ToolTest, BuildRefusesAndWritesNothing) {
  sources_["carefru.txt"] = Replaced(sources_["carefru.txt"],
                                     "breve: Fico d'India = Fico d'Ind\n", "");
  WriteSources();
  const ToolRun run = Tool({"build", Source(), Output()});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find("\"Fico d'India\" is longer than the field of 10"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(Output()));
}

// A page without its Latin name is a fault of content: `check` refuses it,
// while `build` still writes the records, whose form is whole.
TEST_F(ToolTest, OnlyCheckAsksForTheLatinName) {
  sources_["frutta.txt"] = Replaced(sources_["frutta.txt"],
                                    " " + std::string(testing::kLatinName), "");
  WriteSources();
  const ToolRun check = Tool({"check", Source()});
  EXPECT_EQ(check.status, kExitRefused);
  EXPECT_NE(check.err.find("/frutta.txt:" +
                           std::to_string(LineOf(sources_["frutta.txt"],
                                                 "[1] Albicocca")) +
                           ": no Latin name"),
            std::string::npos)
      << check.err;
  const ToolRun build = Tool({"build", Source(), Output()});
  EXPECT_EQ(build.status, kExitOk) << build.err;
}

TEST_F(ToolTest, BuildRefusesAMissingSource) {
  sources_.texts.erase("elecofru.txt");
  WriteSources();
  const ToolRun run = Tool({"build", Source(), Output()});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find(Source() + "/elecofru.txt: cannot be read"),
            std::string::npos)
      << run.err;
}

TEST_F(ToolTest, DumpGivesEverySourceBackInItsNormalForm) {
  WriteSources();
  ASSERT_EQ(Tool({"build", Source(), Output()}).status, kExitOk);
  for (const KindInfo& info : kKinds) {
    const std::string source =
        (std::filesystem::path(Source()) / info.source_name).string();
    const std::string binary =
        (std::filesystem::path(Output()) / info.binary_name).string();
    const ToolRun normal = Tool({"normalize", source});
    const ToolRun dumped = Tool({"dump", "--source=" + Source(), binary});
    ASSERT_EQ(normal.status, kExitOk) << normal.err;
    ASSERT_EQ(dumped.status, kExitOk) << dumped.err;
    EXPECT_EQ(dumped.out, normal.out) << info.source_name;
  }
}

TEST_F(ToolTest, DumpTakesTheKindFromTheNameInAnyCaseOrFromTheOption) {
  TempFolder folder;
  const std::string record = "Pera" + std::string(116, ' ');  // one 120-byte
  folder.Write("carafru.dat", record);
  folder.Write("whatever.bin", record);
  const std::string by_name =
      Tool({"dump", (folder.path() / "carafru.dat").string()}).out;
  EXPECT_EQ(by_name.substr(0, 9), "[1] Pera\n");
  EXPECT_EQ(Tool({"dump", "--kind=carafru",
                  (folder.path() / "whatever.bin").string()})
                .out,
            by_name);
  EXPECT_EQ(Tool({"dump", (folder.path() / "whatever.bin").string()}).status,
            kExitUsage);
  folder.Write("CAREFRU.DAT", record);  // 120 bytes, not a 600-byte record
  const ToolRun cut = Tool({"dump", (folder.path() / "CAREFRU.DAT").string()});
  EXPECT_EQ(cut.status, kExitRefused);
  EXPECT_NE(cut.err.find("not a whole number of 600-byte records"),
            std::string::npos);
}

TEST(ToolCommandLineTest, WrongCommandLinesAreUsageErrors) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"compile", "data"},
                                             {"build", "data"},
                                             {"check"},
                                             {"check", "--fast", "data"},
                                             {"dump", "a", "b"}}) {
    EXPECT_EQ(Tool(args).status, kExitUsage) << ::testing::PrintToString(args);
  }
  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("normal form"), std::string::npos);
}

}  // namespace
}  // namespace quirnaldo::data

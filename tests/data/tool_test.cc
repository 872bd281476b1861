/*
 * Tests the command-line tool as a user meets it: each test writes a set of text sources to a
 * temporary folder, runs one or more commands through `RunTool`, and checks the exit status, the
 * two output streams and the files left on disk. Most tests start from a valid set and spoil one
 * thing in it before writing it out. Beyond the plain round trip from source to binary and back,
 * they hold the tool to changing no file when a build fails, to refusing special files unopened,
 * and to keeping messages short and free of control bytes.
 */
#include "quirnaldo_dat/tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <iostream>
#include <map>
#include <sstream>

#include "console/quoted_text.h"
#include "data_fixture.h"
#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/file_io.h"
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

// Runs the tool inside the test process with both streams caught as strings, so no executable has
// to be found.
ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunTool(args, out, err);
  return {status, out.str(), err.str()};
}

class ToolTest : public ::testing::Test {
 protected:
  // Each test starts from a full valid set in memory. Nothing is on disk until `WriteSources`, so
  // edits to `sources_` must come before that call, or be followed by another one.
  void SetUp() override { sources_ = ValidSources(ProgramCatalog()); }

  std::string Source() const { return (folder_.path() / "src").string(); }
  // Not created by the fixture: several tests take its absence after a run as proof that a build
  // wrote nothing.
  std::string Output() const { return (folder_.path() / "out").string(); }

  // Writes over files of the same name but removes none, so a source erased from the map after an
  // earlier call would still be in the folder.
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
  // Each size is the record count times the record length: FRUTTA.DAT has 45 records of 730 bytes,
  // 32850 in all. The names are looked up in their exact case, "Elecofru.dat" included.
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
  // The line is looked up while the old text is still there to find; the replacement adds no line,
  // so the number stays right.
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
  // Without its short form the full name has to fit, and "Fico d'India" has 12 characters for a
  // field of 10; the removed "Fico d'Ind" has exactly 10.
  sources_["carefru.txt"] = Replaced(sources_["carefru.txt"],
                                     "breve: Fico d'India = Fico d'Ind\n", "");
  WriteSources();
  const ToolRun run = Tool({"build", Source(), Output()});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find("\"Fico d'India\" is longer than the field of 10"),
            std::string::npos)
      << run.err;
  // The sources are judged before anything is written, so not even the folder is made.
  EXPECT_FALSE(std::filesystem::exists(Output()));
}

// A page without its Latin name is a fault of content: `check` refuses it,
// while `build` still writes the records, whose form is whole.
TEST_F(ToolTest, OnlyCheckAsksForTheLatinName) {
  sources_["frutta.txt"] = Replaced(sources_["frutta.txt"],
                                    " " + std::string(testing::kLatinName), "");
  WriteSources();
  // A missing name has no line of its own, so the message points at the header of the record that
  // lacks it.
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
  // The dump is compared with the normal form and not with the source as written, because
  // different layouts of a source can stand for the same records. The loop goes over `kKinds`, so
  // a kind added there is tested too.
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
  // "Pera" and 116 spaces: 4 + 116 = 120.
  const std::string record = "Pera" + std::string(116, ' ');  // one 120-byte
  folder.Write("carafru.dat", record);
  folder.Write("whatever.bin", record);
  // The lower-case name must be matched with CARAFRU.DAT; the same bytes under a name that tells
  // nothing need `--kind`.
  const std::string by_name =
      Tool({"dump", (folder.path() / "carafru.dat").string()}).out;
  EXPECT_EQ(by_name.substr(0, 9), "[1] Pera\n");
  EXPECT_EQ(Tool({"dump", "--kind=carafru",
                  (folder.path() / "whatever.bin").string()})
                .out,
            by_name);
  // With neither a known name nor the option the command line is incomplete, which is a usage
  // error and not a refusal of the data.
  EXPECT_EQ(Tool({"dump", (folder.path() / "whatever.bin").string()}).status,
            kExitUsage);
  folder.Write("CAREFRU.DAT", record);  // 120 bytes, not a 600-byte record
  const ToolRun cut = Tool({"dump", (folder.path() / "CAREFRU.DAT").string()});
  EXPECT_EQ(cut.status, kExitRefused);
  EXPECT_NE(cut.err.find("not a whole number of 600-byte records"),
            std::string::npos);
}

// Every file of one folder, by name, with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) {
  // A sorted map, so two snapshots compare equal whatever order the directory is listed in.
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string& bytes = contents[entry.path().filename().string()];
    if (entry.is_directory()) {
      // A folder gets a fixed mark in place of bytes, so one that stands where a file belongs
      // still counts in the comparison.
      bytes = "(a folder)";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    bytes = read.str();
  }
  return contents;
}

// The third file of the set cannot be put in place (a folder holds its
// name): the files already placed go back to what they were, and no
// temporary file is left.
TEST_F(ToolTest, ABuildThatFailsOnItsThirdFileChangesNoFile) {
  // Pins the order the test depends on: with AFFEFRU.DAT third, two files are placed before the
  // failure. If the table is reordered, the blocked name below must change with it.
  ASSERT_EQ(std::string(kKinds[2].binary_name), "AFFEFRU.DAT");
  struct Case {
    std::string what;
    bool old_set;
  };
  for (const Case& c :
       {Case{"over an old set", true}, {"into a new folder", false}}) {
    std::filesystem::remove_all(Output());
    WriteSources();
    if (c.old_set) {
      ASSERT_EQ(Tool({"build", Source(), Output()}).status, kExitOk);
    }
    const std::filesystem::path third =
        std::filesystem::path(Output()) / "AFFEFRU.DAT";
    std::filesystem::remove(third);
    // The folder is given content so that it cannot be removed like an empty one. In the second
    // case this call also creates the output folder itself, which then holds nothing else.
    std::filesystem::create_directories(third / "inside");
    const auto before = FolderContents(Output());
    // New sources, so that every file would change.
    sources_["frutta.txt"] = Replaced(sources_["frutta.txt"], "f1r1", "F1R1");
    sources_["carafru.txt"] =
        Replaced(sources_["carafru.txt"], "[1] ", "# una nota\n[1] ");
    WriteSources();
    const ToolRun run = Tool({"build", Source(), Output()});
    EXPECT_EQ(run.status, kExitRefused) << c.what;
    EXPECT_NE(run.err.find(third.string() +
                           ": cannot be replaced: it is a folder, where a "
                           "file belongs; no file was changed"),
              std::string::npos)
        << c.what << ": " << run.err;
    // One comparison covers both promises: a file not put back would differ in its bytes, and a
    // leftover temporary file would be an extra name.
    EXPECT_EQ(FolderContents(Output()), before) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    // The next case needs the unedited text again, as it replaces the same "f1r1".
    sources_ = ValidSources(ProgramCatalog());
  }
}

TEST_F(ToolTest, ABuildWritesTheWholeSetOverAnOldOne) {
  WriteSources();
  ASSERT_EQ(Tool({"build", Source(), Output()}).status, kExitOk);
  const auto old_set = FolderContents(Output());
  sources_["frutta.txt"] = Replaced(sources_["frutta.txt"], "f1r1", "F1R1");
  WriteSources();
  ASSERT_EQ(Tool({"build", Source(), Output()}).status, kExitOk);
  const auto new_set = FolderContents(Output());
  ASSERT_EQ(new_set.size(), 5u);  // no temporary, no old file left
  EXPECT_NE(new_set.at("FRUTTA.DAT"), old_set.at("FRUTTA.DAT"));
  EXPECT_NE(new_set.at("FRUTTA.DAT").find("F1R1"), std::string::npos);
  // Its source was not edited, so building it again must give the same bytes.
  EXPECT_EQ(new_set.at("CAREFRU.DAT"), old_set.at("CAREFRU.DAT"));
}

// Runs the tool, failing (and ending the test program, whose thread would
// hang on) when it does not end in time.
ToolRun ToolWithin(const std::vector<std::string>& args) {
  auto run = std::async(std::launch::async, [args] { return Tool(args); });
  if (run.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << ::testing::PrintToString(args) << " hangs";
    std::cerr << std::flush;
    // Returning is no way out: the destructor of a future from `std::async` waits for its thread,
    // so the test would hang after all. `_Exit` runs no destructors and does not flush the
    // streams, hence the flush before it.
    std::_Exit(1);
  }
  return run.get();
}

// A source that is not an ordinary file is refused unopened, as the program
// refuses such data files: nothing waits on a FIFO's writer, nothing reads
// a device without end.
TEST_F(ToolTest, SourcesThatAreNotOrdinaryFilesAreRefusedUnread) {
  struct Fixture {
    std::string what;
    std::function<void(const std::filesystem::path&)> make;
    std::string said;
  };
  const Fixture fixtures[] = {
      {"a FIFO",
       [](const std::filesystem::path& path) {
         // Opening a FIFO to read blocks until a writer comes, so a tool that opened it would run
         // into the time limit.
         ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
       },
       "cannot be read: it is a FIFO, not an ordinary file"},
      {"a link to /dev/zero",
       [](const std::filesystem::path& path) {
         // The link is judged by what it leads to: the message names the device, not the link.
         std::filesystem::create_symlink("/dev/zero", path);
       },
       "cannot be read: it is a character device, not an ordinary file"},
      {"a folder",
       [](const std::filesystem::path& path) {
         std::filesystem::create_directory(path);
       },
       "cannot be read: it is a folder, not an ordinary file"},
      {"a link that leads nowhere",
       [](const std::filesystem::path& path) {
         std::filesystem::create_symlink("nowhere.txt", path);
       },
       "cannot be read: it is a link to \"nowhere.txt\", which leads "
       "nowhere"},
  };
  for (const Fixture& fixture : fixtures) {
    // The special file of the last round must go before the sources are written again. Opening the
    // FIFO for writing would block, and writing through a link would reach its target instead of
    // making an ordinary file.
    std::filesystem::remove_all(Source());
    WriteSources();
    const std::filesystem::path fruits =
        std::filesystem::path(Source()) / "frutta.txt";
    std::filesystem::remove(fruits);
    fixture.make(fruits);
    const std::string said = fruits.string() + ": " + fixture.said;
    // The `spell` run names a dictionary that does not exist, so its result does not depend on the
    // machine; the unreadable source must still give a refusal, not a skip.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{
             {"check", Source()},
             {"build", Source(), Output()},
             {"spell", "--dictionary=xx_NOPE", Source()},
             {"normalize", fruits.string()},
             {"dump", "--kind=frutta", fruits.string()},
         }) {
      const ToolRun run = ToolWithin(args);
      const std::string name =
          fixture.what + ": " + ::testing::PrintToString(args);
      EXPECT_EQ(run.status, kExitRefused) << name;
      EXPECT_NE(run.err.find(said), std::string::npos) << name << run.err;
    }
    // `build` was among the commands, and it must have stopped before making its folder.
    EXPECT_FALSE(std::filesystem::exists(Output())) << fixture.what;
  }
}

TEST_F(ToolTest, AnInputLargerThanAnySourceIsRefusedUnread) {
  TempFolder folder;
  const std::filesystem::path huge = folder.path() / "frutta.txt";
  folder.Write("frutta.txt", "");
  // One byte over the limit, the smallest size that has to be refused.
  std::filesystem::resize_file(huge, kLargestInput + 1);  // sparse
  const ToolRun run = Tool({"normalize", huge.string()});
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_NE(run.err.find("cannot be read: it is larger than 64 MiB"),
            std::string::npos)
      << run.err;
}

// A ten-megabyte line is one problem of a short line, its text cut.
TEST_F(ToolTest, AHugeFieldIsQuotedCut) {
  const std::string huge(10 << 20, 'x');
  sources_["frutta.txt"] =
      Replaced(sources_["frutta.txt"], "| f2r2", "| f2r2 " + huge);
  WriteSources();
  const ToolRun run = Tool({"check", Source()});
  EXPECT_EQ(run.status, kExitRefused);
  // The limit is for the whole of standard error, so the long line may not come back in any other
  // message either.
  EXPECT_LT(run.err.size(), 2000u);
  // The quote holds `kQuotedLength` characters: the 5 of "f2r2 " and x for the rest. Only the
  // first digits of the length are compared: the run of x is 10 << 20 = 10485760 long, and the few
  // characters beside it leave those digits as they are.
  EXPECT_NE(run.err.find("\"f2r2 " + std::string(kQuotedLength - 5, 'x') +
                         "\"" + std::string(kEllipsis) + " has 10485"),
            std::string::npos)
      << run.err.substr(0, 2000);
}

// A name holding an escape sequence reaches the messages with its control
// bytes shown, on standard error and on standard output alike.
TEST_F(ToolTest, AHostileFileNameIsShownEscaped) {
  // Two terminal sequences, one that sets the window title and ends with the bell byte, and one
  // that clears the screen.
  const std::string hostile = "src\x1b]0;owned\x07\x1b[2J";
  const std::string shown = "src\\x1B]0;owned\\x07\\x1B[2J";
  const std::filesystem::path source = folder_.path() / hostile;
  std::filesystem::create_directories(source);
  // The folder exists but is empty, so the first source cannot be read and the message has to
  // quote the path.
  const ToolRun check = Tool({"check", source.string()});
  EXPECT_EQ(check.status, kExitRefused);
  EXPECT_NE(check.err.find((folder_.path() / shown).string() +
                           "/frutta.txt: cannot be read"),
            std::string::npos)
      << check.err;
  // Four ways for raw bytes to reach a message: the folder given to `check`, the file given to
  // `dump`, an unknown option and an unknown command.
  for (const std::string& text :
       {check.err, Tool({"dump", source.string()}).err,
        Tool({"check", "--x\x1b[31m", "a"}).err,
        Tool({"\x1b[31mcompile"}).err}) {
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_EQ(text.find('\x07'), std::string::npos) << text;
  }
  WriteSources();
  // This build succeeds, which brings the path to standard output. The folder is made under its
  // raw name; only the printed form is escaped.
  const std::filesystem::path output = folder_.path() / ("out" + hostile);
  const ToolRun build = Tool({"build", Source(), output.string()});
  ASSERT_EQ(build.status, kExitOk) << build.err;
  EXPECT_EQ(build.out.find('\x1b'), std::string::npos) << build.out;
  EXPECT_NE(build.out.find((folder_.path() / ("out" + shown)).string() +
                           "/FRUTTA.DAT: 45 records"),
            std::string::npos)
      << build.out;
}

// An output folder that cannot be made is told for what stands there.
TEST_F(ToolTest, AnOutputThatIsNoFolderIsToldForWhatItIs) {
  WriteSources();
  // The lambdas below capture this by reference, so it has to be declared before them and outlive
  // the loop.
  const std::filesystem::path output = Output();
  struct Case {
    std::string what;
    std::function<void()> make;
    std::string said;
  };
  const Case cases[] = {
      {"a link that leads nowhere",
       [&] { std::filesystem::create_symlink("missing", output); },
       "cannot be made a folder: it is a link to \"missing\", which leads "
       "nowhere"},
      {"a file", [&] { std::ofstream(output) << "x"; },
       "cannot be made a folder: it is an ordinary file"},
  };
  for (const Case& c : cases) {
    // Clears what the last case left. It removes a link itself and not its target, and finding
    // nothing in the first round is no error.
    std::filesystem::remove(output);
    c.make();
    const ToolRun run = Tool({"build", Source(), Output()});
    EXPECT_EQ(run.status, kExitRefused) << c.what;
    // The whole stream is compared, so this must be the one message, with nothing before or after
    // it.
    EXPECT_EQ(run.err, Output() + ": " + c.said + "\n") << c.what;
  }
}

TEST(ToolCommandLineTest, WrongCommandLinesAreUsageErrors) {
  // In order: no command, an unknown command, `build` without its output, `check` without a
  // folder, an unknown option, and `dump` with a file too many.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"compile", "data"},
                                             {"build", "data"},
                                             {"check"},
                                             {"check", "--fast", "data"},
                                             {"dump", "a", "b"}}) {
    EXPECT_EQ(Tool(args).status, kExitUsage) << ::testing::PrintToString(args);
  }
  // Help that was asked for is a success and goes to standard output.
  const ToolRun help = Tool({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_NE(help.out.find("normal form"), std::string::npos);
}

}  // namespace
}  // namespace quirnaldo::data

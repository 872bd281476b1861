// The system calls of opening one record page: the built program runs under
// strace in a pseudo-terminal, enters the fruit list, opens record 1 and
// goes back; then the calls on the data file are counted. A record is meant
// to cost one positioning and one read of its length.
// Usage: record_syscalls PROGRAM. One figure a line: "name: value unit".
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "bench/program_session.h"
#include "bench/pty_session.h"

namespace quirnaldo {
namespace {

constexpr const char* kDataFile = "FRUTTA.DAT";
constexpr int kRecordLength = 730;

struct FileCalls {
  int opens = 0;
  std::map<std::string, int> calls;  // by name, on the file's descriptor
  std::string reads;                 // each read's length and position
};

// Lines of `strace -f -o`: "PID name(arguments) = result".
FileCalls CountCalls(const std::filesystem::path& log) {
  static const std::regex kOpen(
      R"(openat\([^,]+, "([^"]*)\", [^)]*\) = (\d+))");
  static const std::regex kCall(R"(^\d+\s+(\w+)\((\d+), (.*)\) = (-?\d+))");
  static const std::regex kPread(R"(, (\d+), (\d+)$)");
  FileCalls found;
  std::ifstream in(log);
  std::string line;
  std::string fd;
  while (std::getline(in, line)) {
    std::smatch match;
    if (std::regex_search(line, match, kOpen) &&
        std::filesystem::path(match[1].str()).filename() == kDataFile) {
      ++found.opens;
      fd = match[2].str();
      continue;
    }
    if (fd.empty() || !std::regex_search(line, match, kCall) ||
        match[2].str() != fd) {
      continue;
    }
    ++found.calls[match[1].str()];
    std::smatch size;
    const std::string arguments = match[3].str();
    if (match[1].str() == "pread64" &&
        std::regex_search(arguments, size, kPread)) {
      if (!found.reads.empty()) found.reads += ", ";
      found.reads += size[1].str() + " bytes at " + size[2].str() + " (got " +
                     match[4].str() + ")";
    }
  }
  return found;
}

bool Drive(PtySession& session) {
  if (!ReachMenu(session, Display::kColour).reached_menu) return false;
  session.Type("2");
  if (!session.ReadUntil([&] { return session.ShowsSomewhere(kFruitListEnd); },
                         kGiveUp) ||
      !session.ReadUntilQuiet(kSettled, kGiveUp)) {
    return false;
  }
  session.Type("\r");
  if (!session.ReadUntil([&] { return session.Shows(22, 24, kFruitPageEnd); },
                         kGiveUp)) {
    return false;
  }
  TypeAndSettle(session, " ");
  TypeAndSettle(session, "M");
  return LeaveProgram(session).has_value();
}

}  // namespace
}  // namespace quirnaldo

int main(int argc, char** argv) {
  using namespace quirnaldo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: record_syscalls PROGRAM\n");
    return 2;
  }
  const std::filesystem::path log =
      std::filesystem::temp_directory_path() /
      ("record_syscalls." + std::to_string(getpid()) + ".log");
  bool driven;
  {
    PtySession session({"strace", "-f", "-e", "trace=lseek,read,pread64,openat",
                        "-o", log.string(), argv[1]},
                       ProgramEnvironment(Display::kColour));
    driven = Drive(session);
  }
  const FileCalls calls = CountCalls(log);
  std::filesystem::remove(log);
  if (!driven || calls.opens == 0) {
    std::printf("record_page_syscalls: failed (no record page under strace)\n");
    return 1;
  }
  auto count = [&](const char* name) {
    const auto found = calls.calls.find(name);
    return found == calls.calls.end() ? 0 : found->second;
  };
  std::printf("record_page_opens: %d openat of %s\n", calls.opens, kDataFile);
  std::printf("record_page_pread64: %d calls (%s)\n", count("pread64"),
              calls.reads.c_str());
  std::printf("record_page_lseek: %d calls\n", count("lseek"));
  std::printf("record_page_read: %d calls\n", count("read"));
  const bool as_meant =
      count("pread64") == 1 && count("lseek") == 0 && count("read") == 0 &&
      calls.reads.rfind(std::to_string(kRecordLength) + " bytes at 0 (got ",
                        0) == 0;
  std::printf("record_page_calls_as_meant: %s\n", as_meant ? "yes" : "no");
  return 0;
}

/*
 * Runs a child program on the slave side of a pseudo-terminal and plays the terminal on the master
 * side. Every read goes through ReadSome, which stores the bytes, feeds the screen model, notes
 * the time and answers the attributes query. The waiting methods are loops around it, so output is
 * taken in only while one of them runs. The child belongs to the session until WaitForEnd collects
 * it or the destructor kills it.
 */
#include "bench/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "console/cp437.h"

namespace quirnaldo {

namespace {

constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
// A VT220 with ANSI colour: no sixel, so no picture protocol but the
// half blocks.
constexpr std::string_view kDeviceAttributesReply = "\x1b[?62;22c";

// A write may take only part of the bytes, so the rest is offered again; an error ends the loop
// without a report.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment, int columns,
                       int rows) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  // The slave side cannot be opened until it has been granted and unlocked.
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // Set before the fork, so the program finds the right size the first time it asks.
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
  const std::string slave_name = ptsname(master_);
  // The pointers refer to the caller's strings. Both lists are built before the fork, leaving the
  // child little more than system calls.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (const std::string& variable : environment) {
    env.push_back(const_cast<char*>(variable.c_str()));
  }
  env.push_back(nullptr);
  // Taken before the fork, so start-up times include process creation and exec.
  started_ = BenchClock::now();
  last_output_ = started_;
  child_ = fork();
  if (child_ < 0) throw std::runtime_error("no fork");
  if (child_ == 0) {
    // The new session has no controlling terminal, so the slave opened next becomes it; that is
    // how the program receives SIGWINCH.
    setsid();
    const int slave = open(slave_name.c_str(), O_RDWR);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    close(slave);
    close(master_);
    // The program is looked up on the bench's own PATH, not the one in env. The call returns only
    // on failure, and _exit then skips the exit handlers and buffers copied from the parent.
    execvpe(argv[0], argv.data(), env.data());
    _exit(127);
  }
}

PtySession::~PtySession() {
  // WaitForEnd sets child_ to -1 once the program is collected, so a process number that may since
  // have been reused is not killed.
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::Type(std::string_view keys) { WriteAll(master_, keys); }

void PtySession::Resize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  // The model must have the new size before the redraw that follows is read.
  terminal_.Resize(columns, rows);
  ioctl(master_, TIOCSWINSZ, &size);
}

// Read from /proc while the program runs: its own high-water mark since it
// was exec'ed, where a child's ru_maxrss would keep the forked parent's.
long PtySession::PeakResidentKiB() const {
  std::ifstream status("/proc/" + std::to_string(child_) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // A line such as "VmHWM:    5124 kB" gives 5124: the six characters of the label are cut, and
    // stol skips the blanks and stops at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

bool PtySession::ReadSome(BenchClock::time_point end) {
  // The cast drops fractions, so one millisecond is added: 3.7 ms left waits 4 rather than 3, and
  // the last fraction does not become a busy loop. The floor of 0 matters because a negative
  // timeout makes poll wait forever.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      end - BenchClock::now());
  pollfd in{master_, POLLIN, 0};
  const int ready =
      poll(&in, 1, static_cast<int>(std::max<int64_t>(0, left.count() + 1)));
  // Running out of time counts as success with nothing read; only a poll error is false.
  if (ready <= 0) return ready == 0;
  char bytes[16384];
  const ssize_t got = read(master_, bytes, sizeof bytes);
  if (got <= 0) return false;
  last_output_ = BenchClock::now();
  const std::string_view chunk(bytes, static_cast<size_t>(got));
  output_ += chunk;
  terminal_.Feed(chunk);
  // Searching the kept output, not just this chunk, finds a query split between two reads. Moving
  // answered_ past its first byte prevents a second reply to the same query.
  const size_t query = output_.find(kDeviceAttributesQuery, answered_);
  if (query != std::string::npos && answering_) {
    WriteAll(master_, kDeviceAttributesReply);
    answered_ = query + 1;
  }
  return true;
}

bool PtySession::ReadUntilQuiet(std::chrono::milliseconds quiet,
                                std::chrono::milliseconds timeout) {
  const auto end = BenchClock::now() + timeout;
  while (BenchClock::now() < end) {
    const size_t before = output_.size();
    // Each chunk starts the pause afresh: with a quiet time of 40 ms, output at 0, 30 and 60 ms
    // returns at about 100.
    if (!ReadSome(std::min(end, BenchClock::now() + quiet))) return false;
    if (output_.size() == before) return true;
  }
  return false;
}

namespace {

// Through the PC character set, as the terminal got each glyph.
std::u32string Glyphs(std::string_view utf8) {
  std::u32string glyphs;
  for (const char code : Cp437FromUtf8(utf8).bytes) {
    // Where char is signed, codes from 128 up are negative and could not index the table without
    // the cast.
    glyphs += kCp437Glyphs[static_cast<uint8_t>(code)];
  }
  return glyphs;
}

}  // namespace

bool PtySession::ShowsSomewhere(std::string_view text) const {
  const std::u32string wanted = Glyphs(text);
  // Rows are searched one at a time, so a text that wraps onto the next row is not found.
  for (int row = 0; row < 25; ++row) {
    if (terminal_.Text(row, 0, 80).find(wanted) != std::u32string::npos) {
      return true;
    }
  }
  return false;
}

bool PtySession::Shows(int row, int column, std::string_view text) const {
  const std::u32string wanted = Glyphs(text);
  // A text running past the right edge cannot match: 30 glyphs from column 24 end at 54 and are
  // compared, from column 60 they would end at 90.
  if (column + static_cast<int>(wanted.size()) > 80) return false;
  return terminal_.Text(row, column, static_cast<int>(wanted.size())) == wanted;
}

std::optional<rusage> PtySession::Finish(std::chrono::milliseconds timeout) {
  return WaitForEnd(timeout, /*read_output=*/true);
}

std::optional<rusage> PtySession::FinishUnread(
    std::chrono::milliseconds timeout) {
  return WaitForEnd(timeout, /*read_output=*/false);
}

std::optional<rusage> PtySession::WaitForEnd(std::chrono::milliseconds timeout,
                                             bool read_output) {
  const auto end = BenchClock::now() + timeout;
  while (BenchClock::now() < end) {
    int status;
    rusage usage{};
    // WNOHANG lets the loop keep reading and watching the time. The exit status is not passed on,
    // so a crash counts as an end too.
    if (wait4(child_, &status, WNOHANG, &usage) == child_) {
      child_ = -1;
      return usage;
    }
    if (read_output) {
      // Reading keeps the program from blocking on its output.
      ReadSome(
          std::min(end, BenchClock::now() + std::chrono::milliseconds(10)));
    } else {
      usleep(1000);
    }
  }
  // The program is still running here and child_ still set, so the destructor will kill it.
  return std::nullopt;
}

std::vector<std::string> BenchEnvironment(
    std::string_view term, const std::vector<std::string>& extra) {
  const char* path = getenv("PATH");
  // Nothing else is inherited, so a NO_COLOR or COLORTERM set in the bench's own shell cannot
  // change the colour mode under test.
  std::vector<std::string> environment = {
      std::string("PATH=") + (path ? path : "/usr/bin:/bin"),
      "TERM=" + std::string(term)};
  environment.insert(environment.end(), extra.begin(), extra.end());
  return environment;
}

double Milliseconds(BenchClock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace quirnaldo

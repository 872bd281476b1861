// A program started in a pseudo-terminal (80x25 unless told), as a user's
// terminal would run it: its output is kept and fed to a model of the terminal,
// its device-attributes query is answered, and keys are typed on its input.
#ifndef QUIRNALDO_BENCH_PTY_SESSION_H_
#define QUIRNALDO_BENCH_PTY_SESSION_H_

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/vt/terminal_model.h"

namespace quirnaldo {

using BenchClock = std::chrono::steady_clock;

class PtySession {
 public:
  // Starts `arguments` (the program first, found on PATH) with exactly the
  // `environment` given.
  PtySession(const std::vector<std::string>& arguments,
             const std::vector<std::string>& environment, int columns = 80,
             int rows = 25);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  pid_t pid() const { return child_; }
  BenchClock::time_point started() const { return started_; }
  const std::string& output() const { return output_; }
  // When the last output byte arrived.
  BenchClock::time_point last_output() const { return last_output_; }
  const testing::TerminalModel& terminal() const { return terminal_; }

  void Type(std::string_view keys);
  // From now on the device-attributes query goes unanswered, as on a
  // terminal that knows none.
  void StopAnswering() { answering_ = false; }
  // The terminal window made `columns` x `rows`: the program gets SIGWINCH.
  void Resize(int columns, int rows);
  // The running program's peak resident memory so far (VmHWM), in KiB; -1
  // when it cannot be read.
  long PeakResidentKiB() const;
  // Reads what the program writes until `done` holds (true) or `timeout`
  // passes (false).
  template <typename Done>
  bool ReadUntil(Done done, std::chrono::milliseconds timeout) {
    const auto end = BenchClock::now() + timeout;
    while (!done()) {
      if (BenchClock::now() >= end || !ReadSome(end)) return false;
    }
    return true;
  }
  // Reads until the program has written nothing for `quiet`; false when it
  // keeps writing past `timeout` or its output ends.
  bool ReadUntilQuiet(std::chrono::milliseconds quiet,
                      std::chrono::milliseconds timeout);
  // True when the terminal shows `text` (UTF-8) from that 0-based cell.
  bool Shows(int row, int column, std::string_view text) const;
  // True when some row of the terminal shows `text`.
  bool ShowsSomewhere(std::string_view text) const;

  // Waits for the program to end, reading its output, and gives its
  // resource usage; nothing when it had to be killed.
  std::optional<rusage> Finish(std::chrono::milliseconds timeout);
  // Waits up to `timeout` for the program to end without reading what it
  // writes, as a terminal that stopped reading does.
  std::optional<rusage> FinishUnread(std::chrono::milliseconds timeout);

 private:
  std::optional<rusage> WaitForEnd(std::chrono::milliseconds timeout,
                                   bool read_output);
  // One read, waiting until `end` at most; false when the output ended.
  bool ReadSome(BenchClock::time_point end);

  int master_ = -1;
  pid_t child_ = -1;
  BenchClock::time_point started_;
  BenchClock::time_point last_output_;
  std::string output_;
  size_t answered_ = 0;
  bool answering_ = true;
  testing::TerminalModel terminal_{80, 25};
};

// The environment of the program's runs: PATH, TERM, and `extra`.
std::vector<std::string> BenchEnvironment(
    std::string_view term, const std::vector<std::string>& extra = {});

double Milliseconds(BenchClock::duration duration);

}  // namespace quirnaldo

#endif  // QUIRNALDO_BENCH_PTY_SESSION_H_

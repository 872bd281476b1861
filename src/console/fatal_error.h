// The failure that ends the program: raised anywhere as an exception, then
// reported on the screen by the program's entry, which ends with status 1.
#ifndef QUIRNALDO_CONSOLE_FATAL_ERROR_H_
#define QUIRNALDO_CONSOLE_FATAL_ERROR_H_

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace quirnaldo {

class TextScreen;
class KeyReader;

inline constexpr std::chrono::milliseconds kFatalReportPause{300};

// Where a failure was raised: a module name of up to eight characters and a
// location, printed as SSSS:OOOO. Each raising place has its own.
struct ErrorSite {
  const char* module;
  uint16_t segment;
  uint16_t offset;
};

class FatalError : public std::runtime_error {
 public:
  // `missing_file`: the file whose absence caused the failure, if one did.
  FatalError(const std::string& message, ErrorSite site,
             std::string missing_file = {})
      : std::runtime_error(message),
        site_(site),
        missing_file_(std::move(missing_file)) {}

  std::string message() const { return what(); }
  const ErrorSite& site() const { return site_; }
  const std::string& missing_file() const { return missing_file_; }

 private:
  ErrorSite site_;
  std::string missing_file_;
};

// The report line: "<message> in module <name, 8 wide> at address SSSS:OOOO".
std::string FatalErrorLine(const FatalError& error);

// Writes the report on the screen in the current display mode and waits for
// one key (keys typed before the pause ends are discarded). Leaves the screen
// in text mode if the picture mode was on. Ends InputClosed quietly: the
// program is ending anyway. The pause is long enough that a key held down when
// the failure struck does not end the report before it is read.
void ReportFatalError(TextScreen& screen, KeyReader& keys,
                      const FatalError& error,
                      std::chrono::milliseconds pause = kFatalReportPause);

// The exit status after a fatal error; a normal end is 0.
inline constexpr int kFatalExitStatus = 1;

}  // namespace quirnaldo

#endif  // QUIRNALDO_CONSOLE_FATAL_ERROR_H_

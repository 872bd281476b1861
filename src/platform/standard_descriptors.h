// The three standard descriptors, looked at before the program creates
// anything: a descriptor it opened itself (its wake pipe, a data file)
// must never land on a closed one and be taken for the keyboard, the screen
// or the error output.
#ifndef QUIRNALDO_PLATFORM_STANDARD_DESCRIPTORS_H_
#define QUIRNALDO_PLATFORM_STANDARD_DESCRIPTORS_H_

#include <optional>
#include <string>

namespace quirnaldo {

// Nothing when the program can go on: a closed standard error is opened on
// /dev/null so that it stays taken. Else the reason it cannot, for the
// user: standard input or output is closed.
std::optional<std::string> CheckStandardDescriptors();

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_STANDARD_DESCRIPTORS_H_

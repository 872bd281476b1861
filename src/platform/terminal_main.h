// The program's entry in a real terminal: arguments, the terminal set up and
// restored, the screen shown and the keys read.
#ifndef QUIRNALDO_PLATFORM_TERMINAL_MAIN_H_
#define QUIRNALDO_PLATFORM_TERMINAL_MAIN_H_

namespace quirnaldo {

int TerminalMain(int argc, char** argv, const char* version);

}  // namespace quirnaldo

#endif  // QUIRNALDO_PLATFORM_TERMINAL_MAIN_H_

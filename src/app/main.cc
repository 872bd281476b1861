/*
 * Passes the command line and QUIRNALDO_VERSION to TerminalMain, whose result becomes the exit
 * status.
 */
#include "platform/terminal_main.h"

int main(int argc, char** argv) {
  return quirnaldo::TerminalMain(argc, argv, QUIRNALDO_VERSION);
}

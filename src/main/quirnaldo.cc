// Quirnaldo in a terminal: the terminal host running the program.
#include "app/program.h"
#include "platform/terminal_host.h"

int main(int argc, char** argv) {
  return quirnaldo::RunTerminalHost(argc, argv, QUIRNALDO_VERSION,
                                    quirnaldo::RunProgram);
}

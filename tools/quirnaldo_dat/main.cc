// quirnaldo-dat: compiles, checks and prints back the program's data files.
#include <iostream>
#include <string>
#include <vector>

#include "quirnaldo_dat/tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quirnaldo::data::RunTool(args, std::cout, std::cerr);
}

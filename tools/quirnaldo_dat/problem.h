// A refusal of the data tool: the source file, the line and what is wrong,
// printed as "file:line: what".
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_PROBLEM_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_PROBLEM_H_

#include <ostream>
#include <string>
#include <vector>

// Quoted(), for the texts of the sources that messages quote.
#include "console/quoted_text.h"

namespace quirnaldo::data {

struct Problem {
  std::string file;
  int line;  // 1-based; 0 when the fault is the file as a whole
  std::string what;

  bool operator==(const Problem&) const = default;
};

using Problems = std::vector<Problem>;

// "file:line: what", or "file: what" for a whole-file fault; the file name
// with its control characters made visible.
std::string FormatProblem(const Problem& problem);

// Every problem on its own line, ordered by file and line (the order of
// finding kept among equals).
void PrintProblems(Problems problems, std::ostream& out);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_PROBLEM_H_

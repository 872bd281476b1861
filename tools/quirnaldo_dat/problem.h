// A refusal of the data tool: the source file, the line and what is wrong,
// printed as "file:line: what".
#ifndef QUIRNALDO_TOOLS_QUIRNALDO_DAT_PROBLEM_H_
#define QUIRNALDO_TOOLS_QUIRNALDO_DAT_PROBLEM_H_

#include <ostream>
#include <string>
#include <vector>

namespace quirnaldo::data {

struct Problem {
  std::string file;
  int line;  // 1-based; 0 when the fault is the file as a whole
  std::string what;

  bool operator==(const Problem&) const = default;
};

using Problems = std::vector<Problem>;

// "file:line: what", or "file: what" for a whole-file fault.
std::string FormatProblem(const Problem& problem);

// Every problem on its own line, ordered by file and line (the order of
// finding kept among equals).
void PrintProblems(Problems problems, std::ostream& out);

// `text` in double quotes, for messages.
std::string Quoted(const std::string& text);

}  // namespace quirnaldo::data

#endif  // QUIRNALDO_TOOLS_QUIRNALDO_DAT_PROBLEM_H_

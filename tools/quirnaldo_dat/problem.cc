/*
 * Turns problems into lines of text and prints them in a settled order.
 */
#include "quirnaldo_dat/problem.h"

#include <algorithm>

namespace quirnaldo::data {

std::string FormatProblem(const Problem& problem) {
  std::string text = Visible(problem.file);
  if (problem.line > 0) text += ":" + std::to_string(problem.line);
  return text + ": " + problem.what;
}

void PrintProblems(Problems problems, std::ostream& out) {
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) {
                     if (a.file != b.file) return a.file < b.file;
                     return a.line < b.line;
                   });
  for (const Problem& problem : problems) out << FormatProblem(problem) << '\n';
}

}  // namespace quirnaldo::data

// quirnaldo-book: the book of Quirnaldo, its pages made from the data
// sources and from the program's own screens.
//   quirnaldo-book --date=DATE SOURCES ASSETS PICTURE ICON OUT
#include <iostream>
#include <string>
#include <vector>

#include "book/book.h"
#include "book/book_writer.h"
#include "console/fatal_error.h"
#include "quirnaldo_dat/catalog.h"
#include "quirnaldo_dat/data_set.h"

namespace {

constexpr std::string_view kDateOption = "--date=";

// Returns 2 for a wrong command line, which a calling script can tell from the 1 of a failed
// build.
int Usage() {
  std::cerr << "usage: quirnaldo-book --date=DATE SOURCES ASSETS PICTURE ICON "
               "OUT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quirnaldo;
  std::vector<std::string> args(argv + 1, argv + argc);
  // The count is tested first, so args[0] exists when it is read. rfind with position 0 matches at
  // the start alone, which makes it a prefix test.
  if (args.size() != 6 || args[0].rfind(kDateOption, 0) != 0) return Usage();
  const std::string date = args[0].substr(kDateOption.size());
  try {
    data::Problems problems;
    const data::DataSet data =
        data::LoadDataSet(args[1], data::ProgramCatalog(), problems);
    // Problems in the sources are gathered and printed together, and the run stops before anything
    // is written to the output folder.
    if (!problems.empty()) {
      data::PrintProblems(problems, std::cerr);
      return 1;
    }
    // ReadProgramTexts changes the current folder while it works and restores it before returning,
    // so relative paths from the command line still hold for WriteBook.
    book::Book book = book::MakeBook(data, book::ReadProgramTexts(), date);
    book::WriteBook(book, {.assets = args[2],
                           .picture = args[3],
                           .icon = args[4],
                           .out = args[5]});
  } catch (const FatalError& error) {
    std::cerr << "quirnaldo-book: " << error.message() << "\n";
    return 1;
  }
  return 0;
}

// Writes the book's site into a folder.
#ifndef QUIRNALDO_TOOLS_BOOK_BOOK_WRITER_H_
#define QUIRNALDO_TOOLS_BOOK_BOOK_WRITER_H_

#include <filesystem>

#include "book/book.h"

namespace quirnaldo::book {

struct BookFiles {
  std::filesystem::path assets;   // the stylesheet and the search script
  std::filesystem::path picture;  // the orchard, as a PNG
  std::filesystem::path icon;
  std::filesystem::path out;  // made if missing; its old pages removed
};

// Every page, the search index, the assets, the picture and the icon.
void WriteBook(const Book& book, const BookFiles& files);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_BOOK_WRITER_H_

/*
 * Builds the site's folder from a Book: the folder is made and cleared of old pages, the pages are
 * generated once, and the same list feeds both the page files and the search index. Assets and
 * images are then copied in beside them. A failed write or copy in the helpers ends as a
 * FatalError naming the path.
 */
#include "book/book_writer.h"

#include <fstream>

#include "book/search_index.h"
#include "book/site_pages.h"
#include "console/fatal_error.h"

namespace quirnaldo::book {

namespace {

namespace fs = std::filesystem;

// The files the assets folder brings, under their names on the site.
constexpr const char* kAssets[] = {"stile.css", "cerca.js"};

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write that fails at the very end, as on a full disk, still
  // shows in the test below.
  out.close();
  if (!out) {
    throw FatalError("Cannot write " + path.string(), {"BOOK", 5, 1});
  }
}

void Copy(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Without overwrite_existing, a second build into the same folder would fail on files that are
  // already there.
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) {
    throw FatalError("Cannot copy " + from.string() + ": " + error.message(),
                     {"BOOK", 5, 2});
  }
}

// Pages of an earlier build whose record was renamed must not linger.
void RemoveOldPages(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".html") fs::remove(entry.path());
  }
}

}  // namespace

void WriteBook(const Book& book, const BookFiles& files) {
  fs::create_directories(files.out);
  // This has to come before the pages are written, since it deletes by extension and would take
  // the new ones too.
  RemoveOldPages(files.out);
  const std::vector<SitePage> pages = MakeSitePages(book);
  for (const SitePage& page : pages)
    WriteFile(files.out / page.file, page.html);
  WriteFile(files.out / "indice.js", SearchIndexModule(pages));
  for (const char* asset : kAssets)
    Copy(files.assets / asset, files.out / asset);
  Copy(files.picture, files.out / "frutteto.png");
  Copy(files.icon, files.out / "icona.png");
}

}  // namespace quirnaldo::book

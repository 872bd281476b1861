// Pieces of HTML: escaped text and the frame every page of the book shares.
#ifndef QUIRNALDO_TOOLS_BOOK_HTML_H_
#define QUIRNALDO_TOOLS_BOOK_HTML_H_

#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo::book {

// `text` (UTF-8) safe inside an element or a quoted attribute.
std::string Escape(std::string_view text);

// <a href="href">text</a>, the text escaped.
std::string Anchor(std::string_view href, std::string_view text);

// <hN id="id">text</hN>, without the id when it is empty.
std::string Heading(int level, std::string_view text, std::string_view id = {});

// <p>text</p>, escaped.
std::string Paragraph(std::string_view text);

// The search form, sent to the search page: `form_attribute` names it
// (class="..." or id="..."), `input_id` is its field's id.
std::string SearchForm(std::string_view form_attribute,
                       std::string_view input_id);

struct Crumb {
  std::string href;
  std::string text;
};

// What the frame of a page needs: its title and description for the head,
// the path of the stylesheet's folder, the trail of pages above it.
struct PageFrame {
  std::string title = {};
  std::string description = {};
  std::vector<Crumb> trail = {};  // from the home page down, not the page
  std::string scripts = {};       // extra elements for the head
  bool search_form = true;        // in the header; the search page has its own
};

// The whole document: head, the header with the search form and the link
// to the program, the trail, `body` as the main content, the footer.
std::string Document(const PageFrame& frame, std::string_view body);

}  // namespace quirnaldo::book

#endif  // QUIRNALDO_TOOLS_BOOK_HTML_H_

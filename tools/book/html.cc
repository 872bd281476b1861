/*
 * Assembles HTML as strings. The small builders escape the text they are given, while Document
 * puts the head, header, trail, body and footer in page order around a body that is already
 * markup. Links between pages are relative file names, so the pages must lie together in one
 * folder, with the program's page one folder up.
 */
#include "book/html.h"

#include "book/book_texts.h"

namespace quirnaldo::book {

// Each character is looked at once, so the "&" of an entity just written is not escaped again: "<"
// gives "&lt;", not "&amp;lt;". The apostrophe passes unchanged, so an attribute holding this text
// needs double quotes.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Anchor(std::string_view href, std::string_view text) {
  std::string out = "<a href=\"";
  // The address is escaped as well as the text, since a "&" or a quote in it would otherwise break
  // the attribute.
  out += Escape(href);
  out += "\">";
  out += Escape(text);
  out += "</a>";
  return out;
}

// The level goes into the tag unchecked, so callers must keep it from 1 to 6.
std::string Heading(int level, std::string_view text, std::string_view id) {
  const std::string tag = "h" + std::to_string(level);
  std::string out = "<" + tag;
  if (!id.empty()) {
    out += " id=\"";
    out += Escape(id);
    out += "\"";
  }
  out += ">";
  out += Escape(text);
  out += "</" + tag + ">\n";
  return out;
}

std::string Paragraph(std::string_view text) {
  std::string out = "<p>";
  out += Escape(text);
  out += "</p>\n";
  return out;
}

// Both arguments are inserted without escaping: form_attribute brings its own quotes, so it must
// be markup written in code, not text from the data. The id appears twice because the label finds
// its field through it. With no method given, the browser uses GET, so searching "mela" opens
// cerca.html?q=mela.
std::string SearchForm(std::string_view form_attribute,
                       std::string_view input_id) {
  std::string out = "<form ";
  out += form_attribute;
  out += " role=\"search\" action=\"cerca.html\">\n<label for=\"";
  out += input_id;
  out += "\">";
  out += kSearchLabel;
  out += "</label>\n<input id=\"";
  out += input_id;
  out += "\" type=\"search\" name=\"q\" placeholder=\"";
  out += kSearchLabel;
  out += "\" autocomplete=\"off\">\n<button type=\"submit\">";
  out += kSearchButton;
  out += "</button>\n</form>\n";
  return out;
}

namespace {

std::string Head(const PageFrame& frame) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n<title>";
  out += Escape(frame.title);
  // A page titled with the book's name doesn't repeat it after the dot.
  if (frame.title != kBookName) {
    out += " · ";
    out += kBookName;
  }
  out += "</title>\n<meta name=\"description\" content=\"";
  out += Escape(frame.description);
  out +=
      "\">\n<link rel=\"stylesheet\" href=\"stile.css\">\n"
      "<link rel=\"icon\" href=\"icona.png\" type=\"image/png\">\n";
  // Inserted as it is, so it must hold complete elements.
  out += frame.scripts;
  out += "</head>\n";
  return out;
}

std::string Header(bool search_form) {
  // The target "#testo" is the id that Document gives to the main element; the two must change
  // together.
  std::string out = "<a class=\"salta\" href=\"#testo\">";
  out += kSkipToText;
  out +=
      "</a>\n<header class=\"testata\">\n<a class=\"marchio\" "
      "href=\"index.html\">";
  out += kBookName;
  out += " <span>";
  out += kBookKind;
  out += "</span></a>\n";
  // An id may occur once in a document, so a page with a search form of its own needs another id
  // or must turn this one off.
  if (search_form) out += SearchForm("class=\"cerca\"", "cerca-q");
  out += "<a class=\"programma\" href=\"../index.html\">";
  out += kProgramLink;
  out += "</a>\n</header>\n";
  return out;
}

// A page with no pages above it gets no trail at all. Otherwise the current page closes the list
// as plain text, without a link.
std::string Trail(const std::vector<Crumb>& trail, const std::string& here) {
  if (trail.empty()) return {};
  std::string out = "<nav class=\"traccia\" aria-label=\"";
  out += kTrailLabel;
  out += "\">\n<ol>\n";
  for (const Crumb& crumb : trail) {
    out += "<li>" + Anchor(crumb.href, crumb.text) + "</li>\n";
  }
  out += "<li aria-current=\"page\">" + Escape(here) + "</li>\n</ol>\n</nav>\n";
  return out;
}

// The file names are written out here and must agree with the page names that linker.h declares.
std::string Footer() {
  std::string out = "<footer class=\"piede\">\n<nav aria-label=\"";
  out += kSiteLinksLabel;
  out += "\">\n<ul>\n<li>" + Anchor("index.html", kContentsHeading) + "</li>\n";
  out += "<li>" + Anchor("fonti.html", kSourcesTitle) + "</li>\n";
  out += "<li>" + Anchor("libro.html", kWholeBook) + "</li>\n";
  out += "<li>" + Anchor("../index.html", kProgramLink) + "</li>\n";
  out += "</ul>\n</nav>\n</footer>\n";
  return out;
}

}  // namespace

std::string Document(const PageFrame& frame, std::string_view body) {
  std::string out = Head(frame);
  out += "<body>\n";
  out += Header(frame.search_form);
  out += Trail(frame.trail, frame.title);
  out += "<main id=\"testo\">\n";
  // The body is not escaped: whoever builds it must have escaped its text already.
  out += body;
  out += "</main>\n";
  out += Footer();
  out += "</body>\n</html>\n";
  return out;
}

}  // namespace quirnaldo::book

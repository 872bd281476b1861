/*
 * Checks the site's search index from the bottom up: splitting text into folded words, taking the
 * text out of HTML, and writing the module that lists the pages.
 */
#include "book/search_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quirnaldo::book {
namespace {

TEST(SearchIndexTest, WordsAreFoldedAndCountedOnce) {
  // Words keep the order in which they first appear. The single letter "e" is left out, while "b1"
  // is kept.
  const std::vector<std::string> want = {"acidita", "del", "sangue", "vitamina",
                                         "b1"};
  EXPECT_EQ(IndexWords("Acidità del sangue: ACIDITÀ, e vitamina B1; acidita"),
            want);
}

TEST(SearchIndexTest, TheTextOfHtmlHasNoTagsNorEntities) {
  // Tags and entities separate words: "d" and "a" do not join "Indi", and are then dropped as
  // single letters.
  EXPECT_EQ(IndexWords(TextOf("<p class=\"x\">Fico&amp;d<b>Indi</b>a</p>")),
            (std::vector<std::string>{"fico", "indi"}));
}

TEST(SearchIndexTest, TheModuleListsOnlyPagesOfAKind) {
  // The first page has no kind, which is what keeps it out.
  const SitePage pages[] = {
      {.file = "index.html", .title = "Quirnaldo", .content = "<p>menu</p>"},
      {.file = "frutto-fico.html",
       .title = "Fico \"d\"",
       .kind = "Frutto",
       .content = "<h1>Fico</h1><p>Dolce.</p>"},
  };
  const std::string module = SearchIndexModule(pages);
  EXPECT_EQ(module.find("index.html"), std::string::npos);
  EXPECT_NE(
      module.find(R"(["frutto-fico.html","Fico \"d\"","Frutto","fico dolce"])"),
      std::string::npos)
      << module;
}

}  // namespace
}  // namespace quirnaldo::book

/*
 * Checks that names become lower-case file names without accents, and that a name which leaves
 * nothing is an error.
 */
#include "book/slug.h"

#include <gtest/gtest.h>

#include "console/fatal_error.h"

namespace quirnaldo::book {
namespace {

TEST(SlugTest, NamesBecomeFileNames) {
  struct Case {
    const char* name;
    const char* slug;
  };
  // A run of other characters gives one hyphen, as " (" does in "Potassio (sali)", and none is
  // left at either end.
  const Case cases[] = {
      {"Arancia", "arancia"},
      {"Fico d'India", "fico-d-india"},
      {"Acidità del sangue", "acidita-del-sangue"},
      {"Potassio (sali)", "potassio-sali"},
      {"Equilibratore funz.intestinale", "equilibratore-funz-intestinale"},
      {"Eliminatore cristalli articolaz.", "eliminatore-cristalli-articolaz"},
      {"Vitamina B1", "vitamina-b1"},
      {"Cuore (stanchezza)", "cuore-stanchezza"},
      {"  Perché  ", "perche"},
  };
  for (const Case& c : cases) EXPECT_EQ(Slug(c.name), c.slug) << c.name;
}

// An empty file name is never returned; the caller gets an exception.
TEST(SlugTest, ANameWithoutLettersHasNoFileName) {
  EXPECT_THROW(Slug(" - "), FatalError);
  EXPECT_THROW(Slug(""), FatalError);
}

}  // namespace
}  // namespace quirnaldo::book

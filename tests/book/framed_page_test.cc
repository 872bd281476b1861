/*
 * Checks how the book turns text screens back into structured text: framed pages into a title and
 * blocks of paragraphs, and record pages into their labels. The first tests draw small screens of
 * their own and read them back, so the input of each layout rule is in plain sight. The last one
 * reads the program's real screens and checks properties of the result, such as no empty title and
 * no stray frame characters, not the wording.
 */
#include "book/framed_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/program_texts.h"
#include "console/cp437.h"
#include "console/fatal_error.h"
#include "pages/page_body.h"

namespace quirnaldo::book {
namespace {

// A framed page laid out as the program lays out its own: a page number,
// a title, running text whose paragraphs start indented, a named block and
// the prompt.
TextScreen FixturePage() {
  // Four leading blanks open a paragraph. The doubled blanks imitate justified text, and "paro-"
  // with "la." is a word split at the line's end, which the reader must join.
  constexpr std::string_view kText[] = {
      "    Il primo  paragrafo va",
      "a capo e  spezza una paro-",
      "la.",
      "    Il secondo.",
  };
  constexpr std::string_view kJuice[] = {"Si spreme il", "frutto."};
  // Besides the title, these lines hold two things that must not end up in the result: the page
  // number and the two-line prompt.
  constexpr PageLine kLines[] = {
      {4, 39, "-2-"},
      {6, 25, "UN TITOLO"},
      {21, 24, "Premi un tasto"},
      {22, 24, "per tornare"},
  };
  PageBody body;
  body.SetLines(kLines);
  body.SetText(8, kText, 6);
  body.SetBlock(14, {"SUCCO", 16, kJuice});
  TextScreen screen(DisplayKind::kMonochrome);
  body.Draw(screen);
  return screen;
}

TEST(ReadFramedPageTest, TitleParagraphsAndNamedBlocksWithoutThePrompt) {
  const TextPage page = ReadFramedPage(FixturePage());
  EXPECT_EQ(page.title, "UN TITOLO");
  // Running text becomes a block with an empty term, followed by the named one. The prompt must
  // not add a third.
  ASSERT_EQ(page.blocks.size(), 2u);
  EXPECT_EQ(page.blocks[0].term, "");
  EXPECT_FALSE(page.blocks[0].continues);
  EXPECT_EQ(
      page.blocks[0].paragraphs,
      (std::vector<std::string>{
          "Il primo paragrafo va a capo e spezza una parola.", "Il secondo."}));
  EXPECT_EQ(page.blocks[1].term, "SUCCO");
  EXPECT_EQ(page.blocks[1].paragraphs,
            (std::vector<std::string>{"Si spreme il frutto."}));
}

// The same layout without the indent: the first line belongs to a paragraph begun on an earlier
// page, and the block has to say so.
TEST(ReadFramedPageTest, TextWhoseFirstLineIsNotIndentedGoesOnFromBefore) {
  constexpr std::string_view kText[] = {"segue dalla pagina", "prima."};
  constexpr PageLine kLines[] = {{4, 10, "TITOLO"}, {21, 10, "Premi"}};
  PageBody body;
  body.SetLines(kLines);
  body.SetText(6, kText, 6);
  TextScreen screen(DisplayKind::kMonochrome);
  body.Draw(screen);
  const TextPage page = ReadFramedPage(screen);
  ASSERT_EQ(page.blocks.size(), 1u);
  EXPECT_TRUE(page.blocks[0].continues);
}

TEST(ReadFramedPageTest, AScreenWithoutAFrameIsAnError) {
  TextScreen screen(DisplayKind::kMonochrome);
  screen.WriteLine("nessuna cornice");
  EXPECT_THROW(ReadFramedPage(screen), FatalError);
}

// Of these lines only three give a label. "Frutto 1 :" ends in a colon but holds a number, the
// lone bar has no text before it, and the record number, "1)" and the prompt end in neither sign.
// Doubled blanks inside a label shrink to one.
TEST(ReadRecordLabelsTest, TheTextsEndingInABarOrAColonWithoutNumbers) {
  TextScreen screen(DisplayKind::kMonochrome);
  for (const char* line :
       {"", "  N.  1 -                  ",
        " Caratteristiche    |                  ", "                    |    ",
        " La sua  carenza determina |", " E' contenuto nei seguenti frutti : ",
        " Frutto 1 :          Frutto 3 :  ", "       1)            ",
        "   Premi un tasto per proseguire."}) {
    // The literals are UTF-8 while the screen's cells are CP437, hence the conversion before
    // writing.
    screen.WriteLine(Cp437(line));
  }
  EXPECT_EQ(
      ReadRecordLabels(screen),
      (std::vector<std::string>{"Caratteristiche", "La sua carenza determina",
                                "E' contenuto nei seguenti frutti"}));
}

// The program's own screens, read as the book reads them.
TEST(ReadProgramTextsTest, EveryScreenGivesItsTexts) {
  const ProgramTexts texts = ReadProgramTexts();
  // Two blanks in a row would mean that padding, or the option in the menu's other column, was
  // read along with the text.
  for (const std::string& option : texts.menu_options) {
    EXPECT_FALSE(option.empty());
    EXPECT_EQ(option.find("  "), std::string::npos) << option;
  }
  for (const TextPage* page : {&texts.introduction[0], &texts.introduction[1],
                               &texts.preparations[0], &texts.clarification}) {
    EXPECT_FALSE(page->title.empty());
    ASSERT_FALSE(page->blocks.empty());
    for (const TextBlock& block : page->blocks) {
      for (const std::string& paragraph : block.paragraphs) {
        // Nothing of the frame, the entry field or the layout's blanks.
        for (const char* stray : {"║", "░", "  ", "|"}) {
          // The two blanks among the strays also catch justified lines that were joined without
          // being evened out.
          EXPECT_EQ(paragraph.find(stray), std::string::npos) << paragraph;
        }
      }
    }
  }
  // The introduction's sentence runs on to its second page.
  EXPECT_TRUE(texts.introduction[1].blocks.front().continues);
  // Counts the named blocks over all the preparation pages together, so it does not matter how
  // they are spread among the pages.
  int named = 0;
  for (const TextPage& page : texts.preparations) {
    for (const TextBlock& block : page.blocks) named += !block.term.empty();
  }
  EXPECT_EQ(named, 4);
  EXPECT_EQ(texts.fruit_labels.size(), 6u);
  EXPECT_EQ(texts.profile_labels.size(), 3u);
  for (const std::string* label :
       {&texts.characteristic_label, &texts.ailment_label, &texts.element_label,
        &texts.fruit_list, &texts.element_list}) {
    EXPECT_FALSE(label->empty());
  }
}

}  // namespace
}  // namespace quirnaldo::book

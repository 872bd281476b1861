/*
 * Collects the program's texts by replaying key presses against blank data files. A scratch folder
 * becomes the current one, a file of blanks is written for each record layout, and each text is
 * then read from a shot of the screen that its keys lead to. Every shot replays its keys on its
 * own, so the order of the shots doesn't matter, but the folder and files must come first.
 */
#include "book/program_texts.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "console/fatal_error.h"
#include "console/key.h"
#include "records/record_layout.h"
#include "take_shot.h"

namespace quirnaldo::book {

namespace {

namespace fs = std::filesystem;

constexpr Key kAnyKey = Key::Char(' ');
constexpr Key kEnter = Key::Char(keycode::kEnter);

constexpr const RecordLayout* kRecords[] = {
    &kFruitRecord, &kCharacteristicRecord, &kAilmentRecord, &kElementRecord,
    &kElementProfileRecord};

// The folder exists while the object does, as the current folder.
class ScratchFolder {
 public:
  ScratchFolder() : before_(fs::current_path()) {
    // mkdtemp replaces the six X's in place with a unique ending, so name holds the real path
    // afterwards.
    std::string name = (fs::temp_directory_path() / "quirnaldo-book-XXXXXX");
    if (mkdtemp(name.data()) == nullptr) {
      throw FatalError("Cannot make a scratch folder", {"BOOK", 2, 1});
    }
    path_ = name;
    fs::current_path(path_);
  }
  ~ScratchFolder() {
    // Errors are ignored because a destructor that throws while a FatalError is passing would end
    // the program. The old folder is restored first, so the process isn't standing in the one
    // being removed.
    std::error_code ignored;
    fs::current_path(before_, ignored);
    fs::remove_all(path_, ignored);
  }
  // A copy would restore and remove the same folder a second time.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

 private:
  fs::path before_;
  fs::path path_;
};

void WriteBlankRecords() {
  for (const RecordLayout* record : kRecords) {
    std::ofstream out{std::string(record->file_name), std::ios::binary};
    // As many blanks as one record is long make a file of exactly one record.
    out << std::string(record->record_length, ' ');
    if (!out)
      throw FatalError("Cannot write a scratch data file", {"BOOK", 2, 2});
  }
}

// The keys are those pressed from the main menu on; an empty list shows the menu itself.
TextScreen Shot(std::initializer_list<Key> keys) {
  return screenshots::TakeShot(std::span<const Key>(keys.begin(), keys.size()),
                               DisplayKind::kMonochrome);
}

std::vector<std::string> Labels(std::initializer_list<Key> keys, size_t count) {
  std::vector<std::string> labels = ReadRecordLabels(Shot(keys));
  // The count guards callers that take element 0 or rely on a label's position: a changed screen
  // stops the build instead of shifting the labels.
  if (labels.size() != count) {
    throw FatalError("A record page shows " + std::to_string(labels.size()) +
                         " labels, not " + std::to_string(count),
                     {"BOOK", 2, 3});
  }
  return labels;
}

}  // namespace

ProgramTexts ReadProgramTexts() {
  // Must stand before the files are written, since they go into the current folder, and it lasts
  // until the texts are returned.
  ScratchFolder folder;
  WriteBlankRecords();
  ProgramTexts texts;
  texts.menu_options = ReadMenuOptions(Shot({}));
  texts.introduction = {ReadFramedPage(Shot({Key::Char('1')})),
                        ReadFramedPage(Shot({Key::Char('1'), kAnyKey}))};
  texts.preparations = {ReadFramedPage(Shot({Key::Char('7')})),
                        ReadFramedPage(Shot({Key::Char('7'), kEnter}))};
  texts.clarification = ReadFramedPage(Shot({Key::Char('6')}));
  texts.fruit_list = ReadListHeading(Shot({Key::Char('2')}));
  texts.characteristic_list = ReadListHeading(Shot({Key::Char('3')}));
  texts.ailment_list = ReadListHeading(Shot({Key::Char('4')}));
  texts.element_list = ReadListHeading(Shot({Key::Char('5')}));
  texts.fruit_labels = Labels({Key::Char('2'), kEnter}, 6);
  texts.characteristic_label = Labels({Key::Char('3'), kEnter}, 1)[0];
  texts.ailment_label = Labels({Key::Char('4'), kEnter}, 1)[0];
  texts.element_label = Labels({Key::Char('5'), kEnter}, 1)[0];
  // The way to a profile leads through the clarification page, so one more key is needed before
  // Enter than for the other records.
  texts.profile_labels = Labels({Key::Char('6'), kAnyKey, kEnter}, 3);
  return texts;
}

}  // namespace quirnaldo::book

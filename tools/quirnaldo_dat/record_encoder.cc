/*
 * Lays records out as rows of fixed length with no separator between them, so a record's position
 * in the source gives its offset in the file. Each encoder takes its widths and counts from the
 * kind's tables and feeds name, lines and fruits, as far as the kind has them, to a fresh
 * RecordBytes, which pads every field and then the record. Nothing is cut to fit: a field too wide
 * or a line too few throws, and no part of the file is returned.
 */
#include "quirnaldo_dat/record_encoder.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/fatal_error.h"
#include "quirnaldo_dat/content_rules.h"
#include "quirnaldo_dat/cp437_text.h"

namespace quirnaldo::data {

namespace {

// One record being filled field by field from its first byte.
class RecordBytes {
 public:
  explicit RecordBytes(int length) : length_(length) {}

  // The width counts CP437 bytes, not UTF-8 ones: "caffè" takes six bytes in UTF-8 but five here,
  // so it fills a field of width 5 exactly.
  void Field(const std::string& utf8, int width) {
    const Cp437Conversion conversion = Cp437FromUtf8(utf8);
    // The sources' rules refuse all three before a build encodes anything.
    if (conversion.bad_offset ||
        conversion.bytes.size() > static_cast<size_t>(width) ||
        std::any_of(conversion.bytes.begin(), conversion.bytes.end(),
                    [](char c) { return IsCp437ControlCode(c); })) {
      throw FatalError("field text not checked: " + Quoted(utf8),
                       {"DATENC", 0, 1});
    }
    bytes_ += conversion.bytes;
    bytes_.append(width - conversion.bytes.size(), ' ');
  }

  // The record with its unused tail blank.
  std::string Finish() {
    // Must come before the padding: the subtraction below is unsigned and would wrap to a huge
    // count.
    if (bytes_.size() > static_cast<size_t>(length_)) {
      throw FatalError("fields wider than the record", {"DATENC", 0, 2});
    }
    bytes_.append(length_ - bytes_.size(), ' ');
    // The bytes are moved out, so Finish comes last and each record needs its own RecordBytes.
    return std::move(bytes_);
  }

 private:
  int length_;
  std::string bytes_;
};

}  // namespace

std::string EncodeFruits(const FruitSource& source) {
  const KindInfo& info = InfoOf(SourceKind::kFruits);
  std::string file;
  for (const FruitPage& page : source.pages) {
    RecordBytes record(info.record_length);
    record.Field(page.name, info.name_width);
    for (size_t i = 0; i < kFruitPageLines.size(); ++i) {
      // The table decides how many lines are written; at() throws if the page holds fewer.
      record.Field(page.lines.at(i).text, kFruitPageLines[i].width);
    }
    file += record.Finish();
  }
  return file;
}

std::string EncodeList(const ListSource& source) {
  const KindInfo& info = InfoOf(source.kind);
  std::string file;
  for (const ListRecord& list_record : source.records) {
    RecordBytes record(info.record_length);
    record.Field(list_record.name, info.name_width);
    for (int i = 0; i < info.fruit_count; ++i) {
      record.Field(list_record.fruits.at(i).text, info.fruit_width);
    }
    file += record.Finish();
  }
  return file;
}

std::string EncodeProfiles(const ProfileSource& source) {
  const KindInfo& info = InfoOf(SourceKind::kProfiles);
  std::string file;
  for (const ProfileRecord& profile : source.records) {
    RecordBytes record(info.record_length);
    record.Field(profile.name, info.name_width);
    for (size_t i = 0; i < kProfileLines.size(); ++i) {
      record.Field(profile.lines.at(i).text, kProfileLines[i].width);
    }
    // The loop below writes however many names there are, so the count is checked first; one name
    // too few would otherwise pass as blanks at the record's end.
    if (profile.fruits.size() != static_cast<size_t>(info.fruit_count)) {
      throw FatalError("fruits of a profile not checked", {"DATENC", 0, 3});
    }
    for (const std::string& fruit : profile.fruits) {
      // The name that StoredFruitName returns, not the full one, has to fit the field.
      record.Field(StoredFruitName(source, fruit), info.fruit_width);
    }
    file += record.Finish();
  }
  return file;
}

}  // namespace quirnaldo::data

// The records of the five data files, for the browsers that read them and
// for the tool that builds them: each file's name as the program opens it,
// its record length and its fields. A record is a name, then lines of text,
// then the fruits it names, each field of a fixed width; the bytes behind
// the last field belong to none.
#ifndef QUIRNALDO_RECORDS_RECORD_LAYOUT_H_
#define QUIRNALDO_RECORDS_RECORD_LAYOUT_H_

#include <string_view>

#include "records/field_layout.h"

namespace quirnaldo {

struct RecordLayout {
  std::string_view file_name;
  int record_length;
  int name_width;
  int line_count = 0;  // lines of text after the name
  int line_width = 0;
  int fruit_count = 0;  // the fruits, last
  int fruit_width = 0;

  constexpr int field_count() const { return 1 + line_count + fruit_count; }
  // The bytes the fields cover together.
  constexpr int fields_width() const {
    return name_width + line_count * line_width + fruit_count * fruit_width;
  }
  // The fields in record order, numbered from 1: the name, the lines, the
  // fruits.
  FieldLayout Fields() const;
};

// A fruit's page: characteristics (3 lines), properties (3), elements
// contained (2), ailments treated (2), method of use (2), organs concerned.
inline constexpr RecordLayout kFruitRecord = {
    .file_name = "FRUTTA.DAT",
    .record_length = 730,
    .name_width = 15,
    .line_count = 13,
    .line_width = 55,
};

inline constexpr RecordLayout kCharacteristicRecord = {
    .file_name = "CARAFRU.DAT",
    .record_length = 120,
    .name_width = 40,
    .fruit_count = 5,
    .fruit_width = 15,
};

inline constexpr RecordLayout kAilmentRecord = {
    .file_name = "AFFEFRU.DAT",
    .record_length = 125,
    .name_width = 35,
    .fruit_count = 6,
    .fruit_width = 15,
};

inline constexpr RecordLayout kElementRecord = {
    .file_name = "Elecofru.dat",
    .record_length = 100,
    .name_width = 20,
    .fruit_count = 5,
    .fruit_width = 15,
};

// An element's characteristics (4 lines), then what a lack of it causes
// (3 lines), then six fruits that contain it.
inline constexpr RecordLayout kElementProfileRecord = {
    .file_name = "CAREFRU.DAT",
    .record_length = 600,
    .name_width = 15,
    .line_count = 7,
    .line_width = 60,
    .fruit_count = 6,
    .fruit_width = 10,
};

static_assert(kFruitRecord.fields_width() <= kFruitRecord.record_length &&
              kCharacteristicRecord.fields_width() <=
                  kCharacteristicRecord.record_length &&
              kAilmentRecord.fields_width() <= kAilmentRecord.record_length &&
              kElementRecord.fields_width() <= kElementRecord.record_length &&
              kElementProfileRecord.fields_width() <=
                  kElementProfileRecord.record_length);

}  // namespace quirnaldo

#endif  // QUIRNALDO_RECORDS_RECORD_LAYOUT_H_

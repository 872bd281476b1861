/*
 * Compares the record layouts with figures written out by hand, so a changed width or record
 * length fails here. Each table row points at one record, and the loop takes its FieldLayout from
 * Fields(). Single fields are checked first, then the totals.
 */
#include "records/record_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace quirnaldo {
namespace {

// Offsets and widths as the data files are laid out, field by field.
TEST(RecordLayoutTest, FieldsStandWhereTheDataFilesHaveThem) {
  struct Case {
    const RecordLayout* record;
    int field;
    int offset;
    int width;
  };
  // Fields count from 1, and an offset is the sum of the widths before it: field 8 of kFruitRecord
  // stands at 15 + 6 * 55 = 345. A wrong width in a field left out here still moves the offsets
  // after it.
  const Case cases[] = {
      {&kFruitRecord, 1, 0, 15},
      {&kFruitRecord, 2, 15, 55},
      {&kFruitRecord, 8, 345, 55},
      {&kFruitRecord, 14, 675, 55},
      {&kCharacteristicRecord, 1, 0, 40},
      {&kCharacteristicRecord, 2, 40, 15},
      {&kCharacteristicRecord, 6, 100, 15},
      {&kAilmentRecord, 1, 0, 35},
      {&kAilmentRecord, 7, 110, 15},
      {&kElementRecord, 1, 0, 20},
      {&kElementRecord, 6, 80, 15},
      {&kElementProfileRecord, 2, 15, 60},
      {&kElementProfileRecord, 8, 375, 60},
      {&kElementProfileRecord, 9, 435, 10},
      {&kElementProfileRecord, 14, 485, 10},
  };
  for (const Case& c : cases) {
    const FieldLayout fields = c.record->Fields();
    SCOPED_TRACE(std::string(c.record->file_name) + " field " +
                 std::to_string(c.field));
    EXPECT_EQ(fields.Offset(c.field), c.offset);
    EXPECT_EQ(fields.Width(c.field), c.width);
  }
}

// What the fields leave of each record belongs to no field.
TEST(RecordLayoutTest, FieldsCoverTheRecordButItsUnusedTail) {
  struct Case {
    const RecordLayout* record;
    int fields;
    int covered;
    int length;
  };
  // For kElementProfileRecord the widths add up to 15 + 7 * 60 + 6 * 10 = 495, which leaves 105 of
  // the 600 unused.
  const Case cases[] = {
      {&kFruitRecord, 14, 730, 730},
      {&kCharacteristicRecord, 6, 115, 120},
      {&kAilmentRecord, 7, 125, 125},
      {&kElementRecord, 6, 95, 100},
      {&kElementProfileRecord, 14, 495, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record->file_name));
    const FieldLayout fields = c.record->Fields();
    EXPECT_EQ(fields.count(), c.fields);
    EXPECT_EQ(c.record->field_count(), c.fields);
    EXPECT_EQ(fields.TotalWidth(), c.covered);
    EXPECT_EQ(c.record->record_length, c.length);
  }
}

}  // namespace
}  // namespace quirnaldo

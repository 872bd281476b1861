/*
 * Checks the fixed-length records that the encoders build from parsed sources. ReadSmall turns the
 * small fixture into a checked DataSet, an encoder makes one string of all its records, and
 * ExpectRecord compares chosen fields of one record by offset. The offsets are written out here as
 * numbers, so a change of layout must be made here too.
 */
#include "quirnaldo_dat/record_encoder.h"

#include <gtest/gtest.h>

#include "console/fatal_error.h"
#include "data_fixture.h"
#include "quirnaldo_dat/data_set.h"

namespace quirnaldo::data {
namespace {

using testing::PageMarker;
using testing::ProfileMarker;
using testing::Replaced;
using testing::SmallCatalog;
using testing::ValidSources;

// Counts bytes, so it suits only texts whose UTF-8 and CP437 forms are the same; a text longer
// than `width` would be cut.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The small fixture, with `edit` applied to one source, read and checked.
DataSet ReadSmall(const std::string& source = "", const std::string& from = "",
                  const std::string& to = "") {
  testing::FixtureSources sources = ValidSources(SmallCatalog());
  if (!source.empty()) sources[source] = Replaced(sources[source], from, to);
  DataSet data_set;
  Problems problems;
  // Every kind is parsed before CheckSources runs, since its rules compare one source with
  // another.
  for (const KindInfo& info : kKinds) {
    const std::string name(info.source_name);
    ParseInto(data_set, info.kind, name, sources[name], SmallCatalog(),
              problems);
  }
  CheckSources(data_set, SmallCatalog(), problems);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << FormatProblem(problems.front());
  return data_set;
}

struct Field {
  // Counted from the start of the record, not of the file.
  size_t offset;
  std::string bytes;  // CP437, blank-filled to the field's width
};

void ExpectRecord(const std::string& file, size_t length, size_t count,
                  size_t number, const std::vector<Field>& fields) {
  // Stops here on a wrong size, before substr could start beyond the end. `number` is 1-based:
  // record 2 of length 730 starts at byte 730.
  ASSERT_EQ(file.size(), length * count);
  const std::string record = file.substr((number - 1) * length, length);
  for (const Field& field : fields) {
    EXPECT_EQ(record.substr(field.offset, field.bytes.size()), field.bytes)
        << "record " << number << " at " << field.offset;
  }
}

// A text that slipped past the rules is never encoded: a control code would
// ring the bell or clear the page where the program writes the field.
TEST(RecordEncoderTest, AFieldWithAControlCodeIsNeverEncoded) {
  testing::FixtureSources sources = ValidSources(SmallCatalog());
  DataSet data_set;
  Problems problems;
  // The bullet U+2022 is byte 7 in CP437, the bell code. The parser reports it but still leaves
  // the fruits in data_set, so the encoder has to refuse it by itself.
  ParseInto(data_set, SourceKind::kFruits, "frutta.txt",
            Replaced(sources["frutta.txt"], "| f2r3", "| f2r3 \u2022"),
            SmallCatalog(), problems);
  ASSERT_FALSE(problems.empty());  // refused by the rules, as it must be
  EXPECT_THROW(EncodeFruits(*data_set.fruits), FatalError);
}

TEST(RecordEncoderTest, FruitPagesFillTheirFifteenAndThirteenFields) {
  const std::string file = EncodeFruits(*ReadSmall().fruits);
  // A record is a 15-byte name and 13 lines of 55 bytes: 15 + 715 = 730.
  std::vector<Field> fields = {{0, Padded("Banana", 15)}};
  for (size_t line = 1; line <= 13; ++line) {
    fields.push_back({15 + 55 * (line - 1), PageMarker(2, line)});
  }
  // The last line holds its marker alone: blanks up to the record's end.
  fields.push_back({15 + 55 * 12 + 5, std::string(50, ' ')});
  ExpectRecord(file, 730, 6, 2, fields);
}

TEST(RecordEncoderTest, TextsAreCp437AndAFullTextFillsItsFieldExactly) {
  const std::string full = "Proprietà " + std::string(45, 'x');  // 55
  const DataSet data_set = ReadSmall("frutta.txt", "| f1r4", "| " + full);
  const std::string file = EncodeFruits(*data_set.fruits);
  ExpectRecord(file, 730, 6, 1,
               {{180, "Propriet\x85 " + std::string(45, 'x')},
                {235, PageMarker(1, 5) + " "}});
}

TEST(RecordEncoderTest, ListsPlaceNameAndFruitsAndLeaveTheTailBlank) {
  const DataSet data_set = ReadSmall();
  struct Case {
    std::string name;
    std::string file;
    size_t length;
    size_t name_width;
    std::vector<std::string> fruits;
  };
  for (const Case& c : {
           Case{"Lassativo",
                EncodeList(*data_set.characteristics),
                120,
                40,
                {"Banana", "Fico d'India", "Mela", "Mora di gelso", "Uva"}},
           Case{"Gotta",
                EncodeList(*data_set.ailments),
                125,
                35,
                {"Banana", "Fico d'India", "Mela", "Mora di gelso", "Uva",
                 "Albicocca"}},
           Case{"Vitamina B1",
                EncodeList(*data_set.elements),
                100,
                20,
                {"Banana", "Fico d'India", "Mela", "Mora di gelso", "Uva"}},
       }) {
    std::vector<Field> fields = {{0, Padded(c.name, c.name_width)}};
    size_t offset = c.name_width;
    for (const std::string& fruit : c.fruits) {
      fields.push_back({offset, Padded(fruit, 15)});
      offset += 15;
    }
    // The tail is 5 blanks for characteristics (120 - 40 - 75) and for elements (100 - 20 - 75).
    // Ailments have six fruits that end exactly at 125, so their tail is empty.
    fields.push_back({offset, std::string(c.length - offset, ' ')});
    ExpectRecord(c.file, c.length, 2, 2, fields);
  }
}

TEST(RecordEncoderTest, ProfilesStoreTheShortFormsOfLongNames) {
  const std::string file = EncodeProfiles(*ReadSmall().profiles);
  std::vector<Field> fields = {{0, Padded("Vitamina B1", 15)}};
  for (size_t line = 1; line <= 7; ++line) {
    fields.push_back({15 + 60 * (line - 1), ProfileMarker(2, line) + " "});
  }
  // The fruits follow the name and seven lines of 60 bytes: 15 + 420 = 435. Six fields of 10 bytes
  // end at 495, and 105 blanks fill the record to 600.
  size_t offset = 435;
  for (const char* fruit :
       {"Banana", "Fico d'Ind", "Mela", "Mora di ge", "Uva", "Albicocca"}) {
    fields.push_back({offset, Padded(fruit, 10)});
    offset += 10;
  }
  fields.push_back({495, std::string(105, ' ')});
  ExpectRecord(file, 600, 2, 2, fields);
}

}  // namespace
}  // namespace quirnaldo::data

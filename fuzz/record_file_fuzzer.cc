// The record reader on any file, record length, layout and record numbers:
// each read gives exactly the file's bytes at the record's offset and NUL
// bytes past its end, EndOfFile tells a short read, the file is never
// changed, and every refusal is the run-time error the program reports.
//
// Input: how the file is found (a byte: 0 under the name opened, 1 under
// that name in other case, 2 missing, so created empty), the record length
// (16 bits, signed, folded into -2048..2048), the field count (a byte, up to
// 15) and widths (16 bits each, signed, folded into -1024..1024), the read
// count (a byte, up to 7) and record numbers (a byte below 0x80 gives the
// byte - 8, any other byte is followed by a 64-bit number), then the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_folder.h"
#include "fuzz_input.h"
#include "records/field_layout.h"
#include "records/record_file.h"

namespace quirnaldo::fuzz {
namespace {

constexpr const char* kFileName = "RECORDS.DAT";
constexpr const char* kOtherCaseName = "Records.dat";

enum class Found : uint8_t { kAsOpened, kInOtherCase, kMissing };

constexpr int kMaxFields = 15;
constexpr int kMaxReads = 7;

struct Case {
  Found found;
  int record_length;
  std::vector<int> widths;
  std::vector<int64_t> numbers;
  std::string_view file;
};

Case CaseFrom(FuzzInput& input) {
  Case c;
  c.found = static_cast<Found>(input.Byte() % 3);
  c.record_length = input.SignedWord() % 2049;
  const int fields = input.Byte() % (kMaxFields + 1);
  for (int i = 0; i < fields; ++i) {
    c.widths.push_back(input.SignedWord() % 1025);
  }
  const int reads = input.Byte() % (kMaxReads + 1);
  for (int i = 0; i < reads; ++i) {
    const uint8_t kind = input.Byte();
    c.numbers.push_back(kind < 0x80 ? kind - 8 : input.Int64());
  }
  c.file = c.found == Found::kMissing ? std::string_view() : input.Rest();
  return c;
}

// The message Open must give for this length and layout, if any.
std::optional<std::string> ExpectedOpenFailure(const Case& c) {
  if (c.record_length < 1) return "Illegal function call";
  long long total = 0;
  for (int width : c.widths) {
    if (width < 0) return "Illegal function call";
    total += width;
  }
  if (total > c.record_length) return "FIELD overflow";
  return std::nullopt;
}

// Record `number` as the file holds it: its bytes, NUL past the end.
std::string ExpectedRecord(const Case& c, int64_t number) {
  std::string record(c.record_length, '\0');
  const __int128 start = static_cast<__int128>(number - 1) * c.record_length;
  for (int k = 0; k < c.record_length; ++k) {
    if (start + k < static_cast<__int128>(c.file.size())) {
      record[k] = c.file[static_cast<size_t>(start + k)];
    }
  }
  return record;
}

bool WithinFile(const Case& c, int64_t number) {
  return static_cast<__int128>(number) * c.record_length <=
         static_cast<__int128>(c.file.size());
}

// The numbers that are refused: below 1, or a record that would end past
// the largest file position.
bool IsRefusedNumber(const Case& c, int64_t number) {
  return number < 1 || static_cast<__int128>(number) * c.record_length >
                           static_cast<__int128>(INT64_MAX);
}

void CheckRead(const Case& c, RecordFile& file, RecordFile& whole,
               int64_t number) {
  const std::optional<std::string> failure =
      FailureOf([&] { file.ReadRecord(number); });
  Require(FailureOf([&] { whole.ReadRecord(number); }) == failure,
          "the same record number fails the same way in any layout");
  if (IsRefusedNumber(c, number)) {
    Require(failure == "Bad record number",
            "a number below 1 or past any position is \"Bad record number\"");
    return;
  }
  Require(!failure.has_value(), "a record within reach reads");
  const std::string expected = ExpectedRecord(c, number);
  Require(whole.FieldText(1) == expected,
          "the record is the file's bytes at its offset, NUL past the end");
  size_t offset = 0;
  for (int i = 1; i <= static_cast<int>(c.widths.size()); ++i) {
    const size_t width = c.widths[i - 1];
    Require(
        file.FieldText(i) == std::string_view(expected).substr(offset, width),
        "each field is its slice of the record");
    offset += width;
  }
  Require(file.EndOfFile() == !WithinFile(c, number) &&
              whole.EndOfFile() == file.EndOfFile(),
          "EndOfFile is true exactly after a read that came up short");
}

// The file of the case in the fuzz folder, and the name Open must find it
// under.
std::string PutFile(const Case& c) {
  RemoveFile(InFuzzFolder(kFileName));
  RemoveFile(InFuzzFolder(kOtherCaseName));
  if (c.found == Found::kMissing) return kFileName;
  const char* name = c.found == Found::kAsOpened ? kFileName : kOtherCaseName;
  WriteWholeFile(InFuzzFolder(name), c.file);
  return name;
}

// Open looks in the current folder, for the name in other case too.
RecordFile OpenInFuzzFolder(int record_length, FieldLayout layout) {
  InsideFuzzFolder inside;
  return RecordFile::Open(kFileName, record_length, std::move(layout));
}

void CheckRecordFile(FuzzInput& input) {
  const Case c = CaseFrom(input);
  const std::string name = PutFile(c);

  std::optional<RecordFile> file;
  const std::optional<std::string> open_failure = FailureOf([&] {
    file.emplace(OpenInFuzzFolder(c.record_length,
                                  FieldLayout(std::span<const int>(c.widths))));
  });
  Require(open_failure == ExpectedOpenFailure(c),
          "Open refuses exactly a bad length or layout, with its message");
  if (open_failure) return;
  Require(file->name() == name,
          "Open finds the file in other case, or creates it as spelt");

  RecordFile whole =
      OpenInFuzzFolder(c.record_length, FieldLayout{c.record_length});
  Require(!file->EndOfFile(), "EndOfFile is false after Open");
  for (int64_t number : c.numbers) CheckRead(c, *file, whole, number);

  const int count = static_cast<int>(c.widths.size());
  Require(FailureOf([&] { file->FieldText(0); }) == "Illegal function call" &&
              FailureOf([&] { file->FieldText(count + 1); }) ==
                  "Illegal function call",
          "a field number outside the layout is \"Illegal function call\"");
  file->Close();
  file->Close();
  Require(!file->is_open(), "Close closes, and a second Close does nothing");
  Require(FailureOf([&] { file->ReadRecord(1); }) == "Illegal function call",
          "a closed file refuses to read");
  whole.Close();
  Require(ReadWholeFile(InFuzzFolder(name)) == c.file,
          "reading never changes the file; a missing one is created empty");
}

}  // namespace
}  // namespace quirnaldo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quirnaldo::fuzz::FuzzInput input(data, size);
  quirnaldo::fuzz::CheckRecordFile(input);
  return 0;
}

/*
 * Turns the bytes of a binary data file back into editable text. DumpSource checks that the size
 * is a whole number of records, cuts the bytes at the kind's record length and hands each slice to
 * DumpRecord. There a FieldReader steps through the record by field width, so the order of the
 * Next calls must follow the record layout: name first, then page lines, then fruits.
 */
#include "quirnaldo_dat/source_dumper.h"

#include "console/cp437.h"
#include "console/fatal_error.h"
#include "quirnaldo_dat/cp437_text.h"
#include "quirnaldo_dat/normal_form.h"

namespace quirnaldo::data {

namespace {

// Reads a record's fields one after another, as UTF-8 without trailing
// blanks (a NUL reads as a blank).
class FieldReader {
 public:
  explicit FieldReader(std::string_view record) : record_(record) {}

  // Each call moves `at_` on by the full width, even when the field was mostly blank padding, so
  // skipping or repeating a call shifts the fields after it.
  std::string Next(int width) {
    const std::string_view field = record_.substr(at_, width);
    at_ += width;
    return std::string(TrimRight(Utf8FromCp437(field)));
  }

 private:
  std::string_view record_;
  size_t at_ = 0;
};

void AddLine(std::string& out, std::string_view line) {
  out += TrimRight(line);
  out += '\n';
}

void AddHeader(std::string& out, size_t number, const std::string& name) {
  AddLine(out, "[" + std::to_string(number) + "] " + name);
}

template <size_t N>
void AddPageLines(std::string& out, FieldReader& fields,
                  const std::array<TextLineSpec, N>& specs) {
  for (const TextLineSpec& spec : specs) {
    AddLine(out, std::string(spec.label) + fields.Next(spec.width));
  }
}

// The first matching short form wins; a name without a match comes back as stored.
std::string FullName(const std::vector<ShortForm>& short_forms,
                     const std::string& stored) {
  for (const ShortForm& form : short_forms) {
    if (form.short_form == stored) return form.full;
  }
  return stored;
}

void DumpRecord(std::string& out, const KindInfo& info, size_t number,
                std::string_view bytes,
                const std::vector<ShortForm>& short_forms) {
  FieldReader fields(bytes);
  AddHeader(out, number, fields.Next(info.name_width));
  switch (info.kind) {
    case SourceKind::kFruits:
      AddPageLines(out, fields, kFruitPageLines);
      return;
    case SourceKind::kProfiles: {
      AddPageLines(out, fields, kProfileLines);
      std::vector<std::string> fruits;
      for (int i = 0; i < info.fruit_count; ++i) {
        fruits.push_back(FullName(short_forms, fields.Next(info.fruit_width)));
      }
      AddLine(out, FruitsLine(fruits));
      return;
    }
    default:
      for (int i = 1; i <= info.fruit_count; ++i) {
        AddLine(out, std::to_string(i) + ") " + fields.Next(info.fruit_width));
      }
  }
}

}  // namespace

std::string DumpSource(SourceKind kind, std::string_view bytes,
                       const std::vector<ShortForm>& short_forms) {
  const KindInfo& info = InfoOf(kind);
  const size_t length = info.record_length;
  // Empty input passes this check and gives no records.
  if (bytes.size() % length != 0) {
    throw FatalError("not a whole number of records", {"DATDUMP", 0, 1});
  }
  std::string out;
  if (kind == SourceKind::kProfiles) {
    for (const ShortForm& form : short_forms) AddLine(out, ShortFormLine(form));
  }
  for (size_t at = 0; at < bytes.size(); at += length) {
    // Records are numbered from 1: with a length of 100, offset 200 is record 3.
    DumpRecord(out, info, at / length + 1, bytes.substr(at, length),
               short_forms);
  }
  return out;
}

}  // namespace quirnaldo::data

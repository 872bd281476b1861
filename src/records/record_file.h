// A data file of fixed-length records read by number from 1, its record
// buffer cut into text fields by a FieldLayout. The program never writes a
// record: the class has no way to.
#ifndef QUIRNALDO_RECORDS_RECORD_FILE_H_
#define QUIRNALDO_RECORDS_RECORD_FILE_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/file_notes.h"
#include "records/field_layout.h"

namespace quirnaldo {

class RecordFile {
 public:
  // Opens `name` in the current folder (or a file whose name differs only in
  // case) for reading and writing, or for reading only when the system
  // refuses writing; a missing file is created empty with the spelling
  // given. Every failure ends in FatalError.
  static RecordFile Open(std::string_view name, int record_length,
                         FieldLayout layout);
  // The same, noting in `notes` a file that had to be created.
  static RecordFile Open(std::string_view name, int record_length,
                         FieldLayout layout, FileNotes& notes);

  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile() { Close(); }

  // Record `number` (from 1) into the buffer with one positioned read; what
  // lies past the end of the file reads as NUL bytes.
  void ReadRecord(int64_t number);
  // The bytes of field `field` (1-based) as they stand, untrimmed. Valid
  // until the next ReadRecord or Close.
  std::string_view FieldText(int field) const;
  // True when the latest ReadRecord fetched less than a whole record.
  bool EndOfFile() const { return end_of_file_; }
  // Closing a file that is not open does nothing.
  void Close();

  bool is_open() const { return descriptor_ >= 0; }
  // The name the file was found under.
  const std::string& name() const { return name_; }

 private:
  RecordFile(int descriptor, std::string name, int record_length,
             FieldLayout layout);

  int descriptor_;
  std::string name_;
  int record_length_;
  FieldLayout layout_;
  std::vector<char> buffer_;
  bool end_of_file_ = false;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_RECORDS_RECORD_FILE_H_

// How a record buffer is cut into text fields: consecutive slices of fixed
// widths from byte 0, in the order declared.
#ifndef QUIRNALDO_RECORDS_FIELD_LAYOUT_H_
#define QUIRNALDO_RECORDS_FIELD_LAYOUT_H_

#include <initializer_list>
#include <span>
#include <vector>

namespace quirnaldo {

class FieldLayout {
 public:
  FieldLayout(std::initializer_list<int> widths) : widths_(widths) {}
  explicit FieldLayout(std::span<const int> widths)
      : widths_(widths.begin(), widths.end()) {}

  int count() const { return static_cast<int>(widths_.size()); }
  // Field `field` is 1-based, as the record descriptions number them.
  int Width(int field) const { return widths_[field - 1]; }
  int Offset(int field) const;
  // The bytes the fields cover together.
  long long TotalWidth() const;
  bool HasNegativeWidth() const;

 private:
  std::vector<int> widths_;
};

}  // namespace quirnaldo

#endif  // QUIRNALDO_RECORDS_FIELD_LAYOUT_H_

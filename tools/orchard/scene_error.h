// A scene source the generator refuses, with the line at fault.
#ifndef QUIRNALDO_TOOLS_ORCHARD_SCENE_ERROR_H_
#define QUIRNALDO_TOOLS_ORCHARD_SCENE_ERROR_H_

#include <stdexcept>
#include <string>

namespace quirnaldo::orchard {

class SceneError : public std::runtime_error {
 public:
  // `line` 1-based; 0 for a fault of the whole source (a missing line).
  SceneError(int line, const std::string& message)
      : std::runtime_error(line > 0
                               ? "line " + std::to_string(line) + ": " + message
                               : message),
        line_(line) {}

  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_SCENE_ERROR_H_

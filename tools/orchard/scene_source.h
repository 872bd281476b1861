// The scene source cut into lines: a keyword, then settings written
// name=value, a value holding spaces written in double quotes. "#" starts a
// comment outside quotes; blank lines are skipped.
#ifndef QUIRNALDO_TOOLS_ORCHARD_SCENE_SOURCE_H_
#define QUIRNALDO_TOOLS_ORCHARD_SCENE_SOURCE_H_

#include <string>
#include <string_view>
#include <vector>

namespace quirnaldo::orchard {

struct SourceSetting {
  std::string name;
  std::string value;
};

struct SourceLine {
  int number;
  std::string keyword;
  std::vector<SourceSetting> settings;
};

// Raises SceneError for a line that does not split this way.
std::vector<SourceLine> SplitSceneSource(std::string_view text);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_SCENE_SOURCE_H_

// Reads a scene source into a Scene. Each line is one keyword with its
// settings (see scene_source.h); the keywords, their settings and the ranges
// allowed are listed in scene_parser.cc and described at the top of
// data/frutteto.scene.
#ifndef QUIRNALDO_TOOLS_ORCHARD_SCENE_PARSER_H_
#define QUIRNALDO_TOOLS_ORCHARD_SCENE_PARSER_H_

#include <string_view>

#include "scene.h"

namespace quirnaldo::orchard {

// Raises SceneError naming the first line at fault.
Scene ParseScene(std::string_view text);

}  // namespace quirnaldo::orchard

#endif  // QUIRNALDO_TOOLS_ORCHARD_SCENE_PARSER_H_

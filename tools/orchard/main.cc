// orchard: paints the start-up picture from its scene source.
//
//   orchard [--scale=N] [--preview=CELLS.png] [--icon=ICON.png] SCENE OUT.scr
//           [--app-icons=DIR] [OUT.png]
//
// writes the picture as the program's memory image OUT.scr and, if asked, as
// a PNG (each pixel N x N, default 1). --preview writes the 80x50 reduction a
// terminal without graphics shows, each cell 8x8, to check the title there;
// --icon the program's 128x128 icon, cut from the picture; --app-icons
// the web page's icons, 192 and 512 pixels wide, into DIR.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cell_reduction.h"
#include "icon.h"
#include "png_writer.h"
#include "render_scene.h"
#include "scene_error.h"
#include "scene_parser.h"
#include "screen_image_writer.h"

namespace quirnaldo::orchard {
namespace {

constexpr std::string_view kUsage =
    "usage: orchard [--scale=N] [--preview=CELLS.png] [--icon=ICON.png] "
    "[--app-icons=DIR] SCENE OUT.scr [OUT.png]\n";
// Turns the 80x50 reduction into a preview of 640x400 pixels.
constexpr int kPreviewScale = 8;

// An optional without a value means that this output was not asked for. `scale` applies to the PNG
// alone; the preview and the icons have fixed scales.
struct Options {
  std::string scene;
  std::string screen_image;
  std::optional<std::string> png;
  std::optional<std::string> preview;
  std::optional<std::string> icon;
  std::optional<std::string> app_icons;
  int scale = 1;
};

// A mistake in the command line, which main answers with the usage text and exit code 2 instead of
// 1. An empty message prints the usage alone.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int ParseScale(std::string_view text) {
  int scale = 0;
  for (char c : text) {
    // Testing the value before the next digit is added keeps it at or below 10 * kMaxPngScale + 9,
    // however many digits follow.
    if (c < '0' || c > '9' || scale > kMaxPngScale) {
      throw UsageError("--scale expects 1 to " + std::to_string(kMaxPngScale));
    }
    scale = scale * 10 + (c - '0');
  }
  // Catches 0, an empty text, which leaves `scale` at 0, and a limit passed with the last digit.
  if (scale < 1 || scale > kMaxPngScale) {
    throw UsageError("--scale expects 1 to " + std::to_string(kMaxPngScale));
  }
  return scale;
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // This option needs no length test, as ParseScale refuses an empty text. The others do:
    // "--icon=" alone is 7 characters long, fails its test and is reported as an unknown option.
    if (arg.starts_with("--scale=")) {
      options.scale = ParseScale(arg.substr(8));
    } else if (arg.starts_with("--preview=") && arg.size() > 10) {
      options.preview = std::string(arg.substr(10));
    } else if (arg.starts_with("--icon=") && arg.size() > 7) {
      options.icon = std::string(arg.substr(7));
    } else if (arg.starts_with("--app-icons=") && arg.size() > 12) {
      options.app_icons = std::string(arg.substr(12));
    } else if (arg.starts_with("-") && arg.size() > 1) {
      throw UsageError("unknown option " + std::string(arg));
    } else {
      // A lone "-" also gets here and counts as a file name. Options may stand before, between or
      // after the files.
      files.emplace_back(arg);
    }
  }
  if (files.size() < 2 || files.size() > 3) throw UsageError("");
  options.scene = files[0];
  options.screen_image = files[1];
  if (files.size() == 3) options.png = files[2];
  return options;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file is no error: the insertion then sets the fail bit of `text`, not of `in`, and
  // the result is an empty string.
  if (in.bad()) throw std::runtime_error("cannot read " + path);
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, because buffered bytes may be written only now; a failed open or write
  // still shows in the stream's state as well.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

int Run(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  Scene scene;
  try {
    scene = ParseScene(ReadFile(options.scene));
  } catch (const SceneError& error) {
    // Puts the scene's path in front, so that the message says which file is wrong.
    throw std::runtime_error(options.scene + ": " + error.what());
  }
  const IndexedImage picture = RenderScene(scene);
  // The memory image is written on every run, the other files only on request. A failure further
  // down leaves the files already written in place.
  WriteFile(options.screen_image, ScreenImageBytes(picture));
  if (options.png) WriteFile(*options.png, EncodePng(picture, options.scale));
  if (options.preview) {
    WriteFile(*options.preview,
              EncodePng(ReduceToCells(picture), kPreviewScale));
  }
  if (options.icon) WriteFile(*options.icon, EncodePng(OrchardIcon(picture)));
  if (options.app_icons) {
    // A crop of 96 at scale 2 gives 192 pixels, and 128 at scale 4 gives 512, as the file names
    // say. The folder must exist, since opening a file does not create it.
    for (const AppIcon& icon : kAppIcons) {
      WriteFile(*options.app_icons + "/" + icon.file_name,
                EncodePng(OrchardIcon(picture, icon.crop), icon.scale));
    }
  }
  return 0;
}

}  // namespace
}  // namespace quirnaldo::orchard

int main(int argc, char** argv) {
  // UsageError has to be caught first: it is a std::exception too, and the general handler would
  // take it.
  try {
    return quirnaldo::orchard::Run(argc, argv);
  } catch (const quirnaldo::orchard::UsageError& error) {
    if (*error.what() != '\0') std::cerr << "orchard: " << error.what() << "\n";
    std::cerr << quirnaldo::orchard::kUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "orchard: " << error.what() << "\n";
    return 1;
  }
}

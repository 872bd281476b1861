// quirnaldo-screenshots: pictures of the program's screens for its
// documentation, made by running the program itself.
//
//   quirnaldo-screenshots [--font=FONT.psf.gz] DATA_FOLDER OUT_FOLDER
//
// runs the program in DATA_FOLDER (where its data files are) once for each
// picture of the shot list and writes the PNGs into OUT_FOLDER. The glyphs
// come from a Linux console font: the first of the usual ones that is
// installed, unless --font names one. Exit status: 0 when all are written,
// 1 on a failure, 2 on a wrong argument, 3 when no console font is found.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console_font_path.h"
#include "cp437_font.h"
#include "indexed_png.h"
#include "psf_font.h"
#include "screen_raster.h"
#include "shot_list.h"
#include "take_shot.h"
#include "vt/pc_palette.h"

namespace quirnaldo::screenshots {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage =
    "usage: quirnaldo-screenshots [--font=FONT.psf.gz] DATA_FOLDER "
    "OUT_FOLDER\n";

// The 16 PC colours fit four bits a pixel.
constexpr int kPngBitDepth = 4;

struct Options {
  std::optional<std::string> font;
  fs::path data_folder;
  fs::path out_folder;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  std::vector<std::string> folders;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--font=") && arg.size() > 7) {
      options.font = std::string(arg.substr(7));
    } else if (arg.starts_with("-")) {
      return std::nullopt;
    } else {
      folders.emplace_back(arg);
    }
  }
  if (folders.size() != 2) return std::nullopt;
  options.data_folder = folders[0];
  options.out_folder = fs::absolute(folders[1]);
  return options;
}

constexpr int kNoFontStatus = 3;

class NoFont : public std::runtime_error {
 public:
  NoFont()
      : std::runtime_error(
            "no console font found: install the Debian package "
            "console-data, or give one with --font=") {}
};

std::string FontPath(const Options& options) {
  if (options.font) return *options.font;
  if (std::optional<std::string> found = FindConsoleFont()) return *found;
  throw NoFont();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void MakeShots(const Options& options) {
  const Cp437Font font(PsfFont::Load(FontPath(options)));
  fs::create_directories(options.out_folder);
  fs::current_path(options.data_folder);
  for (const Shot& shot : kShots) {
    const TextScreen screen = TakeCheckedShot(shot);
    const fs::path path = options.out_folder / shot.file;
    WriteFile(path,
              EncodeIndexedPng(RasterizeScreen(screen, font), kVgaPalette,
                               kPngBitDepth, PngCompression::kCompressed));
    std::cout << "wrote " << path.string() << '\n';
  }
}

}  // namespace
}  // namespace quirnaldo::screenshots

int main(int argc, char** argv) {
  using namespace quirnaldo::screenshots;
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    MakeShots(*options);
  } catch (const NoFont& error) {
    std::cerr << "quirnaldo-screenshots: " << error.what() << '\n';
    return kNoFontStatus;
  } catch (const std::exception& error) {
    std::cerr << "quirnaldo-screenshots: " << error.what() << '\n';
    return 1;
  }
  return 0;
}

/*
 * Sends the picture as one RGB image in base64, placed over whole terminal cells. BoxFor gives the
 * area, BoxPixels its pixel values, RgbPixels their colours, and AppendChunks splits the encoded
 * result into escape sequences. When the box has no width, only the clearing and the deletion of
 * earlier images are sent.
 */
#include "vt/picture_kitty.h"

#include <vector>

#include "vt/base64.h"
#include "vt/pc_palette.h"
#include "vt/picture_fit.h"

namespace quirnaldo {

namespace {

std::vector<uint8_t> RgbPixels(const PictureMemory& picture,
                               const std::vector<uint8_t>& values) {
  std::vector<uint8_t> rgb;
  rgb.reserve(values.size() * 3);
  for (uint8_t value : values) {
    const Rgb& color = kVgaPalette[picture.PcColor(value)];
    rgb.insert(rgb.end(), {color.red, color.green, color.blue});
  }
  return rgb;
}

// The first chunk alone carries the image's keys, and m=1 announces that more follow. 10000 bytes
// go out as 4096, 4096 and 1808, the last with m=0. Empty data still gives one closing chunk.
void AppendChunks(std::string& out, const std::string& first_keys,
                  const std::string& data) {
  for (size_t at = 0; at < data.size() || at == 0; at += kKittyChunkBytes) {
    const bool more = at + kKittyChunkBytes < data.size();
    out += "\x1b_G";
    if (at == 0) out += first_keys + ",";
    out += more ? "m=1" : "m=0";
    out += ",q=2;";
    out.append(data, at, kKittyChunkBytes);
    out += "\x1b\\";
  }
}

}  // namespace

std::string KittyPicture(const PictureMemory& picture,
                         const TerminalGeometry& geometry, ColourMode colours) {
  std::string out = "\x1b[0m\x1b[" +
                    ColourParameters(picture.PcColor(0), false, colours) +
                    "m\x1b[2J";
  out += kKittyDeleteImages;
  const PictureBox box = BoxFor(GraphicsProtocol::kKitty, geometry);
  if (box.width > 0) {
    out += "\x1b[" + std::to_string(box.row + 1) + ";" +
           std::to_string(box.column + 1) + "H";
    // s and v must match the pixels sent, three bytes each; c and r are the cells the image is
    // scaled to.
    const std::string keys = "a=T,f=24,s=" + std::to_string(box.width) +
                             ",v=" + std::to_string(box.height) +
                             ",c=" + std::to_string(box.columns) +
                             ",r=" + std::to_string(box.rows) + ",C=1";
    AppendChunks(out, keys,
                 Base64Encode(RgbPixels(picture, BoxPixels(picture, box))));
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace quirnaldo

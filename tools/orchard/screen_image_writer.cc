/*
 * Copies the picture pixel by pixel into a PictureMemory and writes that memory's bytes after a
 * header, so the placing of pixels in memory is left to SetPixel.
 */
#include "screen_image_writer.h"

#include "console/fatal_error.h"

namespace quirnaldo::orchard {

namespace {

// Low byte first: 0xB800 goes out as 00 B8.
void AppendWord(std::string& out, uint16_t word) {
  out.push_back(static_cast<char>(word & 0xFF));
  out.push_back(static_cast<char>(word >> 8));
}

}  // namespace

PictureMemory PictureMemoryOf(const IndexedImage& picture) {
  // The loops below run over the picture's own size, so a smaller one would leave memory unpainted
  // and a larger one would address pixels beyond it.
  if (picture.width() != PictureMemory::kWidth ||
      picture.height() != PictureMemory::kHeight) {
    throw FatalError("Picture is not 320x200", {"ORCHARD", 0, 3});
  }
  PictureMemory memory;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      memory.SetPixel(x, y, picture.At(x, y));
    }
  }
  return memory;
}

std::string ScreenImageBytes(const IndexedImage& picture) {
  const PictureMemory memory = PictureMemoryOf(picture);
  std::string out;
  out.reserve(kImageHeaderBytes + PictureMemory::kBytes);
  out.push_back(static_cast<char>(kImageIdentification));
  AppendWord(out, kPictureSegment);
  AppendWord(out, kPictureOffset);
  AppendWord(out, static_cast<uint16_t>(PictureMemory::kBytes));
  out.append(memory.bytes().begin(), memory.bytes().end());
  return out;
}

}  // namespace quirnaldo::orchard

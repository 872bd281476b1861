/*
 * Carries calls between the C++ host and the page's script. Each C++ function flattens its
 * arguments into integers and plain arrays, and a small JavaScript body reads or writes those
 * through the module's heap views. Output and queries return at once, while the wait and the sleep
 * suspend the C++ caller until the script's promise settles. Pointers arrive in JavaScript as byte
 * addresses, so both sides must agree on each array's length and order.
 */
#include "web/page.h"

#include <emscripten.h>

#include <array>

// The script keeps its side at Module.page; every call below is one of its
// methods.

// clang-format off
EM_JS(void, quirnaldo_page_palette, (const uint8_t* rgb), {
  Module.page.palette(HEAPU8.slice(rgb, rgb + 48));
});

// HEAPU32 is indexed in 32-bit words, hence the shift by 2: byte address 4096 is word 1024. slice
// copies the cells, so the script may keep them after the C++ array is gone.
EM_JS(void, quirnaldo_page_cells, (const uint32_t* cells, int count, int row,
                                   int column, int visible, int picture), {
  Module.page.showCells(HEAPU32.slice(cells >> 2, (cells >> 2) + count),
                        { row, column, visible: visible !== 0 }, picture !== 0);
});

// count is in pixels, four bytes each: a 320x200 picture has 64000 pixels and copies 256000 bytes.
// place holds left, top, width and height in that order, as ShowPicture packs them.
EM_JS(void, quirnaldo_page_picture, (const int* place, const uint32_t* pixels,
                                     int count, int background), {
  const [left, top, width, height] = HEAP32.slice(place >> 2, (place >> 2) + 4);
  Module.page.showPicture({ left, top, width, height },
                          HEAPU8.slice(pixels, pixels + 4 * count), background);
});

EM_JS(int, quirnaldo_page_input_size, (), {
  return Module.page.inputSize();
});

// The bytes are written straight into the caller's memory, so takeInput must return no more than
// size of them.
EM_JS(void, quirnaldo_page_take_input, (char* buffer, int size), {
  HEAPU8.set(Module.page.takeInput(size), buffer);
});

// Other browser events run during the await, so page state read before the call may have changed
// after it.
EM_ASYNC_JS(void, quirnaldo_page_wait, (int timeout_ms), {
  await Module.page.wait(timeout_ms);
});

EM_ASYNC_JS(void, quirnaldo_page_sleep, (int duration_ms), {
  await Module.page.sleep(duration_ms);
});

EM_JS(int, quirnaldo_page_take_resize, (), {
  return Module.page.takeResize() ? 1 : 0;
});

EM_JS(void, quirnaldo_page_geometry, (int* out), {
  const geometry = Module.page.geometry();
  HEAP32.set([geometry.columns, geometry.rows, geometry.cellWidth,
              geometry.cellHeight], out >> 2);
});

EM_JS(void, quirnaldo_page_end, (int status), {
  Module.page.end(status);
});
// clang-format on

namespace quirnaldo {

void SetPagePalette(const std::array<Rgb, 16>& colours) {
  // Three bytes for each of 16 colours, the 48 that the script's side copies; colour 5 takes bytes
  // 15 to 17.
  std::array<uint8_t, 48> rgb{};
  for (size_t i = 0; i < colours.size(); ++i) {
    rgb[3 * i] = colours[i].red;
    rgb[3 * i + 1] = colours[i].green;
    rgb[3 * i + 2] = colours[i].blue;
  }
  quirnaldo_page_palette(rgb.data());
}

void BrowserPage::ShowCells(std::span<const PageCell> cells,
                            const PageCursor& cursor, bool picture_mode) {
  quirnaldo_page_cells(cells.data(), static_cast<int>(cells.size()), cursor.row,
                       cursor.column, cursor.visible ? 1 : 0,
                       picture_mode ? 1 : 0);
}

void BrowserPage::ShowPicture(const PicturePlacement& place,
                              std::span<const uint32_t> pixels,
                              int background) {
  const std::array<int, 4> rectangle = {place.left, place.top, place.width,
                                        place.height};
  quirnaldo_page_picture(rectangle.data(), pixels.data(),
                         static_cast<int>(pixels.size()), background);
}

std::string TakePageInput() {
  // Size and bytes are fetched in two calls with no await between them, so no browser event can
  // change the amount in the meantime.
  std::string bytes(static_cast<size_t>(quirnaldo_page_input_size()), '\0');
  if (!bytes.empty()) {
    quirnaldo_page_take_input(bytes.data(), static_cast<int>(bytes.size()));
  }
  return bytes;
}

void WaitForPage(std::chrono::milliseconds timeout) {
  quirnaldo_page_wait(static_cast<int>(timeout.count()));
}

void SleepOnPage(std::chrono::milliseconds duration) {
  quirnaldo_page_sleep(static_cast<int>(duration.count()));
}

bool TakePageResize() { return quirnaldo_page_take_resize() != 0; }

TerminalGeometry PageGeometry() {
  std::array<int, 4> values{};
  quirnaldo_page_geometry(values.data());
  // The order must match both what quirnaldo_page_geometry writes and the order of the fields:
  // columns, rows, cell width, cell height.
  return TerminalGeometry{values[0], values[1], values[2], values[3]};
}

void EndOnPage(int status) { quirnaldo_page_end(status); }

}  // namespace quirnaldo

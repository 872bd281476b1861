#include "web/page.h"

#include <emscripten.h>

#include <array>

// The script keeps its side at Module.page; every call below is one of its
// methods.

// clang-format off
EM_JS(void, quirnaldo_page_show, (const char* bytes, int size), {
  Module.page.show(HEAPU8.slice(bytes, bytes + size));
});

EM_JS(int, quirnaldo_page_input_size, (), {
  return Module.page.inputSize();
});

EM_JS(void, quirnaldo_page_take_input, (char* buffer, int size), {
  HEAPU8.set(Module.page.takeInput(size), buffer);
});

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

EM_JS(int, quirnaldo_page_shows_sixel, (), {
  return Module.page.showsSixel() ? 1 : 0;
});

EM_JS(void, quirnaldo_page_end, (int status), {
  Module.page.end(status);
});
// clang-format on

namespace quirnaldo {

void ShowOnPage(std::string_view frame) {
  if (frame.empty()) return;
  quirnaldo_page_show(frame.data(), static_cast<int>(frame.size()));
}

std::string TakePageInput() {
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
  return TerminalGeometry{values[0], values[1], values[2], values[3]};
}

GraphicsProtocol PageGraphics() {
  return quirnaldo_page_shows_sixel() != 0 ? GraphicsProtocol::kSixel
                                           : GraphicsProtocol::kHalfBlocks;
}

void EndOnPage(int status) { quirnaldo_page_end(status); }

}  // namespace quirnaldo

#include "vt/renderer.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quirnaldo {

namespace {

constexpr std::string_view kAutowrapOff = "\x1b[?7l";
constexpr std::string_view kClearTerminal = "\x1b[2J";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kUnderlineCursor = "\x1b[3 q";  // blinking
constexpr std::string_view kBell = "\a";

// Unchanged cells between two changed ones are written over when they are
// this few at most and cost no more than skipping them.
constexpr int kMaxBridgedCells = 4;

// What a terminal too small for the screen shows instead.
std::string TooSmallLine(int line, const TerminalGeometry& geometry) {
  switch (line) {
    case 0:
      return "Finestra troppo piccola:";
    case 1:
      return "servono 80 x 24 caratteri,";
    default:
      return "ora " + std::to_string(geometry.columns) + " x " +
             std::to_string(geometry.rows) + ".";
  }
}
constexpr int kTooSmallLines = 3;

}  // namespace

Renderer::Renderer(ColourMode colours, GraphicsProtocol graphics,
                   PixelSize sixel_limit, bool sets_cursor_shape)
    : colours_(colours),
      graphics_(graphics),
      sixel_limit_(sixel_limit),
      sets_cursor_shape_(sets_cursor_shape),
      writer_(colours) {}

void Renderer::SetGeometry(const TerminalGeometry& geometry) {
  geometry_ = geometry;
  writer_.SetTerminalColumns(geometry.columns);
  Invalidate();
}

std::string Renderer::Frame(const TextScreen& screen) {
  const ScreenPlacement place =
      PlaceScreen(geometry_.columns, geometry_.rows, UsesLastRow(screen));
  if (screen.mode() == VideoMode::kPicture) {
    DrawPictureFrame(screen, place);
  } else if (!place.fits) {
    DrawTooSmall();
  } else {
    DrawText(screen, place);
  }
  RingBell(screen);
  return writer_.Take();
}

void Renderer::ClearTerminal() {
  writer_.Control(kAutowrapOff);
  // Kitty images stay above the text until they are deleted.
  writer_.Control(ErasePicture(graphics_));
  writer_.ResetStyle();
  writer_.Control(kClearTerminal);
  if (sets_cursor_shape_) writer_.Control(kUnderlineCursor);
  writer_.Control(kHideCursor);
  cursor_shown_ = false;
}

void Renderer::DrawText(const TextScreen& screen,
                        const ScreenPlacement& place) {
  bool everything = false;
  // On 24 rows the screen moves up a row when row 25 comes into use.
  if (shown_ == Shown::kText && place.top != shown_top_) Invalidate();
  shown_top_ = place.top;
  if (shown_ != Shown::kText) {
    ClearTerminal();
    shown_ = Shown::kText;
    // A cleared terminal already shows what a plain blank cell looks like
    // in black and white; in colour every cell has to be drawn.
    if (colours_ == ColourMode::kMonochrome) {
      shown_cells_.fill(Cell{' ', 0x07});
    } else {
      everything = true;
    }
  }
  for (int row = 0; row < TextScreen::kRows; ++row) {
    if (place.top + row < 0 || place.top + row >= geometry_.rows) continue;
    DrawRow(screen, place, row, everything);
  }
  PlaceCursor(screen, place);
}

bool Renderer::SameCell(const Cell& shown, const Cell& now) const {
  const bool blank = IsBlankCode(shown.character) && IsBlankCode(now.character);
  if (!blank && shown.character != now.character) return false;
  if (blank && colours_ == ColourMode::kMonochrome) {
    // Bold does not show on a blank; reverse video does.
    return (shown.attribute >> 4 != 0) == (now.attribute >> 4 != 0);
  }
  return SameLook(colours_, shown.attribute, now.attribute);
}

// The bytes of the glyphs of cells [first, end) when they all keep the
// style of the cell before them; a style change makes them too dear.
size_t Renderer::RunCost(const Cell* cells, int first, int end) const {
  size_t cost = 0;
  for (int column = first; column < end; ++column) {
    if (!SameLook(colours_, cells[column].attribute,
                  cells[first - 1].attribute)) {
      return SIZE_MAX;
    }
    cost += CellGlyph(cells[column].character).size();
  }
  return cost;
}

void Renderer::DrawRow(const TextScreen& screen, const ScreenPlacement& place,
                       int row, bool everything) {
  const Cell* now = &screen.cells()[row * TextScreen::kColumns];
  Cell* shown = &shown_cells_[row * TextScreen::kColumns];
  auto changed = [&](int column) {
    return everything || !SameCell(shown[column], now[column]);
  };
  int column = 0;
  while (column < TextScreen::kColumns) {
    if (!changed(column)) {
      ++column;
      continue;
    }
    int end = column + 1;
    for (;;) {
      while (end < TextScreen::kColumns && changed(end)) ++end;
      int next = end;
      while (next < TextScreen::kColumns && !changed(next)) ++next;
      if (next >= TextScreen::kColumns || next - end > kMaxBridgedCells) break;
      if (RunCost(now, end, next) > FrameWriter::SkipCost(next - end)) break;
      end = next;
    }
    writer_.MoveTo(place.top + row, place.left + column);
    for (int c = column; c < end; ++c) {
      writer_.SetStyle(now[c].attribute);
      writer_.Put(now[c].character);
      shown[c] = now[c];
    }
    column = end;
  }
}

// A visible cursor past the end of its row (column 81) shows on column 80;
// one on a row left out does not show.
void Renderer::PlaceCursor(const TextScreen& screen,
                           const ScreenPlacement& place) {
  if (!screen.cursor_visible()) {
    HideCursor();
    return;
  }
  const int row = place.top + screen.cursor_row() - 1;
  if (row < 0) {
    HideCursor();
    return;
  }
  const int column = std::min(screen.cursor_column(), TextScreen::kColumns);
  writer_.MoveTo(row, place.left + column - 1);
  if (!cursor_shown_) {
    writer_.Control(kShowCursor);
    cursor_shown_ = true;
  }
}

void Renderer::HideCursor() {
  if (!cursor_shown_) return;
  writer_.Control(kHideCursor);
  cursor_shown_ = false;
}

bool Renderer::PictureChanged(const TextScreen& screen) const {
  const PictureMemory& picture = screen.picture();
  return picture.bytes() != shown_picture_ ||
         picture.background() != shown_picture_background_ ||
         picture.palette() != shown_picture_palette_;
}

// The picture, and over it the text rows that hold a character (a failure
// report written while the picture shows), each from its first column to
// its last character: the blanks between the words are drawn too, as a PC
// draws a blank character over the picture, so that the report reads.
void Renderer::DrawPictureFrame(const TextScreen& screen,
                                const ScreenPlacement& place) {
  if (shown_ == Shown::kPicture && !PictureChanged(screen) &&
      screen.cells() == shown_cells_) {
    return;
  }
  writer_.Control(kHideCursor);
  cursor_shown_ = false;
  writer_.Opaque(DrawPicture(screen.picture(), graphics_, geometry_, colours_,
                             sixel_limit_));
  for (int row = 0; row < TextScreen::kRows; ++row) {
    const Cell* cells = &screen.cells()[row * TextScreen::kColumns];
    const int end = screen.RowTextEnd(row + 1);
    const int terminal_row = place.top + row;
    if (end == 0 || terminal_row < 0 || terminal_row >= geometry_.rows) {
      continue;
    }
    writer_.MoveTo(terminal_row, place.left);
    for (int column = 0; column < end; ++column) {
      if (place.left + column >= geometry_.columns) break;
      writer_.SetStyle(cells[column].attribute);
      writer_.Put(cells[column].character);
    }
  }
  shown_cells_ = screen.cells();
  shown_picture_ = screen.picture().bytes();
  shown_picture_background_ = screen.picture().background();
  shown_picture_palette_ = screen.picture().palette();
  shown_ = Shown::kPicture;
}

void Renderer::DrawTooSmall() {
  if (shown_ == Shown::kTooSmall) return;
  ClearTerminal();
  const int first_row = std::max(0, (geometry_.rows - kTooSmallLines) / 2);
  for (int line = 0; line < kTooSmallLines; ++line) {
    const int row = first_row + line;
    if (row >= geometry_.rows) break;
    std::string text = TooSmallLine(line, geometry_);
    if (static_cast<int>(text.size()) > geometry_.columns) {
      text.resize(std::max(0, geometry_.columns));
    }
    writer_.MoveTo(row,
                   (geometry_.columns - static_cast<int>(text.size())) / 2);
    for (char c : text) writer_.Put(static_cast<uint8_t>(c));
  }
  shown_ = Shown::kTooSmall;
}

void Renderer::RingBell(const TextScreen& screen) {
  if (screen.bell_count() == bells_rung_) return;
  writer_.Control(kBell);
  bells_rung_ = screen.bell_count();
}

}  // namespace quirnaldo

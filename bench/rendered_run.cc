/*
 * Control passes back and forth: Run() starts the program with a key reader that draws on this
 * object, and Fetch() redraws the shared screen when keys are asked for. Bytes gather in pending_
 * until a wait turns them into a frame and releases that step's keys. Run() moves the frames out
 * at the end, so an object serves one run.
 */
#include "bench/rendered_run.h"

#include <utility>

#include "app/program.h"
#include "console/console.h"
#include "console/fatal_error.h"

namespace quirnaldo {

namespace {

constexpr ErrorSite kBenchSite{"BENCH", 0, 0};
constexpr TerminalGeometry kGeometry{80, 25, 8, 16};

// A new renderer each call, so nothing renderer_ has already drawn can affect the count.
size_t FullFrameBytes(ColourMode mode, const TextScreen& screen) {
  Renderer fresh(mode, GraphicsProtocol::kHalfBlocks);
  fresh.SetGeometry(kGeometry);
  return fresh.Frame(screen).size();
}

}  // namespace

DisplayKind DisplayFor(ColourMode mode) {
  return mode == ColourMode::kMonochrome ? DisplayKind::kMonochrome
                                         : DisplayKind::kColour;
}

RenderedRun::RenderedRun(ColourMode mode, std::vector<Step> steps)
    : mode_(mode),
      screen_(DisplayFor(mode)),
      renderer_(mode, GraphicsProtocol::kHalfBlocks),
      steps_(std::move(steps)) {
  renderer_.SetGeometry(kGeometry);
}

std::vector<ShownFrame> RenderedRun::Run() {
  KeyReader keys(*this);
  FileNotes files;
  Console console{screen_, keys, files};
  if (RunProgram(console) != 0) {
    throw FatalError("the program ended in a failure", kBenchSite);
  }
  // The flag is needed because a wait too many adds no frame: with 3 steps, a 4th wait still
  // leaves 3 frames.
  if (overran_ || frames_.size() != steps_.size()) {
    throw FatalError("the program waited " +
                         std::string(overran_ ? "more" : "fewer") +
                         " times than the steps expect",
                     kBenchSite);
  }
  return std::move(frames_);
}

// Polls bring the terminal up to date too; their bytes count in the frame
// of the next wait, the moment the user looks.
void RenderedRun::Fetch(std::deque<Key>& keys, bool wait) {
  pending_ += renderer_.Frame(screen_);
  if (!wait) return;
  if (frames_.size() == steps_.size()) {
    // Ends the program; Run() then reports the overrun.
    overran_ = true;
    throw InputClosed();
  }
  const Step& step = steps_[frames_.size()];
  // The exchange empties pending_, so the next frame's bytes count from zero.
  frames_.push_back({step.label, std::exchange(pending_, {}),
                     FullFrameBytes(mode_, screen_), screen_.cells()});
  keys.insert(keys.end(), step.keys.begin(), step.keys.end());
}

std::vector<Key> Typed(std::string_view typed) {
  std::vector<Key> keys;
  // The cast keeps bytes above 0x7F positive where char is signed: 0xE9 gives 233, not -23.
  for (char c : typed) keys.push_back(Key::Char(static_cast<uint8_t>(c)));
  return keys;
}

}  // namespace quirnaldo

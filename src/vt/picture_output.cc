/*
 * Chooses how the picture is drawn and passes the drawing to the code for that protocol.
 * GraphicsQuery supplies the bytes to send, GraphicsRepliesComplete tells from the collected
 * replies when the wait can end, and ChooseGraphics turns them into the protocol that DrawPicture
 * and ErasePicture are then given. Both reply functions read the device attributes through
 * AttributesReply, so they agree on what a complete reply is.
 */
#include "vt/picture_output.h"

#include <optional>

#include "vt/picture_blocks.h"
#include "vt/picture_kitty.h"
#include "vt/picture_sixel.h"

namespace quirnaldo {

namespace {

// A 1x1 RGB image that is only checked, never stored, under id 31, then
// the primary device-attributes request, which every terminal answers.
constexpr std::string_view kQuery =
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
// The id has to be the one in kQuery, or the reply is not recognised.
constexpr std::string_view kKittyReplyStart = "\x1b_Gi=31;";
constexpr std::string_view kStringTerminator = "\x1b\\";
constexpr std::string_view kAttributesStart = "\x1b[?";
// The device-attributes parameter that announces sixel graphics.
constexpr std::string_view kSixelAttribute = "4";

// The parameters of the first complete device-attributes reply
// (ESC [ ? digits and semicolons c), if one has arrived.
std::optional<std::string_view> AttributesReply(std::string_view replies) {
  // A start that does not lead to a final 'c' is passed over and the search goes on behind it. A
  // reply cut off after "62;4" therefore counts as not yet arrived.
  for (size_t at = replies.find(kAttributesStart); at != std::string_view::npos;
       at = replies.find(kAttributesStart, at + 1)) {
    const size_t first = at + kAttributesStart.size();
    size_t end = first;
    while (
        end < replies.size() &&
        ((replies[end] >= '0' && replies[end] <= '9') || replies[end] == ';')) {
      ++end;
    }
    if (end < replies.size() && replies[end] == 'c') {
      return replies.substr(first, end - first);
    }
  }
  return std::nullopt;
}

// Compares whole parameters, so "4" is found in "62;4;22" but not in "64;14".
bool ListsParameter(std::string_view parameters, std::string_view wanted) {
  while (!parameters.empty()) {
    const size_t end = parameters.find(';');
    if (parameters.substr(0, end) == wanted) return true;
    if (end == std::string_view::npos) break;
    parameters.remove_prefix(end + 1);
  }
  return false;
}

// Requires the terminator as well as exactly "OK": an error message or a reply still under way
// counts as no.
bool KittyAnsweredOk(std::string_view replies) {
  const size_t at = replies.find(kKittyReplyStart);
  if (at == std::string_view::npos) return false;
  const size_t message = at + kKittyReplyStart.size();
  const size_t end = replies.find(kStringTerminator, message);
  return end != std::string_view::npos &&
         replies.substr(message, end - message) == "OK";
}

}  // namespace

std::string DrawPicture(const PictureMemory& picture, GraphicsProtocol protocol,
                        const TerminalGeometry& geometry, ColourMode colours,
                        PixelSize sixel_limit) {
  switch (protocol) {
    case GraphicsProtocol::kSixel:
      return SixelPicture(picture, geometry, colours, sixel_limit);
    case GraphicsProtocol::kKitty:
      return KittyPicture(picture, geometry, colours);
    // Leaves the switch for the block drawing below, which also serves as the fallback for a value
    // outside the enum.
    case GraphicsProtocol::kHalfBlocks:
      break;
  }
  return BlockPicture(picture, geometry, colours);
}

std::string_view ErasePicture(GraphicsProtocol protocol) {
  return protocol == GraphicsProtocol::kKitty ? kKittyDeleteImages : "";
}

std::string_view GraphicsQuery() { return kQuery; }

GraphicsProtocol ChooseGraphics(std::string_view replies) {
  // Kitty is tested first, so it wins where the terminal offers both. With no usable reply the
  // result is half blocks, which need no graphics support.
  if (KittyAnsweredOk(replies)) return GraphicsProtocol::kKitty;
  const std::optional<std::string_view> attributes = AttributesReply(replies);
  if (attributes && ListsParameter(*attributes, kSixelAttribute)) {
    return GraphicsProtocol::kSixel;
  }
  return GraphicsProtocol::kHalfBlocks;
}

// The kitty reply is not waited for by itself: its query is sent first, and a terminal without
// that protocol may never answer it.
bool GraphicsRepliesComplete(std::string_view replies) {
  return AttributesReply(replies).has_value();
}

}  // namespace quirnaldo

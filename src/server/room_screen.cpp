// The room's screen copy: whole screens kept as they came, changes checked before they apply.
#include "server/room_screen.h"

#include <algorithm>

#include "platform/backends/room/room_wire.h"

namespace {
// Reads two bytes low byte first: 0x80 0x02 gives 640. The caller must know that at + 1 lies
// inside s.
uint16_t Get16(const std::string& s, std::size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
}  // namespace

std::shared_ptr<const std::string> RoomScreen::Take(const std::string& frame, bool& full) {
  full = false;
  if (frame.empty()) return nullptr;
  const uint8_t kind = static_cast<uint8_t>(frame[0]);
  if (kind == room_wire::FullScreen) {
    if (frame.size() != room_wire::FullScreenBytes) return nullptr;
    // The kind byte is left out, so offsets into screen_ start at the palette.
    screen_.assign(frame.begin() + 1, frame.end());
    fullFrame_ = std::make_shared<const std::string>(frame);
    full = true;
    return fullFrame_;
  }
  if (kind != room_wire::ScreenChanges || screen_.empty()) return nullptr;
  // Checked whole before the screen changes: runs inside the screen, nothing left over.
  for (std::size_t at = 1; at < frame.size();) {
    // at stays below size here, so the subtraction cannot wrap. Each run is y, x and width in two
    // bytes each, then width bytes of pixels.
    if (frame.size() - at < 6) return nullptr;
    const uint16_t y = Get16(frame, at), x = Get16(frame, at + 2), width = Get16(frame, at + 4);
    if (y >= 480 || width == 0 || x + width > 640 || frame.size() - at - 6 < width) return nullptr;
    at += 6u + width;
  }
  for (std::size_t at = 1; at < frame.size();) {
    const uint16_t y = Get16(frame, at), x = Get16(frame, at + 2), width = Get16(frame, at + 4);
    std::copy(
        frame.begin() + static_cast<std::ptrdiff_t>(at + 6),
        frame.begin() + static_cast<std::ptrdiff_t>(at + 6 + width),
        screen_.begin() + static_cast<std::ptrdiff_t>(room_wire::PaletteBytes + y * 640u + x));
    at += 6u + width;
  }
  // The cached whole frame no longer matches the screen. FullFrame builds it again when next
  // asked, and holders of the old one keep theirs intact.
  fullFrame_.reset();
  return std::make_shared<const std::string>(frame);
}

std::shared_ptr<const std::string> RoomScreen::FullFrame() {
  if (screen_.empty()) return nullptr;
  if (!fullFrame_) {
    std::string frame(1, static_cast<char>(room_wire::FullScreen));
    frame.append(screen_.begin(), screen_.end());
    fullFrame_ = std::make_shared<const std::string>(std::move(frame));
  }
  return fullFrame_;
}

void RoomScreen::Clear() {
  // With screen_ empty, Take refuses changes until another whole screen comes.
  screen_.clear();
  screen_.shrink_to_fit();
  fullFrame_.reset();
}

// The room's screen: page 0 as colour numbers, sent whole first, then as the changed runs.
#include <cstring>
#include <vector>

#include "platform/backends/room/room.h"
#include "platform/backends/room/room_wire.h"
#include "platform/video.h"

namespace {
constexpr int PageBytes = BytesPerRow * ScreenHeight;  // page 0 of one plane
constexpr double RefreshMs = 1000.0 / 60.0;
// Two runs closer than this are sent as one: a run's header costs six bytes.
constexpr int JoinGap = 8;

uint8_t Shown[PageBytes][4];  // page 0 of the four planes as last sent
uint8_t Sent[ScreenWidth * ScreenHeight];
uint8_t Indexed[ScreenWidth * ScreenHeight];
bool AnySent = false;
bool InputSinceSent = false;
bool Pending = false;
double LastSentMs = -1e9;
std::vector<uint8_t> Frame;

void Put16(uint16_t value) {
  Frame.push_back(static_cast<uint8_t>(value));
  Frame.push_back(static_cast<uint8_t>(value >> 8));
}

// The changed runs of one row into Frame.
void AddRowChanges(int y) {
  const uint8_t* now = Indexed + y * ScreenWidth;
  const uint8_t* before = Sent + y * ScreenWidth;
  int x = 0;
  while (x < ScreenWidth) {
    if (now[x] == before[x]) {
      ++x;
      continue;
    }
    int end = x + 1;  // one past the last changed pixel of the run
    for (int probe = end; probe < ScreenWidth && probe - end < JoinGap; ++probe)
      if (now[probe] != before[probe]) end = probe + 1;
    Put16(static_cast<uint16_t>(y));
    Put16(static_cast<uint16_t>(x));
    Put16(static_cast<uint16_t>(end - x));
    Frame.insert(Frame.end(), now + x, now + end);
    x = end;
  }
}

void Send() {
  std::memcpy(Shown, VideoMemory, sizeof Shown);
  VideoToIndexed(Indexed);
  Frame.clear();
  if (AnySent) {
    for (int y = 0; y < ScreenHeight; ++y) AddRowChanges(y);
  }
  if (!AnySent || Frame.size() >= room_wire::FullScreenBytes - 1) {
    Frame.clear();
    Frame.insert(Frame.end(), &VgaPalette[0][0], &VgaPalette[0][0] + room_wire::PaletteBytes);
    Frame.insert(Frame.end(), Indexed, Indexed + sizeof Indexed);
    LinkSend(room_wire::FullScreen, Frame.data(), Frame.size());
  } else if (!Frame.empty()) {
    LinkSend(room_wire::ScreenChanges, Frame.data(), Frame.size());
  }
  std::memcpy(Sent, Indexed, sizeof Sent);
  AnySent = true;
  InputSinceSent = false;
  Pending = false;
  LastSentMs = RealNowMs();
}
}  // namespace

bool ScreenPresentIfDue(bool now) {
  if (AnySent && std::memcmp(Shown, VideoMemory, sizeof Shown) == 0) {
    Pending = false;
    return false;
  }
  if (!now && !InputSinceSent && RealNowMs() - LastSentMs < RefreshMs) {
    Pending = true;
    return false;
  }
  Send();
  return true;
}

int ScreenMsUntilPresent() {
  if (!Pending) return -1;
  const double wait = LastSentMs + RefreshMs - RealNowMs();
  return wait > 0 ? static_cast<int>(wait) + 1 : 0;
}

void ScreenInputTaken() { InputSinceSent = true; }

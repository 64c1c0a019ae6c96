// The room's socket to the server: frames out, input frames in.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/backends/room/room.h"
#include "platform/backends/room/room_wire.h"

namespace {
// Set by a failed send or receive, a closed connection or a bad frame length, and never cleared.
bool Lost = false;
// Bytes received but not yet taken as whole frames; the start of a frame stays here between calls.
std::vector<uint8_t> Incoming;

// send may take only part of the data, so this repeats with the rest until all is written or the
// link is lost.
void SendAll(const uint8_t* data, std::size_t size) {
  while (size > 0 && !Lost) {
    const ssize_t sent = ::send(room_wire::LinkFd, data, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) {
      Lost = true;
      return;
    }
    data += sent;
    size -= static_cast<std::size_t>(sent);
  }
}

void TakeFrames() {
  std::size_t at = 0;
  while (Incoming.size() - at >= room_wire::HeaderBytes) {
    const uint8_t* h = Incoming.data() + at;
    const uint32_t length = h[0] | h[1] << 8 | h[2] << 16 | static_cast<uint32_t>(h[3]) << 24;
    // The length counts the kind byte, so 0 is impossible. This is tested before waiting for the
    // body, or a huge length would keep bytes piling up.
    if (length == 0 || length > room_wire::MaxFrameBytes) {
      Lost = true;  // not the server speaking
      break;
    }
    // The rest of the frame has not come yet. With length 17 and 10 bytes after the header, all
    // stay for a later call.
    if (Incoming.size() - at - room_wire::HeaderBytes < length) break;
    const uint8_t* frame = h + room_wire::HeaderBytes;
    if (frame[0] == room_wire::Input) InputQueueEvents(frame + 1, length - 1);
    at += room_wire::HeaderBytes + length;
  }
  // Erased once after the loop, since h and frame point into this buffer.
  Incoming.erase(Incoming.begin(), Incoming.begin() + static_cast<std::ptrdiff_t>(at));
}
}  // namespace

void LinkSend(uint8_t kind, const uint8_t* data, std::size_t size) {
  // Ten bytes of data give length 11, sent low byte first as 0B 00 00 00.
  const uint32_t length = static_cast<uint32_t>(size + 1);
  const uint8_t header[5] = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24),
                             kind};
  SendAll(header, sizeof header);
  SendAll(data, size);
}

void LinkReceive() {
  if (Lost) return;
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = ::recv(room_wire::LinkFd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (got <= 0) {
      Lost = true;
      break;
    }
    Incoming.insert(Incoming.end(), buffer, buffer + got);
  }
  // Runs even when the connection has just ended, so input that arrived before the end is still
  // queued.
  TakeFrames();
}

void LinkWait(int ms) {
  if (ms <= 0) return;
  // A closed socket makes poll return at once, so a plain sleep keeps the caller from spinning.
  if (Lost) {
    ::usleep(static_cast<useconds_t>(ms) * 1000);
    return;
  }
  pollfd fd = {room_wire::LinkFd, POLLIN, 0};
  ::poll(&fd, 1, ms);  // a signal ends it early: the caller looks at its flags
}

bool LinkLost() { return Lost; }

// The server's copy of a room's screen, kept from the game's screen frames.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RoomScreen {
 public:
  // Takes a screen frame of the game (its kind byte first): a whole screen, or changes that
  // lie inside the screen. Returns the frame to send on (null for one that is not a screen
  // frame or does not fit: it changes nothing) and whether it is a whole screen.
  std::shared_ptr<const std::string> Take(const std::string& frame, bool& full);
  // The current screen as a whole-screen frame; null before the first.
  std::shared_ptr<const std::string> FullFrame();
  void Clear();

 private:
  std::vector<uint8_t> screen_;  // palette and pixels, empty before the first screen
  std::shared_ptr<const std::string> fullFrame_;
};

// Online tests' fixture: a data folder, a server on it, rooms made through the API.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "online/online_client.h"
#include "support/script_run.h"

constexpr uint32_t TestSeed = 7;

class Online : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // (Re)starts the server on the data folder with --seed TestSeed and these options.
  void StartServer(const std::vector<std::string>& options = {});
  // POST /api/rooms: the code and the host's token (empty strings when it failed).
  std::pair<std::string, std::string> CreateRoom();
  std::filesystem::path RoomFolder(const std::string& code) const { return data_ / code; }
  // A page that opened the room and joined with the name and token (fails the test if not).
  std::unique_ptr<RoomPage> JoinedPage(const std::string& code, const std::string& name,
                                       const std::string& token);
  uint16_t Port() const { return server_ ? server_->Port() : 0; }

  std::filesystem::path data_;
  std::filesystem::path site_;
  std::unique_ptr<ServerProcess> server_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
// The runner's shot after the script, for the seed; empty pixels when it failed.
std::vector<uint8_t> RunnerShot(const std::string& script,
                                const std::map<std::string, std::string>& files);
// How many pixels differ (640 x 480 each; a size mismatch counts all).
std::size_t PixelsDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
// Waits until the page's screen rests (nothing new for a second).
void Settle(RoomPage& page);
// Whether the page shows the expected screen, now or within a minute (a loaded machine may
// pause a room for longer than Settle waits); says how many pixels differ when not.
testing::AssertionResult Shows(RoomPage& page, const std::vector<uint8_t>& expected);

// One room's game as a child process: started in the room's folder, linked on a socket pair.
#pragma once
#include <sys/types.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class RoomProcess : public std::enable_shared_from_this<RoomProcess> {
 public:
  struct Handlers {
    // A frame from the game: its kind byte and data (the wire format of room_wire.h).
    std::function<void(const std::string& frame)> frame;
    // The game ended: its last lines of output (the message the page shows), or a word of
    // its sudden end when it printed none.
    std::function<void(const std::string& message)> ended;
  };

  RoomProcess(boost::asio::io_context& io, Handlers handlers);
  ~RoomProcess();
  // Starts `program --seed SEED --record replay` in folder; false with a reason.
  bool Start(const std::filesystem::path& program, const std::filesystem::path& folder,
             uint32_t seed, std::string& error);
  void SendInput(const std::vector<std::array<int32_t, 4>>& events);
  void Terminate();  // SIGTERM: the window's close
  void Kill();       // SIGKILL
  bool Running() const { return pid_ > 0 && !exited_; }
  pid_t Pid() const { return pid_; }

  // Collects the children that ended (the server calls it on SIGCHLD).
  static void ReapChildren();

 private:
  void ReadHeader();
  void ReadBody(uint32_t length);
  void ReadOutput();
  void WriteNext();
  void Exited(int status);
  void FinishIfDone();

  Handlers handlers_;
  boost::asio::local::stream_protocol::socket link_;
  boost::asio::posix::stream_descriptor output_;
  pid_t pid_ = -1;
  bool exited_ = false, linkClosed_ = false, outputClosed_ = false, finished_ = false;
  int status_ = 0;
  uint8_t header_[4] = {};
  std::string body_;
  std::array<char, 4096> outputChunk_{};
  std::string outputText_;
  std::deque<std::string> writes_;
};

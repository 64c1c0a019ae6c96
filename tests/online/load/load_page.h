// Many room pages on one event loop: each reads everything the server sends as it comes, keeps
// the screen it was sent and sends the input it is given (the load test and the benchmarks).
#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class LoadPage : public std::enable_shared_from_this<LoadPage> {
 public:
  using Clock = std::chrono::steady_clock;
  explicit LoadPage(boost::asio::io_context& io);
  // Connects to ws://127.0.0.1:port/ws?room=code and joins with the name and token.
  void Start(uint16_t port, const std::string& code, const std::string& name,
             const std::string& token);
  void SendText(std::string text);
  void Click(int x, int y);  // move, press, release
  void ClickHere();          // press and release where the pointer is
  void Close();

  bool Welcomed() const { return welcomed_; }
  bool Closed() const { return closed_; }
  const std::string& Error() const { return error_; }                 // a connection's failure
  const std::vector<std::string>& Errors() const { return errors_; }  // the server's error messages
  const std::vector<uint8_t>& Screen() const { return screen_; }      // 640 x 480, empty before one
  std::size_t Screens() const { return screens_; }                    // binary frames applied
  std::size_t FullScreens() const { return fullScreens_; }
  std::size_t BadFrames() const { return badFrames_; }  // changes that did not fit the screen
  std::size_t BytesReceived() const { return bytes_; }  // message bytes, after decompression
  Clock::time_point LastScreenAt() const { return lastScreen_; }
  std::size_t Tones() const { return tones_; }
  // Each tone's `at` (the room's clock) and when it arrived.
  const std::vector<std::pair<uint64_t, Clock::time_point>>& ToneTimes() const {
    return toneTimes_;
  }
  // The bytes the connection received (TCP_INFO: frames as sent, compressed, the handshake too).
  uint64_t WireBytesReceived();
  bool Ended() const { return ended_; }
  // Called with the time each binary frame arrived (benchmarks).
  std::function<void(Clock::time_point)> onScreen;

 private:
  void Read();
  void WriteNext();
  void Apply(const std::string& data);

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  std::deque<std::string> outgoing_;
  bool open_ = false, writing_ = false, welcomed_ = false, closed_ = false, ended_ = false;
  std::string error_;
  std::vector<std::string> errors_;
  std::vector<uint8_t> screen_;
  std::size_t screens_ = 0, fullScreens_ = 0, badFrames_ = 0, bytes_ = 0, tones_ = 0;
  Clock::time_point lastScreen_{};
  std::vector<std::pair<uint64_t, Clock::time_point>> toneTimes_;
};

// The peak and current resident memory of a process in KB (VmHWM, VmRSS); 0 when unknown.
struct ProcessMemory {
  long peakKb = 0, nowKb = 0;
};
ProcessMemory MemoryOf(pid_t pid);
// User plus system processor time of a process in seconds (its own, not its children's).
double ProcessorSeconds(pid_t pid);

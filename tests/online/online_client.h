// Online tests: the server as a child process, HTTP requests and a WebSocket client on Beast.
#pragma once
#include <sys/types.h>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// zarvok-server on a free loopback port with its own data folder, stopped with the object.
class ServerProcess {
 public:
  // Starts the server with these extra options; check Port() (0: it did not start) and Error().
  explicit ServerProcess(const std::string& dataFolder,
                         const std::vector<std::string>& options = {});
  ~ServerProcess();
  uint16_t Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  bool Running() const { return pid_ > 0; }
  const std::string& Error() const { return error_; }
  // SIGTERM (or the signal given), then waits (up to the timeout) for the exit; the exit code,
  // or -1 on a timeout.
  int Stop(std::chrono::milliseconds timeout = 30s, int signal = 15);
  const std::string& Output() const { return output_; }  // what it printed on standard output

 private:
  pid_t pid_ = -1;
  int outFd_ = -1;
  uint16_t port_ = 0;
  std::string error_, output_;
};

struct HttpAnswer {
  int status = 0;  // 0: no answer
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
};
// One request to 127.0.0.1:port with a bounded time; raw sends the target as it is given.
HttpAnswer Http(uint16_t port, const std::string& method, const std::string& target,
                const std::string& body = "");

struct RoomMessage {
  bool binary = false;
  std::string data;
};

// A page in a room: the WebSocket with permessage-deflate, the screen it was sent, the JSON.
namespace websocket = boost::beast::websocket;

class RoomPage {
 public:
  RoomPage();
  ~RoomPage();
  // Opens ws://127.0.0.1:port/ws?room=code; false with Error() when it cannot. A receive
  // buffer size (bytes, 0: the system's) makes a slow reader.
  bool Open(uint16_t port, const std::string& code, int receiveBuffer = 0);
  void SendText(const std::string& text);
  void SendBinary(const std::string& data);
  // Join with this name and token, and wait for the welcome; false when none came.
  bool Join(const std::string& name, const std::string& token);
  // Reads messages (screens applied, JSON kept) until pred holds for one, the connection ends
  // or the timeout passes; true when pred held.
  bool WaitFor(const std::function<bool(const RoomMessage&)>& pred,
               std::chrono::milliseconds timeout);
  // Reads until nothing came for quiet (a screen at rest), at most timeout; true when quiet.
  bool WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
  // Sends input events [kind, a, b, c] as one message.
  void Input(const std::vector<std::array<int, 4>>& events);
  void Click(int x, int y);  // move, press, release

  bool Closed() const { return closed_; }
  // Whether the server took up permessage-deflate in its handshake answer.
  bool Compressed() const { return compressed_; }
  const std::string& Error() const { return error_; }
  const std::vector<uint8_t>& Screen() const { return screen_; }  // 640 x 480, empty before one
  std::size_t FullScreens() const { return fullScreens_; }
  std::size_t BytesReceived() const { return bytes_; }
  std::vector<std::string> Texts(const std::string& type) const;  // the JSON of that type
  std::string LastOf(const std::string& type) const;              // "" when none came
  const std::string& You() const { return you_; }
  const std::string& Token() const { return token_; }

 private:
  bool ReadOne(std::chrono::milliseconds timeout, RoomMessage& message);
  void Apply(const RoomMessage& message);

  boost::asio::io_context io_;
  std::unique_ptr<boost::beast::websocket::stream<boost::beast::tcp_stream>> ws_;
  boost::beast::flat_buffer buffer_;
  bool reading_ = false, readDone_ = false, closed_ = false, compressed_ = false;
  websocket::response_type handshake_;
  boost::beast::error_code readError_;
  std::string error_, you_, token_;
  std::vector<uint8_t> screen_;
  std::vector<std::string> texts_;
  std::size_t fullScreens_ = 0, bytes_ = 0;
};

// A JSON field's raw value in a flat message ("\"p1\"", "3", "true"); "" when missing.
std::string Field(const std::string& json, const std::string& name);
// The field's text without quotes.
std::string StringField(const std::string& json, const std::string& name);

// Online tests' support: the server process, HTTP over Beast, the room page's WebSocket.
#include "online/online_client.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>
#include <regex>
#include <thread>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using asio::ip::tcp;

ServerProcess::ServerProcess(const std::string& dataFolder,
                             const std::vector<std::string>& options) {
  int out[2];
  if (::pipe(out) != 0) {
    error_ = "pipe failed";
    return;
  }
  std::vector<std::string> args = {ZARVOK_SERVER_BIN, "--listen", "127.0.0.1:0", "--data",
                                   dataFolder};
  args.insert(args.end(), options.begin(), options.end());
  pid_ = ::fork();
  if (pid_ == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that dies takes its server with it
    ::dup2(out[1], 1);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  outFd_ = out[0];
  // The first line names the address: "zarvok-server: http://127.0.0.1:PORT/ ...".
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (port_ == 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd fd = {outFd_, POLLIN, 0};
    if (::poll(&fd, 1, 100) <= 0) continue;
    char buffer[512];
    const ssize_t got = ::read(outFd_, buffer, sizeof buffer);
    if (got <= 0) break;
    output_.append(buffer, static_cast<std::size_t>(got));
    std::smatch match;
    if (std::regex_search(output_, match, std::regex("http://127\\.0\\.0\\.1:([0-9]+)/")))
      port_ = static_cast<uint16_t>(std::stoi(match[1]));
  }
  if (port_ == 0) error_ = "the server did not say its port: " + output_;
}

ServerProcess::~ServerProcess() {
  Stop(10s);
  if (outFd_ >= 0) ::close(outFd_);
}

int ServerProcess::Stop(std::chrono::milliseconds timeout, int signal) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
      return -1;
    }
    std::this_thread::sleep_for(20ms);
  }
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

HttpAnswer Http(uint16_t port, const std::string& method, const std::string& target,
                const std::string& body) {
  HttpAnswer answer;
  asio::io_context io;
  beast::tcp_stream stream(io);
  http::request<http::string_body> request{http::string_to_verb(method), target, 11};
  request.set(http::field::host, "127.0.0.1");
  request.body() = body;
  request.prepare_payload();
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  beast::error_code failure;
  stream.expires_after(20s);
  stream.async_connect(
      tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), [&](beast::error_code ec) {
        if (ec) return void(failure = ec);
        http::async_write(stream, request, [&](beast::error_code ec2, std::size_t) {
          if (ec2) return void(failure = ec2);
          http::async_read(stream, buffer, response,
                           [&](beast::error_code ec3, std::size_t) { failure = ec3; });
        });
      });
  io.run();
  if (failure) return answer;
  answer.status = static_cast<int>(response.result_int());
  answer.body = response.body();
  for (const auto& field : response) {
    std::string name(field.name_string());
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    answer.headers[name] = std::string(field.value());
  }
  return answer;
}

RoomPage::RoomPage() = default;
RoomPage::~RoomPage() {
  if (ws_ && !closed_) {
    beast::get_lowest_layer(*ws_).close();
  }
}

bool RoomPage::Open(uint16_t port, const std::string& code, int receiveBuffer) {
  ws_ = std::make_unique<websocket::stream<beast::tcp_stream>>(io_);
  websocket::permessage_deflate deflate;
  deflate.client_enable = true;
  ws_->set_option(deflate);
  ws_->read_message_max(2 * 1024 * 1024);
  beast::error_code failure;
  bool done = false;
  auto& lowest = beast::get_lowest_layer(*ws_);
  if (receiveBuffer > 0) {
    lowest.socket().open(tcp::v4());
    lowest.socket().set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
  }
  lowest.expires_after(20s);
  lowest.async_connect(
      tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), [&](beast::error_code ec) {
        if (ec) {
          failure = ec;
          done = true;
          return;
        }
        beast::get_lowest_layer(*ws_).expires_never();
        ws_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws_->async_handshake(handshake_, "127.0.0.1", "/ws?room=" + code,
                             [&](beast::error_code ec2) {
                               failure = ec2;
                               done = true;
                             });
      });
  io_.restart();
  io_.run_for(30s);
  if (!done || failure) {
    error_ = done ? failure.message() : "no handshake in time";
    closed_ = true;
    return false;
  }
  const auto extensions = handshake_.find(beast::http::field::sec_websocket_extensions);
  compressed_ = extensions != handshake_.end() &&
                std::string(extensions->value()).find("permessage-deflate") != std::string::npos;
  return true;
}

void RoomPage::SendText(const std::string& text) {
  if (closed_) return;
  beast::error_code ec;
  ws_->text(true);
  ws_->write(asio::buffer(text), ec);
  if (ec) closed_ = true;
}

void RoomPage::SendBinary(const std::string& data) {
  if (closed_) return;
  beast::error_code ec;
  ws_->binary(true);
  ws_->write(asio::buffer(data), ec);
  if (ec) closed_ = true;
}

bool RoomPage::ReadOne(std::chrono::milliseconds timeout, RoomMessage& message) {
  if (closed_) return false;
  if (!reading_) {
    reading_ = true;
    readDone_ = false;
    ws_->async_read(buffer_, [this](beast::error_code ec, std::size_t) {
      readError_ = ec;
      readDone_ = true;
    });
  }
  io_.restart();
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!readDone_ && std::chrono::steady_clock::now() < deadline) {
    io_.run_one_for(deadline - std::chrono::steady_clock::now());
  }
  if (!readDone_) return false;
  reading_ = false;
  if (readError_) {
    closed_ = true;
    return false;
  }
  message.binary = ws_->got_binary();
  message.data = beast::buffers_to_string(buffer_.data());
  buffer_.consume(buffer_.size());
  bytes_ += message.data.size();
  Apply(message);
  return true;
}

void RoomPage::Apply(const RoomMessage& message) {
  if (!message.binary) {
    texts_.push_back(message.data);
    return;
  }
  const std::string& d = message.data;
  if (d.empty()) return;
  if (d[0] == 1 && d.size() == 1 + 48 + 640 * 480) {
    screen_.assign(d.begin() + 49, d.end());
    ++fullScreens_;
  } else if (d[0] == 2 && screen_.size() == 640 * 480) {
    for (std::size_t at = 1; at + 6 <= d.size();) {
      auto get = [&](std::size_t i) {
        return static_cast<unsigned>(static_cast<uint8_t>(d[i]) | static_cast<uint8_t>(d[i + 1])
                                                                      << 8);
      };
      const unsigned y = get(at), x = get(at + 2), w = get(at + 4);
      at += 6;
      if (y >= 480 || x + w > 640 || at + w > d.size()) break;
      std::copy(d.begin() + static_cast<std::ptrdiff_t>(at),
                d.begin() + static_cast<std::ptrdiff_t>(at + w),
                screen_.begin() + static_cast<std::ptrdiff_t>(y * 640 + x));
      at += w;
    }
  }
}

bool RoomPage::WaitFor(const std::function<bool(const RoomMessage&)>& pred,
                       std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  RoomMessage message;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!ReadOne(left, message)) return false;
    if (pred(message)) return true;
  }
  return false;
}

bool RoomPage::WaitQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  RoomMessage message;
  while (std::chrono::steady_clock::now() < deadline) {
    if (!ReadOne(quiet, message)) return !closed_;
  }
  return false;
}

bool RoomPage::Join(const std::string& name, const std::string& token) {
  SendText("{\"type\":\"join\",\"name\":\"" + name + "\",\"token\":\"" + token + "\"}");
  const bool welcomed = WaitFor(
      [](const RoomMessage& m) {
        return !m.binary && m.data.find("\"type\":\"welcome\"") != std::string::npos;
      },
      30s);
  if (!welcomed) return false;
  const std::string welcome = LastOf("welcome");
  you_ = StringField(welcome, "you");
  token_ = StringField(welcome, "token");
  return true;
}

void RoomPage::Input(const std::vector<std::array<int, 4>>& events) {
  std::string json = "{\"type\":\"input\",\"events\":[";
  for (std::size_t i = 0; i < events.size(); ++i) {
    json += i ? "," : "";
    json += "[" + std::to_string(events[i][0]) + "," + std::to_string(events[i][1]) + "," +
            std::to_string(events[i][2]) + "," + std::to_string(events[i][3]) + "]";
  }
  SendText(json + "]}");
}

void RoomPage::Click(int x, int y) { Input({{1, x, y, 0}, {2, 1, 0, 0}, {2, 0, 0, 0}}); }

std::vector<std::string> RoomPage::Texts(const std::string& type) const {
  std::vector<std::string> found;
  for (const auto& t : texts_)
    if (t.find("\"type\":\"" + type + "\"") != std::string::npos) found.push_back(t);
  return found;
}

std::string RoomPage::LastOf(const std::string& type) const {
  const auto all = Texts(type);
  return all.empty() ? std::string() : all.back();
}

std::string Field(const std::string& json, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(json, match,
                         std::regex("\"" + name + "\":(\"[^\"]*\"|[-0-9]+|true|false|null)")))
    return "";
  return match[1];
}

std::string StringField(const std::string& json, const std::string& name) {
  std::string value = Field(json, name);
  if (value.size() >= 2 && value.front() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// Room pages on a shared event loop, and a process's memory and processor time from /proc.
#include "online/load/load_page.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <cstring>
#include <fstream>
#include <sstream>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

LoadPage::LoadPage(asio::io_context& io) : ws_(io) {}

void LoadPage::Start(uint16_t port, const std::string& code, const std::string& name,
                     const std::string& token) {
  websocket::permessage_deflate deflate;
  deflate.client_enable = true;
  ws_.set_option(deflate);
  ws_.read_message_max(2 * 1024 * 1024);
  outgoing_.push_back("{\"type\":\"join\",\"name\":\"" + name + "\",\"token\":\"" + token + "\"}");
  auto& lowest = beast::get_lowest_layer(ws_);
  lowest.expires_after(std::chrono::seconds(30));
  lowest.async_connect(
      tcp::endpoint(asio::ip::make_address("127.0.0.1"), port),
      [self = shared_from_this(), code](beast::error_code ec) {
        if (ec) {
          self->error_ = "connect: " + ec.message();
          self->closed_ = true;
          return;
        }
        beast::get_lowest_layer(self->ws_).expires_never();
        self->ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        self->ws_.async_handshake("127.0.0.1", "/ws?room=" + code, [self](beast::error_code e) {
          if (e) {
            self->error_ = "handshake: " + e.message();
            self->closed_ = true;
            return;
          }
          self->open_ = true;
          self->Read();
          self->WriteNext();
        });
      });
}

void LoadPage::SendText(std::string text) {
  if (closed_) return;
  outgoing_.push_back(std::move(text));
  if (open_ && !writing_) WriteNext();
}

void LoadPage::Click(int x, int y) {
  SendText("{\"type\":\"input\",\"events\":[[1," + std::to_string(x) + "," + std::to_string(y) +
           ",0],[2,1,0,0],[2,0,0,0]]}");
}

void LoadPage::ClickHere() { SendText("{\"type\":\"input\",\"events\":[[2,1,0,0],[2,0,0,0]]}"); }

void LoadPage::Close() {
  if (closed_) return;
  closed_ = true;
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().close(ignored);
}

void LoadPage::WriteNext() {
  if (outgoing_.empty() || writing_ || closed_) return;
  writing_ = true;
  ws_.text(true);
  ws_.async_write(asio::buffer(outgoing_.front()),
                  [self = shared_from_this()](beast::error_code ec, std::size_t) {
                    self->writing_ = false;
                    if (ec) {
                      if (!self->closed_) self->error_ = "write: " + ec.message();
                      self->closed_ = true;
                      return;
                    }
                    self->outgoing_.pop_front();
                    self->WriteNext();
                  });
}

void LoadPage::Read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) {
      if (!self->closed_ && !self->ended_) self->error_ = "read: " + ec.message();
      self->closed_ = true;
      return;
    }
    const std::string data = beast::buffers_to_string(self->buffer_.data());
    self->buffer_.consume(self->buffer_.size());
    self->bytes_ += data.size();
    if (self->ws_.got_binary()) {
      self->Apply(data);
      if (self->onScreen) self->onScreen(Clock::now());
    } else if (data.find("\"type\":\"welcome\"") != std::string::npos) {
      self->welcomed_ = true;
    } else if (data.find("\"type\":\"error\"") != std::string::npos) {
      self->errors_.push_back(data);
    } else if (data.find("\"type\":\"tone\"") != std::string::npos) {
      ++self->tones_;
      const std::size_t at = data.find("\"at\":");
      if (at != std::string::npos)
        self->toneTimes_.emplace_back(std::strtoull(data.c_str() + at + 5, nullptr, 10),
                                      Clock::now());
    } else if (data.find("\"type\":\"ended\"") != std::string::npos) {
      self->ended_ = true;
    }
    self->Read();
  });
}

void LoadPage::Apply(const std::string& d) {
  lastScreen_ = Clock::now();
  ++screens_;
  if (!d.empty() && d[0] == 1 && d.size() == 1 + 48 + 640 * 480) {
    screen_.assign(d.begin() + 49, d.end());
    ++fullScreens_;
    return;
  }
  if (d.empty() || d[0] != 2 || screen_.size() != 640 * 480) {
    ++badFrames_;
    return;
  }
  auto get = [&](std::size_t i) {
    return static_cast<std::size_t>(static_cast<uint8_t>(d[i]) | static_cast<uint8_t>(d[i + 1])
                                                                     << 8);
  };
  for (std::size_t at = 1; at < d.size();) {
    if (d.size() - at < 6) return void(++badFrames_);
    const std::size_t y = get(at), x = get(at + 2), w = get(at + 4);
    at += 6;
    if (y >= 480 || x + w > 640 || d.size() - at < w) return void(++badFrames_);
    std::copy(d.begin() + static_cast<std::ptrdiff_t>(at),
              d.begin() + static_cast<std::ptrdiff_t>(at + w),
              screen_.begin() + static_cast<std::ptrdiff_t>(y * 640 + x));
    at += w;
  }
}

uint64_t LoadPage::WireBytesReceived() {
  // Linux's struct tcp_info has tcpi_bytes_received (since 4.1) at byte 128, after the fields
  // that the C library's older copy of the struct ends with.
  constexpr std::size_t BytesReceivedAt = 128;
  uint8_t info[256] = {};
  socklen_t length = sizeof info;
  if (::getsockopt(beast::get_lowest_layer(ws_).socket().native_handle(), IPPROTO_TCP, TCP_INFO,
                   info, &length) != 0 ||
      length < BytesReceivedAt + 8)
    return 0;
  uint64_t bytes = 0;
  std::memcpy(&bytes, info + BytesReceivedAt, sizeof bytes);
  return bytes;
}

ProcessMemory MemoryOf(pid_t pid) {
  ProcessMemory memory;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string key;
    long kb = 0;
    fields >> key >> kb;
    if (key == "VmHWM:") memory.peakKb = kb;
    if (key == "VmRSS:") memory.nowKb = kb;
  }
  return memory;
}

double ProcessorSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

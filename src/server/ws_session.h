// One page's WebSocket in a room: its join, its messages checked, its bounded send queue.
#pragma once
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "server/room.h"

class Server;

// Pending reads and writes hold the session through shared_from_this, so it must be owned by a
// shared_ptr before Run. The join timer holds it only weakly.
class WsSession : public RoomClient, public std::enable_shared_from_this<WsSession> {
 public:
  WsSession(boost::beast::tcp_stream stream, Server& server);
  ~WsSession() override;
  void Run(boost::beast::http::request<boost::beast::http::string_body> request);

  void SendText(std::shared_ptr<const std::string> json) override;
  void SendScreen(std::shared_ptr<const std::string> frame, bool full) override;
  void CloseAfterEnd() override;

 private:
  struct Outgoing {
    std::shared_ptr<const std::string> data;
    // Marks a screen, which SendScreen may drop from the queue when the client falls behind.
    bool binary = false;
    bool tone = false;
  };
  void OnAccept(boost::beast::error_code ec);
  void Read();
  void OnMessage();
  void Bad(const std::string& why);
  void SendError(const std::string& code, const std::string& message);
  void Push(Outgoing out);
  void WriteNext();
  void CloseNow(boost::beast::websocket::close_code code);
  void Gone();
  // At a rate of 60 the bucket holds at most 120 tokens and gains 30 in half a second; each
  // message costs one.
  bool TakeToken();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  Server& server_;
  boost::beast::flat_buffer buffer_;
  boost::asio::steady_timer joinTimer_;
  std::string code_;
  std::shared_ptr<Room> room_;
  boost::asio::ip::address address_;
  // Held as long as the session, whose end frees the address's place.
  std::shared_ptr<void> connectionTicket_;
  bool joined_ = false, gone_ = false, closing_ = false, closeWhenSent_ = false;
  bool writing_ = false;
  // The front entry stays here while it is being written, so while writing_ is set only later ones
  // may be dropped.
  std::deque<Outgoing> queue_;
  std::size_t badMessages_ = 0;
  double tokens_ = 0;
  std::chrono::steady_clock::time_point lastRefill_;
};

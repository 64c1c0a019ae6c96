// One HTTP connection: the web folder's files, the room API, and the upgrade to a room's WebSocket.
#pragma once
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <memory>
#include <optional>

// A session is driven by its own asynchronous handlers, which call shared_from_this, so it must be
// owned by a shared_ptr before Run is called.
class Server;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, Server& server);
  void Run();

 private:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  void Read();
  void OnRead(boost::beast::error_code ec);
  void Handle(Request request);
  template <class Body>
  void Send(boost::beast::http::response<Body> response);
  void SendJson(const Request& request, boost::beast::http::status status, std::string body);

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  // Optional so that Read can build a fresh parser for each request; OnRead releases the finished
  // request from it.
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  Server& server_;
};

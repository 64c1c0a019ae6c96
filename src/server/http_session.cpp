// HTTP requests: the API's answers, the web folder's files, the WebSocket upgrade.
#include "server/http_session.h"

#include <boost/beast/websocket.hpp>
#include <fstream>
#include <optional>
#include <sstream>

#include "server/room_codes.h"
#include "server/server.h"
#include "server/static_files.h"
#include "server/ws_session.h"

namespace beast = boost::beast;
namespace http = beast::http;

namespace {
// Reads one request at a time from a connection, answers it and reads the next while keep-alive
// holds. Read starts the asynchronous read, OnRead sorts out errors and WebSocket upgrades, and
// Handle picks the answer, which leaves through Send. Send's completion handler calls Read again,
// so requests and answers strictly alternate. The pending handler holds a shared pointer to the
// session, which keeps it alive between steps.
constexpr std::size_t MaxRequestBytes = 8192;
constexpr auto RequestTimeout = std::chrono::seconds(30);
const char* ServerName = "zarvok-server";

// The value of `name=` in the target's query; nullopt when there is none.
std::optional<std::string> QueryValue(std::string_view target, std::string_view name) {
  const std::size_t query = target.find('?');
  if (query == std::string_view::npos) return std::nullopt;
  std::string_view rest = target.substr(query + 1);
  for (;;) {
    const std::size_t end = rest.find('&');
    const std::string_view pair = rest.substr(0, end);
    // The '=' right after the name keeps "rooms=1" from matching "room". The first match wins, its
    // value is returned without percent-decoding, and "room=" gives an empty string, not nullopt.
    if (pair.size() > name.size() && pair.substr(0, name.size()) == name &&
        pair[name.size()] == '=')
      return std::string(pair.substr(name.size() + 1));
    // Must come before the next substr: npos + 1 wraps to 0, and the last pair would be searched
    // forever.
    if (end == std::string_view::npos) return std::nullopt;
    rest = rest.substr(end + 1);
  }
}
}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, Server& server)
    : stream_(std::move(socket)), server_(server) {}

void HttpSession::Run() { Read(); }

void HttpSession::Read() {
  // A Beast parser serves a single message, so each request gets a new one. buffer_ is kept, as it
  // may already hold the start of the next request.
  parser_.emplace();
  parser_->header_limit(MaxRequestBytes);
  parser_->body_limit(MaxRequestBytes);
  stream_.expires_after(RequestTimeout);
  http::async_read(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
}

void HttpSession::OnRead(beast::error_code ec) {
  if (ec == http::error::end_of_stream || ec) {
    // An oversized request still gets an answer. Its version is given as 11 (HTTP/1.1) instead of
    // being taken from the unfinished request, and the connection ends afterwards because the rest
    // was not read.
    if (ec == http::error::header_limit || ec == http::error::body_limit) {
      http::response<http::string_body> response{http::status::payload_too_large, 11};
      response.set(http::field::server, ServerName);
      response.set(http::field::content_type, "application/json");
      response.body() = "{\"error\":\"The request is too large.\"}";
      response.keep_alive(false);
      response.prepare_payload();
      return Send(std::move(response));
    }
    // A closed connection, a timeout or any other error ends here. No new operation is started, so
    // the handler's reference to the session is not renewed.
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    return;
  }
  Request request = parser_->release();
  if (beast::websocket::is_upgrade(request)) {
    // The deadline set in Read belongs to the request and must not run on into the WebSocket's
    // life.
    stream_.expires_never();
    // The stream moves to the new session, so nothing here may use stream_ after this line.
    std::make_shared<WsSession>(std::move(stream_), server_)->Run(std::move(request));
    return;
  }
  Handle(std::move(request));
}

template <class Body>
void HttpSession::Send(http::response<Body> response) {
  // async_write keeps only a reference to the response, so it lives on the heap and the handler
  // holds it until the write is done.
  auto shared = std::make_shared<http::response<Body>>(std::move(response));
  http::async_write(
      stream_, *shared, [self = shared_from_this(), shared](beast::error_code ec, std::size_t) {
        if (ec || !shared->keep_alive()) {
          beast::error_code ignored;
          self->stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
          return;
        }
        self->Read();
      });
}

// The body must already be valid JSON; it is sent as given.
void HttpSession::SendJson(const Request& request, http::status status, std::string body) {
  http::response<http::string_body> response{status, request.version()};
  response.set(http::field::server, ServerName);
  response.set(http::field::content_type, "application/json");
  response.set(http::field::cache_control, "no-store");
  response.keep_alive(request.keep_alive());
  response.body() = std::move(body);
  response.prepare_payload();
  Send(std::move(response));
}

// The order decides the answer: API paths and "/ws" are settled first, then the method is checked,
// and what remains is looked up as a file.
void HttpSession::Handle(Request request) {
  const std::string target(request.target());
  const std::string path = target.substr(0, target.find('?'));
  const auto method = request.method();
  if (path.rfind("/api/", 0) == 0 || path == "/ws") {
    if (path == "/api/online" && method == http::verb::get)
      return SendJson(request, http::status::ok, "{\"online\":true,\"version\":1}");
    if (path == "/api/rooms" && method == http::verb::post) {
      // ?room=CODE: the page chose the code, so that a load balancer hashing on it sends the
      // room's later requests to the server that makes it now.
      const std::string wanted = QueryValue(target, "room").value_or("");
      // The query is asked again because wanted is empty both for a missing parameter and for
      // "room="; the second must still pass IsRoomCode.
      if (QueryValue(target, "room") && !IsRoomCode(wanted))
        return SendJson(request, http::status::bad_request,
                        "{\"error\":\"A room code is 22 characters of A-Z a-z 0-9 - _.\"}");
      if (!wanted.empty() && server_.RoomExists(wanted))
        return SendJson(request, http::status::conflict,
                        "{\"error\":\"That room code is taken.\"}");
      std::string token, error;
      auto room = server_.CreateRoom(token, error, wanted);
      if (!room)
        return SendJson(request, http::status::service_unavailable,
                        "{\"error\":\"" + error + "\"}");
      return SendJson(request, http::status::created,
                      "{\"room\":\"" + room->Code() + "\",\"token\":\"" + token + "\"}");
    }
    // The replay by its path, or by the parameter `room` that a load balancer hashes on.
    const std::string prefix = "/api/rooms/", suffix = "/replay";
    // The exact length is tested first. It leaves no room for extra text and keeps the compare
    // offset within the path, since an offset past the end would throw.
    const bool byPath = path.size() == prefix.size() + RoomCodeLength + suffix.size() &&
                        path.rfind(prefix, 0) == 0 &&
                        path.compare(prefix.size() + RoomCodeLength, suffix.size(), suffix) == 0;
    if (method == http::verb::get && (byPath || path == "/api/replay")) {
      const std::string code =
          byPath ? path.substr(prefix.size(), RoomCodeLength) : RoomParameter(target);
      auto room = server_.FindRoom(code);
      if (!room) return SendJson(request, http::status::not_found, "{\"error\":\"No such room.\"}");
      std::ifstream in(room->Folder() / "replay" / "room.script", std::ios::binary);
      if (!in)
        return SendJson(request, http::status::not_found,
                        "{\"error\":\"This room has no replay yet.\"}");
      std::stringstream text;
      text << in.rdbuf();
      http::response<http::string_body> response{http::status::ok, request.version()};
      response.set(http::field::server, ServerName);
      response.set(http::field::content_type, "text/plain; charset=utf-8");
      response.set(http::field::content_disposition, "attachment; filename=\"room.script\"");
      response.set(http::field::cache_control, "no-store");
      response.keep_alive(request.keep_alive());
      response.body() = text.str();
      response.prepare_payload();
      return Send(std::move(response));
    }
    if (path.rfind(prefix, 0) == 0)
      return SendJson(request, http::status::not_found, "{\"error\":\"No such room.\"}");
    // Also reached by "/ws" without an upgrade and by a known API path asked with another method.
    return SendJson(request, http::status::not_found, "{\"error\":\"No such request.\"}");
  }
  if (method != http::verb::get && method != http::verb::head)
    return SendJson(request, http::status::method_not_allowed,
                    "{\"error\":\"Only GET is served.\"}");
  StaticFile file;
  const std::filesystem::path& site = server_.Options().site;
  // With no site folder set, each file request gets 404 and only the API answers.
  if (site.empty() || !FindStaticFile(site, target, file))
    return SendJson(request, http::status::not_found, "{\"error\":\"Not found.\"}");
  http::file_body::value_type body;
  beast::error_code ec;
  body.open(file.path.c_str(), beast::file_mode::scan, ec);
  if (ec) return SendJson(request, http::status::not_found, "{\"error\":\"Not found.\"}");
  // Taken now because the body is moved into the response below.
  const auto size = body.size();
  if (method == http::verb::head) {
    http::response<http::empty_body> response{http::status::ok, request.version()};
    response.set(http::field::server, ServerName);
    response.set(http::field::content_type, file.contentType);
    // Set by hand: the body is empty, but a HEAD answer reports the length that GET would send.
    response.content_length(size);
    response.keep_alive(request.keep_alive());
    return Send(std::move(response));
  }
  // The open file is moved into the response in place; the first tuple builds the body, the second
  // the status and version.
  http::response<http::file_body> response{std::piecewise_construct,
                                           std::make_tuple(std::move(body)),
                                           std::make_tuple(http::status::ok, request.version())};
  response.set(http::field::server, ServerName);
  response.set(http::field::content_type, file.contentType);
  response.set("X-Content-Type-Options", "nosniff");
  response.content_length(size);
  response.keep_alive(request.keep_alive());
  Send(std::move(response));
}

// A room's WebSocket: join within a while, then sit, stand and input; screens as changes.
#include "server/ws_session.h"

#include "server/client_message.h"
#include "server/room_codes.h"
#include "server/server.h"

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

namespace {
constexpr auto JoinTimeout = std::chrono::seconds(10);
constexpr std::size_t ReadLimit = 64 * 1024;  // a frame past this ends the connection
constexpr std::size_t MaxQueuedScreens = 8;   // then the client gets the whole screen instead
constexpr std::size_t MaxQueuedTones = 256;   // then new tones are left out for it
constexpr std::size_t MaxBadMessages = 20;    // then the client is disconnected
// The kernel's share of a client's backlog: beyond it the backlog is ours, and bounded.
constexpr int SendBufferBytes = 128 * 1024;

}  // namespace

WsSession::WsSession(beast::tcp_stream stream, Server& server)
    : ws_(std::move(stream)), server_(server), joinTimer_(ws_.get_executor()) {}

WsSession::~WsSession() = default;

void WsSession::Run(http::request<http::string_body> request) {
  beast::error_code ec;
  address_ = beast::get_lowest_layer(ws_).socket().remote_endpoint(ec).address();
  beast::get_lowest_layer(ws_).socket().set_option(
      boost::asio::socket_base::send_buffer_size(SendBufferBytes), ec);
  code_ = RoomParameter(request.target());
  websocket::permessage_deflate deflate;
  deflate.server_enable = true;
  deflate.client_enable = true;
  // Each page's stream is compressed on its own, on the server's one thread: zlib's fast
  // matching, not its default lazy one, keeps that cost a fraction at about the same size.
  deflate.compLevel = 3;
  ws_.set_option(deflate);
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
    response.set(http::field::server, "zarvok-server");
  }));
  ws_.read_message_max(ReadLimit);
  ws_.async_accept(request,
                   [self = shared_from_this()](beast::error_code e) { self->OnAccept(e); });
}

void WsSession::OnAccept(beast::error_code ec) {
  if (ec) return;
  tokens_ = static_cast<double>(server_.Options().maxInputPerSecond) * 2;
  lastRefill_ = std::chrono::steady_clock::now();
  connectionTicket_ = server_.AddConnection(address_);
  if (!connectionTicket_) {
    SendError("too-many-connections", "Too many connections from your address.");
    closeWhenSent_ = true;
    return;
  }
  room_ = server_.FindRoom(code_);
  if (!room_) {
    SendError("no-room", "No such room.");
    closeWhenSent_ = true;
    return;
  }
  joinTimer_.expires_after(JoinTimeout);
  joinTimer_.async_wait([weak = weak_from_this()](boost::system::error_code e) {
    auto self = weak.lock();
    if (e || !self || self->joined_ || self->gone_) return;
    self->SendError("no-join", "No join message came in time.");
    self->closeWhenSent_ = true;
    if (!self->writing_) self->CloseNow(websocket::close_code::policy_error);
  });
  Read();
}

void WsSession::Read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
    if (ec) return self->Gone();
    self->OnMessage();
    if (!self->gone_) self->Read();
  });
}

bool WsSession::TakeToken() {
  const auto now = std::chrono::steady_clock::now();
  const double rate = static_cast<double>(server_.Options().maxInputPerSecond);
  tokens_ =
      std::min(rate * 2, tokens_ + rate * std::chrono::duration<double>(now - lastRefill_).count());
  lastRefill_ = now;
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

void WsSession::OnMessage() {
  const bool text = ws_.got_text();
  const std::string message = beast::buffers_to_string(buffer_.data());
  buffer_.consume(buffer_.size());
  if (closing_ || closeWhenSent_) return;
  if (!TakeToken()) return Bad("too-fast");  // dropped unread
  if (!text) {
    SendError("bad-message", "Messages are JSON text.");
    return Bad("binary");
  }
  if (message.size() > MaxMessageBytes) {
    SendError("too-big", "A message may have at most 4096 bytes.");
    return Bad("too-big");
  }
  ClientMessage parsed;
  std::string error;
  if (!ParseClientMessage(message, parsed, error)) {
    SendError("bad-message", "The message was not understood: " + error + ".");
    return Bad(error);
  }
  if (!joined_) {
    if (parsed.kind != MessageKind::Join) {
      SendError("bad-message", "The first message must be a join.");
      return Bad("no join");
    }
    if (!server_.RoomMayStart(*room_)) {
      SendError("busy", "This server runs as many games as it can carry; try again later.");
      closeWhenSent_ = true;
      return;
    }
    const JoinResult result = room_->Join(shared_from_this(), parsed.name, parsed.token);
    if (!result.ok) {
      SendError(result.errorCode, result.errorMessage);
      closeWhenSent_ = true;
      return;
    }
    joined_ = true;
    joinTimer_.cancel();
    return;
  }
  switch (parsed.kind) {
    case MessageKind::Join:
      SendError("bad-message", "This connection has joined already.");
      return Bad("join twice");
    case MessageKind::Sit: {
      const auto [code, why] = room_->Sit(this, parsed.seat);
      if (!code.empty()) SendError(code, why);
      return;
    }
    case MessageKind::Stand:
      room_->Stand(this);
      return;
    case MessageKind::Input:
      room_->Input(this, parsed.events);  // input from someone who may not act is dropped
      return;
  }
}

void WsSession::Bad(const std::string&) {
  if (++badMessages_ < MaxBadMessages) return;
  SendError("bad-messages", "Too many messages that were not understood or came too fast.");
  closeWhenSent_ = true;
}

void WsSession::SendError(const std::string& code, const std::string& message) {
  Push(Outgoing{
      std::make_shared<const std::string>("{\"type\":\"error\",\"code\":" + JsonQuote(code) +
                                          ",\"message\":" + JsonQuote(message) + "}"),
      false, false});
}

void WsSession::SendText(std::shared_ptr<const std::string> json) {
  const bool tone = json->rfind("{\"type\":\"tone\"", 0) == 0;
  if (tone) {
    std::size_t tones = 0;
    for (const Outgoing& out : queue_) tones += out.tone ? 1 : 0;
    if (tones >= MaxQueuedTones) return;  // a client this far behind hears them no more
  }
  Push(Outgoing{std::move(json), false, tone});
}

void WsSession::SendScreen(std::shared_ptr<const std::string> frame, bool full) {
  // The first entry may be on its way already; the others can still be dropped.
  const std::size_t first = writing_ ? 1 : 0;
  std::size_t screens = 0;
  for (std::size_t i = first; i < queue_.size(); ++i) screens += queue_[i].binary ? 1 : 0;
  if (full || screens >= MaxQueuedScreens) {
    // Behind (or a whole screen anyway): the backlog of screens goes, the current one comes.
    for (std::size_t i = queue_.size(); i-- > first;)
      if (queue_[i].binary) queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!full) frame = room_->FullFrame();
    if (!frame) return;
  }
  Push(Outgoing{std::move(frame), true, false});
}

void WsSession::CloseAfterEnd() {
  joined_ = false;
  room_.reset();
  closeWhenSent_ = true;
  if (!writing_) CloseNow(websocket::close_code::normal);
}

void WsSession::Push(Outgoing out) {
  if (gone_ || closing_) return;
  queue_.push_back(std::move(out));
  if (!writing_) WriteNext();
}

void WsSession::WriteNext() {
  if (queue_.empty()) {
    if (closeWhenSent_) CloseNow(websocket::close_code::normal);
    return;
  }
  writing_ = true;
  ws_.binary(queue_.front().binary);
  auto data = queue_.front().data;  // kept alive until the write ends, whatever the queue does
  ws_.async_write(boost::asio::buffer(*data),
                  [self = shared_from_this(), data](beast::error_code ec, std::size_t) {
                    self->writing_ = false;
                    if (ec || self->gone_) return self->Gone();
                    if (!self->queue_.empty()) self->queue_.pop_front();
                    self->WriteNext();
                  });
}

void WsSession::CloseNow(websocket::close_code code) {
  if (closing_ || gone_) return;
  closing_ = true;
  ws_.async_close(code, [self = shared_from_this()](beast::error_code) { self->Gone(); });
}

void WsSession::Gone() {
  if (gone_) return;
  gone_ = true;
  queue_.clear();
  joinTimer_.cancel();
  if (joined_ && room_) room_->Leave(this);
  joined_ = false;
  room_.reset();
}

// The listener, the rooms by code, the limits and the clean stop.
#include "server/server.h"

#include "server/http_session.h"
#include "server/room_codes.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {
constexpr auto StopGrace = std::chrono::seconds(10);  // then the rooms still running are killed
}

Server::Server(asio::io_context& io, ServerOptions options)
    : io_(io),
      options_(std::move(options)),
      acceptor_(io),
      connections_(std::make_shared<std::map<asio::ip::address, std::size_t>>()),
      stopTimer_(io) {}

// Each step runs only if those before it succeeded, so ec holds the first failure and one message
// serves them all.
bool Server::Listen(std::string& error) {
  boost::system::error_code ec;
  const auto address = asio::ip::make_address(options_.host, ec);
  if (ec) {
    error = "not an address: " + options_.host;
    return false;
  }
  const tcp::endpoint endpoint(address, options_.port);
  acceptor_.open(endpoint.protocol(), ec);
  if (!ec) acceptor_.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor_.bind(endpoint, ec);
  if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port) + ": " +
            ec.message();
    return false;
  }
  std::error_code made;
  std::filesystem::create_directories(options_.data, made);
  Accept();
  return true;
}

// Asks the socket, not the options, so with port 0 it gives the port the system chose.
uint16_t Server::Port() const { return acceptor_.local_endpoint().port(); }

// Keeps one accept pending; its handler starts the next. The handler holds a bare this, so the
// server must outlive the running of io_.
void Server::Accept() {
  acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
    // Stop closes the acceptor, which aborts the pending accept. An accept that had already
    // completed is caught by the is_open test, and its socket closes with the handler.
    if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if (!ec) std::make_shared<HttpSession>(std::move(socket), *this)->Run();
    Accept();
  });
}

bool Server::RoomExists(const std::string& code) const {
  if (rooms_.count(code) > 0) return true;
  std::error_code ec;  // only a well-formed code names a folder
  return IsRoomCode(code) && std::filesystem::exists(options_.data / code, ec);
}

std::shared_ptr<Room> Server::CreateRoom(std::string& token, std::string& error,
                                         const std::string& wanted) {
  std::size_t running = 0;
  // Rooms in memory whose game is not running do not count towards the limit.
  for (const auto& [code, room] : rooms_) running += room->Running() ? 1 : 0;
  if (stopping_ || running >= options_.maxRooms) {
    error = "This server has as many rooms as it can carry; try again later.";
    return nullptr;
  }
  std::string code = wanted;
  if (!code.empty() && (!IsRoomCode(code) || RoomExists(code))) {
    error = "That room code cannot be had.";
    return nullptr;
  }
  if (code.empty()) code = NewRoomCode();
  while (RoomExists(code)) code = NewRoomCode();
  auto room = std::make_shared<Room>(io_, options_.room, code, options_.data / code);
  if (!room->Create(token, error)) return nullptr;
  // Entered only once Create has succeeded, so FindRoom cannot meet a half-made room in the map.
  rooms_.emplace(code, room);
  return room;
}

std::shared_ptr<Room> Server::FindRoom(std::string_view code) {
  if (!IsRoomCode(code)) return nullptr;
  // The map's std::less<> lets a string_view be looked up without building a string.
  const auto found = rooms_.find(code);
  if (found != rooms_.end()) return found->second;
  const std::string name(code);
  auto room = std::make_shared<Room>(io_, options_.room, name, options_.data / name);
  if (!room->Open()) return nullptr;
  // Kept in the map so that later callers share this one Room instead of opening the folder twice.
  rooms_.emplace(name, room);
  return room;
}

bool Server::RoomMayStart(const Room& room) const {
  if (stopping_) return false;
  // A running room adds no game: with 200 of 200 running, people may still join those, but a room
  // at rest may not start.
  if (room.Running()) return true;
  std::size_t running = 0;
  for (const auto& [code, other] : rooms_) running += other->Running() ? 1 : 0;
  return running < options_.maxRooms;
}

std::shared_ptr<void> Server::AddConnection(const asio::ip::address& address) {
  std::size_t& count = (*connections_)[address];
  if (count >= options_.maxPerAddress) return nullptr;
  ++count;
  // The pointer is only a non-null mark and owns nothing; the work is in the deleter, which takes
  // one off the count and drops the address at zero. It holds the map itself, so a late ticket
  // still finds it.
  return std::shared_ptr<void>(connections_.get(), [counts = connections_, address](void*) {
    const auto found = counts->find(address);
    if (found != counts->end() && --found->second == 0) counts->erase(found);
  });
}

void Server::Stop(std::function<void()> done) {
  if (stopping_) return;
  stopping_ = true;
  boost::system::error_code ignored;
  acceptor_.close(ignored);
  auto left = std::make_shared<std::size_t>(0);
  auto finished = std::make_shared<std::function<void()>>(std::move(done));
  // Counted in a pass of its own before any room is told to stop, so a callback that ran at once
  // could not bring a half-made count to zero and call done early.
  for (const auto& [code, room] : rooms_)
    if (room->Running()) ++*left;
  if (*left == 0) return (*finished)();
  for (const auto& [code, room] : rooms_) {
    if (!room->Running()) continue;
    room->Stop([left, finished] {
      if (--*left == 0) (*finished)();
    });
  }
  stopTimer_.expires_after(StopGrace);
  // A cancelled wait brings an error and kills nothing.
  stopTimer_.async_wait([this](boost::system::error_code ec) {
    if (ec) return;
    for (const auto& [code, room] : rooms_) room->KillGame();
  });
}

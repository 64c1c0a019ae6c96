// The server: one port for the web folder, the room API and the rooms' WebSockets.
#pragma once
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/room.h"

struct ServerOptions {
  std::string host = "127.0.0.1";
  uint16_t port = 8080;
  std::filesystem::path data = "rooms";
  std::filesystem::path site;  // the web folder; empty: none is served
  RoomSettings room;
  std::size_t maxRooms = 200;          // rooms whose game runs at once
  std::size_t maxPerAddress = 16;      // WebSocket connections from one address
  std::size_t maxInputPerSecond = 60;  // messages a connection may send a second (burst: twice)
};

class Server {
 public:
  Server(boost::asio::io_context& io, ServerOptions options);
  bool Listen(std::string& error);
  uint16_t Port() const;
  const ServerOptions& Options() const { return options_; }
  // Stops taking connections and ends every room as a closed window ends the game; done runs
  // when all have ended.
  void Stop(std::function<void()> done);
  bool Stopping() const { return stopping_; }

  // A new room and its host token; null with an error when the server is at its limit. The
  // room gets `code` when one is given (a well-formed code no room has: see RoomExists), else
  // a fresh one.
  std::shared_ptr<Room> CreateRoom(std::string& token, std::string& error,
                                   const std::string& code = {});
  // Whether a room of this code is in memory or has a folder.
  bool RoomExists(const std::string& code) const;
  // The room of a code (opened again from its folder when it is not in memory); null for a
  // code that is not a room's. Only a well-formed code is looked up on the disk.
  std::shared_ptr<Room> FindRoom(std::string_view code);
  // Whether one more game may start (the limit of rooms running at once).
  bool RoomMayStart(const Room& room) const;
  // Counts one more connection from the address while the ticket lives; null at the limit.
  std::shared_ptr<void> AddConnection(const boost::asio::ip::address& address);

 private:
  void Accept();

  boost::asio::io_context& io_;
  ServerOptions options_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::map<std::string, std::shared_ptr<Room>, std::less<>> rooms_;
  // Shared with the tickets, which may outlive the server at the very end.
  std::shared_ptr<std::map<boost::asio::ip::address, std::size_t>> connections_;
  boost::asio::steady_timer stopTimer_;
  bool stopping_ = false;
};

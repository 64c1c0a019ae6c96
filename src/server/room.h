// A room: its folder, its game's process, its people and seats, and what they are sent.
#pragma once
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/room_process.h"
#include "server/room_screen.h"

// What a room sends to one connected page (a WebSocket session).
class RoomClient {
 public:
  virtual ~RoomClient() = default;
  virtual void SendText(std::shared_ptr<const std::string> json) = 0;
  // A screen frame: full frames reset the page's screen, others change the one before.
  virtual void SendScreen(std::shared_ptr<const std::string> frame, bool full) = 0;
  // The room's game ended: `ended` was queued; the connection closes after it.
  virtual void CloseAfterEnd() = 0;
};

struct RoomSettings {
  std::filesystem::path program;  // zarvok-room
  uint32_t seed = 0;
  bool fixedSeed = false;  // every run of the game gets `seed`, else a fresh random one
  int idleSeconds = 300;
  std::size_t maxPeople = 8;
};

struct JoinResult {
  bool ok = false;
  std::string errorCode, errorMessage;
  std::string personId, token;
  bool host = false;
};

class Room : public std::enable_shared_from_this<Room> {
 public:
  Room(boost::asio::io_context& io, const RoomSettings& settings, std::string code,
       std::filesystem::path folder);
  ~Room();
  // A new room's folder with its host token; false with a reason.
  bool Create(std::string& hostToken, std::string& error);
  // An existing room's folder (after a restart, or an idle end); false when there is none.
  bool Open();
  const std::string& Code() const { return code_; }
  const std::filesystem::path& Folder() const { return folder_; }

  JoinResult Join(const std::shared_ptr<RoomClient>& client, const std::string& name,
                  const std::string& token);
  void Leave(const RoomClient* client);
  // Sit and stand answer with an error code and message, or empty strings when done.
  std::pair<std::string, std::string> Sit(const RoomClient* client, int seat);
  void Stand(const RoomClient* client);
  // Input from one person: passed to the game when that person may act now; false when not.
  bool Input(const RoomClient* client, const std::vector<std::array<int32_t, 4>>& events);

  bool Running() const { return process_ && process_->Running(); }
  bool Active() const;  // someone connected, or its game running
  // Ends the game as a closed window does; `then` runs when it has ended (at once if not running).
  void Stop(std::function<void()> then);
  void KillGame();  // SIGKILL, for tests and the stop's last resort
  pid_t GamePid() const { return process_ ? process_->Pid() : -1; }
  // The current screen as a whole-screen frame; null before the game showed one.
  std::shared_ptr<const std::string> FullFrame();

 private:
  struct Person {
    std::string id, name, token;
    bool host = false;
    int seat = 0;
    int connections = 0;
  };
  struct Seat {
    int kind = 3;  // 1 Human, 2 Computer, 3 Empty
    std::string name;
    std::string takenBy;  // a person's id, or empty
  };
  struct Client {
    std::weak_ptr<RoomClient> link;
    const RoomClient* key;
    Person* person;
  };

  bool StartGame(std::string& error);
  void OnFrame(const std::string& frame);
  void OnEnded(const std::string& message);
  void BroadcastRoom();
  void Broadcast(std::shared_ptr<const std::string> json);
  std::string Actor() const;
  Person* PersonOf(const RoomClient* client);
  void SavePeople();
  void LoadPeople();
  void ArmIdleTimer();

  boost::asio::io_context& io_;
  RoomSettings settings_;
  std::string code_;
  std::filesystem::path folder_;
  std::shared_ptr<RoomProcess> process_;
  std::vector<std::unique_ptr<Person>> people_;
  std::vector<Client> clients_;
  std::array<Seat, 4> seats_{};
  int turn_ = 0;
  int nextPerson_ = 1;
  RoomScreen screen_;
  boost::asio::steady_timer idleTimer_;
  std::vector<std::function<void()>> whenStopped_;
  bool stopping_ = false;
  bool idleStop_ = false;  // the game ends because nobody was here
};

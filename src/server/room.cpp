// A room's people, seats and screen: who may act, what each page is sent, the game's runs.
#include "server/room.h"

#include <sys/random.h>

#include <utility>

#include "platform/backends/room/room_wire.h"
#include "server/client_message.h"
#include "server/people_file.h"
#include "server/room_codes.h"
#include "server/room_frames.h"

namespace {
// Runs one room: it ties connections to people and people to seats, and passes their input to one
// game process. Join starts the game when none runs, OnFrame turns its frames into screens, tones
// and seat state for the clients, and OnEnded disconnects them or restarts a game that was stopped
// as idle. A taken seat is recorded twice, in the seat's takenBy and in the person's seat, and
// both must change together. Join, Sit, Stand and a seats frame save the people before the new
// room state is broadcast.
const char* KindName(int kind) { return kind == 1 ? "human" : kind == 2 ? "computer" : "empty"; }

uint32_t RandomSeed() {
  uint32_t seed = 0;
  if (getrandom(&seed, sizeof seed, 0) != sizeof seed) seed = static_cast<uint32_t>(time(nullptr));
  return seed;
}
}  // namespace

Room::Room(boost::asio::io_context& io, const RoomSettings& settings, std::string code,
           std::filesystem::path folder)
    : io_(io),
      settings_(settings),
      code_(std::move(code)),
      folder_(std::move(folder)),
      idleTimer_(io) {}

Room::~Room() = default;

bool Room::Create(std::string& hostToken, std::string& error) {
  std::error_code ec;
  // create_directories also returns false when the folder is already there, so a new room never
  // takes over an existing one.
  if (!std::filesystem::create_directories(folder_, ec)) {
    error = "cannot make the room's folder";
    return false;
  }
  auto host = std::make_unique<Person>();
  host->id = "p" + std::to_string(nextPerson_++);
  host->name = "Host";
  host->token = NewRoomCode();
  host->host = true;
  hostToken = host->token;
  people_.push_back(std::move(host));
  SavePeople();
  return true;
}

// Only reads the people back; the game itself starts with the next Join. A people file without a
// host does not count as a room.
bool Room::Open() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(folder_ / "people", ec)) return false;
  LoadPeople();
  for (const auto& person : people_)
    if (person->host) return true;
  return false;
}

void Room::SavePeople() {
  std::vector<PersonEntry> entries;
  for (const auto& p : people_)
    entries.push_back(PersonEntry{p->token, p->id, p->name, p->host, p->seat});
  SavePeopleFile(folder_, entries);
}

void Room::LoadPeople() {
  people_.clear();
  for (const PersonEntry& entry : LoadPeopleFile(folder_)) {
    auto person = std::make_unique<Person>();
    person->token = entry.token;
    person->id = entry.id;
    person->name = entry.name;
    person->host = entry.host;
    // The seat is theirs again; the game's first word on the seats keeps only Human ones.
    if (entry.seat >= 1 && seats_[static_cast<std::size_t>(entry.seat - 1)].takenBy.empty()) {
      // Reached only while the seat is free: if two lines claim seat 2, the first keeps it and the
      // second person loads with seat 0.
      person->seat = entry.seat;
      seats_[static_cast<std::size_t>(entry.seat - 1)].takenBy = person->id;
    }
    // The number follows the leading p: after p7 is loaded the next new person is p8, so ids are
    // not given out twice after a restart.
    const int number = std::atoi(person->id.c_str() + 1);
    if (number >= nextPerson_) nextPerson_ = number + 1;
    people_.push_back(std::move(person));
  }
}

bool Room::StartGame(std::string& error) {
  if (Running()) return true;
  // The room owns the process, so the handlers hold the room weakly; a shared pointer here would
  // make a cycle that keeps both alive.
  std::weak_ptr<Room> weak = weak_from_this();
  RoomProcess::Handlers handlers;
  handlers.frame = [weak](const std::string& frame) {
    if (auto room = weak.lock()) room->OnFrame(frame);
  };
  handlers.ended = [weak](const std::string& message) {
    if (auto room = weak.lock()) room->OnEnded(message);
  };
  auto process = std::make_shared<RoomProcess>(io_, std::move(handlers));
  const uint32_t seed = settings_.fixedSeed ? settings_.seed : RandomSeed();
  if (!process->Start(settings_.program, folder_, seed, error)) return false;
  // Set only after a successful start. The old screen and turn belong to the previous run and must
  // not be shown for this one.
  process_ = process;
  screen_.Clear();
  turn_ = 0;
  return true;
}

// The raw pointer serves only as a key for comparison. Null for a client that has not joined or
// has already left.
Room::Person* Room::PersonOf(const RoomClient* client) {
  for (const Client& c : clients_)
    if (c.key == client) return c.person;
  return nullptr;
}

// A known token brings back the same person with id, seat and host flag; an empty or unknown one
// makes a new person. The client is registered only after the game runs, so a refused join leaves
// no connection behind.
JoinResult Room::Join(const std::shared_ptr<RoomClient>& client, const std::string& name,
                      const std::string& token) {
  JoinResult result;
  Person* person = nullptr;
  if (!token.empty())
    for (const auto& p : people_)
      if (p->token == token) person = p.get();
  std::size_t online = 0;
  // Counts people, not connections. With a limit of 8 and 8 online, a ninth person is refused, but
  // a second page of someone already online gets in.
  for (const auto& p : people_) online += p->connections > 0 ? 1 : 0;
  if ((person == nullptr || person->connections == 0) && online >= settings_.maxPeople) {
    result.errorCode = "full";
    result.errorMessage =
        "This room has " + std::to_string(settings_.maxPeople) + " people already.";
    return result;
  }
  if (person == nullptr) {
    auto fresh = std::make_unique<Person>();
    fresh->id = "p" + std::to_string(nextPerson_++);
    fresh->token = NewRoomCode();
    person = fresh.get();
    people_.push_back(std::move(fresh));
  }
  // An empty name keeps the one the person had before; only somebody who never had one becomes
  // Guest.
  if (!name.empty()) person->name = name;
  if (person->name.empty()) person->name = "Guest";
  std::string error;
  if (!StartGame(error)) {
    result.errorCode = "room-failed";
    result.errorMessage = "The room's game cannot start: " + error;
    return result;
  }
  SavePeople();
  idleTimer_.cancel();
  ++person->connections;
  clients_.push_back(Client{client, client.get(), person});
  result.ok = true;
  result.personId = person->id;
  result.token = person->token;
  result.host = person->host;
  // The newcomer is already in clients_, so the broadcast below reaches this page too. The order
  // is welcome, room, then the whole screen, which later screen changes build on.
  client->SendText(std::make_shared<const std::string>(
      "{\"type\":\"welcome\",\"you\":" + JsonQuote(person->id) + ",\"token\":" +
      JsonQuote(person->token) + ",\"host\":" + (person->host ? "true" : "false") + "}"));
  BroadcastRoom();
  if (auto full = FullFrame()) client->SendScreen(full, true);
  return result;
}

// The timer check stands outside the loop, so it is made even for a client that was not found.
void Room::Leave(const RoomClient* client) {
  for (auto it = clients_.begin(); it != clients_.end(); ++it) {
    if (it->key != client) continue;
    if (it->person->connections > 0) --it->person->connections;
    clients_.erase(it);
    BroadcastRoom();
    break;
  }
  if (clients_.empty()) ArmIdleTimer();
}

// expires_after cancels a wait still pending, so the idle time counts from the latest call. The
// handler checks everything again because cancelling cannot take back a handler that is already
// queued.
void Room::ArmIdleTimer() {
  if (!Running()) return;
  idleTimer_.expires_after(std::chrono::seconds(settings_.idleSeconds));
  idleTimer_.async_wait([weak = weak_from_this()](boost::system::error_code ec) {
    auto room = weak.lock();
    if (ec || !room || !room->clients_.empty() || !room->Running()) return;
    room->idleStop_ = true;  // nobody is here: the game ends as a closed window ends it
    room->Stop(nullptr);
  });
}

std::pair<std::string, std::string> Room::Sit(const RoomClient* client, int seat) {
  Person* person = PersonOf(client);
  if (person == nullptr || seat < 1 || seat > 4) return {"bad-seat", "There is no such seat."};
  Seat& s = seats_[static_cast<std::size_t>(seat - 1)];
  if (s.kind != 1) return {"not-human", "Only a human seat can be taken."};
  if (!s.takenBy.empty() && s.takenBy != person->id)
    return {"seat-taken", "Someone else sits there."};
  // Frees the person's earlier seat first: moving from seat 1 to seat 3 empties 1, so nobody holds
  // two.
  for (Seat& other : seats_)
    if (other.takenBy == person->id) other.takenBy.clear();
  s.takenBy = person->id;
  person->seat = seat;
  SavePeople();
  BroadcastRoom();
  return {};
}

void Room::Stand(const RoomClient* client) {
  Person* person = PersonOf(client);
  if (person == nullptr) return;
  for (Seat& s : seats_)
    if (s.takenBy == person->id) s.takenBy.clear();
  person->seat = 0;
  SavePeople();
  BroadcastRoom();
}

// Whoever sits on the seat to play, if it is a human seat, taken, and its person is online.
// Otherwise it falls to the host, even one who is offline: on turn 0, on a computer's turn, or
// when the player has left.
std::string Room::Actor() const {
  if (turn_ >= 1 && turn_ <= 4) {
    const Seat& s = seats_[static_cast<std::size_t>(turn_ - 1)];
    if (s.kind == 1 && !s.takenBy.empty())
      for (const auto& p : people_)
        if (p->id == s.takenBy && p->connections > 0) return p->id;
  }
  for (const auto& p : people_)
    if (p->host) return p->id;
  return {};
}

bool Room::Input(const RoomClient* client, const std::vector<std::array<int32_t, 4>>& events) {
  Person* person = PersonOf(client);
  if (person == nullptr || !Running()) return false;
  // The host may act at any time, others only while Actor names them.
  if (!person->host && person->id != Actor()) return false;
  process_->SendInput(events);
  return true;
}

bool Room::Active() const { return !clients_.empty() || Running(); }

// Terminate only sends a signal, so while the game runs `then` waits in whenStopped_ until OnEnded
// calls it. Several callers can wait for the same end.
void Room::Stop(std::function<void()> then) {
  if (!Running()) {
    if (then) then();
    return;
  }
  if (then) whenStopped_.push_back(std::move(then));
  stopping_ = true;
  process_->Terminate();
}

void Room::KillGame() {
  if (process_) process_->Kill();
}

void Room::OnFrame(const std::string& frame) {
  // There is a first byte to read because RoomProcess refuses frames of length 0.
  const uint8_t kind = static_cast<uint8_t>(frame[0]);
  if (kind == room_wire::FullScreen || kind == room_wire::ScreenChanges) {
    bool full = false;
    // One shared frame goes to every client; when Take returns null, nothing is sent.
    if (auto shared = screen_.Take(frame, full))
      for (const Client& c : clients_)
        if (auto link = c.link.lock()) link->SendScreen(shared, full);
  } else if (kind == room_wire::Tone) {
    uint16_t hz = 0;
    uint64_t at = 0;
    if (!ReadToneFrame(frame, hz, at)) return;
    Broadcast(std::make_shared<const std::string>(
        "{\"type\":\"tone\",\"hz\":" + std::to_string(hz) + ",\"at\":" + std::to_string(at) + "}"));
  } else if (kind == room_wire::Seats) {
    int turn = 0;
    std::array<RoomFrameSeat, 4> read;
    if (!ReadSeatsFrame(frame, turn, read)) return;
    for (std::size_t i = 0; i < 4; ++i) {
      Seat& s = seats_[i];
      s.kind = read[i].kind;
      s.name = read[i].name;
      // A seat that is no longer human loses its person.
      if (s.kind != 1) s.takenBy.clear();
    }
    turn_ = turn;
    // Rebuilds each person's seat from takenBy. If seat 2 was p2's and turned into a computer's,
    // takenBy is now empty and p2 ends with seat 0.
    for (const auto& p : people_) {
      p->seat = 0;
      for (int i = 0; i < 4; ++i)
        if (seats_[static_cast<std::size_t>(i)].takenBy == p->id) p->seat = i + 1;
    }
    SavePeople();
    BroadcastRoom();
  }
}

std::shared_ptr<const std::string> Room::FullFrame() { return screen_.FullFrame(); }

// All clients share one string. A link whose client is already gone is passed over; Leave is what
// removes its entry.
void Room::Broadcast(std::shared_ptr<const std::string> json) {
  for (const Client& c : clients_)
    if (auto link = c.link.lock()) link->SendText(json);
}

void Room::BroadcastRoom() {
  std::string json = "{\"type\":\"room\",\"people\":[";
  bool first = true;
  for (const auto& p : people_) {
    // Leaves out people who are offline, unseated and not the host. They stay in people_ and in
    // the file, so their token still brings them back.
    if (p->connections == 0 && p->seat == 0 && !p->host) continue;
    json += first ? "" : ",";
    first = false;
    json += "{\"id\":" + JsonQuote(p->id) + ",\"name\":" + JsonQuote(p->name) +
            ",\"seat\":" + std::to_string(p->seat) + ",\"host\":" + (p->host ? "true" : "false") +
            ",\"online\":" + (p->connections > 0 ? "true" : "false") + "}";
  }
  json += "],\"seats\":[";
  for (int i = 0; i < 4; ++i) {
    const Seat& s = seats_[static_cast<std::size_t>(i)];
    json += i ? "," : "";
    json += "{\"seat\":" + std::to_string(i + 1) + ",\"name\":" + JsonQuote(s.name) +
            ",\"kind\":\"" + KindName(s.kind) +
            "\",\"taken\":" + (s.takenBy.empty() ? std::string("null") : JsonQuote(s.takenBy)) +
            "}";
  }
  json += "],\"turn\":" + std::to_string(turn_) + ",\"actor\":" + JsonQuote(Actor()) + "}";
  Broadcast(std::make_shared<const std::string>(std::move(json)));
}

void Room::OnEnded(const std::string& message) {
  // Dropped first, with the screen and timer, so that a restart below begins from a clean state.
  process_.reset();
  idleTimer_.cancel();
  stopping_ = false;
  screen_.Clear();
  std::string error;
  // exchange resets the flag whichever way the test goes. A caller waiting in whenStopped_ wants
  // the room stopped, so the game is not restarted then.
  if (std::exchange(idleStop_, false) && !clients_.empty() && whenStopped_.empty() &&
      StartGame(error))
    return;  // someone came back while the idle game was ending: it starts again for them
  if (!clients_.empty()) {
    auto ended = std::make_shared<const std::string>(
        "{\"type\":\"ended\",\"message\":" + JsonQuote(message) + "}");
    // The list is moved out before the links are called: a link that calls back into Leave finds
    // clients_ empty and cannot change the list being walked.
    std::vector<Client> clients;
    clients.swap(clients_);
    for (const Client& c : clients) {
      if (c.person->connections > 0) --c.person->connections;
      if (auto link = c.link.lock()) {
        link->SendText(ended);
        link->CloseAfterEnd();
      }
    }
  }
  std::vector<std::function<void()>> then;
  // Moved out for the same reason: a callback may call Stop again without touching this loop.
  then.swap(whenStopped_);
  for (auto& f : then) f();
}

// Two servers behind Debian's HAProxy with the project's configuration: every request of a room
// reaches the server that holds its folder, and new rooms spread over both servers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "online/online_fixture.h"
#include "online/online_procs.h"
#include "server/room_codes.h"
#include "support/whole_game.h"

namespace fs = std::filesystem;

namespace {
const fs::path Config = fs::path(ZARVOK_SOURCE_DIR) / "packaging" / "haproxy" / "zarvok.cfg";

fs::path FindHaproxy() {
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  path += ":/usr/sbin:/usr/local/sbin:/sbin";
  for (std::size_t at = 0; at <= path.size();) {
    const std::size_t end = std::min(path.find(':', at), path.size());
    const fs::path candidate = fs::path(path.substr(at, end - at)) / "haproxy";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return {};
}

// A loopback port nobody listens on now.
uint16_t FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  ::close(fd);
  return port;
}

// haproxy -db -f zarvok.cfg on a free loopback port, in front of the two servers' ports.
class Haproxy {
 public:
  Haproxy(const fs::path& program, const fs::path& log, uint16_t server1, uint16_t server2) {
    for (int attempt = 0; attempt < 5 && port_ == 0; ++attempt) {
      const uint16_t port = FreePort();
      const std::vector<std::string> env = {"ZARVOK_LISTEN=127.0.0.1:" + std::to_string(port),
                                            "ZARVOK_SERVER1=127.0.0.1:" + std::to_string(server1),
                                            "ZARVOK_SERVER2=127.0.0.1:" + std::to_string(server2)};
      pid_ = ::fork();
      if (pid_ == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(out, 1);
        ::dup2(out, 2);
        std::vector<char*> envp;
        for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const char* argv[] = {program.c_str(), "-db", "-f", Config.c_str(), nullptr};
        ::execve(argv[0], const_cast<char* const*>(argv), envp.data());
        ::_exit(127);
      }
      // Up when it answers for the servers; an exit means the port was taken meanwhile.
      const auto deadline = std::chrono::steady_clock::now() + 20s;
      while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
          pid_ = -1;
          break;
        }
        if (Http(port, "GET", "/api/online").status == 200) {
          port_ = port;
          break;
        }
        std::this_thread::sleep_for(100ms);
      }
      if (port_ == 0) Stop();
    }
  }
  ~Haproxy() { Stop(); }
  uint16_t Port() const { return port_; }

  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (::waitpid(pid_, nullptr, WNOHANG) != pid_) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(20ms);
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

std::unique_ptr<RoomPage> PageThrough(uint16_t port, const std::string& code,
                                      const std::string& name, const std::string& token) {
  auto page = std::make_unique<RoomPage>();
  EXPECT_TRUE(page->Open(port, code)) << page->Error();
  EXPECT_TRUE(page->Join(name, token))
      << name << " got no welcome in room " << code << ": " << page->LastOf("error");
  return page;
}

bool SeatNamed(RoomPage& page, const std::string& name) {
  const std::string key = "{\"seat\":1,\"name\":\"" + name + "\"";
  if (page.LastOf("room").find(key) != std::string::npos) return true;
  return page.WaitFor(
      [&](const RoomMessage& m) { return !m.binary && m.data.find(key) != std::string::npos; },
      60s);
}
}  // namespace

TEST_F(Online, BehindHaproxyEveryRoomReachesItsServerAndRoomsSpreadOverBoth) {
  const fs::path haproxy = FindHaproxy();
  ASSERT_FALSE(haproxy.empty())
      << "haproxy is missing: install Debian's haproxy (./test.sh or scripts/setup.sh --test does)";
  const fs::path base = data_.parent_path();
  const std::array<fs::path, 2> data = {base / "server1", base / "server2"};
  // Behind the proxy every connection comes from its address: the per-address limit is HAProxy's.
  const std::vector<std::string> options = {"--seed",       std::to_string(TestSeed), "--site",
                                            site_.string(), "--max-per-address",      "1000"};
  ServerProcess one(data[0].string(), options), two(data[1].string(), options);
  ASSERT_NE(one.Port(), 0) << one.Error();
  ASSERT_NE(two.Port(), 0) << two.Error();
  const std::array<uint16_t, 2> direct = {one.Port(), two.Port()};
  Haproxy proxy(haproxy, base / "haproxy.log", one.Port(), two.Port());
  ASSERT_NE(proxy.Port(), 0) << "haproxy did not start: " << ReadFileBytes(base / "haproxy.log");
  const uint16_t port = proxy.Port();

  // New rooms through the proxy, their codes chosen first as the page chooses them: each is made
  // on exactly one server, and both servers get some.
  std::vector<std::string> codes;
  std::array<std::vector<std::string>, 2> on;
  for (int i = 0; i < 40 && (codes.size() < 12 || on[0].size() < 2 || on[1].size() < 2); ++i) {
    const std::string code = NewRoomCode();
    const HttpAnswer made = Http(port, "POST", "/api/rooms?room=" + code);
    ASSERT_EQ(made.status, 201) << made.body;
    EXPECT_EQ(StringField(made.body, "room"), code);
    const bool first = fs::exists(data[0] / code), second = fs::exists(data[1] / code);
    ASSERT_NE(first, second) << "room " << code << " must be on exactly one server";
    on[first ? 0 : 1].push_back(code);
    codes.push_back(code);
  }
  EXPECT_GE(on[0].size(), 2u) << "rooms do not spread over both servers";
  EXPECT_GE(on[1].size(), 2u) << "rooms do not spread over both servers";

  // Every room's requests reach its own server again and again, the replay in both its forms
  // (the code in the path, and as the parameter) too; the other server does not know the room.
  for (int server = 0; server < 2; ++server)
    for (const std::string& code : on[server]) {
      for (int again = 0; again < 3; ++again)
        for (const std::string& target :
             {"/api/rooms/" + code + "/replay", "/api/replay?room=" + code}) {
          const HttpAnswer replay = Http(port, "GET", target);
          EXPECT_EQ(replay.body.find("No such room"), std::string::npos)
              << target << ": " << replay.body;
        }
      EXPECT_EQ(Http(port, "POST", "/api/rooms?room=" + code).status, 409)
          << "made twice: " << code;
      EXPECT_EQ(Http(direct[1 - server], "GET", "/api/rooms/" + code + "/replay").status, 404);
    }

  // One room on each server, played through the proxy: its people join its game (the seat names
  // of its own player file), see one screen, and come back to the same room with their tokens.
  for (int server = 0; server < 2; ++server) {
    const std::string code = on[server].front();
    const std::string name = server == 0 ? "Alpha" : "Bravo";
    std::string players = GamePlayerFile({.seats = "HCCE", .delay = 1});
    PutName(players, 1, name);
    WriteFileBytes(data[server] / code / "zarvok.usr", players);
    const std::string hostToken = ReadFileBytes(data[server] / code / "people").substr(0, 22);
    auto host = PageThrough(port, code, "Anna", hostToken);
    auto guest = PageThrough(port, code, "Bob", "");
    EXPECT_EQ(Field(host->LastOf("welcome"), "host"), "true") << "the host was not known there";
    EXPECT_TRUE(SeatNamed(*host, name)) << host->LastOf("room");
    EXPECT_TRUE(SeatNamed(*guest, name)) << guest->LastOf("room");
    Settle(*host);
    Settle(*guest);
    ASSERT_EQ(host->Screen().size(), 640u * 480u);
    EXPECT_EQ(PixelsDiffering(host->Screen(), guest->Screen()), 0u);
    const std::string people = guest->LastOf("room");
    EXPECT_NE(people.find("\"name\":\"Anna\""), std::string::npos) << people;
    EXPECT_NE(people.find("\"name\":\"Bob\""), std::string::npos) << people;
    EXPECT_EQ(RoomProcesses(server == 0 ? one.Pid() : two.Pid(), data[server] / code).size(), 1u)
        << "the game does not run on the room's server";
    EXPECT_TRUE(RoomProcesses(server == 0 ? two.Pid() : one.Pid(), data[server] / code).empty());

    const std::string guestId = guest->You(), guestToken = guest->Token();
    guest.reset();
    auto back = PageThrough(port, code, "Bob", guestToken);
    EXPECT_EQ(back->You(), guestId) << "came back to another room";
    Settle(*back);
    Settle(*host);
    EXPECT_EQ(PixelsDiffering(host->Screen(), back->Screen()), 0u);
  }

  // A code no server has is no room, whichever server it hashes to.
  RoomPage stranger;
  ASSERT_TRUE(stranger.Open(port, NewRoomCode())) << stranger.Error();
  EXPECT_TRUE(stranger.WaitFor(
      [](const RoomMessage& m) { return m.data.find("\"code\":\"no-room\"") != std::string::npos; },
      30s));

  proxy.Stop();
  EXPECT_EQ(one.Stop(), 0);
  EXPECT_EQ(two.Stop(), 0);
}

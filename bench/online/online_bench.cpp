// zarvok-online-bench: measures zarvok-server with real rooms and WebSocket pages on loopback
// and prints one result line a measurement (read by scripts/benchmarks.sh):
//   online_latency SAMPLES MEDIAN_MS P95_MS MAX_MS
//   online_bytes DELAY WIRE_BYTES MESSAGE_BYTES SECONDS SCREENS WHOLE_SCREENS
//   online_idle_room SECONDS ROOM_PERCENT SERVER_PERCENT
//   online_idle_rooms ROOMS SECONDS SERVER_PERCENT ROOMS_PERCENT
//   online_capacity_step ROOMS MAX_PACING MEDIAN_PACING SECONDS SERVER_PEAK_KB SERVER_PERCENT
//   online_capacity ROOMS (the most rooms whose every game kept its pacing within 1.02)
// usage: zarvok-online-bench latency|bytes|idle|idle-rooms|capacity [options]
#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "online/load/load_page.h"
#include "online/online_client.h"
#include "online/online_procs.h"
#include "support/player_file_bytes.h"

namespace fs = std::filesystem;
using Clock = LoadPage::Clock;

namespace {
constexpr uint32_t Seed = 3;  // the benchmarks' computer-only game
constexpr auto Quiet = 1500ms;

fs::path Scratch() {
  std::string pattern = (fs::temp_directory_path() / "zarvok-online-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

// All four seats the computer's, drag races off (a landing race waits for a click).
std::string ComputerGame(uint8_t delay) {
  std::string file = PlainPlayerFile("Ann");
  for (int seat = 1; seat <= 4; ++seat) PutInt16(file, seat, PlayerFileOffset::Type, 2);
  PutCarsAtTheirStarts(file);
  PutByte(file, 1, PlayerFileOffset::DragRace, 0);
  PutByte(file, 1, PlayerFileOffset::Delay, delay);
  return file;
}

struct BenchRoom {
  std::string code, token;
  fs::path folder;
  std::vector<std::shared_ptr<LoadPage>> pages;
  enum class Step { Starting, Continued, Playing, Done } step = Step::Starting;
  Clock::time_point dieAt{}, doneAt{};
};

class Bench {
 public:
  Bench(const std::vector<std::string>& options) : folder_(Scratch()) {
    std::vector<std::string> all = {"--seed",
                                    std::to_string(Seed),
                                    "--max-per-address",
                                    "100000",
                                    "--max-rooms",
                                    "1000",
                                    "--idle-seconds",
                                    "3600"};
    all.insert(all.end(), options.begin(), options.end());
    server_ = std::make_unique<ServerProcess>((folder_ / "rooms").string(), all);
    if (server_->Port() == 0) {
      std::fprintf(stderr, "zarvok-online-bench: %s\n", server_->Error().c_str());
      std::exit(1);
    }
  }
  ~Bench() {
    for (BenchRoom& room : rooms_)
      for (auto& page : room.pages) page->Close();
    io_.run_for(200ms);
    server_->Stop();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Rooms with this player file and pages each (the first the host).
  void AddRooms(int count, int pages, const std::string& players) {
    for (int i = 0; i < count; ++i) {
      const HttpAnswer made = Http(server_->Port(), "POST", "/api/rooms");
      if (made.status != 201) {
        std::fprintf(stderr, "zarvok-online-bench: no room: %s\n", made.body.c_str());
        std::exit(1);
      }
      BenchRoom& room = rooms_.emplace_back();
      room.code = StringField(made.body, "room");
      room.token = StringField(made.body, "token");
      room.folder = folder_ / "rooms" / room.code;
      std::FILE* out = std::fopen((room.folder / "zarvok.usr").c_str(), "wb");
      std::fwrite(players.data(), 1, players.size(), out);
      std::fclose(out);
      for (int p = 0; p < pages; ++p) {
        room.pages.push_back(std::make_shared<LoadPage>(io_));
        room.pages.back()->Start(server_->Port(), room.code, "Page" + std::to_string(p),
                                 p == 0 ? room.token : "");
      }
    }
  }

  // Every room's host takes the start-up choice, then (play) the die and, every 50 ms, the OKs
  // the game puts the pointer on, until its Hall of Fame; or (no play) rests at the main screen.
  // Runs until every room is there or the bound passes; false then.
  bool Drive(bool play, std::chrono::seconds bound) {
    const auto start = Clock::now();
    for (;;) {
      const auto now = Clock::now();
      std::size_t done = 0;
      for (BenchRoom& room : rooms_) {
        LoadPage& host = *room.pages[0];
        const bool resting = !host.Screen().empty() && now - host.LastScreenAt() > Quiet;
        switch (room.step) {
          case BenchRoom::Step::Starting:
            if (resting) host.Click(478, 286), room.step = BenchRoom::Step::Continued;
            break;
          case BenchRoom::Step::Continued:
            if (!resting) break;
            if (!play) {
              room.step = BenchRoom::Step::Done;
              break;
            }
            host.Click(50, 310);
            room.dieAt = now;
            room.step = BenchRoom::Step::Playing;
            break;
          case BenchRoom::Step::Playing:
            if (std::error_code ec; fs::exists(room.folder / "zarvok.hgh", ec)) {
              room.step = BenchRoom::Step::Done;
              room.doneAt = now;
            } else {
              host.ClickHere();
            }
            break;
          case BenchRoom::Step::Done:
            ++done;
            break;
        }
      }
      if (done == rooms_.size()) return true;
      if (now - start > bound) return false;
      io_.run_for(50ms);
      io_.restart();
    }
  }

  void RunFor(std::chrono::milliseconds span) {
    const auto end = Clock::now() + span;
    while (Clock::now() < end) {
      io_.run_for(std::min<std::chrono::milliseconds>(
          250ms, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now())));
      io_.restart();
    }
  }

  std::vector<BenchRoom>& Rooms() { return rooms_; }
  pid_t ServerPid() const { return server_->Pid(); }
  boost::asio::io_context& Io() { return io_; }
  std::vector<pid_t> RoomPids() const { return ChildrenOf(server_->Pid()); }

 private:
  fs::path folder_;
  std::unique_ptr<ServerProcess> server_;
  boost::asio::io_context io_;
  std::vector<BenchRoom> rooms_;
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t at =
      std::min(values.size() - 1,
               static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5));
  return values[at];
}

// A game's pacing from its tones: wall time over the room's clock, between the first and the last
// tone after the die. The game's waits for a click (its clock stands almost still then) last
// at most the 50 ms between two clicks and count as they come; an interval whose wall time
// exceeds its clock time by more than 300 ms is left out (a click that missed its window).
double Pacing(const BenchRoom& room) {
  const auto& tones = room.pages[0]->ToneTimes();
  double wall = 0, clock = 0;
  for (std::size_t i = 1; i < tones.size(); ++i) {
    if (tones[i - 1].second < room.dieAt) continue;
    const double dv = static_cast<double>(tones[i].first - tones[i - 1].first);
    const double dw =
        std::chrono::duration<double, std::milli>(tones[i].second - tones[i - 1].second).count();
    if (dw - dv > 300) continue;
    wall += dw;
    clock += dv;
  }
  return clock > 0 ? wall / clock : 0;
}

double CpuSeconds(const std::vector<pid_t>& pids) {
  double total = 0;
  for (pid_t pid : pids) total += ProcessorSeconds(pid);
  return total;
}

int Latency(int samples) {
  Bench bench({});
  bench.AddRooms(1, 1, ComputerGame(15));
  if (!bench.Drive(false, 60s)) return 1;
  LoadPage& host = *bench.Rooms()[0].pages[0];
  bench.RunFor(2s);
  std::vector<double> ms;
  Clock::time_point sent{}, got{};
  bool waiting = false;
  host.onScreen = [&](Clock::time_point at) {
    if (waiting) got = at, waiting = false;
  };
  for (int i = 0; i < samples; ++i) {
    waiting = true;
    sent = Clock::now();
    host.SendText("{\"type\":\"input\",\"events\":[[1," + std::to_string(300 + (i % 2) * 40) +
                  ",200,0]]}");
    const auto deadline = sent + 2s;
    while (waiting && Clock::now() < deadline) {
      bench.Io().run_one_for(10ms);
      bench.Io().restart();
    }
    if (waiting) {
      std::fprintf(stderr, "zarvok-online-bench: no screen after a move\n");
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(got - sent).count());
    bench.RunFor(60ms);  // the screen rests again
  }
  std::printf("online_latency %d %.2f %.2f %.2f\n", samples, Percentile(ms, 0.5),
              Percentile(ms, 0.95), *std::max_element(ms.begin(), ms.end()));
  return 0;
}

int Bytes(int delay) {
  Bench bench({});
  bench.AddRooms(1, 1, ComputerGame(static_cast<uint8_t>(delay)));
  const auto start = Clock::now();
  if (!bench.Drive(true, 3600s)) return 1;
  bench.RunFor(3s);
  LoadPage& page = *bench.Rooms()[0].pages[0];
  std::printf("online_bytes %d %llu %zu %.0f %zu %zu\n", delay,
              static_cast<unsigned long long>(page.WireBytesReceived()), page.BytesReceived(),
              std::chrono::duration<double>(Clock::now() - start).count(), page.Screens(),
              page.FullScreens());
  return 0;
}

int Idle(int rooms, int seconds) {
  Bench bench({});
  bench.AddRooms(rooms, 1, ComputerGame(15));
  if (!bench.Drive(false, 600s)) return 1;
  bench.RunFor(3s);
  const std::vector<pid_t> roomPids = bench.RoomPids();
  const double server0 = ProcessorSeconds(bench.ServerPid()), rooms0 = CpuSeconds(roomPids);
  const auto start = Clock::now();
  bench.RunFor(std::chrono::seconds(seconds));
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double server = (ProcessorSeconds(bench.ServerPid()) - server0) * 100 / wall;
  const double room = (CpuSeconds(roomPids) - rooms0) * 100 / wall;
  if (rooms == 1)
    std::printf("online_idle_room %d %.3f %.3f\n", seconds, room, server);
  else
    std::printf("online_idle_rooms %d %d %.3f %.3f\n", rooms, seconds, server, room);
  return 0;
}

int Capacity(const std::vector<int>& steps) {
  int carried = 0;
  for (int rooms : steps) {
    Bench bench({});
    bench.AddRooms(rooms, 4, ComputerGame(1));
    const double server0 = ProcessorSeconds(bench.ServerPid());
    const auto start = Clock::now();
    const bool ended = bench.Drive(true, 900s);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> pacing;
    for (const BenchRoom& room : bench.Rooms()) pacing.push_back(ended ? Pacing(room) : 99);
    const double worst = *std::max_element(pacing.begin(), pacing.end());
    std::printf("online_capacity_step %d %.4f %.4f %.0f %ld %.1f\n", rooms, worst,
                Percentile(pacing, 0.5), wall, MemoryOf(bench.ServerPid()).peakKb,
                (ProcessorSeconds(bench.ServerPid()) - server0) * 100 / wall);
    std::fflush(stdout);
    if (worst > 1.02) break;
    carried = rooms;
  }
  std::printf("online_capacity %d\n", carried);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int n = argc > 2 ? std::atoi(argv[2]) : 0;
  if (mode == "latency") return Latency(n > 0 ? n : 200);
  if (mode == "bytes") return Bytes(n > 0 ? n : 15);
  if (mode == "idle") return Idle(1, n > 0 ? n : 30);
  if (mode == "idle-rooms") return Idle(n > 0 ? n : 200, argc > 3 ? std::atoi(argv[3]) : 30);
  if (mode == "capacity") {
    std::vector<int> steps;
    for (int i = 2; i < argc; ++i) steps.push_back(std::atoi(argv[i]));
    if (steps.empty()) steps = {25, 50, 75, 100, 125, 150};
    return Capacity(steps);
  }
  std::fprintf(stderr,
               "usage: zarvok-online-bench latency [N] | bytes [DELAY] | idle [SECONDS] |\n"
               "                           idle-rooms [ROOMS [SECONDS]] | capacity [ROOMS...]\n");
  return 2;
}

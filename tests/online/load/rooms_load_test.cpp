// Many rooms at once: fifty rooms of four pages each, every one a computer game at delay factor
// 1 played to its end; every page of a room ends with the same screen, nothing is refused or
// lost, and the server's memory stays bounded.
#include <gtest/gtest.h>

#include <boost/asio/steady_timer.hpp>
#include <filesystem>

#include "online/load/load_page.h"
#include "online/online_fixture.h"
#include "support/whole_game.h"

namespace fs = std::filesystem;

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
// The sanitizers' build runs the server, the rooms and these pages' compression several times
// slower (Beast's zlib unoptimised): a fifth of the rooms gives it the same share of its time.
constexpr int Rooms = Sanitized ? 10 : 50, PagesPerRoom = 4;
// From the first join to the Hall of Fame of every room (a game of 77 s on the room's clock,
// which runs as real time, and the clicks it waits for).
constexpr auto GameBound = Sanitized ? 480s : 300s;
constexpr long MemoryBoundKb = Sanitized ? 2048 * 1024 : 512 * 1024;
constexpr auto Quiet = 1500ms;  // no screen for this long: the screen is at rest

struct LoadRoom {
  std::string code, token;
  fs::path folder;
  std::vector<std::shared_ptr<LoadPage>> pages;
  enum class Step { Starting, Continued, Playing, Done } step = Step::Starting;
  LoadPage::Clock::time_point doneAt{};
};
}  // namespace

TEST_F(Online, FiftyRoomsOfFourPlayComputerGamesToTheEndTogether) {  // ten in the sanitizers' build
  // Every page comes from 127.0.0.1. Seed 3's game takes 77 s of the room's clock.
  ServerProcess server(data_.string(),
                       {"--seed", "3", "--site", site_.string(), "--max-per-address", "1000",
                        "--max-rooms", "100", "--idle-seconds", "600"});
  ASSERT_NE(server.Port(), 0) << server.Error();
  const std::string players = GamePlayerFile({.seats = "CCCC", .dragRace = false, .delay = 1});

  boost::asio::io_context io;
  std::vector<LoadRoom> rooms(Rooms);
  for (LoadRoom& room : rooms) {
    const HttpAnswer made = Http(server.Port(), "POST", "/api/rooms");
    ASSERT_EQ(made.status, 201) << made.body;
    room.code = StringField(made.body, "room");
    room.token = StringField(made.body, "token");
    room.folder = data_ / room.code;
    WriteFileBytes(room.folder / "zarvok.usr", players);
    for (int p = 0; p < PagesPerRoom; ++p) {
      room.pages.push_back(std::make_shared<LoadPage>(io));
      room.pages.back()->Start(server.Port(), room.code, "Page" + std::to_string(p),
                               p == 0 ? room.token : "");
    }
  }

  // The host of each room takes the start-up choice and the die once its screen rests, then
  // clicks where the game puts the pointer (the races' and free rides' OK) every second until
  // the game has entered the Hall of Fame.
  const auto start = LoadPage::Clock::now();
  std::size_t done = 0;
  boost::asio::steady_timer tick(io);
  std::function<void()> step = [&] {
    const auto now = LoadPage::Clock::now();
    for (LoadRoom& room : rooms) {
      LoadPage& host = *room.pages[0];
      const bool resting = !host.Screen().empty() && now - host.LastScreenAt() > Quiet;
      switch (room.step) {
        case LoadRoom::Step::Starting:
          if (resting) host.Click(478, 286), room.step = LoadRoom::Step::Continued;
          break;
        case LoadRoom::Step::Continued:
          if (resting) host.Click(50, 310), room.step = LoadRoom::Step::Playing;
          break;
        case LoadRoom::Step::Playing:
          if (std::error_code ec; fs::exists(room.folder / "zarvok.hgh", ec)) {
            room.step = LoadRoom::Step::Done;
            room.doneAt = now;
            ++done;
          } else {
            host.ClickHere();
          }
          break;
        case LoadRoom::Step::Done:
          break;
      }
    }
    if (done == rooms.size() || now - start > GameBound) return;
    tick.expires_after(1s);
    tick.async_wait([&](boost::system::error_code ec) {
      if (!ec) step();
    });
  };
  tick.expires_after(1s);
  tick.async_wait([&](boost::system::error_code ec) {
    if (!ec) step();
  });
  long peakKb = 0;
  while (done < rooms.size() && LoadPage::Clock::now() - start < GameBound + 5s) {
    io.run_for(1s);
    io.restart();
    peakKb = std::max(peakKb, MemoryOf(server.Pid()).peakKb);
  }
  EXPECT_EQ(done, rooms.size()) << "games still running after " << GameBound.count() << " s";

  // The screens come to rest (the options screen after the Hall of Fame) and agree.
  const auto restBy = LoadPage::Clock::now() + 60s;
  auto allResting = [&] {
    const auto now = LoadPage::Clock::now();
    for (const LoadRoom& room : rooms)
      for (const auto& page : room.pages)
        if (!page->Closed() && now - page->LastScreenAt() < Quiet) return false;
    return true;
  };
  while (!allResting() && LoadPage::Clock::now() < restBy) {
    io.run_for(250ms);
    io.restart();
  }
  EXPECT_TRUE(allResting()) << "screens still changing a minute after the games ended";
  peakKb = std::max(peakKb, MemoryOf(server.Pid()).peakKb);

  std::size_t fullScreens = 0, bytes = 0;
  for (const LoadRoom& room : rooms) {
    for (const auto& page : room.pages) {
      EXPECT_TRUE(page->Welcomed()) << room.code << ": " << page->Error();
      EXPECT_FALSE(page->Closed()) << room.code << ": " << page->Error();
      EXPECT_TRUE(page->Errors().empty()) << room.code << ": " << page->Errors().front();
      EXPECT_EQ(page->BadFrames(), 0u) << room.code;
      EXPECT_GT(page->Tones(), 0u) << room.code << ": no tones";
      EXPECT_EQ(PixelsDiffering(page->Screen(), room.pages[0]->Screen()), 0u)
          << room.code << ": a page's screen differs from the host's";
      fullScreens += page->FullScreens();
      bytes += page->BytesReceived();
    }
    EXPECT_GT(room.pages[0]->Screens(), 100u) << room.code << ": the game hardly drew";
  }
  EXPECT_GT(peakKb, 0) << "no memory figure for the server";
  EXPECT_LT(peakKb, MemoryBoundKb) << "the server's peak memory";
  std::printf(
      "load: %d rooms of %d pages, games ended after %.0f s (the last), server peak %ld KB, "
      "%zu whole screens, %zu bytes to the pages\n",
      Rooms, PagesPerRoom,
      std::chrono::duration<double>(
          std::max_element(rooms.begin(), rooms.end(),
                           [](auto& a, auto& b) { return a.doneAt < b.doneAt; })
              ->doneAt -
          start)
          .count(),
      peakKb, fullScreens, bytes);
  std::fflush(stdout);

  for (LoadRoom& room : rooms)
    for (auto& page : room.pages) page->Close();
  io.run_for(1s);
  EXPECT_EQ(server.Stop(), 0) << "the server did not stop cleanly";
}

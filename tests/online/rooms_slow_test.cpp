// A client that stops reading never holds up the room: its backlog of screens is bounded,
// and when it reads again it gets the whole current screen instead of the changes it missed.
#include <gtest/gtest.h>

#include <thread>

#include "online/online_fixture.h"
#include "support/whole_game.h"

TEST_F(Online, AStalledClientGetsTheWholeScreenInsteadOfItsBacklog) {
  StartServer();
  const auto [code, token] = CreateRoom();
  const std::string players = GamePlayerFile({.seats = "HCCC", .delay = 1});
  WriteFileBytes(RoomFolder(code) / "zarvok.usr", players);
  auto host = JoinedPage(code, "Anna", token);
  RoomPage slow;
  ASSERT_TRUE(slow.Open(Port(), code, 2048)) << slow.Error();
  ASSERT_TRUE(slow.Join("Slow", ""));
  Settle(*host);
  host->Click(478, 286);
  Settle(*host);
  ASSERT_TRUE(slow.WaitQuiet(1000ms, 60s));
  ASSERT_EQ(PixelsDiffering(slow.Screen(), host->Screen()), 0u);
  const std::size_t slowScreensBefore = slow.FullScreens();
  EXPECT_EQ(slowScreensBefore, 1u);

  // The help window opened and closed again and again, while the slow page reads nothing.
  std::vector<std::array<int, 4>> clicks;
  for (int i = 0; i < 8; ++i)
    for (auto [x, y] : {std::pair{69, 402}, std::pair{578, 370}})
      for (std::array<int, 4> e : {std::array<int, 4>{1, x, y, 0}, {2, 1, 0, 0}, {2, 0, 0, 0}})
        clicks.push_back(e);
  host->Input(clicks);
  const auto started = std::chrono::steady_clock::now();
  Settle(*host);
  const auto took = std::chrono::steady_clock::now() - started;

  ASSERT_TRUE(slow.WaitQuiet(1000ms, 60s));
  EXPECT_GT(slow.FullScreens(), slowScreensBefore) << "the slow page was sent every change";
  EXPECT_EQ(host->FullScreens(), 1u) << "the host read all along and got changes only";
  EXPECT_EQ(PixelsDiffering(slow.Screen(), host->Screen()), 0u);
  EXPECT_LT(took, 60s);
}

// A room's faults end that room only; a stopped or restarted server reopens rooms at their
// last rest; rooms nobody is in end their process and come back on the next join.
#include <gtest/gtest.h>
#include <signal.h>

#include <thread>

#include "online/online_fixture.h"
#include "online/online_procs.h"
#include "support/whole_game.h"

namespace {
bool Ended(const RoomMessage& m) {
  return !m.binary && m.data.find("\"type\":\"ended\"") != std::string::npos;
}

// Waits until the server has no game running for the room (bounded).
bool GameGone(pid_t server, const std::filesystem::path& folder) {
  for (int i = 0; i < 300; ++i) {
    if (RoomProcesses(server, folder).empty()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}
}  // namespace

TEST_F(Online, AKilledRoomEndsAloneAndItsPeopleAreTold) {
  StartServer();
  const std::string players = GamePlayerFile({.seats = "HCCC", .delay = 1});
  const auto [doomed, doomedToken] = CreateRoom();
  const auto [other, otherToken] = CreateRoom();
  WriteFileBytes(RoomFolder(doomed) / "zarvok.usr", players);
  WriteFileBytes(RoomFolder(other) / "zarvok.usr", players);
  auto a = JoinedPage(doomed, "Anna", doomedToken);
  auto watcher = JoinedPage(doomed, "Carl", "");
  auto b = JoinedPage(other, "Bea", otherToken);
  Settle(*a);
  Settle(*b);
  const auto pids = RoomProcesses(server_->Pid(), RoomFolder(doomed));
  ASSERT_EQ(pids.size(), 1u);
  ASSERT_EQ(::kill(pids[0], SIGKILL), 0);

  for (RoomPage* page : {a.get(), watcher.get()}) {
    EXPECT_TRUE(page->WaitFor(Ended, 30s));
    EXPECT_EQ(StringField(page->LastOf("ended"), "message"), "The room's game stopped (signal 9).");
    EXPECT_FALSE(page->WaitFor([](const RoomMessage&) { return true; }, 5s)) << "still open";
    EXPECT_TRUE(page->Closed());
  }
  // The other room goes on, and the server answers.
  b->Click(478, 286);
  Settle(*b);
  EXPECT_TRUE(Shows(*b, RunnerShot(AtMainScreen, {{"zarvok.usr", players}})));
  EXPECT_EQ(Http(Port(), "GET", "/api/online").status, 200);
  // The killed room starts again on the next join, from its folder.
  auto again = JoinedPage(doomed, "Anna", doomedToken);
  Settle(*again);
  EXPECT_TRUE(Shows(*again, RunnerShot(UntilChoice, {{"zarvok.usr", players}})));
}

TEST_F(Online, TheServersStopSavesAtRestAndARestartReopensTheRoom) {
  StartServer();
  const std::string players = GamePlayerFile({.seats = "HHCC", .delay = 1});
  const auto [code, token] = CreateRoom();
  WriteFileBytes(RoomFolder(code) / "zarvok.usr", players);
  auto host = JoinedPage(code, "Anna", token);
  auto guest = JoinedPage(code, "Bob", "");
  Settle(*host);
  guest->SendText(R"({"type":"sit","seat":2})");
  const std::string guestId = guest->You(), guestToken = guest->Token();
  const std::string taken = "{\"seat\":2,\"name\":\"";
  const auto seatTwoTaken = [&](const RoomMessage& m) {
    const std::size_t at = m.data.find(taken);
    return at != std::string::npos &&
           m.data.find("\"taken\":\"" + guestId + "\"}", at) < m.data.find('}', at) + 1;
  };
  EXPECT_TRUE(host->WaitFor(seatTwoTaken, 30s));
  host->Click(478, 286);  // continue: the main screen, at rest
  Settle(*host);
  const std::string script = UntilChoice + "click 478 286\nwait 60000\n";

  // SIGTERM: every room ends as a closed window ends the game at rest (a confirmed quit).
  EXPECT_EQ(server_->Stop(), 0);
  EXPECT_TRUE(host->WaitFor(Ended, 10s) || !host->LastOf("ended").empty());
  EXPECT_EQ(StringField(host->LastOf("ended"), "message"), "Zarvok V2.0");
  const std::string saved = ReadFileBytes(RoomFolder(code) / "zarvok.usr");
  RunOptions options;
  options.seed = TestSeed;
  options.files = {{"zarvok.usr", players}};
  const ScriptRun quit = RunScript(script + "close\n", options);
  EXPECT_EQ(quit.out, "Zarvok V2.0\n");
  EXPECT_EQ(saved, quit.File("zarvok.usr")) << "the room saved what the desktop game saves";

  // The same link after the restart: the host's token still hosts; the game continues.
  StartServer();
  auto back = JoinedPage(code, "Anna", token);
  EXPECT_EQ(Field(back->LastOf("welcome"), "host"), "true");
  auto guestBack = JoinedPage(code, "Bob", guestToken);
  EXPECT_EQ(guestBack->You(), guestId) << "the guest is known again by the token";
  EXPECT_TRUE(back->WaitFor(seatTwoTaken, 30s) || seatTwoTaken({false, back->LastOf("room")}))
      << "the guest's seat after the restart: " << back->LastOf("room");
  Settle(*back);
  EXPECT_TRUE(Shows(*back, RunnerShot(UntilChoice, {{"zarvok.usr", saved}})));
  back->Click(478, 286);
  Settle(*back);
  EXPECT_TRUE(Shows(*back, RunnerShot(AtMainScreen, {{"zarvok.usr", saved}})));
}

TEST_F(Online, ARoomNobodyIsInEndsItsGameAndAJoinBringsItBack) {
  StartServer({"--idle-seconds", "1"});
  const std::string players = GamePlayerFile({.seats = "HCCC", .delay = 1});
  const auto [code, token] = CreateRoom();
  WriteFileBytes(RoomFolder(code) / "zarvok.usr", players);
  {
    auto host = JoinedPage(code, "Anna", token);
    Settle(*host);
    host->Click(478, 286);
    Settle(*host);
    EXPECT_EQ(RoomProcesses(server_->Pid(), RoomFolder(code)).size(), 1u);
  }
  EXPECT_TRUE(GameGone(server_->Pid(), RoomFolder(code))) << "the empty room's game still runs";
  // Ended at rest, as a closed window: saved, and its recording ends with the close.
  const std::string recording = ReadFileBytes(RoomFolder(code) / "replay" / "room.script");
  EXPECT_EQ(recording.substr(recording.size() - 6), "close\n") << recording;
  const HttpAnswer replay = Http(Port(), "GET", "/api/rooms/" + code + "/replay");
  EXPECT_EQ(replay.status, 200);
  EXPECT_EQ(replay.body, recording);
  EXPECT_EQ(Http(Port(), "GET", "/api/replay?room=" + code).body, recording);
  RunOptions options;
  options.seed = TestSeed;
  options.files = {{"zarvok.usr", players}};
  const ScriptRun run = RunScript(recording, options);
  EXPECT_EQ(run.File("zarvok.usr"), ReadFileBytes(RoomFolder(code) / "zarvok.usr"));

  auto again = JoinedPage(code, "Anna", token);
  Settle(*again);
  EXPECT_EQ(RoomProcesses(server_->Pid(), RoomFolder(code)).size(), 1u);
  EXPECT_TRUE(Shows(
      *again,
      RunnerShot(UntilChoice, {{"zarvok.usr", ReadFileBytes(RoomFolder(code) / "zarvok.usr")}})));
  // Ctrl+C stops the server as SIGTERM does: the room's game ends, then the server, with 0.
  const pid_t game = RoomProcesses(server_->Pid(), RoomFolder(code)).front();
  EXPECT_EQ(server_->Stop(30s, SIGINT), 0);
  EXPECT_TRUE(again->WaitFor(Ended, 10s) || !again->LastOf("ended").empty());
  EXPECT_NE(::kill(game, 0), 0) << "the room's game outlived the server";
}

// A room played through the server: its screen is the script runner's for the same input,
// and its replay ends with the room's files.
#include <gtest/gtest.h>

#include <filesystem>

#include "online/online_fixture.h"
#include "support/whole_game.h"

namespace fs = std::filesystem;

TEST_F(Online, HostPlaysAndEveryScreenIsTheRunners) {
  StartServer();
  const auto [code, token] = CreateRoom();
  ASSERT_EQ(code.size(), 22u);
  const std::string players = GamePlayerFile({.seats = "HCCE", .delay = 1});
  WriteFileBytes(RoomFolder(code) / "zarvok.usr", players);

  auto host = JoinedPage(code, "Anna", token);
  EXPECT_EQ(Field(host->LastOf("welcome"), "host"), "true");
  EXPECT_TRUE(host->Compressed()) << "no permessage-deflate";
  Settle(*host);
  const std::map<std::string, std::string> files = {{"zarvok.usr", players}};
  EXPECT_TRUE(Shows(*host, RunnerShot(UntilChoice, files))) << "start-up choice";
  EXPECT_EQ(host->FullScreens(), 1u);

  std::string script = UntilChoice;
  // Reset, seat 4's type from Empty to Human, OK; then the die starts a game and rolls.
  const std::vector<std::pair<int, int>> clicks = {{262, 286}, {370, 365}, {417, 407},
                                                   {50, 310},  {50, 310},  {50, 310}};
  for (const auto& [x, y] : clicks) {
    host->Click(x, y);
    Settle(*host);
    script += "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 60000\n";
    EXPECT_TRUE(Shows(*host, RunnerShot(script, files))) << "after " << script;
  }
  EXPECT_EQ(host->FullScreens(), 1u) << "changes only, after the first screen";
  const std::string room = host->LastOf("room");
  EXPECT_NE(room.find("{\"seat\":4,\"name\":"), std::string::npos) << room;
  EXPECT_NE(room.find("\"kind\":\"human\",\"taken\":null}],"), std::string::npos)
      << "seat 4 is a Human seat after the options screen: " << room;

  // The tones, in the room's clock: the runner's tones for the same input, each as long.
  RunOptions same;
  same.seed = TestSeed;
  same.files = files;
  const ScriptRun reference = RunScript(script, same);
  std::vector<std::pair<unsigned, long long>> heard, expected;  // hz and length
  const auto tones = host->Texts("tone");
  for (std::size_t i = 0; i + 1 < tones.size(); ++i) {
    const unsigned hz = static_cast<unsigned>(std::stoul(Field(tones[i], "hz")));
    if (hz == 0) continue;
    heard.emplace_back(hz,
                       std::stoll(Field(tones[i + 1], "at")) - std::stoll(Field(tones[i], "at")));
  }
  for (const Tone& tone : reference.tones)
    expected.emplace_back(tone.hz, static_cast<long long>(tone.endMs - tone.startMs));
  EXPECT_GE(expected.size(), 3u);
  EXPECT_EQ(heard, expected);

  // The server's stop closes the room as a window closes; the replay ends with its files.
  ASSERT_EQ(server_->Stop(), 0);
  server_.reset();
  const fs::path replay = RoomFolder(code) / "replay";
  const std::string recorded = ReadFileBytes(replay / "room.script");
  ASSERT_EQ(recorded.rfind("# seed 7\n", 0), 0u) << recorded;
  RunOptions options;
  options.seed = TestSeed;
  options.files = {{"zarvok.usr", ReadFileBytes(replay / "zarvok.usr")}};
  const ScriptRun run = RunScript(recorded, options);
  EXPECT_EQ(run.File("zarvok.usr"), ReadFileBytes(RoomFolder(code) / "zarvok.usr"));
  EXPECT_EQ(run.HasFile("zarvok.hgh"), fs::exists(RoomFolder(code) / "zarvok.hgh"));
}

// Who acts in a room: the taker of the seat to play, else the host; everyone else's input is
// dropped; a person who comes back gets the whole screen and the seat again.
#include <gtest/gtest.h>

#include "online/online_fixture.h"
#include "support/whole_game.h"

namespace {
// The seat entry of a room message for seat n (its JSON object text).
std::string SeatEntry(const std::string& room, int seat) {
  const std::string key = "{\"seat\":" + std::to_string(seat) + ",\"name\"";
  const std::size_t at = room.find(key);
  if (at == std::string::npos) return "";
  return room.substr(at, room.find('}', at) - at + 1);
}

bool RoomWhere(RoomPage& page, const std::function<bool(const std::string&)>& pred) {
  if (pred(page.LastOf("room"))) return true;
  return page.WaitFor(
      [&](const RoomMessage& m) {
        return !m.binary && m.data.find("\"type\":\"room\"") != std::string::npos && pred(m.data);
      },
      30s);
}
}  // namespace

TEST_F(Online, TheSeatToPlayDrivesAndEveryoneElseChangesNothing) {
  StartServer();
  const auto [code, token] = CreateRoom();
  const std::string players = GamePlayerFile({.seats = "HHEE", .delay = 1});
  WriteFileBytes(RoomFolder(code) / "zarvok.usr", players);
  auto host = JoinedPage(code, "Anna", token);
  auto guest = JoinedPage(code, "Bob", "");
  EXPECT_EQ(Field(guest->LastOf("welcome"), "host"), "false");
  EXPECT_EQ(guest->Token().size(), 22u);
  EXPECT_NE(guest->Token(), token);
  EXPECT_NE(guest->You(), host->You());
  Settle(*host);
  Settle(*guest);

  // The seats are the player file's, as the game announced them.
  const std::string room = guest->LastOf("room");
  EXPECT_EQ(SeatEntry(room, 1), "{\"seat\":1,\"name\":\"Ann\",\"kind\":\"human\",\"taken\":null}");
  EXPECT_NE(SeatEntry(room, 2).find("\"kind\":\"human\",\"taken\":null"), std::string::npos)
      << room;
  EXPECT_NE(SeatEntry(room, 3).find("\"kind\":\"empty\""), std::string::npos) << room;
  EXPECT_EQ(Field(room, "turn"), "0");
  EXPECT_EQ(StringField(room, "actor"), host->You());

  guest->SendText(R"({"type":"sit","seat":3})");
  EXPECT_TRUE(guest->WaitFor(
      [](const RoomMessage& m) {
        return m.data.find("\"code\":\"not-human\"") != std::string::npos;
      },
      30s));
  guest->SendText(R"({"type":"sit","seat":2})");
  EXPECT_TRUE(RoomWhere(*guest, [&](const std::string& r) {
    return SeatEntry(r, 2).find("\"taken\":\"" + guest->You() + "\"") != std::string::npos;
  }));
  host->SendText(R"({"type":"sit","seat":2})");
  EXPECT_TRUE(host->WaitFor(
      [](const RoomMessage& m) {
        return m.data.find("\"code\":\"seat-taken\"") != std::string::npos;
      },
      30s));

  // Before a game the host drives: the guest's click on "continue" changes nothing.
  Settle(*host);
  const std::vector<uint8_t> before = host->Screen();
  guest->Click(478, 286);
  Settle(*host);
  EXPECT_EQ(PixelsDiffering(host->Screen(), before), 0u) << "the guest's input reached the game";

  std::string script = UntilChoice;
  host->Click(478, 286);
  host->Click(50, 310);  // the die starts a game: the opening race decides who begins
  script += "click 478 286\nwait 60000\nclick 50 310\nwait 60000\n";
  Settle(*host);
  bool guestPlayed = false, hostSeatPlayed = false;
  for (int step = 0; step < 14 && !(guestPlayed && hostSeatPlayed && step >= 6); ++step) {
    Settle(*guest);
    const std::string now = guest->LastOf("room");
    const std::string turn = Field(now, "turn");
    const std::string actor = StringField(now, "actor");
    EXPECT_EQ(actor, turn == "2" ? guest->You() : host->You()) << now;
    RoomPage& driver = turn == "2" ? *guest : *host;
    if (turn == "2") guestPlayed = true;
    if (turn == "1") hostSeatPlayed = true;
    if (turn != "2") {
      const std::vector<uint8_t> still = host->Screen();
      guest->Input({{2, 1, 0, 0}, {2, 0, 0, 0}});  // not the guest's turn: dropped
      Settle(*host);
      EXPECT_EQ(PixelsDiffering(host->Screen(), still), 0u) << "step " << step;
    }
    driver.Input({{2, 1, 0, 0}, {2, 0, 0, 0}});
    script += "clickhere\nwait 60000\n";
    Settle(*host);
  }
  EXPECT_TRUE(guestPlayed) << "the guest's seat never came to play";
  EXPECT_TRUE(hostSeatPlayed) << "seat 1 never came to play";
  Settle(*guest);
  EXPECT_TRUE(Shows(*host, RunnerShot(script, {{"zarvok.usr", players}}))) << script;
  EXPECT_EQ(PixelsDiffering(guest->Screen(), host->Screen()), 0u);

  // The guest's connection drops: the host drives for the seat; back with the same token, the
  // guest has the seat again and the whole screen at once.
  const std::string guestId = guest->You(), guestToken = guest->Token();
  guest.reset();
  EXPECT_TRUE(RoomWhere(*host, [&](const std::string& r) {
    return r.find("{\"id\":\"" + guestId +
                  "\",\"name\":\"Bob\",\"seat\":2,\"host\":false,\"online\":false}") !=
               std::string::npos &&
           StringField(r, "actor") == host->You();
  })) << host->LastOf("room");
  auto back = JoinedPage(code, "Bob", guestToken);
  EXPECT_EQ(back->You(), guestId);
  EXPECT_EQ(back->Token(), guestToken);
  Settle(*back);
  EXPECT_EQ(back->FullScreens(), 1u);
  EXPECT_EQ(PixelsDiffering(back->Screen(), host->Screen()), 0u);
  EXPECT_NE(SeatEntry(back->LastOf("room"), 2).find("\"taken\":\"" + guestId + "\""),
            std::string::npos);
}

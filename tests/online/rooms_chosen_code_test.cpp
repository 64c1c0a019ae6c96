// A room made under the code the page chose (so a load balancer can hash on it), and the codes
// that cannot be had.
#include <gtest/gtest.h>

#include "online/online_fixture.h"
#include "server/room_codes.h"

namespace fs = std::filesystem;

TEST_F(Online, ARoomIsMadeUnderTheCodeThePageChoseOrRefused) {
  StartServer();
  const std::string code = NewRoomCode();
  const HttpAnswer made = Http(Port(), "POST", "/api/rooms?room=" + code);
  ASSERT_EQ(made.status, 201) << made.body;
  EXPECT_EQ(StringField(made.body, "room"), code);
  EXPECT_EQ(StringField(made.body, "token").size(), 22u);
  EXPECT_TRUE(fs::is_regular_file(RoomFolder(code) / "people"));
  auto host = JoinedPage(code, "Anna", StringField(made.body, "token"));
  EXPECT_EQ(Field(host->LastOf("welcome"), "host"), "true");

  const HttpAnswer again = Http(Port(), "POST", "/api/rooms?room=" + code);
  EXPECT_EQ(again.status, 409) << again.body;
  EXPECT_EQ(ReadFileBytes(RoomFolder(code) / "people").substr(0, 22),
            StringField(made.body, "token"))
      << "the room's host changed";

  // A folder that is no room's (left by hand) is not taken over either.
  const std::string stray = NewRoomCode();
  fs::create_directories(RoomFolder(stray));
  EXPECT_EQ(Http(Port(), "POST", "/api/rooms?room=" + stray).status, 409);

  const std::string tooLong = NewRoomCode() + "A";
  for (const std::string& bad :
       {std::string(""), code.substr(0, 21), tooLong, std::string("..%2F..%2Fetc"),
        std::string("../../../../tmp/x"), code.substr(0, 21) + "."}) {
    const HttpAnswer refused = Http(Port(), "POST", "/api/rooms?room=" + bad);
    EXPECT_EQ(refused.status, 400) << "'" << bad << "': " << refused.body;
  }
  std::size_t rooms = 0;
  for (const auto& entry : fs::directory_iterator(data_)) rooms += entry.is_directory() ? 1 : 0;
  EXPECT_EQ(rooms, 2u) << "a refused code made a folder";

  // Without a code the server chooses one, as before.
  const HttpAnswer fresh = Http(Port(), "POST", "/api/rooms");
  ASSERT_EQ(fresh.status, 201) << fresh.body;
  EXPECT_TRUE(IsRoomCode(StringField(fresh.body, "room")));
  EXPECT_NE(StringField(fresh.body, "room"), code);
}

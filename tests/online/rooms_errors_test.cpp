// Bad input to the server: malformed, unknown and oversized messages, floods, unknown room
// codes and requests for files outside the web folder all get their errors and reach nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "online/online_fixture.h"

namespace fs = std::filesystem;

namespace {
bool ErrorCode(RoomPage& page, const std::string& code) {
  return page.WaitFor(
      [&](const RoomMessage& m) {
        return !m.binary &&
               m.data.find("\"type\":\"error\",\"code\":\"" + code + "\"") != std::string::npos;
      },
      30s);
}
}  // namespace

TEST_F(Online, BadMessagesAreAnsweredWithErrorsAndKeepersOfThemDisconnected) {
  StartServer();
  const auto [code, token] = CreateRoom();
  auto host = JoinedPage(code, "Anna", token);
  Settle(*host);
  const std::vector<uint8_t> before = host->Screen();
  const struct {
    std::string message, error;
  } cases[] = {
      {"not json", "bad-message"},
      {"[1,2]", "bad-message"},
      {R"({"type":"dance"})", "bad-message"},
      {R"({"type":"stand","extra":1})", "bad-message"},
      {R"({"type":"sit","seat":5})", "bad-message"},
      {R"({"type":"sit","seat":1.5})", "bad-message"},
      {R"({"type":"sit","seat":2,"seat":3})", "bad-message"},
      {R"({"type":"input","events":[[1,640,0,0]]})", "bad-message"},
      {R"({"type":"input","events":[[9,1,1,1]]})", "bad-message"},
      {R"({"type":"input","events":[[1,1,1]]})", "bad-message"},
      {R"({"type":"input","events":[[[1,1,1,1]]]})", "bad-message"},
      {R"({"type":"join","name":"Anna","token":""})", "bad-message"},
      {R"({"type":"input","events":[)" + std::string(5000, ' ') + "]}", "too-big"},
  };
  for (const auto& c : cases) {
    host->SendText(c.message);
    EXPECT_TRUE(ErrorCode(*host, c.error)) << c.message;
  }
  host->SendBinary("\x01\x02");
  EXPECT_TRUE(ErrorCode(*host, "bad-message")) << "a binary message";
  Settle(*host);
  EXPECT_EQ(PixelsDiffering(host->Screen(), before), 0u) << "a bad message reached the game";
  EXPECT_FALSE(host->Closed());

  // Twenty bad messages: the connection is closed after its error.
  for (int i = 0; i < 10; ++i) host->SendText("{}");
  EXPECT_TRUE(ErrorCode(*host, "bad-messages"));
  EXPECT_FALSE(host->WaitFor([](const RoomMessage&) { return false; }, 10s));
  EXPECT_TRUE(host->Closed());

  // A frame past the read limit ends the connection at once.
  auto big = JoinedPage(code, "Anna", token);
  big->SendText(std::string(70000, 'x'));
  EXPECT_FALSE(big->WaitFor([](const RoomMessage&) { return false; }, 10s));
  EXPECT_TRUE(big->Closed());

  // A flood: input beyond the rate is dropped unread, and a client that keeps it up is closed.
  auto flood = JoinedPage(code, "Anna", token);
  for (int i = 0; i < 400 && !flood->Closed(); ++i) flood->Input({{1, 10 + i % 100, 10, 0}});
  EXPECT_TRUE(ErrorCode(*flood, "bad-messages"));
}

TEST_F(Online, JoiningNeedsARoomAJoinAndRoomForOneMore) {
  StartServer({"--max-people", "2", "--max-rooms", "1"});
  const auto [code, token] = CreateRoom();
  for (const std::string& unknown :
       {std::string(22, 'A'), std::string("..%2F..%2Fetc"), std::string("short")}) {
    RoomPage page;
    ASSERT_TRUE(page.Open(Port(), unknown)) << page.Error();
    EXPECT_TRUE(ErrorCode(page, "no-room")) << unknown;
    EXPECT_FALSE(page.WaitFor([](const RoomMessage&) { return false; }, 10s));
    EXPECT_TRUE(page.Closed());
  }
  EXPECT_FALSE(fs::exists(data_ / std::string(22, 'A'))) << "an unknown code made a folder";

  RoomPage first;  // input before joining
  ASSERT_TRUE(first.Open(Port(), code));
  first.SendText(R"({"type":"stand"})");
  EXPECT_TRUE(ErrorCode(first, "bad-message"));

  // Joins that are not one: each on a new connection, each refused with its reason.
  for (const std::string join :
       {R"({"type":"join","name":"Seventeen chars!!","token":""})",
        R"({"type":"join","name":"Bell\u0007","token":""})",
        R"({"type":"join","name":"Half\ud800","token":""})",
        R"({"type":"join","name":"Anna","token":"not-a-token"})",
        R"({"type":"join","name":"Anna"})", R"({"type":"join","name":7,"token":""})"}) {
    RoomPage page;
    ASSERT_TRUE(page.Open(Port(), code));
    page.SendText(join);
    EXPECT_TRUE(ErrorCode(page, "bad-message")) << join;
    EXPECT_TRUE(page.LastOf("welcome").empty()) << join;
  }
  auto host =
      JoinedPage(code, "\u00c4gir \u00d6\u00e9 \u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6!", token);
  EXPECT_TRUE(host->WaitFor(
      [](const RoomMessage& m) {
        return m.data.find("\"name\":\"\u00c4gir \u00d6") != std::string::npos;
      },
      30s))
      << "a name of 16 characters beyond ASCII";
  {  // Text that is not UTF-8 is no WebSocket text message: the connection ends.
    RoomPage page;
    ASSERT_TRUE(page.Open(Port(), code));
    page.SendText("{\"type\":\"join\",\"name\":\"\xC3\",\"token\":\"\"}");
    EXPECT_FALSE(page.WaitFor([](const RoomMessage&) { return false; }, 10s));
    EXPECT_TRUE(page.Closed());
    EXPECT_TRUE(page.LastOf("welcome").empty());
  }
  auto guest = JoinedPage(code, "Bob", "");
  RoomPage third;
  ASSERT_TRUE(third.Open(Port(), code));
  third.SendText(R"({"type":"join","name":"Cleo","token":""})");
  EXPECT_TRUE(ErrorCode(third, "full"));
  EXPECT_NE(third.LastOf("error").find("This room has 2 people already."), std::string::npos);

  // One room running is this server's limit: a second one is refused with its reason.
  const HttpAnswer refused = Http(Port(), "POST", "/api/rooms");
  EXPECT_EQ(refused.status, 503);
  EXPECT_NE(refused.body.find("\"error\":\"This server has as many rooms as it can carry"),
            std::string::npos)
      << refused.body;
}

TEST_F(Online, HttpServesTheWebFolderOnlyAndTheApi) {
  StartServer();
  const fs::path outside = data_.parent_path() / "secret.txt";
  WriteFileBytes(outside, "secret");
  fs::create_directories(site_ / "sub");
  WriteFileBytes(site_ / "sub" / "page.js", "let x = 1;\n");
  fs::create_symlink(outside, site_ / "link.txt");
  fs::create_directory_symlink(data_.parent_path(), site_ / "up");

  const HttpAnswer online = Http(Port(), "GET", "/api/online");
  EXPECT_EQ(online.status, 200);
  EXPECT_EQ(online.body, R"({"online":true,"version":1})");
  const HttpAnswer index = Http(Port(), "GET", "/?room=abc");
  EXPECT_EQ(index.status, 200);
  EXPECT_EQ(index.body, ReadFileBytes(site_ / "index.html"));
  EXPECT_EQ(index.headers.at("content-type"), "text/html; charset=utf-8");
  const HttpAnswer script = Http(Port(), "GET", "/sub/page.js");
  EXPECT_EQ(script.status, 200);
  EXPECT_EQ(script.headers.at("content-type"), "text/javascript; charset=utf-8");

  for (const std::string target :
       {"/../secret.txt", "/%2e%2e/secret.txt", "/%2E%2E%2Fsecret.txt", "/sub/..%2f..%2fsecret.txt",
        "/sub/%2e%2e/%2e%2e/secret.txt", "/link.txt", "/up/secret.txt", "/.%2e/secret.txt",
        "/sub%5c..%5c..%5csecret.txt", "/index.html%00.js", "/%252e%252e/secret.txt",
        "/nothing.html", "/sub/", "//etc/passwd", "/etc/passwd"}) {
    const HttpAnswer answer = Http(Port(), "GET", target);
    EXPECT_EQ(answer.status, 404) << target;
    EXPECT_EQ(answer.body.find("secret"), std::string::npos) << target;
  }
  EXPECT_EQ(Http(Port(), "POST", "/index.html").status, 405);
  EXPECT_EQ(Http(Port(), "GET", "/api/rooms/" + std::string(22, 'B') + "/replay").status, 404);
  EXPECT_EQ(Http(Port(), "GET", "/api/rooms/..%2F..%2Fsecret/replay").status, 404);
  EXPECT_EQ(Http(Port(), "GET", "/api/replay?room=../../secret").status, 404);
  EXPECT_EQ(Http(Port(), "GET", "/api/replay").status, 404);
  EXPECT_EQ(Http(Port(), "GET", "/api/nothing").status, 404);
  EXPECT_EQ(Http(Port(), "POST", "/api/rooms", std::string(20000, 'x')).status, 413);

  const auto [code, token] = CreateRoom();
  EXPECT_EQ(code.size(), 22u);
  EXPECT_EQ(token.size(), 22u);
  EXPECT_NE(code, token);
  EXPECT_EQ(
      code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
      std::string::npos);
  EXPECT_TRUE(fs::is_directory(data_ / code));
  const auto [code2, token2] = CreateRoom();
  EXPECT_NE(code, code2);
}

TEST_F(Online, OneAddressHasALimitOfConnections) {
  StartServer({"--max-per-address", "2"});
  const auto [code, token] = CreateRoom();
  // Joins that are not one: each on a new connection, each refused with its reason.
  for (const std::string join :
       {R"({"type":"join","name":"Seventeen chars!!","token":""})",
        R"({"type":"join","name":"Bell\u0007","token":""})",
        R"({"type":"join","name":"Half\ud800","token":""})",
        R"({"type":"join","name":"Anna","token":"not-a-token"})",
        R"({"type":"join","name":"Anna"})", R"({"type":"join","name":7,"token":""})"}) {
    RoomPage page;
    ASSERT_TRUE(page.Open(Port(), code));
    page.SendText(join);
    EXPECT_TRUE(ErrorCode(page, "bad-message")) << join;
    EXPECT_TRUE(page.LastOf("welcome").empty()) << join;
  }
  auto host =
      JoinedPage(code, "\u00c4gir \u00d6\u00e9 \u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6!", token);
  EXPECT_TRUE(host->WaitFor(
      [](const RoomMessage& m) {
        return m.data.find("\"name\":\"\u00c4gir \u00d6") != std::string::npos;
      },
      30s))
      << "a name of 16 characters beyond ASCII";
  {  // Text that is not UTF-8 is no WebSocket text message: the connection ends.
    RoomPage page;
    ASSERT_TRUE(page.Open(Port(), code));
    page.SendText("{\"type\":\"join\",\"name\":\"\xC3\",\"token\":\"\"}");
    EXPECT_FALSE(page.WaitFor([](const RoomMessage&) { return false; }, 10s));
    EXPECT_TRUE(page.Closed());
    EXPECT_TRUE(page.LastOf("welcome").empty());
  }
  auto guest = JoinedPage(code, "Bob", "");
  RoomPage third;
  ASSERT_TRUE(third.Open(Port(), code));
  EXPECT_TRUE(ErrorCode(third, "too-many-connections"));
  EXPECT_FALSE(third.WaitFor([](const RoomMessage&) { return false; }, 10s));
  EXPECT_TRUE(third.Closed());
  guest.reset();  // a connection that ends makes room for another
  for (int i = 0; i < 100; ++i) {
    RoomPage next;
    ASSERT_TRUE(next.Open(Port(), code));
    next.SendText(R"({"type":"join","name":"Cleo","token":""})");
    if (next.WaitFor(
            [](const RoomMessage& m) {
              return m.data.find("\"type\":\"welcome\"") != std::string::npos;
            },
            10s)) {
      SUCCEED();
      return;
    }
    std::this_thread::sleep_for(50ms);  // the server may not have seen the close yet
  }
  ADD_FAILURE() << "no connection was let in again";
}

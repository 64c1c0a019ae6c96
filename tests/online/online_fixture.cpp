// Online tests' fixture: folders, the server, the API's new rooms and joined pages.
#include "online/online_fixture.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFileBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

void Online::SetUp() {
  const fs::path base = fs::path(ZARVOK_BINARY_DIR) / "test-runs";
  fs::create_directories(base);
  std::string pattern = (base / "online-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  data_ = fs::path(pattern) / "rooms";
  site_ = fs::path(pattern) / "site";
  fs::create_directories(site_);
  WriteFileBytes(site_ / "index.html", "<!doctype html><title>Zarvok</title>\n");
}

void Online::TearDown() {
  if (server_ && server_->Running()) {
    EXPECT_EQ(server_->Stop(), 0) << "the server did not stop cleanly";
  }
  server_.reset();
  if (!HasFailure()) fs::remove_all(data_.parent_path());
}

void Online::StartServer(const std::vector<std::string>& options) {
  if (server_) server_->Stop();
  std::vector<std::string> all = {"--seed", std::to_string(TestSeed), "--site", site_.string()};
  all.insert(all.end(), options.begin(), options.end());
  server_ = std::make_unique<ServerProcess>(data_.string(), all);
  ASSERT_NE(server_->Port(), 0) << server_->Error();
}

std::pair<std::string, std::string> Online::CreateRoom() {
  const HttpAnswer answer = Http(Port(), "POST", "/api/rooms");
  EXPECT_EQ(answer.status, 201) << answer.body;
  return {StringField(answer.body, "room"), StringField(answer.body, "token")};
}

std::unique_ptr<RoomPage> Online::JoinedPage(const std::string& code, const std::string& name,
                                             const std::string& token) {
  auto page = std::make_unique<RoomPage>();
  EXPECT_TRUE(page->Open(Port(), code)) << page->Error();
  EXPECT_TRUE(page->Join(name, token)) << name << " got no welcome";
  return page;
}

std::vector<uint8_t> RunnerShot(const std::string& script,
                                const std::map<std::string, std::string>& files) {
  RunOptions options;
  options.seed = TestSeed;
  options.files = files;
  const ScriptRun run = RunScript(script + "shot online.png\n", options);
  return run.Shot("online.png").pixels;
}

std::size_t PixelsDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a.size() != b.size()) return 640 * 480;
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

void Settle(RoomPage& page) {
  EXPECT_TRUE(page.WaitQuiet(1000ms, 120s)) << "the screen did not come to rest";
}

testing::AssertionResult Shows(RoomPage& page, const std::vector<uint8_t>& expected) {
  if (expected.size() != 640u * 480u) return testing::AssertionFailure() << "no runner shot";
  const auto same = [&](const RoomMessage&) {
    return PixelsDiffering(page.Screen(), expected) == 0;
  };
  if (PixelsDiffering(page.Screen(), expected) != 0) page.WaitFor(same, 60s);
  const std::size_t differing = PixelsDiffering(page.Screen(), expected);
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ from the runner's shot";
}

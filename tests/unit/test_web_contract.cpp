// The web page's contract (page_contract.md beside the web backend) names exactly the Module
// fields the backend, the page, the browser tests and the web measurements use, and the
// backend's C++ calls exactly those of its first table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path Source = ZARVOK_SOURCE_DIR;
const std::filesystem::path WebBackend = Source / "src/platform/backends/web";

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The zarvok... fields of Module named in the text (as Module.x, zarvok.x or a key of an object
// given as Module).
std::set<std::string> FieldsIn(const std::string& text) {
  std::set<std::string> names;
  const std::regex field(R"((?:Module\.|window\.zarvok\.|Module = \{ )(zarvok[A-Z]\w*))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), field);
       it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

std::set<std::string> FieldsOfFiles(const std::filesystem::path& folder,
                                    std::set<std::string> extensions) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (extensions.count(entry.path().extension().string()))
      names.merge(FieldsIn(Read(entry.path())));
  return names;
}

// The names of the contract's tables: the first (what the backend calls) or all of them.
std::set<std::string> ContractNames(bool backendOnly) {
  const std::string contract = Read(WebBackend / "page_contract.md");
  std::string part = contract;
  if (backendOnly) {
    const std::size_t from = contract.find("## The backend calls the page");
    part = contract.substr(from, contract.find("\n## ", from + 1) - from);
  }
  std::set<std::string> names;
  const std::regex row(R"(\n\| `Module\.(zarvok\w+)`)");
  for (auto it = std::sregex_iterator(part.begin(), part.end(), row); it != std::sregex_iterator();
       ++it)
    names.insert((*it)[1]);
  return names;
}

TEST(WebPageContract, ListsEveryFieldThePageTheBackendAndTheTestsUse) {
  std::set<std::string> used = FieldsOfFiles(WebBackend, {".js", ".cpp", ".html", ".h"});
  used.merge(FieldsOfFiles(Source / "tests/web", {".js"}));
  used.merge(FieldsIn(Read(Source / "bench/web_measure.js")));
  const std::set<std::string> listed = ContractNames(false);
  ASSERT_FALSE(listed.empty()) << "no contract table in page_contract.md";
  for (const std::string& name : used)
    EXPECT_TRUE(listed.count(name)) << name << " is used but not listed";
  for (const std::string& name : listed)
    EXPECT_TRUE(used.count(name)) << name << " is listed but not used";
}

TEST(WebPageContract, TheBackendCallsExactlyTheFirstTable) {
  EXPECT_EQ(FieldsOfFiles(WebBackend, {".cpp", ".h"}), ContractNames(true));
}

}  // namespace

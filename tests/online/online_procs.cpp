// Online tests: child processes read from /proc/PID/stat and /proc/PID/cwd.
#include "online/online_procs.h"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

std::vector<pid_t> ChildrenOf(pid_t server) {
  std::vector<pid_t> children;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    long parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) != 2) continue;
    if (parent == server && state != 'Z') children.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return children;
}

std::vector<pid_t> RoomProcesses(pid_t server, const fs::path& roomFolder) {
  std::vector<pid_t> found;
  std::error_code ec;
  const fs::path wanted = fs::canonical(roomFolder, ec);
  for (pid_t child : ChildrenOf(server)) {
    const fs::path cwd = fs::read_symlink("/proc/" + std::to_string(child) + "/cwd", ec);
    if (!ec && cwd == wanted) found.push_back(child);
  }
  return found;
}

// zarvok-server: serves the web edition and its online rooms on one port until SIGTERM or SIGINT.
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "server/room_process.h"
#include "server/server.h"

namespace fs = std::filesystem;

namespace {
// An empty message means help was asked for: the usage goes to stdout with exit code 0. Otherwise
// the message and usage go to stderr with code 2.
int Usage(const std::string& message) {
  std::fprintf(message.empty() ? stdout : stderr, "%s%s%s",
               message.empty() ? "" : "zarvok-server: ", message.c_str(),
               message.empty() ? "" : "\n");
  std::fprintf(message.empty() ? stdout : stderr,
               "usage: zarvok-server [--listen HOST:PORT] [--data DIR] [--site DIR]\n"
               "                     [--idle-seconds N] [--max-rooms N] [--max-people N]\n"
               "                     [--max-per-address N] [--max-input-rate N] [--seed N]\n"
               "                     [--room-program FILE]\n");
  return message.empty() ? 0 : 2;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // Without a readable /proc link the current folder stands in for the program's.
  return ec ? fs::path(".") : self.parent_path();
}

// The web folder next to the program, the build's web edition, or the installed one.
fs::path DefaultSite(const fs::path& folder) {
  std::error_code ec;
  // The first folder holding an index.html wins, so the order matters. If none does, the empty
  // path means that no web folder is served.
  for (const fs::path& candidate :
       {folder / "web", folder / ".." / "web", folder / ".." / "share" / "zarvok" / "web",
        folder / ".." / "share" / "games" / "zarvok" / "web"})
    if (fs::is_regular_file(candidate / "index.html", ec)) return fs::canonical(candidate, ec);
  return {};
}

// Takes plain digits only, so signs and spaces fail. Ten digits always fit in value, so stoull
// cannot throw; 4294967296 is read and then refused by a max of 0xFFFFFFFF. value may be set even
// on false, so use it only on true.
bool Number(const std::string& text, unsigned long long max, unsigned long long& value) {
  if (text.empty() || text.size() > 10) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stoull(text);
  return value <= max;
}
}  // namespace

int main(int argc, char** argv) {
  ServerOptions options;
  const fs::path folder = ProgramFolder();
  // The room program beside the server (a build), or in the installed lib/zarvok/.
  options.room.program = folder / "zarvok-room";
  std::error_code missing;
  if (!fs::is_regular_file(options.room.program, missing) &&
      fs::is_regular_file(folder / ".." / "lib" / "zarvok" / "zarvok-room", missing))
    options.room.program = fs::canonical(folder / ".." / "lib" / "zarvok" / "zarvok-room", missing);
  // Set apart from the path itself, so that an empty --site turns the web folder off instead of
  // bringing back the default.
  bool siteGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") return Usage("");
    // Past the help options, each option takes the next argument as its value.
    if (i + 1 >= argc) return Usage(option + " needs a value");
    const std::string value = argv[++i];
    unsigned long long n = 0;
    if (option == "--listen") {
      // The last colon splits off the port, since an IPv6 host has colons of its own: [::1]:8080
      // gives host ::1, without the brackets Listen could not parse, and port 8080.
      const std::size_t colon = value.rfind(':');
      if (colon == std::string::npos || !Number(value.substr(colon + 1), 65535, n))
        return Usage("--listen needs HOST:PORT");
      std::string host = value.substr(0, colon);
      if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
      options.host = host;
      options.port = static_cast<uint16_t>(n);
    } else if (option == "--data") {
      options.data = value;
    } else if (option == "--site") {
      options.site = value;
      siteGiven = true;
    } else if (option == "--room-program") {
      options.room.program = value;
    } else if (option == "--seed" && Number(value, 0xFFFFFFFFull, n)) {
      options.room.seed = static_cast<uint32_t>(n);
      options.room.fixedSeed = true;
    } else if (option == "--idle-seconds" && Number(value, 86400, n) && n > 0) {
      options.room.idleSeconds = static_cast<int>(n);
    } else if (option == "--max-rooms" && Number(value, 100000, n) && n > 0) {
      options.maxRooms = n;
    } else if (option == "--max-people" && Number(value, 1000, n) && n > 0) {
      options.room.maxPeople = n;
    } else if (option == "--max-per-address" && Number(value, 100000, n) && n > 0) {
      options.maxPerAddress = n;
    } else if (option == "--max-input-rate" && Number(value, 100000, n) && n > 0) {
      options.maxInputPerSecond = n;
    } else {
      return Usage("bad option " + option + " " + value);
    }
  }
  if (!siteGiven) options.site = DefaultSite(folder);
  std::error_code ec;
  if (!fs::is_regular_file(options.room.program, ec))
    return Usage("no room program at " + options.room.program.string());
  // Relative paths are resolved once here and no longer depend on the working folder.
  options.room.program = fs::absolute(options.room.program, ec);
  options.data = fs::absolute(options.data, ec);
  // A write to a closed pipe or socket then fails with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  // One thread runs all handlers; the server's maps and counts have no locks and rely on that.
  boost::asio::io_context io(1);
  Server server(io, options);
  std::string error;
  if (!server.Listen(error)) {
    std::fprintf(stderr, "zarvok-server: %s\n", error.c_str());
    return 1;
  }
  boost::asio::signal_set children(io, SIGCHLD);
  // A wait serves one signal, so the handler starts the next. The function refers to itself by
  // reference and must live until io.run returns.
  std::function<void()> watchChildren = [&] {
    children.async_wait([&](boost::system::error_code e, int) {
      if (e) return;
      RoomProcess::ReapChildren();
      watchChildren();
    });
  };
  watchChildren();
  boost::asio::signal_set stop(io, SIGTERM, SIGINT);
  stop.async_wait([&](boost::system::error_code e, int) {
    if (e) return;
    server.Stop([&] {
      // Ends the wait for children, then makes io.run return even if connections or timers are
      // still pending.
      children.cancel();
      io.stop();
    });
  });
  // Puts back the brackets an IPv6 address needs in a URL.
  const std::string host =
      options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
  std::printf("zarvok-server: http://%s:%u/ (rooms in %s%s%s)\n", host.c_str(), server.Port(),
              options.data.c_str(), options.site.empty() ? ", no web folder" : ", web folder ",
              options.site.c_str());
  // Output to a pipe or file is buffered, so without this the line could stay unseen while the
  // server runs.
  std::fflush(stdout);
  io.run();
  return 0;
}

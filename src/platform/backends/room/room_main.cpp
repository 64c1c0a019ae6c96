// zarvok-room: one online room's game, in the room's folder, linked to the server on fd 3.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/zarvok_main.h"
#include "platform/backend.h"
#include "platform/backends/room/room.h"
#include "platform/backends/room/room_wire.h"
#include "platform/dos.h"
#include "platform/random.h"
#include "platform/recording.h"

volatile std::sig_atomic_t CloseSignalled = 0;

namespace {
extern "C" void OnSignal(int) { CloseSignalled = 1; }

void InstallSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;  // no SA_RESTART: a signal ends the wait it falls into
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

// The seat to play and the seats, to the server.
void SendSeats(int seat, const PlatformSeat seats[4]) {
  uint8_t data[1 + 4 * 11];
  std::size_t size = 0;
  data[size++] = static_cast<uint8_t>(seat);
  for (int s = 0; s < 4; ++s) {
    const std::size_t length = strnlen(seats[s].name, sizeof seats[s].name - 1);
    data[size++] = static_cast<uint8_t>(seats[s].kind);
    data[size++] = static_cast<uint8_t>(length);
    std::memcpy(data + size, seats[s].name, length);
    size += length;
  }
  LinkSend(room_wire::Seats, data, size);
}

// The files this run starts from, beside its recording: replaying the recording from them
// ends with the files the room has.
void KeepStartingFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder, error);
  for (const char* name : {"zarvok.usr", "zarvok.hgh"}) {
    fs::remove(folder / name, error);
    if (fs::is_regular_file(name, error)) fs::copy_file(name, folder / name, error);
  }
}

int Usage(const char* message) {
  std::fprintf(stderr, "zarvok-room: %s\nusage: zarvok-room [--seed N] [--record FOLDER]\n",
               message);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string recordFolder;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage((option + " needs a value").c_str());
    const std::string value = argv[++i];
    if (option == "--record") {
      recordFolder = value;
    } else if (option == "--seed") {
      if (!FixSeed(value.c_str())) return Usage("--seed needs a number from 0 to 4294967295");
    } else {
      return Usage(("unknown option " + option).c_str());
    }
  }
  InstallSignalHandlers();
  if (!recordFolder.empty()) {
    if (!FixedSeed) {
      RandSeed = BackendClockSeed();
      FixedSeed = true;  // the recording names the seed the game runs with
    }
    KeepStartingFiles(recordFolder);
    RecordingOpen((std::filesystem::path(recordFolder) / "room.script").c_str(), RandSeed);
  }
  OnSeatToPlay = SendSeats;
  SetProgramParameters(argc - i, argv + i, "ZARVOK.EXE");
  PlatformStartup(true);
  ZarvokMain();
}

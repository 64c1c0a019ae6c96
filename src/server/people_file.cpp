// The people file: "TOKEN ID HOST SEAT NAME" a line, replaced through a new file.
#include "server/people_file.h"

#include <fstream>
#include <sstream>

#include "server/room_codes.h"

// Keeps a room's people as lines of text, which one function writes and the other reads back. The
// writer fills people.new and renames it over people, so the old list stays until the new one is
// complete. The name comes last on a line because it may hold spaces, and the loader depends on
// that order.
void SavePeopleFile(const std::filesystem::path& folder, const std::vector<PersonEntry>& people) {
  const auto temporary = folder / "people.new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const PersonEntry& p : people)
      out << p.token << ' ' << p.id << ' ' << (p.host ? 1 : 0) << ' ' << p.seat << ' ' << p.name
          << '\n';
    out.flush();
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, folder / "people", ec);
}

std::vector<PersonEntry> LoadPeopleFile(const std::filesystem::path& folder) {
  std::vector<PersonEntry> people;
  std::ifstream in(folder / "people");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    PersonEntry person;
    int host = 0;
    if (!(fields >> person.token >> person.id >> host >> person.seat) ||
        !IsRoomCode(person.token) || person.id.size() < 2 || person.id[0] != 'p' ||
        person.seat < 0 || person.seat > 4)
      continue;
    // ws skips the separating space; the rest of the line, inner spaces kept, is the name.
    std::getline(fields >> std::ws, person.name);
    person.host = host == 1;
    people.push_back(std::move(person));
  }
  return people;
}

// A room's people kept in its folder: the host and everyone who joined, by token.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct PersonEntry {
  std::string token, id, name;
  bool host = false;
  int seat = 0;  // the seat taken, 0 for none
};

// The file `people` in the folder, one person a line; written whole or not at all.
void SavePeopleFile(const std::filesystem::path& folder, const std::vector<PersonEntry>& people);
// What the file holds (lines that are not a person's are left out); empty without a file.
std::vector<PersonEntry> LoadPeopleFile(const std::filesystem::path& folder);

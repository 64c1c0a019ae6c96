// The high-score table: the file "zarvok.hgh" of five 16-byte records and the ranking.
#include "records/high_scores.h"

#include <cstring>

#include "platform/files.h"

HighScoreEntry HighScoreTable[1 + CandidatePosition] = {};

void EntryToBytes(const HighScoreEntry& entry, uint8_t bytes[HighScoreEntrySize]) {
  std::memcpy(bytes, entry.Name, sizeof entry.Name);
  const uint16_t wins = static_cast<uint16_t>(entry.TotalWins);
  bytes[10] = static_cast<uint8_t>(wins & 0xFF);
  bytes[11] = static_cast<uint8_t>(wins >> 8);
  bytes[12] = static_cast<uint8_t>(entry.Seat & 0xFF);
  bytes[13] = static_cast<uint8_t>(entry.Seat >> 8);
  bytes[14] = entry.Human;
  bytes[15] = entry.Recorded;
}

void EntryFromBytes(HighScoreEntry& entry, const uint8_t bytes[HighScoreEntrySize]) {
  std::memcpy(entry.Name, bytes, sizeof entry.Name);
  entry.TotalWins = static_cast<int16_t>(bytes[10] | (bytes[11] << 8));
  entry.Seat = static_cast<uint16_t>(bytes[12] | (bytes[13] << 8));
  entry.Human = bytes[14];
  entry.Recorded = bytes[15];
}

std::string EntryName(const HighScoreEntry& entry) {
  const std::size_t length = entry.Name[0] > NameCapacity ? NameCapacity : entry.Name[0];
  return std::string(reinterpret_cast<const char*>(entry.Name + 1), length);
}

void LoadHighScores() {
  RecordFile file;
  if (!ResetFile(file, HighScoreFileName)) return;
  for (int position = 1; position <= HighScorePlaces; ++position) {
    uint8_t bytes[HighScoreEntrySize];
    ReadBytes(file, bytes, sizeof bytes);
    HighScoreEntry& entry = HighScoreTable[position];
    EntryFromBytes(entry, bytes);
    // A foreign file may claim a longer name than an entry can hold.
    if (entry.Name[0] > NameCapacity) entry.Name[0] = NameCapacity;
  }
  CloseFile(file);
}

void SaveHighScores() {
  RecordFile file;
  if (!RewriteFile(file, HighScoreFileName)) return;
  for (int position = 1; position <= HighScorePlaces; ++position) {
    uint8_t bytes[HighScoreEntrySize];
    EntryToBytes(HighScoreTable[position], bytes);
    WriteBytes(file, bytes, sizeof bytes);
  }
  CloseFile(file);
}

void RankHighScores() {
  // One pass per place: the greatest total not yet taken; on equal totals the later
  // position wins, so the candidate leads its equals and a group of equals turns round.
  bool taken[1 + CandidatePosition] = {};
  HighScoreEntry ranked[1 + HighScorePlaces] = {};
  for (int place = 1; place <= HighScorePlaces; ++place) {
    int best = 0;
    for (int position = 1; position <= CandidatePosition; ++position) {
      if (taken[position]) continue;
      if (best == 0 || HighScoreTable[position].TotalWins >= HighScoreTable[best].TotalWins)
        best = position;
    }
    taken[best] = true;
    ranked[place] = HighScoreTable[best];
  }
  for (int place = 1; place <= HighScorePlaces; ++place) HighScoreTable[place] = ranked[place];
}

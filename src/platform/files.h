// Files of fixed-size records in the current directory, with the run-time I/O behaviour.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

struct RecordFile {
  std::FILE* handle = nullptr;
  std::string name;     // the file's own name
  std::string tempName; // while rewriting: the new file that replaces the old one on close
  bool writing = false;
  bool quiet = false;   // a failed write is given up without a word instead of ending the program
  bool failed = false;  // a quiet write that failed: nothing more is written, the old file stays
};

// Opens an existing file for reading; false when it cannot be opened (the caller skips it).
bool ResetFile(RecordFile& file, const char* name);
// Reads exactly size bytes; a read past the end ends the program with run-time error 100.
void ReadBytes(RecordFile& file, void* buffer, std::size_t size);
// Starts a new version of the file; false when it cannot be created or the old one may not
// be written (then nothing is saved). The old file stays untouched until CloseFile. With
// quiet, a write that fails later is given up without a word instead of ending the program.
bool RewriteFile(RecordFile& file, const char* name, bool quiet = false);
// Writes exactly size bytes; a failed write ends the program with run-time error 101 (a
// quiet one only gives the new version up) and leaves the old file as it was.
void WriteBytes(RecordFile& file, const void* buffer, std::size_t size);
// Closes the file; a rewritten file takes the old one's place only now, whole. False when a
// quiet rewrite failed and the old file stayed.
bool CloseFile(RecordFile& file);

// Called with the file's name each time a rewritten file has taken the old one's place (the
// web edition hands it to the browser's storage there); none when null.
using FileReplacedProc = void (*)(const char* name);
extern FileReplacedProc OnFileReplaced;

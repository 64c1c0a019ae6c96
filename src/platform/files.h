// Files of fixed-size records in the current directory, with the run-time I/O behaviour.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

struct RecordFile {
  std::FILE* handle = nullptr;
  std::string name;      // the file's own name
  std::string target;    // while rewriting: the file replaced (the name, or where its link leads)
  std::string tempName;  // while rewriting beside it: the new file that replaces it on close
  bool inPlace = false;  // while rewriting: the file itself is written (no new file could be made)
  bool writing = false;
  bool quiet = false;   // a failed write is given up without a word instead of ending the program
  bool failed = false;  // a quiet write that failed: nothing more is written, the old file stays
};

// Opens an existing file for reading; false when it cannot be opened (the caller skips it).
// Only a plain file is opened: a folder, a device or a pipe is a file that cannot be opened.
bool ResetFile(RecordFile& file, const char* name);
// Reads exactly size bytes; a read past the end ends the program with run-time error 100.
void ReadBytes(RecordFile& file, void* buffer, std::size_t size);
// Starts a new version of the file; false when it cannot be created or the old one may not
// be written (then nothing is saved). The new version is a file of its own, made beside the
// old one (beside the file a link leads to, for a link), with the old one's permissions; the
// old file stays untouched until CloseFile. Only when no file can be made beside it (or the
// folder lets it not take the old one's place) is an existing writable file rewritten in place.
// With quiet, a write that fails later is given up without a word instead of ending the program.
bool RewriteFile(RecordFile& file, const char* name, bool quiet = false);
// Writes exactly size bytes; a failed write ends the program with run-time error 101 (a
// quiet one only gives the new version up) and leaves the old file as it was.
void WriteBytes(RecordFile& file, const void* buffer, std::size_t size);
// Closes the file; a rewritten file takes the old one's place only now, whole, and is on the
// disk (the folder too) when this returns. False when a quiet rewrite failed and the old file
// stayed.
bool CloseFile(RecordFile& file);

// Called with the file's name each time a rewritten file has taken the old one's place (the
// web edition hands it to the browser's storage there); none when null.
using FileReplacedProc = void (*)(const char* name);
extern FileReplacedProc OnFileReplaced;

// Creates a file that did not exist under that name, never through a link, and opens it for
// writing; -1 when something (of any kind) is there already or it cannot be made.
int CreateNewFile(const char* name, unsigned mode);

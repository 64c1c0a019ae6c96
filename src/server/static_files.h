// The web folder's files for HTTP requests, and nothing outside it.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct StaticFile {
  std::filesystem::path path;  // the real file inside the folder
  std::string contentType;
};

// The file of the web folder `site` that the request target names ("/" is index.html; a
// query is ignored). False for a target that is not a plain path inside the folder: a ".."
// or "." segment, a backslash, an encoded slash, NUL or bad escape, a hidden name, a target
// that leads (through a symbolic link too) outside the folder, or no regular file there.
bool FindStaticFile(const std::filesystem::path& site, std::string_view target, StaticFile& file);

// Safe lookup of the web folder's files: the target decoded strictly, then the real path checked.
#include "server/static_files.h"

#include <system_error>

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of the target, %XX decoded; false for anything a plain file path does not hold.
bool DecodePath(std::string_view target, std::string& path) {
  const std::size_t query = target.find_first_of("?#");
  if (query != std::string_view::npos) target = target.substr(0, query);
  if (target.empty() || target[0] != '/') return false;
  for (std::size_t i = 0; i < target.size(); ++i) {
    char c = target[i];
    if (c == '%') {
      if (i + 2 >= target.size()) return false;
      const int high = HexValue(target[i + 1]), low = HexValue(target[i + 2]);
      if (high < 0 || low < 0) return false;
      c = static_cast<char>(high * 16 + low);
      if (c == '/' || c == '%') return false;  // an encoded separator or a second decoding
      i += 2;
    }
    if (c == '\0' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    path += c;
  }
  return true;
}

std::string ContentType(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js") return "text/javascript; charset=utf-8";
  if (ext == ".wasm") return "application/wasm";
  if (ext == ".png") return "image/png";
  if (ext == ".css") return "text/css; charset=utf-8";
  if (ext == ".json") return "application/json";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".ico") return "image/x-icon";
  if (ext == ".txt" || ext == ".md") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}
}  // namespace

bool FindStaticFile(const std::filesystem::path& site, std::string_view target, StaticFile& file) {
  namespace fs = std::filesystem;
  std::string path;
  if (!DecodePath(target, path)) return false;
  if (path.back() == '/') path += "index.html";
  fs::path relative;
  std::size_t at = 1;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    const std::string segment = path.substr(at, end - at);
    if (segment.empty() || segment == "." || segment == ".." || segment[0] == '.') return false;
    relative /= segment;
    at = end + 1;
  }
  std::error_code error;
  const fs::path root = fs::canonical(site, error);
  if (error) return false;
  const fs::path real = fs::canonical(root / relative, error);
  if (error || !fs::is_regular_file(real, error)) return false;
  // The real path (symbolic links followed) must still lie inside the folder.
  const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (rootEnd != root.end()) return false;
  file.path = real;
  file.contentType = ContentType(real);
  return true;
}

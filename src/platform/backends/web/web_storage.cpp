// The game's files in the browser: IndexedDB under the current directory, flushed after every save.
#include <emscripten.h>
#include <unistd.h>

#include "platform/backends/web/web_backend.h"
#include "platform/files.h"

namespace {
constexpr const char* Folder = "/zarvok";

// clang-format off
EM_ASYNC_JS(int, MountStorage, (const char* folder), {
  return await Module.zarvokMountStorage(UTF8ToString(folder));
});
EM_ASYNC_JS(void, FlushStorage, (), { await Module.zarvokFlushStorage(); });
// clang-format on

// Every file the game saves is in the browser's storage before the game goes on.
void KeepInBrowser(const char*) { FlushStorage(); }
}  // namespace

bool StorageOpen() {
  const bool kept = MountStorage(Folder) != 0;
  if (::chdir(Folder) != 0) return false;
  if (kept) OnFileReplaced = KeepInBrowser;
  return kept;
}

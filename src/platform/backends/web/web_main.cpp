// The web edition's entry: the saved files from the browser, the page's seed and parameters.
#include <emscripten.h>

#include <cstdint>

#include "app/zarvok_main.h"
#include "platform/backend.h"
#include "platform/backends/web/web_backend.h"
#include "platform/dos.h"
#include "platform/random.h"

namespace {
// clang-format off
// The page address's ?seed=N, as a number from 0 to 4294967295; -1 without one.
EM_JS(double, PageSeed, (), { return Module.zarvokSeed(); });
EM_JS(void, PageStorageRefused, (), { Module.zarvokStorageRefused(); });
// clang-format on
}  // namespace

int main(int argc, char** argv) {
  if (!StorageOpen()) PageStorageRefused();
  const double seed = PageSeed();
  if (seed >= 0) {
    RandSeed = static_cast<uint32_t>(seed);
    FixedSeed = true;
  }
  SetProgramParameters(argc - 1, argv + 1, "ZARVOK.EXE");
  PlatformStartup(true);
  ZarvokMain();
}

// The fuzz targets' session: the work folder, the start-up state and guarded runs.
#include "fuzz_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/main_screen.h"
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "ui/windows.h"

namespace {
std::string WorkFolder;

// The folder goes when the fuzzer ends normally; after a crash it is left for a look.
void RemoveWorkFolder() {
  for (const char* name : {"zarvok.usr", "zarvok.hgh"})
    std::remove((WorkFolder + "/" + name).c_str());
  ::rmdir(WorkFolder.c_str());
}
}  // namespace

void StartFuzzSession() {
  static bool started = false;
  if (started) return;
  started = true;

  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zarvok-fuzz-XXXXXX";
  if (!::mkdtemp(pattern.data()) || ::chdir(pattern.c_str()) != 0) {
    std::perror("zarvok fuzz: work folder");
    std::abort();
  }
  WorkFolder = pattern;
  std::atexit(RemoveWorkFolder);

  SetProgramParameters(0, nullptr, "Zarvok.exe");
  PlatformStartup(true);
  InitInput();
  InitFonts();
  RegisterBGIfont(TriplexFontImage);
  RegisterBGIfont(SmallFontImage);
  RegisterBGIfont(BoldFontImage);
  RegisterBGIdriver(EgaVgaDriverImage);
  int driver = VGA, mode = VGAHi;
  InitGraph(driver, mode, "");
  DrawMainScreen();
  // Restoring the machine is for the end of the process, which a run never is.
  ExitProc = nullptr;
}

void WriteWorkFile(const char* name, const uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0) {
    std::perror("zarvok fuzz: writing the input file");
    std::abort();
  }
}

RunOutcome RunInSession(void (*procedure)()) {
  RefillInputPolls();
  WindowRecord* const base = TopWindow;
  try {
    procedure();
    return RunOutcome::Returned;
  } catch (const InputWanted&) {
    HideMouse();
    while (TopWindow && TopWindow != base) PopWindow();
    return RunOutcome::WaitedForInput;
  } catch (const ProgramEnd&) {
    return RunOutcome::ProgramEnded;
  }
}

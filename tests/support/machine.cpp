// Test support: the reset of the whole machine, and its run before every test.
#include "support/machine.h"

#include <gtest/gtest.h>

#include "dialogs/help.h"
#include "game/drag_race.h"
#include "game/game_state.h"
#include "game/turns.h"
#include "platform/backend.h"
#include "platform/backends/headless/headless.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/graph.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/random.h"
#include "platform/video.h"
#include "records/high_scores.h"
#include "records/player_file.h"
#include "support/input_session.h"
#include "ui/bitmap_text.h"
#include "ui/click_areas.h"
#include "ui/direct_draw.h"
#include "ui/drawing_shortcuts.h"
#include "ui/fatal_exit.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/text_entry.h"
#include "widgets/widgets.h"

// Puts the global state of the program and its platform back to start values, and a test listener
// runs this before each test. The order matters: the input session and the graphics mode are
// closed first, while the modules still hold the state that the exit procedures may use. The
// resets that follow then also wipe what this closing changed. Hooks such as TurnObserver and
// OnFileReplaced are cleared as well, so none left by one test fires in the next.
void ResetMachine() {
  StopInput();
  if (GraphicsActive()) CloseGraph();
  // The screens and the game.
  ResetHelpWindowModule();
  ResetDragRaceModule();
  ResetGameState();
  TurnObserver = nullptr;
  MainWindow = nullptr;
  EditBuffer.clear();
  for (HighScoreEntry& entry : HighScoreTable) entry = HighScoreEntry{};
  ResetPlayerFileModule();
  // The window and event layer.
  ResetWindowStackModule();
  ResetDesktopModule();
  ResetEventLoopModule();
  ResetInputModule();
  ResetPointerModule();
  ResetBitmapTextModule();
  ResetDirectDrawModule();
  ResetDrawingShortcutsModule();
  ResetFatalExitModule();
  // The platform.
  ResetDosModule();
  OnFileReplaced = nullptr;
  ResetKeyboardModule();
  ResetMouseDriverModule();
  OnCloseRequest = DefaultCloseRequest;
  RandSeed = 0;
  Headless = HeadlessSettings{};
  HeadlessStart({});
  VideoClear();
}

namespace {
// GoogleTest reports a test's start before it builds the fixture, so SetUp already finds the reset
// machine.
class ResetBeforeEveryTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetMachine(); }
};

// The initializer runs while the program loads, which registers the listener without a call from
// main. The listener list takes ownership of the object.
const bool Installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEveryTest);
  return true;
}();
}  // namespace

// The fatal exit: exit code 1, the message on standard output after graphics mode has ended.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dos.h"
#include "platform/graph.h"
#include "support/headless_graphics.h"
#include "ui/fatal_exit.h"

namespace {

// The process number in the name keeps test processes that run at the same time from writing to
// one file.
std::string OutputPath(const char* name) {
  return std::string(ZARVOK_BINARY_DIR) + "/" + name + std::to_string(::getpid());
}

std::string ReadAndRemove(const std::string& path) {
  std::string text;
  {
    // The inner block closes the stream before the file is removed. A file that cannot be opened
    // gives an empty text.
    std::ifstream in(path);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::remove(path.c_str());
  return text;
}

// Exit procedures around the module's: one installed before it (runs after it) and one
// installed after it (runs before it); each reports whether graphics mode is still on.
ExitProcedure SavedByEarlier = nullptr;
// Each variable keeps the ExitProc value found when its procedure was installed, which is the next
// one to run.
ExitProcedure SavedByLater = nullptr;

void ReportGraphics(const char* who) {
  std::printf("%s: graphics %s\n", who, GraphicsActive() ? "on" : "off");
}
// Putting the saved pointer back passes the exit on to the procedure installed before; without it
// the rest of the chain would be lost.
void EarlierExit() {
  ReportGraphics("earlier");
  ExitProc = SavedByEarlier;
}
void LaterExit() {
  ReportGraphics("later");
  ExitProc = SavedByLater;
}

// EXPECT_EXIT matches only standard error, so the child sends its standard output to a file that
// is read afterwards. The order of the three lines proves that graphics mode ends between the two
// outer procedures.
TEST(FatalExitDeath, LeavesGraphicsThenWritesTheMessageAndExitsWithCode1) {
  const std::string out = OutputPath("fatal");
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        StartHeadlessGraphics();
        SavedByEarlier = ExitProc;
        ExitProc = EarlierExit;
        InitFatalExit();
        SavedByLater = ExitProc;
        ExitProc = LaterExit;
        FatalExit("Init EGA/VGA");
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadAndRemove(out),
            "later: graphics on\n"
            "Init EGA/VGA\n"
            "earlier: graphics off\n");
}

// Of the 300 characters given, the 250 a's and the first 5 b's remain.
TEST(FatalExitDeath, MessageIsCutTo255Characters) {
  const std::string out = OutputPath("fatallong");
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        InitFatalExit();
        FatalExit(std::string(250, 'a') + std::string(50, 'b'));
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadAndRemove(out), std::string(250, 'a') + "bbbbb\n");
}

// The second InitFatalExit must neither print the message again nor make the exit chain run in a
// circle.
TEST(FatalExitDeath, ChainingTwiceWritesTheMessageOnce) {
  const std::string out = OutputPath("fataltwice");
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        InitFatalExit();
        InitFatalExit();
        FatalExit("Zarvok V2.0");
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadAndRemove(out), "Zarvok V2.0\n");
}

// The line end is written even when there is no text before it.
TEST(FatalExitDeath, EmptyMessageIsAnEmptyLine) {
  const std::string out = OutputPath("fatalempty");
  EXPECT_EXIT(
      {
        std::freopen(out.c_str(), "w", stdout);
        InitFatalExit();
        FatalExit("");
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(ReadAndRemove(out), "\n");
}

}  // namespace

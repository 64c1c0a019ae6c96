// The sound toggle: the bulb flips the sound setting at once, the clicks it makes with the old
// and the new setting, its window, and the setting kept in the player file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/fonts.h"
#include "platform/graph.h"
#include "support/settings_support.h"
#include "ui/bitmap_text.h"
#include "widgets/widgets.h"

namespace {
const std::string OpenSound = Click(30, 395);  // main button 3
const std::string Bulb = Click(240, 188);
const std::string Ok = Click(272, 188);
const std::string Away = "move 600 60\nwait 50\n";  // the pointer off the window for a shot

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

std::vector<unsigned> Frequencies(const std::vector<Tone>& tones) {
  std::vector<unsigned> hz;
  for (const Tone& t : tones) hz.push_back(t.hz);
  return hz;
}

// The bulb button without its frame.
std::vector<int> BulbButton(const Screen& shot) {
  std::vector<int> pixels;
  for (int y = 174; y <= 203; ++y)
    for (int x = 226; x <= 254; ++x) pixels.push_back(shot.At(x, y));
  return pixels;
}
}  // namespace

TEST(SoundToggle, EachBulbClickFlipsTheSettingAndOnlySwitchingOffIsHeard) {
  struct Case {
    uint8_t startOn;
    int clicks;
  };
  const Case cases[] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {0, 0}, {0, 1}, {0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("sound " + std::to_string(c.startOn) + ", " + std::to_string(c.clicks) +
                 " clicks");
    const FileSettings settings{.sound = c.startOn};
    const ScriptRun run =
        RunScript(StartUpScript() + OpenSound + Repeat(Bulb, c.clicks) + Ok + "wait 300\nclose\n",
                  {.files = {{"zarvok.usr", PlayerFileWith(settings)}}});
    ASSERT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "Zarvok V2.0\n");

    // The opening click with the old setting, a 500 Hz click for each switch made while the
    // sound was on, the closing click with the new setting.
    std::vector<unsigned> expected;
    bool on = c.startOn == 1;
    if (on) expected.push_back(800);
    for (int i = 0; i < c.clicks; ++i) {
      if (on) expected.push_back(500);
      on = !on;
    }
    if (on) expected.push_back(800);
    const std::vector<Tone> tones = TonesAfter(run, StartUpToneCount(settings));
    EXPECT_EQ(Frequencies(tones), expected);
    for (const Tone& t : tones) EXPECT_EQ(t.endMs - t.startMs, 44u) << t.hz << " Hz";

    EXPECT_EQ(SettingsInFile(run.File("zarvok.usr")).sound, on ? 1 : 0);
  }
}

TEST(SoundToggle, SwitchedOffSilencesEverySoundAndIsKeptForTheNextStart) {
  const ScriptRun first = RunScript(StartUpScript() + OpenSound + Bulb + Ok + "wait 300\nclose\n",
                                    {.files = {{"zarvok.usr", PlayerFileWith({})}}});
  ASSERT_EQ(first.exitCode, 1) << first.err;
  const std::string saved = first.File("zarvok.usr");
  ASSERT_EQ(SettingsInFile(saved).sound, 0);

  // The next run starts silent: no start-up sounds, no button click, until the bulb is lit
  // again; then the closing click is heard.
  const std::string mouseButton = Click(30, 359), mouseCancel = Click(272, 187);
  const ScriptRun next = RunScript(StartUpScript() + mouseButton + mouseCancel + "wait 300\n" +
                                       OpenSound + Bulb + Ok + "wait 300\n",
                                   {.files = {{"zarvok.usr", saved}}});
  EXPECT_EQ(next.exitCode, 0) << next.err;
  ASSERT_EQ(next.tones.size(), 1u);
  EXPECT_EQ(next.tones[0].hz, 800u);
  EXPECT_EQ(next.tones[0].endMs - next.tones[0].startMs, 44u);
}

TEST(SoundToggle, WindowShowsTitleTextBulbAndOkButton) {
  const ScriptRun run = RunScript(StartUpScript() + OpenSound + Away + "shot on.png\n" + Bulb +
                                      Away + "shot off.png\n" + Bulb + Away + "shot again.png\n",
                                  {.files = {{"zarvok.usr", PlayerFileWith({})}}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Screen on = run.Shot("on.png");
  ASSERT_TRUE(on.Valid());
  const ScreenCopy screen = ToCopy(on);

  EXPECT_TRUE(ShowsPanel(screen, 113, 147, 289, 206, false));
  EXPECT_TRUE(ShowsPanel(screen, 115, 149, 287, 171, true));
  EXPECT_TRUE(ShowsPanel(screen, 115, 173, 223, 204, true));
  EXPECT_TRUE(ShowsPanel(screen, 225, 173, 255, 204, true));
  EXPECT_TRUE(ShowsPanel(screen, 257, 173, 287, 204, true));
  // The cyan background between the panels.
  EXPECT_TRUE(on.Filled(114, 148, 288, 148, 3));
  EXPECT_TRUE(on.Filled(114, 172, 288, 172, 3));
  EXPECT_TRUE(on.Filled(224, 173, 224, 204, 3));
  EXPECT_TRUE(on.Filled(256, 173, 256, 204, 3));
  EXPECT_TRUE(on.Filled(114, 205, 288, 205, 3));

  EXPECT_TRUE(ShowsTitle(screen, 201, 157, "SOUND TOGGLE", 3));
  const auto outlined = [&](int y, const std::string& text) {
    return ShowsDrawing(screen, 3, [&] {
      CurrentFont = Font9A;
      SetTextJustify(LeftText, CenterText);
      OutlinedText(156, static_cast<int16_t>(y), text, 0, 14);
    });
  };
  EXPECT_TRUE(outlined(184, "Use to toggle"));
  EXPECT_TRUE(outlined(194, "sound on or off."));

  // The bulb shows the setting: unlit after one click, lit again after the second, each time
  // on the button's cleared face.
  const Screen off = run.Shot("off.png"), again = run.Shot("again.png");
  ASSERT_TRUE(off.Valid() && again.Valid());
  EXPECT_NE(BulbButton(off), BulbButton(on));
  EXPECT_EQ(BulbButton(again), BulbButton(on));
  EXPECT_TRUE(ShowsPanel(ToCopy(off), 225, 173, 255, 204, true));

  const ScriptRun startedOff = RunScript(StartUpScript() + OpenSound + Away + "shot off.png\n",
                                         {.files = {{"zarvok.usr", PlayerFileWith({.sound = 0})}}});
  EXPECT_EQ(BulbButton(startedOff.Shot("off.png")), BulbButton(off));
}

TEST(SoundToggle, ClicksOutsideTheTwoButtonsDoNothing) {
  const std::string elsewhere = Click(200, 160) + Click(160, 190) + Click(120, 200) +
                                Click(30, 359) /* main button 2 */ + Click(400, 400);
  const ScriptRun run =
      RunScript(StartUpScript() + OpenSound + Away + "shot before.png\n" + elsewhere + Away +
                    "shot after.png\n" + Ok + "wait 300\nclose\n",
                {.files = {{"zarvok.usr", PlayerFileWith({})}}});
  ASSERT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.Shot("before.png").pixels, run.Shot("after.png").pixels);
  EXPECT_EQ(Frequencies(TonesAfter(run, StartUpToneCount({}))), (std::vector<unsigned>{800, 800}));
  EXPECT_EQ(SettingsInFile(run.File("zarvok.usr")).sound, 1);
}

TEST(SoundToggle, ClosingPutsThePointerOnTheButtonAndTheButtonsBack) {
  // A click where the pointer was left opens the window again: the pointer is on main
  // button 3 and the button answers.
  const ScriptRun run = RunScript(StartUpScript() + OpenSound + Ok + "wait 300\nshot closed.png\n" +
                                      "clickhere\nwait 100\n" + Away + "shot reopened.png\n",
                                  {.files = {{"zarvok.usr", PlayerFileWith({})}}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Screen closed = run.Shot("closed.png"), reopened = run.Shot("reopened.png");
  ASSERT_TRUE(closed.Valid() && reopened.Valid());
  // The window is gone: nothing of its cyan is left.
  EXPECT_EQ(closed.Count(113, 147, 289, 206, 3), 0);
  EXPECT_TRUE(ShowsTitle(ToCopy(reopened), 201, 157, "SOUND TOGGLE", 3));
  EXPECT_EQ(Frequencies(TonesAfter(run, StartUpToneCount({}))),
            (std::vector<unsigned>{800, 800, 800}));
}

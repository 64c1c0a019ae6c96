// The text entry field: right-aligned text in character boxes, typed keys, Backspace, the refusal
// beeps and the result after Esc.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "support/headless_graphics.h"
#include "support/modal_run.h"
#include "support/panel_check.h"
#include "support/screen_picture.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/text_entry.h"
#include "widgets/widgets.h"

namespace {
// The field's window; its first box is 6 pixels right of and 4 below its corner.
constexpr int WX1 = 200, WY1 = 200, WX2 = 330, WY2 = 230;
constexpr int FirstBoxX = WX1 + 6, BoxY = WY1 + 4;
const std::string Settle = "wait 20\n";  // lets the field draw itself before a snapshot

PixelRect Box(int i) {
  return {FirstBoxX + 13 * (i - 1), BoxY, FirstBoxX + 13 * (i - 1) + 10, BoxY + 16};
}

std::vector<int> BoxPixels(const ScreenCopy& s, int i) {
  std::vector<int> pixels;
  const PixelRect r = Box(i);
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) pixels.push_back(CopyPixel(s, x, y));
  return pixels;
}

// A box without a character: the sunken magenta box alone.
bool BlankBox(const ScreenCopy& s, int i) {
  const PixelRect r = Box(i);
  return ShowsFrame(s, r, 15, 0, 1, false) &&
         ShowsFill(s, {r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1}, 5);
}
// A box with a character: the sunken box with white pixels on the magenta.
bool CharacterBox(const ScreenCopy& s, int i) {
  const PixelRect r = Box(i);
  int white = 0, magenta = 0;
  for (int y = r.y1 + 1; y < r.y2; ++y)
    for (int x = r.x1 + 1; x < r.x2; ++x) {
      white += CopyPixel(s, x, y) == 15;
      magenta += CopyPixel(s, x, y) == 5;
    }
  return ShowsFrame(s, r, 15, 0, 1, false) && white > 3 && white + magenta == 9 * 15;
}

std::vector<uint16_t> Frequencies(const std::vector<ToneRecord>& tones, uint64_t from = 0,
                                  uint64_t to = UINT64_MAX) {
  std::vector<uint16_t> hz;
  for (const ToneRecord& t : tones)
    if (t.startMs >= from && t.startMs < to) hz.push_back(t.hz);
  return hz;
}

struct Entry {
  ModalRun run;
  std::string result;
};

class TextEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    StartDrawingSession();
    PaintNoiseScreen(random);
    background = CopyScreen();
  }
  void TearDown() override {
    while (TopWindow) PopWindow();
    StopDrawingSession();
  }
  // Runs the entry on `text`; each script is followed by a snapshot, the last should end it.
  static Entry Edit(const std::string& text, const std::vector<std::string>& scripts) {
    EditBuffer = text;
    ModalRun run = RunModal(scripts, [] { EditName(WX1, WY1, WX2, WY2); });
    return {run, EditBuffer};
  }
  std::mt19937 random{3};
  ScreenCopy background;
};
}  // namespace

TEST_F(TextEntry, FieldIsARowOfBoxesOverTheScreenInAnUnmovableWindow) {
  const Entry e = Edit("   ANNIKA", {Settle, "key esc\n"});
  ASSERT_TRUE(e.run.finished);
  ASSERT_EQ(e.run.waits.size(), 1u);
  const WaitSnapshot& w = e.run.waits[0];
  EXPECT_TRUE(FixedWindowAt(w, WX1, WY1, WX2, WY2));
  EXPECT_TRUE(w.areas.empty()) << "no mouse handling";
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(BlankBox(w.screen, i)) << "box " << i;
  for (int i = 4; i <= 9; ++i) EXPECT_TRUE(CharacterBox(w.screen, i)) << "box " << i;
  // Nothing but the boxes is drawn: the window shows what was under it around them.
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      bool inBox = false;
      for (int i = 1; i <= 9; ++i) inBox = inBox || Box(i).Contains(x, y);
      if (!inBox) {
        ASSERT_EQ(CopyPixel(w.screen, x, y), CopyPixel(background, x, y)) << x << "," << y;
      }
    }
  // Esc at once: the text unchanged, without its leading spaces; the screen as it was.
  EXPECT_EQ(e.result, "ANNIKA");
  EXPECT_TRUE(e.run.tones.empty());
  EXPECT_SCREEN_EQ(background, CopyScreen());
}

TEST_F(TextEntry, TypedCharactersEnterAtTheRightUntilTheFieldIsFull) {
  const Entry e = Edit("   ANNIKA", {Settle, "type X\n", "type Yz\n", "type Q\n", "key esc\n"});
  ASSERT_TRUE(e.run.finished);
  ASSERT_EQ(e.run.waits.size(), 4u);
  const ScreenCopy &start = e.run.waits[0].screen, &x = e.run.waits[1].screen,
                   &full = e.run.waits[2].screen, &refused = e.run.waits[3].screen;
  // X shifts the name one box to the left and stands in the last box.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(BoxPixels(x, i), BoxPixels(start, i + 1)) << "box " << i;
  EXPECT_TRUE(CharacterBox(x, 9));
  EXPECT_NE(BoxPixels(x, 9), BoxPixels(start, 9));
  EXPECT_TRUE(BlankBox(x, 2));
  // Two more fill the field: X moved on by two boxes.
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(CharacterBox(full, i)) << "box " << i;
  EXPECT_EQ(BoxPixels(full, 7), BoxPixels(x, 9));
  // A further character beeps at 560 Hz and changes nothing.
  EXPECT_SCREEN_EQ(full, refused);
  EXPECT_TRUE(Frequencies(e.run.tones, 0, e.run.waits[2].clock).empty());
  EXPECT_EQ(Frequencies(e.run.tones, e.run.waits[2].clock), std::vector<uint16_t>{560});
  EXPECT_EQ(e.run.tones.back().endMs - e.run.tones.back().startMs, 44u);
  EXPECT_EQ(e.result, "ANNIKAXYz");
}

TEST_F(TextEntry, BackspaceTakesTheLastCharacterAndBeepsOnABlankField) {
  const Entry e = Edit("   ANNIKA", {Settle, "key backspace\n", "key esc\n"});
  ASSERT_EQ(e.run.waits.size(), 2u);
  const ScreenCopy &start = e.run.waits[0].screen, &after = e.run.waits[1].screen;
  // The rest moves one box to the right; a blank box comes in on the left.
  for (int i = 5; i <= 9; ++i)
    EXPECT_EQ(BoxPixels(after, i), BoxPixels(start, i - 1)) << "box " << i;
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(BlankBox(after, i)) << "box " << i;
  EXPECT_TRUE(e.run.tones.empty());
  EXPECT_EQ(e.result, "ANNIK");

  const Entry blank = Edit("         ", {Settle, "key backspace\n", "key esc\n"});
  ASSERT_EQ(blank.run.waits.size(), 2u);
  EXPECT_SCREEN_EQ(blank.run.waits[0].screen, blank.run.waits[1].screen);
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(BlankBox(blank.run.waits[1].screen, i));
  EXPECT_EQ(Frequencies(blank.run.tones), std::vector<uint16_t>{540});
  // A text of spaces only ends as the empty string.
  EXPECT_EQ(blank.result, "");
}

TEST_F(TextEntry, KeysOutsideTheAcceptedSetBeepAt540AndChangeNothing) {
  // Function keys come as extended keys; Tab and '!' are plain keys that are refused.
  for (const char* key : {"f1", "f10", "f11", "tab", "shift+1"}) {
    SCOPED_TRACE(key);
    const Entry e = Edit("   ANNIKA", {Settle, std::string("key ") + key + "\n", "key esc\n"});
    ASSERT_TRUE(e.run.finished);
    ASSERT_EQ(e.run.waits.size(), 2u);
    EXPECT_SCREEN_EQ(e.run.waits[0].screen, e.run.waits[1].screen);
    ASSERT_EQ(Frequencies(e.run.tones), std::vector<uint16_t>{540});
    EXPECT_EQ(e.run.tones[0].endMs - e.run.tones[0].startMs, 44u);
    EXPECT_EQ(e.result, "ANNIKA");
  }
}

TEST_F(TextEntry, RefusalsTakeTheirTimeWithTheSoundOff) {
  struct Case {
    const char* text;
    const char* key;
    bool refused;
  };
  const Case cases[] = {{"   ANNIKA", "f1", true},
                        {"ANNIKAXYZ", "q", true},
                        {"         ", "backspace", true},
                        {"   ANNIKA", "q", false},
                        {"   ANNIKA", "backspace", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " + " + c.key);
    SoundOn = 0;
    const Entry e = Edit(c.text, {Settle, std::string("key ") + c.key + "\n", "key esc\n"});
    ASSERT_EQ(e.run.waits.size(), 2u);
    EXPECT_TRUE(e.run.tones.empty());
    const uint64_t took = e.run.waits[1].clock - e.run.waits[0].clock;
    if (c.refused)
      EXPECT_GE(took, 44u);
    else
      EXPECT_LT(took, 44u);
  }
}

TEST_F(TextEntry, ArrowKeysAndEnterDriveThePointerAndNeverReachTheField) {
  const Entry e = Edit("   ANNIKA", {Settle, "key right\nkey down\nkey enter\n", "key esc\n"});
  ASSERT_EQ(e.run.waits.size(), 2u);
  const WaitSnapshot &before = e.run.waits[0], &after = e.run.waits[1];
  EXPECT_GT(after.mouseX, before.mouseX);
  EXPECT_GT(after.mouseY, before.mouseY);
  EXPECT_SCREEN_EQ(before.screen, after.screen);
  EXPECT_TRUE(e.run.tones.empty());
  EXPECT_EQ(e.result, "ANNIKA");
}

TEST_F(TextEntry, SpacesInsideTheTextStayAndLeadingOnesAreStripped) {
  struct Case {
    const char* start;
    const char* typed;
    const char* result;
  };
  const Case cases[] = {
      {"         ", "A B", "A B"},
      {"         ", "  A B", "A B"},  // spaces before the first character are leading spaces
      {"       AB", " C", "AB C"},
      {"   ANNIKA", "7 ", "ANNIKA7 "},  // a trailing space is kept
      {"", "A", ""},                    // a field of no boxes takes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.start + "\" + \"" + c.typed + "\"");
    const Entry e = Edit(c.start, {std::string("wait 20\ntype ") + c.typed + "\nkey esc\n"});
    ASSERT_TRUE(e.run.finished);
    EXPECT_EQ(e.result, c.result);
  }
}

TEST_F(TextEntry, KeysTypedBeforeTheEntryAreDiscarded) {
  EditBuffer = "   ANNIKA";
  const ModalRun run = RunModal({"type QQ\nwait 100\nkey esc\n"}, [] {
    // The keys arrive while the program is busy elsewhere.
    for (int i = 0; i < 20; ++i) {
      uint16_t x, y;
      GetMouseState(x, y);
    }
    EditName(WX1, WY1, WX2, WY2);
  });
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(EditBuffer, "ANNIKA");
}

TEST(TextEntryText, HasNonBlankLooksForACharacterOtherThanASpace) {
  EXPECT_FALSE(HasNonBlank(""));
  EXPECT_FALSE(HasNonBlank("         "));
  EXPECT_TRUE(HasNonBlank("a"));
  EXPECT_TRUE(HasNonBlank("  a  "));
  EXPECT_TRUE(HasNonBlank("0        "));
}

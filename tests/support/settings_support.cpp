// Test support for the settings dialogs: player files, the start-up script, drawn texts.
#include "support/settings_support.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "assets/fonts.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/video.h"
#include "support/drawn_text.h"
#include "support/headless_graphics.h"
#include "ui/bitmap_text.h"

// Builds the file through the game's own PlayerRecord and RecordToBytes, unlike PlainPlayerFile,
// which places each byte by its offset. Only record 1 gets the settings, and SettingsInFile reads
// them back from there.
std::string PlayerFileWith(const FileSettings& settings) {
  std::string bytes;
  for (int seat = 1; seat <= SeatCount; ++seat) {
    PlayerRecord record = DefaultPlayerRecord(seat);
    if (seat == 1) SetPlayerName(record, "ALICE");
    if (seat == 1) {
      record.SavedSettings[SavedSound] = settings.sound;
      record.SavedSettings[SavedDragRace] = 0;
      record.SavedSettings[SavedDelayFactor] = settings.delay;
      record.SavedSettings[SavedMouseHorizontal] = settings.horizontal;
      record.SavedSettings[SavedMouseVertical] = settings.vertical;
      record.SavedSettings[SavedMouseThreshold] = settings.threshold;
      record.SavedSettings[SavedCurrentPlayer] = 0;
    }
    // Every car waits in its starting hole.
    for (int j = 1; j <= SeatCount; ++j)
      record.SavedCarRows[seat - 1][j - 1] = static_cast<int16_t>(seat);
    uint8_t raw[PlayerRecordSize];
    RecordToBytes(record, raw);
    bytes.append(reinterpret_cast<const char*>(raw), PlayerRecordSize);
  }
  return bytes;
}

FileSettings SettingsInFile(const std::string& bytes) {
  FileSettings s;
  // Input shorter than one record gives the default settings (sound 1, delay 15, mouse values 50).
  // A test that expects just these values should also check that the file is there.
  if (bytes.size() < PlayerRecordSize) return s;
  const auto at = [&](int index) {
    // The field's offset in the struct is used as its offset in the file, so this relies on both
    // layouts agreeing up to SavedSettings. Record 1 starts at byte 0 and needs no further offset.
    return static_cast<uint8_t>(bytes[offsetof(PlayerRecord, SavedSettings) + index]);
  };
  s.sound = at(SavedSound);
  s.delay = at(SavedDelayFactor);
  s.horizontal = at(SavedMouseHorizontal);
  s.vertical = at(SavedMouseVertical);
  s.threshold = at(SavedMouseThreshold);
  return s;
}

std::string StartUpScript() { return "wait 100\nclick 478 286\nwait 100\n"; }

std::vector<Tone> TonesAfter(const ScriptRun& run, std::size_t skip) {
  // A skip at or past the end gives an empty list and keeps the iterator below within the vector.
  // With five tones and a skip of 2, the last three remain.
  if (skip >= run.tones.size()) return {};
  return {run.tones.begin() + static_cast<std::ptrdiff_t>(skip), run.tones.end()};
}

// Needs a whole scripted run, so the count is kept for the rest of the test process. The key holds
// only sound and delay: settings that differ just in the mouse values share one count. If another
// setting comes to affect the start-up tones, it must join the key.
std::size_t StartUpToneCount(const FileSettings& settings) {
  static std::map<std::tuple<int, int>, std::size_t> counts;
  const auto key = std::make_tuple(int(settings.sound), int(settings.delay));
  const auto found = counts.find(key);
  if (found != counts.end()) return found->second;
  const ScriptRun run = RunScript(StartUpScript() + "wait 500\n",
                                  {.files = {{"zarvok.usr", PlayerFileWith(settings)}}});
  return counts[key] = run.tones.size();
}

// A missing shot becomes an empty copy, which ShowsDrawing refuses by its size check. ShowsPanel
// and MiddleOfDrawing have no such check and need a full picture.
ScreenCopy ToCopy(const Screen& shot) { return shot.pixels; }

// Draws the expected picture with the real drawing code, copies it, and compares only the pixels
// that differ from the background. Whatever else `screen` shows around the drawing is therefore
// ignored. Parts drawn in the background colour are not checked either, so choose a background
// that the drawing itself does not rely on.
testing::AssertionResult ShowsDrawing(const ScreenCopy& screen, uint8_t background,
                                      const std::function<void()>& draw) {
  if (screen.size() != static_cast<std::size_t>(ScreenWidth) * ScreenHeight)
    return testing::AssertionFailure() << "no screen";
  // Graphics are started only when none are active, and only then closed again, so a caller's own
  // session survives the check.
  const bool opened = !GraphicsActive();
  if (opened) StartHeadlessGraphics();
  // Must come before the fill below, which already changes the fill style and the screen.
  const SavedDrawing saved = SaveDrawing();

  SetFillStyle(SolidFill, background);
  Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  draw();
  // The copy has to be taken before RestoreDrawing and CloseGraph, as the comparison works on it
  // afterwards.
  const ScreenCopy drawn = CopyScreen();

  RestoreDrawing(saved);
  if (opened) CloseGraph();

  int changed = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const int colour = CopyPixel(drawn, x, y);
      if (colour == background) continue;
      ++changed;
      if (CopyPixel(screen, x, y) != colour)
        return testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << CopyPixel(screen, x, y)
               << ", the drawing has " << colour;
    }
  // Without this, a drawing that leaves the blank screen as it was, such as an empty text, would
  // match every screen.
  if (changed == 0) return testing::AssertionFailure() << "the drawing changes nothing";
  return testing::AssertionSuccess();
}

// The text after the check is appended to passing results too, so it also shows when a test
// expects the value to be absent. ShowsLabel and ShowsTitle do the same.
testing::AssertionResult ShowsValue(const ScreenCopy& screen, int x, int y,
                                    const std::string& text) {
  return ShowsDrawing(screen, 8,
                      [&] {
                        SetTextJustify(CenterText, TopText);
                        SetEmbossFont(Font19B);
                        EmbossText(x, y, 7, text);
                        // Clears the emboss font within the drawing itself, so that Font19B does
                        // not stay set for later embossed text.
                        SetEmbossFont(nullptr);
                      })
         << " (value \"" << text << "\" at " << x << ", " << y << ")";
}

testing::AssertionResult ShowsLabel(const ScreenCopy& screen, int x, int y, const std::string& text,
                                    const uint8_t* font, uint8_t colour, uint8_t background) {
  return ShowsDrawing(screen, background,
                      [&] {
                        SetTextJustify(CenterText, TopText);
                        CurrentFont = font;
                        SetColor(colour);
                        DrawText(x, y, text);
                      })
         << " (label \"" << text << "\" at " << x << ", " << y << ")";
}

testing::AssertionResult ShowsTitle(const ScreenCopy& screen, int x, int y, const std::string& text,
                                    uint8_t background) {
  return ShowsDrawing(screen, background,
                      [&] {
                        SetTextJustify(CenterText, CenterText);
                        SetTextStyle(TriplexFont, HorizDir, 1);
                        // No bitmap font is set for embossing here, in contrast to ShowsValue,
                        // since the title uses the stroked font chosen by SetTextStyle.
                        SetEmbossFont(nullptr);
                        EmbossText(x, y, 7, text);
                      })
         << " (title \"" << text << "\")";
}

testing::AssertionResult ShowsPanel(const ScreenCopy& screen, int x1, int y1, int x2, int y2,
                                    bool raised) {
  const int topLeft = raised ? 15 : 0, bottomRight = raised ? 0 : 15;
  struct Edge {
    const char* name;
    int x1, y1, x2, y2, colour;
  };
  // The top edge stops one pixel before x2 and the left edge one before y2, because those corners
  // belong to the right and bottom edges. For a raised panel from 115,149 to 287,171, pixel (286,
  // 149) is 15 but (287, 149) is 0, and so is (115, 171). Pixels inside the edges are not looked
  // at.
  const Edge edges[] = {{"top", x1, y1, x2 - 1, y1, topLeft},
                        {"left", x1, y1, x1, y2 - 1, topLeft},
                        {"right", x2, y1, x2, y2, bottomRight},
                        {"bottom", x1, y2, x2, y2, bottomRight}};
  for (const Edge& e : edges)
    for (int y = e.y1; y <= e.y2; ++y)
      for (int x = e.x1; x <= e.x2; ++x)
        if (CopyPixel(screen, x, y) != e.colour)
          return testing::AssertionFailure()
                 << "panel (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << "): " << e.name
                 << " edge pixel (" << x << ", " << y << ") is " << CopyPixel(screen, x, y);
  return testing::AssertionSuccess();
}

void ExpectSettingsFrame(const WaitSnapshot& first) {
  EXPECT_TRUE(FixedWindowAt(first, 113, 147, 289, 286));
  EXPECT_TRUE(first.pointerShown);
  // The expected pointer position lies inside the lowest panel checked below, 257,255 to 287,284.
  EXPECT_EQ(first.mouseX, 283);
  EXPECT_EQ(first.mouseY, 280);
  const ScreenCopy& s = first.screen;
  EXPECT_TRUE(ShowsPanel(s, 113, 147, 289, 286, false));
  EXPECT_TRUE(ShowsPanel(s, 115, 149, 287, 171, true));
  EXPECT_TRUE(ShowsPanel(s, 257, 173, 287, 202, true));
  EXPECT_TRUE(ShowsPanel(s, 257, 204, 287, 253, true));
  EXPECT_TRUE(ShowsPanel(s, 257, 255, 287, 284, true));
}

double MiddleOfDrawing(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int background) {
  // Both limits start just outside the rectangle on the opposite side, so the first pixel found
  // sets both. If none is found, left stays greater than right.
  int left = x2 + 1, right = x1 - 1;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (CopyPixel(screen, x, y) != background) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  if (left > right) return -1;
  // Only the outermost columns count, not gaps between them. Columns 10 to 13 give 11.5, so the
  // result can be a half.
  return (left + right) / 2.0;
}

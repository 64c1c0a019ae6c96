// Test support: finding outlined texts on a screen by their box and their face pixels.
#include "support/drawn_text.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graph.h"
#include "platform/video.h"
#include "ui/bitmap_text.h"
#include "widgets/widgets.h"

// Finds a text by drawing it alone on a blank screen, measuring its box and face pixels, and then
// counting that colour in the same box of the screen under test. SaveDrawing and RestoreDrawing
// bracket the trial drawing, because it uses the real video memory and the global font and text
// settings. The screen under test is a separate copy, so the trial drawing does not disturb it.
SavedDrawing SaveDrawing() {
  SavedDrawing saved;
  saved.planes.resize(sizeof VideoMemory);
  std::memcpy(saved.planes.data(), VideoMemory, sizeof VideoMemory);
  saved.font = CurrentFont;
  saved.colour = GetColor();
  GetTextSettings(saved.text);
  return saved;
}

void RestoreDrawing(const SavedDrawing& saved) {
  std::memcpy(VideoMemory, saved.planes.data(), sizeof VideoMemory);
  CurrentFont = saved.font;
  SetColor(saved.colour);
  SetTextStyle(saved.text.font, saved.text.direction, saved.text.charSize);
  SetTextJustify(saved.text.horiz, saved.text.vert);
}

DrawnText RenderOutlinedText(int x, int y, const std::string& text, BitmapFont font,
                             uint8_t outline, uint8_t face) {
  const SavedDrawing saved = SaveDrawing();

  // The blank colour must differ from both text colours, or text pixels would be taken for
  // background. Outline 0 with face 1 gives background 2.
  int background = 0;
  while (background == outline || background == face) ++background;
  SetFillStyle(SolidFill, background);
  Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
  CurrentFont = font;
  SetTextJustify(CenterText, CenterText);
  OutlinedText(static_cast<int16_t>(x), static_cast<int16_t>(y), text, outline, face);

  DrawnText drawn;
  drawn.face = face;
  // The box starts inside out, with x2 and y2 at -1, so the first text pixel sets all four sides.
  drawn.x1 = ScreenWidth;
  drawn.y1 = ScreenHeight;
  const ScreenCopy screen = CopyScreen();
  for (int py = 0; py < ScreenHeight; ++py)
    for (int px = 0; px < ScreenWidth; ++px) {
      const int colour = CopyPixel(screen, px, py);
      if (colour == background) continue;
      drawn.x1 = std::min(drawn.x1, px);
      drawn.y1 = std::min(drawn.y1, py);
      drawn.x2 = std::max(drawn.x2, px);
      drawn.y2 = std::max(drawn.y2, py);
      if (colour == face) ++drawn.facePixels;
    }

  // The picture was copied before this point, so the measurements do not depend on the video
  // memory put back here.
  RestoreDrawing(saved);
  return drawn;
}

int CountColour(const ScreenCopy& screen, int x1, int y1, int x2, int y2, int colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (CopyPixel(screen, x, y) == colour) ++count;
  return count;
}

testing::AssertionResult ShowsText(const ScreenCopy& screen, int x, int y, const std::string& text,
                                   BitmapFont font, uint8_t outline, uint8_t face) {
  const DrawnText drawn = RenderOutlinedText(x, y, text, font, outline, face);
  // A text without face pixels would match an area that has none either, so it fails here instead
  // of passing without proof.
  if (drawn.facePixels == 0)
    return testing::AssertionFailure() << "\"" << text << "\" draws nothing";
  const int found = CountColour(screen, drawn.x1, drawn.y1, drawn.x2, drawn.y2, face);
  // The counts must be equal: stray pixels of the face colour inside the box fail the check just
  // as missing ones do.
  if (found == drawn.facePixels) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "\"" << text << "\" at (" << x << ", " << y << "): " << found << " pixels of colour "
         << int(face) << " in (" << drawn.x1 << ", " << drawn.y1 << ")-(" << drawn.x2 << ", "
         << drawn.y2 << "), the text has " << drawn.facePixels;
}

// Our graphics library: the subset of the classic 16-colour graphics interface the game uses.
// It draws into the video memory planes; coordinates are pixels, corners included, y down.
#pragma once
#include <cstdint>
#include <string>

// Drivers, modes, results.
constexpr int Detect = 0;
constexpr int VGA = 9;
constexpr int VGAHi = 2;
constexpr int grOk = 0;
constexpr int grNotDetected = -2;
constexpr int grInvalidDriver = -4;
constexpr int grInvalidFont = -13;

// Fill styles.
constexpr int EmptyFill = 0, SolidFill = 1, LineFill = 2, LtSlashFill = 3, SlashFill = 4,
              BkSlashFill = 5, LtBkSlashFill = 6, HatchFill = 7, XHatchFill = 8, InterleaveFill = 9,
              WideDotFill = 10, CloseDotFill = 11, UserFill = 12;
// The 8 x 8 pattern of a fill style (row by row, bit 7 leftmost).
const uint8_t* FillStylePattern(int style);

// Stroked fonts and text placement.
constexpr int DefaultFont = 0, TriplexFont = 1, SmallFont = 2, BoldFont = 10;
constexpr int HorizDir = 0;
constexpr int LeftText = 0, CenterText = 1, RightText = 2;
constexpr int BottomText = 0, TopText = 2;

struct TextSettingsType {
  int font = DefaultFont;
  int direction = HorizDir;
  int charSize = 1;
  int horiz = LeftText;
  int vert = TopText;
};

// The linked driver and stroked font images, registered at start-up.
extern const uint8_t EgaVgaDriverImage[];
extern const uint8_t TriplexFontImage[];
extern const uint8_t SmallFontImage[];
extern const uint8_t BoldFontImage[];

int RegisterBGIdriver(const void* driver);  // negative = failure
int RegisterBGIfont(const void* font);      // the font number, or negative
void InitGraph(int& driver, int& mode, const char* path);
int GraphResult();  // the result of the last InitGraph (then reset to grOk)
void CloseGraph();
void RestoreCrtMode();
void SetActivePage(int page);
void SetVisualPage(int page);
int GetMaxX();
int GetMaxY();
void SetColor(int colour);
int GetColor();
void SetFillStyle(int pattern, int colour);
void SetFillPattern(const uint8_t pattern[8], int colour);
void Bar(int x1, int y1, int x2, int y2);        // filled, inclusive, no outline
void Rectangle(int x1, int y1, int x2, int y2);  // outline in the current colour
void SetTextStyle(int font, int direction, int charSize);
void SetTextJustify(int horiz, int vert);
void GetTextSettings(TextSettingsType& settings);
void OutTextXY(int x, int y,
               const std::string& text);        // current stroked font, colour, justification
int StrokedTextWidth(const std::string& text);  // in the current stroked font and size
int StrokedTextHeight(const std::string& text);
// Bytes for a saved picture of the rectangle; 0 above 65,535.
unsigned ImageSize(int x1, int y1, int x2, int y2);
// True while graphics mode is on (between InitGraph and CloseGraph).
bool GraphicsActive();

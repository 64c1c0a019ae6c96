// The first-run welcome window: a few lines asking the user to set up the players.
#include "records/welcome_window.h"

#include "assets/fonts.h"
#include "platform/graph.h"
#include "records/options_screen.h"
#include "ui/bitmap_text.h"
#include "ui/input.h"
#include "ui/windows.h"
#include "widgets/widgets.h"

namespace {
struct WelcomeLine {
  int16_t y;
  const char* text;
};
constexpr WelcomeLine WelcomeLines[] = {
    {65, "Welcome, thanks for trying Zarvok."}, {80, "When entering Zarvok for the 1st"},
    {95, "time, change player #1 name to"},     {110, "yours and set other player option"},
    {125, "data, then click on \"ok\"."},
};
}  // namespace

void ShowWelcomeWindow() {
  HideMouse();
  SetTextJustify(CenterText, CenterText);
  SetTextStyle(TriplexFont, HorizDir, 2);
  // The one window the user may drag away: it only stands beside the options screen.
  PushWindow(20, 20, 270, 135);
  DrawPanel(20, 20, 270, 135, 15, 0, 7, SolidFill, 1, false);
  EmbossText(145, 30, 5, "ZARVOK");
  CurrentFont = Font9A;
  OutlinedText(200, 38, "Ver 2", 15, 0);
  CurrentFont = Font9B;
  for (const WelcomeLine& line : WelcomeLines) OutlinedText(145, line.y, line.text, 0, 14);
  OptionsScreen();
  HideMouse();
  PopWindow();
}

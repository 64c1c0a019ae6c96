// The faces of the main screen's buttons 2 to 8.
#include "assets/icon_format.h"
#include "assets/icons.h"

namespace {

// clang-format off

// Mouse control: a white two-button mouse seen from above, its cable curling up.
constexpr const char* kMouseArt[] = {
    "......0........",
    "......0........",
    ".......0.......",
    "........0......",
    ".........0.....",
    ".........0.....",
    "........0......",
    ".......0.......",
    ".......0.......",
    "...000000000...",
    ".000FF70FF7000.",
    ".0FFFF70FFFF70.",
    "00FFFF70FFFF700",
    "0FFFFF70FFFFF70",
    "0FFFFF70FFFFF70",
    "077777707777770",
    "000000000000000",
    "0FFFFFFFFFFFF70",
    "0FFFFFFFFFFFF70",
    "0FFFFFFFFFFFF70",
    "0FFFFFFFFFFFF70",
    "0FFFFFFFFFFFF70",
    "07FFFFFFFFFF770",
    "07FFFFFFFFFF770",
    "0077FFFFFFF7700",
    ".0777777777770.",
    ".0007777777000.",
    "...000000000...",
};
// The odd width gives the mouse a middle column, 7, which holds the gap between the two buttons
// and the point where the cable meets the body. The cable takes rows 0 to 8 and the body rows 9 to
// 27, so the body's own centre lies well below the centre of the box.
static_assert(IconArtBox(kMouseArt) == IconSize{15, 28});
// The result is a constant at namespace scope and lives as long as the program. The pointer
// exported at the end of the file therefore stays valid, and nobody has to free it.
constexpr auto kMouse = EncodeIconArt<IconArtBytes(kMouseArt)>(kMouseArt);

// Sound: black notes, a beamed pair and a flagged one, on a dark grey staff.
constexpr const char* kMusicArt[] = {
    "......................00....",
    ".....000000000........00....",
    ".....000000000........000...",
    ".....0.......0........0.0...",
    "8888808888888088888888080088",
    ".....0.......0........0..0..",
    ".....0.......0........0..00.",
    ".....0.......0........0..00.",
    "8888808888888088888888088808",
    ".....0....8000........0..0..",
    ".....0...00000........0..0..",
    ".....0...0000.........0.....",
    "8888808888888888888888088888",
    "..8000................0.....",
    ".00000................0.....",
    ".0000.................0.....",
    "8888888888888888888888088888",
    "...................8000.....",
    "..................00000.....",
    "..................0000......",
    "8888888888888888888888888888",
};
// The five staff lines are rows 4, 8, 12, 16 and 20, that is, every fourth row, and they run
// through all 28 columns. A new height has to keep this spacing or the staff looks uneven.
static_assert(IconArtBox(kMusicArt) == IconSize{28, 21});
// A cell holds one colour, so notes and staff are a single layer: where a stem crosses a line, its
// 0 replaces the 8, as at column 5 of row 4. Moving a note means putting the 8s back where it
// stood.
constexpr auto kMusic = EncodeIconArt<IconArtBytes(kMusicArt)>(kMusicArt);

// Credits: a white sign lettered INFO in red.
constexpr const char* kInfoArt[] = {
    "0000000000000000000000000000",
    "0FFFFFFFFFFFFFFFFFFFFFFFFF70",
    "0FFFFFFFFFFFFFFFFFFFFFFFFF70",
    "0FFFFFFFFFFFFFFFFFFFFFFFFF70",
    "0FF44F44FF44F44444FF4444FF70",
    "0FF44F444F44F44444F444444F70",
    "0FF44F444F44F44FFFF44FF44F70",
    "0FF44F444444F4444FF44FF44F70",
    "0FF44F444444F4444FF44FF44F70",
    "0FF44F44F444F44FFFF44FF44F70",
    "0FF44F44F444F44FFFF444444F70",
    "0FF44F44FF44F44FFFFF4444FF70",
    "0FFFFFFFFFFFFFFFFFFFFFFFFF70",
    "0FFFFFFFFFFFFFFFFFFFFFFFFF70",
    "0777777777777777777777777770",
    "0000000000000000000000000000",
};
// The letters are cells of the art, in rows 4 to 11 with upright strokes 2 cells wide. Another
// word would have to be drawn anew within the 24 columns between the left edge and the shaded
// right edge.
static_assert(IconArtBox(kInfoArt) == IconSize{28, 16});
constexpr auto kInfo = EncodeIconArt<IconArtBytes(kInfoArt)>(kInfoArt);

// Hall of Fame: rising blue bars on black axes, a red arrow climbing over them.
constexpr const char* kChartArt[] = {
    ".0...............00000CC0",
    "000...........0000CCCCC40",
    "00............0CCCCCCCC00",
    "00............00CCCCCCC0.",
    "00.............00CCCCCC0.",
    "00..............00CCCC40.",
    "00.............00CCCCC00.",
    "00..........0000C440CC0..",
    "00..........000C4000040..",
    "00.........000C40099000..",
    "00........00CC400099910..",
    "00.....0000CC4001099910..",
    "00.....000CC40091099910..",
    "00.....00C4400991099910..",
    "00....00C40009991099910..",
    "0000000C400109991099910..",
    "00000CC4009109991099910..",
    "0000CC40099109991099910..",
    "00004400999109991099910..",
    "00000000999109991099910..",
    "00099910999109991099910..",
    "00099910999109991099910..",
    "00099910999109991099910..",
    "0000000000000000000000000",
    "0000000000000000000000000",
};
// The four bars repeat every 5 columns, starting at columns 3, 8, 13 and 18: three cells of 9, one
// darker cell of 1 and a black divider. Rows 20 to 22 show all four side by side; above them the
// bars end along the slanting outline of the arrow.
static_assert(IconArtBox(kChartArt) == IconSize{25, 25});
// Bars and arrow are fixed at compile time, so the chart is a symbol and does not follow any
// results of the game.
constexpr auto kChart = EncodeIconArt<IconArtBytes(kChartArt)>(kChartArt);

// Computer delay: a chrome stopwatch with crown and pusher, black and red hands.
constexpr const char* kClockArt[] = {
    ".....0000000000.....",
    ".....0FFFFFFF80.....",
    ".....0F77777780.....",
    ".....0F88888880.....",
    ".....000F778000.....",
    ".......0F7780.......",
    ".......0F7780.0000..",
    ".......0F7780.07700.",
    ".......0F7780.07770.",
    "......0000000000080.",
    "....000FFFFFF000000.",
    "...00FFFFFFFF7700...",
    "..00FFF88888877700..",
    ".00FFF8FF00FF877700.",
    ".0FFF8F0F0FF0FF7770.",
    "00FF8FFFF0FFFFFF7700",
    "0FF8F0FFF0FFFF0FF880",
    "0FF8FFFFF0FFFFFFF880",
    "0FF80FFFF00FFFF0F880",
    "0FF80FFFF00FFFF0F880",
    "0FF8FFFFFFF44FFFF880",
    "0FF8F0FFFFFFF40FF880",
    "00778FFFFFFFFFFF8800",
    ".0777FF0FFFF0FF8880.",
    ".00777FFF00FFF88800.",
    "..00777FFFFFF88800..",
    "...00778888888800...",
    "....000888888000....",
    "......00000000......",
};
// The crown and stem take rows 0 to 8 and the pusher stands at the upper right, so the round case
// fills only the lower part of the box. Centring the box does not centre the dial.
static_assert(IconArtBox(kClockArt) == IconSize{20, 29});
// The hands are part of the encoded picture. They cannot turn to show a chosen delay; that would
// need further pictures or separate drawing.
constexpr auto kClock = EncodeIconArt<IconArtBytes(kClockArt)>(kClockArt);

// Help: a fat yellow question mark, lit from the upper left.
constexpr const char* kQuestionArt[] = {
    "......00000FF00000......",
    ".....00FFFFEEEFFF00.....",
    "....00FEEEEEEEEEEE00....",
    "...00FEEEEEEEEEEEEE00...",
    "..00FEEEEEEEEEEEEEEE00..",
    ".00FEEEEEEE6EEEEEEEEE00.",
    ".0FEEEEEE66006EEEEEEE60.",
    ".0FEEEEE6000000EEEEEE60.",
    ".0FEEEE600....00EEEEE60.",
    ".0FEEEE60......0FEEEEE00",
    ".0FEEE600......00EEEEE60",
    ".0066600.......00FEEEE60",
    "..00000..0000000FEEEE600",
    ".........0FFFFFFEEEEE60.",
    "........00FEEEEEEEEEE60.",
    "........0FEEEEEEEEEEE60.",
    "........0FEEEEEEEEEE600.",
    "........0FEEEEEEEEE600..",
    "........0FEEEEE666600...",
    "........0FEEEE600000....",
    "........0FEEEE60........",
    "........00666600........",
    ".........000000.........",
    "..........0000..........",
    ".........00FF00.........",
    "........00FEEE00........",
    "........0FEEEE60........",
    "........0FEEEE60........",
    "........00EEE600........",
    ".........006600.........",
    "..........0000..........",
};
// At 31 rows this is the tallest of the seven faces, one row more than the door. A button that is
// to hold them all needs room for 30 x 31, the width coming from the door.
static_assert(IconArtBox(kQuestionArt) == IconSize{24, 31});
// The black outlines of the hook and of the dot touch in rows 22 to 24, so the mark is one
// connected shape although its yellow parts are apart.
constexpr auto kQuestion = EncodeIconArt<IconArtBytes(kQuestionArt)>(kQuestionArt);

// Quit: a door swung open towards the viewer, the dark room beyond.
constexpr const char* kDoorArt[] = {
    "00........00000000000000000000",
    "0E0000....0EEEEEEEEEEEEEEEEEE0",
    "0EEEEE000.0E666666666666666660",
    "0E6666EEE000066666666666666660",
    "0E6600666EEEE0000000000000E660",
    "0E66060006666E000000000000E660",
    "0E660666600066001111111111E660",
    "0E660666666E66001111111111E660",
    "0E660666666E66001111111111E660",
    "0E660666666E66001111111111E660",
    "0E660666666E66001111111111E660",
    "0E660666666E66001111111111E660",
    "0E660666666E66001111111111E660",
    "0E66EEEEEEEE66001111111111E660",
    "0E666666666666001111111111E660",
    "0E666666666666001111111111E660",
    "0E6666666666E6001111111111E660",
    "0E666666666660001111111111E660",
    "0E660066666666001111111111E660",
    "0E660600066666001111111111E660",
    "0E660666600066001111111111E660",
    "0E660666666E66009911111111E660",
    "0E660666666E66009991111111E660",
    "0E660666666E66009999111111E660",
    "0E660666666E66009999911111E660",
    "0E660666666E66009999991111E660",
    "0E66EEEEEEEE66009999999911E660",
    "0E666666666666009999999991E660",
    "0E666666666666009999999999E660",
    "00000000000000009999999999E660",
};
// The door leaf takes columns 0 to 13 and the opening lies to the right of it. The lighter wedge
// of 9s in the opening starts with 2 cells in row 21 and reaches the full 10 cells in row 28,
// which gives the room its depth.
static_assert(IconArtBox(kDoorArt) == IconSize{30, 30});
constexpr auto kDoor = EncodeIconArt<IconArtBytes(kDoorArt)>(kDoorArt);

// clang-format on

}  // namespace

// No two of these seven pictures have the same box: they range from 15 x 28 to 30 x 30. An offset
// that centres one on its button does not fit the next, so each needs its own.
const IconImage MouseIcon = kMouse.data();
const IconImage MusicIcon = kMusic.data();
// A reader takes the length from the first two bytes and stops after that many more, so the
// pointer alone is enough to decode the picture. It must point to the start of the encoded data,
// never into its records.
const IconImage InfoIcon = kInfo.data();
const IconImage ChartIcon = kChart.data();
const IconImage ClockIcon = kClock.data();
const IconImage QuestionIcon = kQuestion.data();
// A further picture needs four matching parts: the art with its size check, the encoded constant,
// a definition here, and an extern declaration in icons.h.
const IconImage DoorIcon = kDoor.data();

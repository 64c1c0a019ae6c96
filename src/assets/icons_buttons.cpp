// The button faces: large OK and cancel marks, the two bulbs, the pillar, the small OK
// mark and the two help page arrows.
#include "assets/icon_format.h"
#include "assets/icons.h"

namespace {

// clang-format off

// A thick green check mark, black outline, dark grey shadow to the lower right.
constexpr const char* kLargeOkArt[] = {
    "....................000....",
    "..................000F000..",
    "..................0FFFA20..",
    ".................00FAAA2088",
    "................00FFAA22088",
    "................0FFAAA20088",
    "...............00FAAA220888",
    "..............00FFAA2200888",
    "..............0FFAA2200888.",
    ".............00FAAA2008888.",
    ".00000......00FFAA2208888..",
    "00FFF00.....0FFAA2200888...",
    "0FFAAA00...00FAAA200888....",
    "0FAAAAA00.00FFAA2208888....",
    "0FAAAAAA000FFAA2200888.....",
    "00AAAAAAA00FAAA200888......",
    ".00AAAAAAAFFAA2208888......",
    "..00AAAAAAAAA2200888.......",
    "...00AAAAAAAA200888........",
    "....00AAAAAA2208888........",
    ".....00AAAA2200888.........",
    "......00AA2200888..........",
    ".......0022008888..........",
    "........00008888...........",
    ".........888888............",
    "..........8888.............",
};
// 26 strings of 27 characters give a box of 27 x 26, width first. The check ties the art to the
// size stated in icons.h: a row added here without changing the 26 stops the build. The size
// comment in the header is not checked and has to be changed by hand.
static_assert(IconArtBox(kLargeOkArt) == IconSize{27, 26});
// The art is passed twice: IconArtBytes turns it into the template argument that fixes the size of
// the result, then the call encodes the same art. A template argument must be known at compile
// time, so the art has to stay constexpr. Naming two different arts here would size the result for
// the wrong picture.
constexpr auto kLargeOk = EncodeIconArt<IconArtBytes(kLargeOkArt)>(kLargeOkArt);

// A thick red X, black outline, dark grey shadow to the lower right.
constexpr const char* kLargeCancelArt[] = {
    ".00000.............00000...",
    "00FFF00...........00FFF00..",
    "0FFCCC00.........00FFCC408.",
    "0FCCCCC00.......00FFCCC4088",
    "0FCCCCCC00.....00FFCCC44088",
    "00CCCCCCC00...00FFCCC440088",
    ".00CCCCCCC00.00FFCCC4400888",
    "..00CCCCCCC000FFCCC44008888",
    "...004CCCCCC0FFCC444008888.",
    "....000CCCCCCFCC440008888..",
    ".....800CCCCCCC440088888...",
    "......800CCCCCC40088888....",
    ".......00FCCCCCC00888......",
    "......00FFCCCCCCC008.......",
    "....000FFCC4CCCCCC000......",
    "...00FFFCC440CCCCCCF00.....",
    "..00FFCCC44000CCCCCCC00....",
    ".00FFCCC4400800CCCCCCC00...",
    "00FFCCC440088800CCCCCCC00..",
    "0FFCCC44008888.00CCCCCC408.",
    "0FCCC44008888...00CCCCC4088",
    "0FCC44008888.....00CCC44088",
    "00444008888.......004440088",
    ".000008888.........00000888",
    "..8888888...........8888888",
    "...88888.............88888.",
};
// Same box as the large check mark, so one can stand in the other's place without moving its
// corner. To keep that, a new size has to be given to both.
static_assert(IconArtBox(kLargeCancelArt) == IconSize{27, 26});
// The bar that rises to the right is shaded across its width, from F through C to 4, as FFCCC44 in
// row 5 shows; 0 is the outline and 8 the shadow.
constexpr auto kLargeCancel = EncodeIconArt<IconArtBytes(kLargeCancelArt)>(kLargeCancelArt);

// A small green check mark on a dark grey square.
constexpr const char* kOkArt[] = {
    "88888888888888",
    "88888888800008",
    "88888888002208",
    "888888800A2008",
    "80008800A22088",
    "00A0080A220088",
    "0AAA0002200888",
    "00AAA0A2008888",
    "800AAA22088888",
    "8800A220088888",
    "88800200888888",
    "88880008888888",
    "88888888888888",
};
// No cell of this art is '.', so the dark square is part of the picture: all 14 x 13 = 182 cells
// carry a colour. The large marks differ here, as they have '.' cells around their outlines.
static_assert(IconArtBox(kOkArt) == IconSize{14, 13});
constexpr auto kOk = EncodeIconArt<IconArtBytes(kOkArt)>(kOkArt);

// A lit yellow bulb with a glowing filament, yellow rays around the globe.
constexpr const char* kSoundOnArt[] = {
    ".....E......E......E......",
    "......E.....E.....E.......",
    ".E......000000000.......E.",
    "..E....00EEEEEEE00.....E..",
    "...E..00EEEEEEEEE00...E...",
    ".....00EEEFEEEEEEE00......",
    ".....0EEFFEEEEEEEEE0......",
    "....00EEFEEEEEEEEEE00.....",
    "....0EEFEEEEEEEEEEEE0.....",
    "EEE.0EEFEEEEEEEEEEE60..EEE",
    "....0EEFEEE6E6EEEEE60.....",
    "....0EEEEE6E6E6EEEE60.....",
    "....0EEEEE6EEE6EEE660.....",
    "....00EEEE6EEE6EE6600.....",
    "...E.00EEE6EEE6EE600..E...",
    "..E...0EEE6EEE6E660....E..",
    ".E....00EE6EEE66600.....E.",
    ".......0EE66666660........",
    ".......00F77888800........",
    "........000000000.........",
    "........0F7788880.........",
    "........000000000.........",
    "........0F7788880.........",
    "........000000000.........",
    ".........0878880..........",
    ".........0878880..........",
    ".........0000000..........",
};
// The rays make this box larger than that of the unlit bulb. The globe itself is 17 columns wide
// and starts at column 4, its top at row 2, while the unlit globe starts at column 0 and row 0.
// Placed by the same corner, the lit bulb therefore sits 4 columns further right and 2 rows lower.
static_assert(IconArtBox(kSoundOnArt) == IconSize{26, 27});
constexpr auto kSoundOn = EncodeIconArt<IconArtBytes(kSoundOnArt)>(kSoundOnArt);

// An unlit light grey bulb on a screw base.
constexpr const char* kSoundOffArt[] = {
    "....000000000....",
    "...00777777700...",
    "..0077777777700..",
    ".00777F777777700.",
    ".077FF7777777770.",
    "0077F777777777700",
    "077F7777777777770",
    "077F7777777777780",
    "077F7778787777780",
    "07777787878777880",
    "07777787778778880",
    "00777787778788800",
    ".007778777888800.",
    "..0777877788880..",
    "..0077877888800..",
    "...07788888880...",
    "...00F77888800...",
    "....000000000....",
    "....0F7788880....",
    "....000000000....",
    "....0F7788880....",
    "....000000000....",
    "....0F7788880....",
    "....000000000....",
    ".....0878880.....",
    ".....0000000.....",
};
// At 17 columns this picture cannot cover the 26 columns of the lit one. Its box ends before the
// outermost rays, so drawing it over the lit bulb does not remove them.
static_assert(IconArtBox(kSoundOffArt) == IconSize{17, 26});
constexpr auto kSoundOff = EncodeIconArt<IconArtBytes(kSoundOffArt)>(kSoundOffArt);

// A fluted column with capital and base, lit from the left.
constexpr const char* kPillarArt[] = {
    "000000000000",
    "0FFFFFFFFF80",
    "000000000000",
    "0F0FFFFFF080",
    "000FFFFF8000",
    "..0FFFFF80..",
    "..00000000..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..0FF8F880..",
    "..00000000..",
    "..0FFFFF80..",
    ".0FFFFFFF80.",
    "000000000000",
    "0FFFFFFFFF80",
    "088888888880",
    "000000000000",
};
// The shaft is one row repeated 22 times, rows 7 to 28, between 7 rows of capital and 7 of base: 7
// + 22 + 7 = 36. The height can be changed by adding or removing shaft rows; one row less needs
// IconSize{12, 35}.
static_assert(IconArtBox(kPillarArt) == IconSize{12, 36});
constexpr auto kPillar = EncodeIconArt<IconArtBytes(kPillarArt)>(kPillarArt);

// A yellow triangle pointing down, black outline.
constexpr const char* kPageDownArt[] = {
    "000000000000000000000",
    ".0FFFFFFFFFFFFFFFF60.",
    "..0FEEEEEEEEEEEEE60..",
    "...0FEEEEEEEEEEE60...",
    "....0FEEEEEEEEE60....",
    ".....0FEEEEEEE60.....",
    "......0FEEEEE60......",
    ".......0FEEE60.......",
    "........0FE60........",
    ".........0F0.........",
    "..........0..........",
};
// Row r is 21 - 2r cells wide: 21 in row 0, 19 in row 1, 1 in row 10. Width and height therefore
// depend on each other, and a base of 23 would need 12 rows to end in a point.
static_assert(IconArtBox(kPageDownArt) == IconSize{21, 11});
constexpr auto kPageDown = EncodeIconArt<IconArtBytes(kPageDownArt)>(kPageDownArt);

// A yellow triangle pointing up, black outline.
constexpr const char* kPageUpArt[] = {
    "..........0..........",
    ".........0F0.........",
    "........0FE60........",
    ".......0FEEE60.......",
    "......0FEEEEE60......",
    ".....0FEEEEEEE60.....",
    "....0FEEEEEEEEE60....",
    "...0FEEEEEEEEEEE60...",
    "..0FEEEEEEEEEEEEE60..",
    ".0F66666666666666660.",
    "000000000000000000000",
};
// Row r is 1 + 2r cells wide, which ends at 21 in row 10. The art is not the other arrow turned
// over: its long inner edge, row 9, is 6 where the other has F, because the light still comes from
// above.
static_assert(IconArtBox(kPageUpArt) == IconSize{21, 11});
constexpr auto kPageUp = EncodeIconArt<IconArtBytes(kPageUpArt)>(kPageUpArt);

// clang-format on

}  // namespace

// A const object at namespace scope has internal linkage unless an earlier declaration says
// extern. The declarations in icons.h do that, so without that include these definitions would
// still compile but other files could not link to them.
const IconImage LargeOkIcon = kLargeOk.data();
// Both large marks have the same pointer type and the same box, so swapping the two initialisers
// would pass the compiler and the size checks alike.
const IconImage LargeCancelIcon = kLargeCancel.data();
const IconImage OkIcon = kOk.data();
const IconImage SoundOnIcon = kSoundOn.data();
const IconImage SoundOffIcon = kSoundOff.data();
const IconImage PillarIcon = kPillar.data();
// The pointer carries no width or height, only the address of the length bytes and records. Code
// that places the picture has to know 21 x 11 from elsewhere.
const IconImage PageDownIcon = kPageDown.data();
const IconImage PageUpIcon = kPageUp.data();

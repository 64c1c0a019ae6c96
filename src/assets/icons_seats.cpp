// The seat pictures: the race car in each seat's colours and the three seat types.
#include "assets/icon_format.h"
#include "assets/icons.h"

namespace {

// clang-format off

// Seat 1: a red coupe seen from the side, facing right, shine on top, dark sill below.
constexpr const char* kRaceCar1Art[] = {
    "..........0000000........",
    ".........0FCCCCC0C0......",
    "........0FC0BBF0CBB0.....",
    ".......0FC0BBBF0CBBB0....",
    "..00000CC0000000000000...",
    ".0FFFFFFFFFFFFFFFFFFFC00.",
    "0FCCCCCCCCCCCCCCCCCCCCCCE",
    "0CCCC0000CCCCCCCC0000CCC0",
    "0444087780444444408778040",
    ".00087F7800000000087F7800",
    "....087780.......087780..",
    ".....0000.........0000...",
};
// The size is columns then rows, counted on the art itself: the first row is 10 dots, 7 zeros and
// 8 dots, 25 characters, and there are 12 strings. Adding or dropping a row stops the build here
// until the expected size is changed too.
static_assert(IconArtBox(kRaceCar1Art) == IconSize{25, 12});
// The byte count goes in as a template argument because the length of the result must be known at
// compile time, and a function parameter cannot supply it. Both uses must name the same art, so a
// copied block needs the name changed in each place.
constexpr auto kRaceCar1 = EncodeIconArt<IconArtBytes(kRaceCar1Art)>(kRaceCar1Art);

// Seat 2: a yellow coupe seen from the side, facing right, shine on top, dark sill below.
constexpr const char* kRaceCar2Art[] = {
    "..........0000000........",
    ".........0FEEEEE0E0......",
    "........0FE0BBF0EBB0.....",
    ".......0FE0BBBF0EBBB0....",
    "..00000EE0000000000000...",
    ".0FFFFFFFFFFFFFFFFFFFE00.",
    "0FEEEEEEEEEEEEEEEEEEEEEEE",
    "0EEEE0000EEEEEEEE0000EEE0",
    "0666087780666666608778060",
    ".00087F7800000000087F7800",
    "....087780.......087780..",
    ".....0000.........0000...",
};
// Same box as seat 1. The cars share one outline and differ only in colour digits, so a change of
// shape has to be made in all four drawings. The body here is E, which is also the digit of the
// lamp at the nose, so on this car the lamp does not stand out from the body.
static_assert(IconArtBox(kRaceCar2Art) == IconSize{25, 12});
constexpr auto kRaceCar2 = EncodeIconArt<IconArtBytes(kRaceCar2Art)>(kRaceCar2Art);

// Seat 3: a blue coupe seen from the side, facing right, shine on top, dark sill below.
constexpr const char* kRaceCar3Art[] = {
    "..........0000000........",
    ".........0B99999090......",
    "........0B90BBF09BB0.....",
    ".......0B90BBBF09BBB0....",
    "..00000990000000000000...",
    ".0BBBBBBBBBBBBBBBBBBB900.",
    "0B9999999999999999999999E",
    "0999900009999999900009990",
    "0111087780111111108778010",
    ".00087F7800000000087F7800",
    "....087780.......087780..",
    ".....0000.........0000...",
};
// A global swap of digits would not turn seat 1's art into this one: the shine on the body changes
// from F to B, but the F in the wheels stays, and B is the window glass on every car as well.
static_assert(IconArtBox(kRaceCar3Art) == IconSize{25, 12});
constexpr auto kRaceCar3 = EncodeIconArt<IconArtBytes(kRaceCar3Art)>(kRaceCar3Art);

// Seat 4: a green coupe seen from the side, facing right, shine on top, dark sill below.
constexpr const char* kRaceCar4Art[] = {
    "..........0000000........",
    ".........0A22222020......",
    "........0A20BBF02BB0.....",
    ".......0A20BBBF02BBB0....",
    "..00000220000000000000...",
    ".0AAAAAAAAAAAAAAAAAAA200.",
    "0A2222222222222222222222E",
    "0222200002222222200002220",
    "0000087780000000008778000",
    ".00087F7800000000087F7800",
    "....087780.......087780..",
    ".....0000.........0000...",
};
// The sill row uses 0, the same digit as the outline, where the other cars have a darker shade of
// their body: 4 under C, 6 under E and 1 under 9. The wheels are still set apart by their 8 and 7
// pixels.
static_assert(IconArtBox(kRaceCar4Art) == IconSize{25, 12});
constexpr auto kRaceCar4 = EncodeIconArt<IconArtBytes(kRaceCar4Art)>(kRaceCar4Art);

// A human player: head and shoulders, dark blue suit, red tie.
constexpr const char* kHumanArt[] = {
    "...........0000000.............",
    "..........00EE666000...........",
    ".........00EE66666600..........",
    ".........0E66666666600.........",
    "........006666FFF666600........",
    "........0666FFFFFFF6660........",
    "........06FFFFFFFFFFF60........",
    "......0006F66FFFFF66F6000......",
    "......0F0FFFFFFFFFFFFF070......",
    "......0F0FFF0FFFFF0FFF070......",
    "......0F0FFF0FFFFF0FFF070......",
    "......000FFFFFFF7FFFFF000......",
    "........00FFFFF77FFFF00........",
    ".........00FCFFFFFCF00.........",
    "..........00FCCCCCF00..........",
    "...........00FFF7700...........",
    "............0777770............",
    ".......000000FFF77000000.......",
    "....00009999FFFF77791110000....",
    "..0009991119FFCC4779111111000..",
    ".009911111119FFC77911111111100.",
    "0091111111119FFC779111111111100",
    "09111111111111CC411111111111110",
    "09111111111111CC411111111111110",
    "09111111111111CC411111111111110",
    "09111011111111CC411111111011110",
    "09111011111111CC411111111011110",
    "09111011111111CC411111111011110",
    "09111011111111CC411111111011110",
    "09111011111111CC411111111011110",
    "09111011111111CC411111111011110",
    "091110111111111C111111111011110",
};
// The three seat type pictures differ in size: 31 by 32 here, 31 by 28 for the computer and 26 by
// 27 for the empty seat. Code that places them cannot assume a common height or width.
static_assert(IconArtBox(kHumanArt) == IconSize{31, 32});
// Being constexpr at namespace scope, the encoded bytes are made during the build and last as long
// as the program, which is what lets a bare pointer to them be handed out below.
constexpr auto kHuman = EncodeIconArt<IconArtBytes(kHumanArt)>(kHumanArt);

// A computer player: monitor with a blue screen on a desktop case with drives.
constexpr const char* kComputerArt[] = {
    "...0000000000000000000000000...",
    "...0FFFFFFFFFFFFFFFFFFFFFF80...",
    "...0F77777777777777777777780...",
    "...0F70000000000000000000780...",
    "...0F70111111111111111110780...",
    "...0F701FBBBBBB1111111110780...",
    "...0F70111111111111111110780...",
    "...0F701BBBBBBBBBBBB11110780...",
    "...0F70111111111111111110780...",
    "...0F701BBBBBBBBB11111110780...",
    "...0F70111111111111111110780...",
    "...0F701FFF11111111111110780...",
    "...0F70111111111111111110780...",
    "...0F70111111111111111110780...",
    "...0F70000000000000000000780...",
    "...0F777777777777777777AA780...",
    "...0F88888888888888888888880...",
    "...0000000000000000000000000...",
    "...........088888880...........",
    ".........0000000000000.........",
    "0000000000000000000000000000000",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFFFF80",
    "0F7888888888F7888888888F7777780",
    "0F7800000000F7877777777F77AA780",
    "0F7888888880F7878888887F7777780",
    "0F78FFFFFFFFF78FFFFFFFFF77C4780",
    "0F88888888888888888888888888880",
    "0000000000000000000000000000000",
};
// The width matches the human picture, but the drawing is 4 rows shorter, so centring or
// bottom-aligning the two in one place takes a different top edge for each.
static_assert(IconArtBox(kComputerArt) == IconSize{31, 28});
constexpr auto kComputer = EncodeIconArt<IconArtBytes(kComputerArt)>(kComputerArt);

// An empty seat: a red ring with a diagonal bar, lit from the upper left.
constexpr const char* kEmptySeatArt[] = {
    ".........00000000.........",
    "......0000CCCCCC0000......",
    ".....00CCCCFCCCCCCC00.....",
    "....00CCFFFCCCCCCCCC00....",
    "...00CCFFCCCCCCCCCCCC00...",
    "..00CFFCCC000000CCCCCC00..",
    ".00CCFCC400....000CCCCC00.",
    ".0CCFCCCC400.....00CCCCC0.",
    ".0CFFCCCCC400.....00CCCC0.",
    "00CFCCFCCCC400.....0CCC400",
    "0CCFC00FCCCC400....00C4440",
    "0CFCC000FCCCC400....0C4440",
    "0CCCC0.00FCCCC400...044440",
    "0CCCC0..00FCCCC400..044440",
    "0CCCC0...00FCCCC400.044440",
    "0CCCC0....00FCCCC400044440",
    "0CCCC00....00FCCCC40044440",
    "00CCCC0.....00FCCCC4444400",
    ".0CCCC00.....00FCCCC44440.",
    ".0CCCCC00.....00FCC444440.",
    ".00CCCCC000....00F4444400.",
    "..00CCCCCC00000044444400..",
    "...00CCCCCC444444444400...",
    "....00CCCC444444444400....",
    ".....00CC444444444400.....",
    "......00004444440000......",
    ".........00000000.........",
};
// The gaps between ring and bar are dots, like the area outside the ring, not the 0 used for the
// black edges. Filling them with 0 would turn them into black pixels of the picture.
static_assert(IconArtBox(kEmptySeatArt) == IconSize{26, 27});
constexpr auto kEmptySeat = EncodeIconArt<IconArtBytes(kEmptySeatArt)>(kEmptySeatArt);

// Fills the slot for seat 0, which has no car, so that the slot still holds the address of real
// bytes and not a null pointer.
constexpr uint8_t kNoPicture[2] = {0, 0};

// clang-format on

}  // namespace

// Indexed directly by seat number, 1 to 4, with no subtraction: RaceCarIcon[3] is the blue car.
// The order of the entries is therefore the order of the seats.
const IconImage RaceCarIcon[5] = {kNoPicture, kRaceCar1.data(), kRaceCar2.data(), kRaceCar3.data(),
                                  kRaceCar4.data()};
// Only the address of the first byte is passed on, without a length. A const object at namespace
// scope is also private to its source file unless an earlier declaration makes it extern, so other
// files can link to these names only through such a declaration in an included header.
const IconImage HumanIcon = kHuman.data();
const IconImage ComputerIcon = kComputer.data();
const IconImage EmptySeatIcon = kEmptySeat.data();

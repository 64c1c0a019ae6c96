// The dice pictures: the small history faces, the big die's two bodies and its pip.
#include "assets/icon_format.h"
#include "assets/icons.h"

namespace {

// clang-format off

// Small die faces of the dice history: white, shaded to the lower right, black pips. The
// face without pips stands for a value that was never rolled.
constexpr const char* kSmallDie0Art[] = {
    ".FFFFFFFF.",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF8",
    ".77777778.",
};
// A pip is a block of 2 x 2 cells. The centre pip takes columns 4 and 5 in rows 4 and 5, the exact
// middle of a face of 10 x 10.
constexpr const char* kSmallDie1Art[] = {
    ".FFFFFFFF.",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFF00FFF7",
    "FFFF00FFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF8",
    ".77777778.",
};
// The corner pips lie in columns 1 and 2 or 7 and 8, and in rows 1 and 2 or 7 and 8. This face
// uses the upper right and the lower left one.
constexpr const char* kSmallDie2Art[] = {
    ".FFFFFFFF.",
    "FFFFFFF007",
    "FFFFFFF007",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "F00FFFFFF7",
    "F00FFFFFF8",
    ".77777778.",
};
// The two pips of the face before plus the centre pip, on the same cells, so the diagonal runs the
// same way on both.
constexpr const char* kSmallDie3Art[] = {
    ".FFFFFFFF.",
    "FFFFFFF007",
    "FFFFFFF007",
    "FFFFFFFFF7",
    "FFFF00FFF7",
    "FFFF00FFF7",
    "FFFFFFFFF7",
    "F00FFFFFF7",
    "F00FFFFFF8",
    ".77777778.",
};
// All four corner pips. Columns 3 to 6 between them stay white, and column 9 keeps its shade.
constexpr const char* kSmallDie4Art[] = {
    ".FFFFFFFF.",
    "F00FFFF007",
    "F00FFFF007",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "FFFFFFFFF7",
    "F00FFFF007",
    "F00FFFF008",
    ".77777778.",
};
// The face with four pips plus the centre block of rows 4 and 5.
constexpr const char* kSmallDie5Art[] = {
    ".FFFFFFFF.",
    "F00FFFF007",
    "F00FFFF007",
    "FFFFFFFFF7",
    "FFFF00FFF7",
    "FFFF00FFF7",
    "FFFFFFFFF7",
    "F00FFFF007",
    "F00FFFF008",
    ".77777778.",
};
// The face with four pips plus one pip at each side in rows 4 and 5. The centre columns 4 and 5
// stay white, which tells it from the face with five.
constexpr const char* kSmallDie6Art[] = {
    ".FFFFFFFF.",
    "F00FFFF007",
    "F00FFFF007",
    "FFFFFFFFF7",
    "F00FFFF007",
    "F00FFFF007",
    "FFFFFFFFF7",
    "F00FFFF007",
    "F00FFFF008",
    ".77777778.",
};

// The seven faces share not only the box but also the silhouette: just the four corner cells are
// '.'. One face drawn at the place of another therefore covers it completely, pips included.
static_assert(IconArtBox(kSmallDie0Art) == IconSize{10, 10});
static_assert(IconArtBox(kSmallDie1Art) == IconSize{10, 10});
static_assert(IconArtBox(kSmallDie2Art) == IconSize{10, 10});
static_assert(IconArtBox(kSmallDie3Art) == IconSize{10, 10});
static_assert(IconArtBox(kSmallDie4Art) == IconSize{10, 10});
static_assert(IconArtBox(kSmallDie5Art) == IconSize{10, 10});
// Each face is a separate art and needs its own check; a face added to the set gets no size check
// from the others.
static_assert(IconArtBox(kSmallDie6Art) == IconSize{10, 10});
// The size of each encoded face is worked out from its own art, so the seven results need not be
// of one type. That is why they are separate constants, gathered below through plain pointers.
constexpr auto kSmallDie0 = EncodeIconArt<IconArtBytes(kSmallDie0Art)>(kSmallDie0Art);
constexpr auto kSmallDie1 = EncodeIconArt<IconArtBytes(kSmallDie1Art)>(kSmallDie1Art);
constexpr auto kSmallDie2 = EncodeIconArt<IconArtBytes(kSmallDie2Art)>(kSmallDie2Art);
constexpr auto kSmallDie3 = EncodeIconArt<IconArtBytes(kSmallDie3Art)>(kSmallDie3Art);
constexpr auto kSmallDie4 = EncodeIconArt<IconArtBytes(kSmallDie4Art)>(kSmallDie4Art);
constexpr auto kSmallDie5 = EncodeIconArt<IconArtBytes(kSmallDie5Art)>(kSmallDie5Art);
constexpr auto kSmallDie6 = EncodeIconArt<IconArtBytes(kSmallDie6Art)>(kSmallDie6Art);

// The big die in three-quarter view: front face 30 x 30 at the lower left, the top face a
// band slanting up to the right, the dark side face on the right. The pips and the dashes of
// the top and side faces are drawn over it by the die routine.
constexpr const char* kDieBodyRightArt[] = {
    "........000000000000000000000000000000",
    ".......0FFFFFFFFFFFFFFFFFFFFFFFFFFFF00",
    "......0F777777777777777777777777777070",
    ".....0F7777777777777777777777777770780",
    "....0F77777777777777777777777777707880",
    "...0F777777777777777777777777777078880",
    "..0F7777777777777777777777777770788880",
    ".0F77777777777777777777777777707888880",
    "00000000000000000000000000000078888880",
    "0FFFFFFFFFFFFFFFFFFFFFFFFFFFF088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F777777777777777777777777778088888880",
    "0F77777777777777777777777777808888880.",
    "0F7777777777777777777777777780888880..",
    "0F777777777777777777777777778088880...",
    "0F77777777777777777777777777808880....",
    "0F7777777777777777777777777780880.....",
    "0F777777777777777777777777778080......",
    "0F88888888888888888888888888800.......",
    "000000000000000000000000000000........",
};

// The same body with the side face on the left; the front face keeps its light from the upper left.
constexpr const char* kDieBodyLeftArt[] = {
    "000000000000000000000000000000........",
    "00FFFFFFFFFFFFFFFFFFFFFFFFFFF70.......",
    "070F7777777777777777777777777770......",
    "0870F7777777777777777777777777770.....",
    "08870F7777777777777777777777777770....",
    "088870F7777777777777777777777777770...",
    "0888870F7777777777777777777777777770..",
    "08888870F7777777777777777777777777770.",
    "08888887000000000000000000000000000000",
    "088888880FFFFFFFFFFFFFFFFFFFFFFFFFFFF0",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    "088888880F7777777777777777777777777780",
    ".08888880F7777777777777777777777777780",
    "..0888880F7777777777777777777777777780",
    "...088880F7777777777777777777777777780",
    "....08880F7777777777777777777777777780",
    ".....0880F7777777777777777777777777780",
    "......080F7777777777777777777777777780",
    ".......00F8888888888888888888888888880",
    "........000000000000000000000000000000",
};

// The front face takes columns 0 to 29 and rows 8 to 37. The top band and the side face add 8
// cells each way, so the box is 30 + 8 = 38 in both directions.
static_assert(IconArtBox(kDieBodyRightArt) == IconSize{38, 38});
// Here the front face takes columns 8 to 37 in the same rows 8 to 37. Anything placed on it has to
// move 8 columns to the right compared with the other body: column 5 there is column 13 here, with
// the row unchanged.
static_assert(IconArtBox(kDieBodyLeftArt) == IconSize{38, 38});
// The empty cells are two stepped triangles of 8 + 7 + ... + 1 = 36 cells, at the upper left and
// the lower right.
constexpr auto kDieBodyRight = EncodeIconArt<IconArtBytes(kDieBodyRightArt)>(kDieBodyRightArt);
// The empty triangles of this body are at the upper right and the lower left, where the other body
// has colour. The equal boxes thus hold different silhouettes, and this body does not cover all of
// the other one.
constexpr auto kDieBodyLeft = EncodeIconArt<IconArtBytes(kDieBodyLeftArt)>(kDieBodyLeftArt);

// A pip of the big die: a red dimple, its rim dark to the upper left and lit to the lower right.
constexpr const char* kPipArt[] = {
    "..888..",
    ".84448.",
    "844444F",
    "844444F",
    "84444CF",
    "8444CCF",
    ".F4CCF.",
    "..FFF..",
};
// The shading runs opposite to that of the front face, which is light at the upper left. With
// light from that side the near rim of a hollow is in shadow and the far rim catches it; turning
// the rim colours round would make the pip look raised.
static_assert(IconArtBox(kPipArt) == IconSize{7, 8});
// The front face has a colour in each of its cells, so a pip has to be drawn after the body; drawn
// before it, the pip would be painted over.
constexpr auto kPip = EncodeIconArt<IconArtBytes(kPipArt)>(kPipArt);

// clang-format on

}  // namespace

// The index is the rolled value itself, with no subtraction: value 6 picks kSmallDie6, and 0 the
// face without pips. The order of this list is the only link between value and picture. Indexes
// run from 0 to 6 and nothing here checks them. If an initialiser were dropped, the array would
// still compile, with a null pointer in its last entry.
const IconImage SmallDieIcons[7] = {kSmallDie0.data(), kSmallDie1.data(), kSmallDie2.data(),
                                    kSmallDie3.data(), kSmallDie4.data(), kSmallDie5.data(),
                                    kSmallDie6.data()};
// Left and right name the side on which the dark side face lies, not where the die stands. Both
// bodies have one type and one box, so the checks above cannot notice a swap.
const IconImage DieBodyLeftIcon = kDieBodyLeft.data();
const IconImage DieBodyRightIcon = kDieBodyRight.data();
// One picture serves for any pip of the big die, as its data holds no position; the place comes
// from the code that draws it.
const IconImage PipIcon = kPip.data();

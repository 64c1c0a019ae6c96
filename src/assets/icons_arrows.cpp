// The arrows of the corner and middle choice windows, also shown on the help pages and in
// the settings dialogs.
#include "assets/icon_format.h"
#include "assets/icons.h"

namespace {

// clang-format off

// A brown diagonal arrow with a white outline, pointing up and to the left.
constexpr const char* kArrowUpLeftArt[] = {
    "FFFFFFFFFFF.......",
    "F666666666F.......",
    "F66666666FF.......",
    "F6666666FF........",
    "F666666FF.........",
    "F6666666FF........",
    "F66666666FF.......",
    "F666F66666FF......",
    "F66FFF66666FF.....",
    "F6FF.FF66666FF....",
    "FFF...FF66666FF...",
    ".......FF66666FF..",
    "........FF66666FF.",
    ".........FF66666FF",
    "..........FF66666F",
    "...........FF6666F",
    "............FF666F",
    ".............FFFFF",
};
static_assert(IconArtBox(kArrowUpLeftArt) == IconSize{18, 18});
constexpr auto kArrowUpLeft = EncodeIconArt<IconArtBytes(kArrowUpLeftArt)>(kArrowUpLeftArt);

// A brown diagonal arrow with a white outline, pointing up and to the right.
constexpr const char* kArrowUpRightArt[] = {
    ".......FFFFFFFFFFF",
    ".......F666666666F",
    ".......FF66666666F",
    "........FF6666666F",
    ".........FF666666F",
    "........FF6666666F",
    ".......FF66666666F",
    "......FF66666F666F",
    ".....FF66666FFF66F",
    "....FF66666FF.FF6F",
    "...FF66666FF...FFF",
    "..FF66666FF.......",
    ".FF66666FF........",
    "FF66666FF.........",
    "F66666FF..........",
    "F6666FF...........",
    "F666FF............",
    "FFFFF.............",
};
static_assert(IconArtBox(kArrowUpRightArt) == IconSize{18, 18});
constexpr auto kArrowUpRight = EncodeIconArt<IconArtBytes(kArrowUpRightArt)>(kArrowUpRightArt);

// A brown diagonal arrow with a white outline, pointing down and to the left.
constexpr const char* kArrowDownLeftArt[] = {
    ".............FFFFF",
    "............FF666F",
    "...........FF6666F",
    "..........FF66666F",
    ".........FF66666FF",
    "........FF66666FF.",
    ".......FF66666FF..",
    "FFF...FF66666FF...",
    "F6FF.FF66666FF....",
    "F66FFF66666FF.....",
    "F666F66666FF......",
    "F66666666FF.......",
    "F6666666FF........",
    "F666666FF.........",
    "F6666666FF........",
    "F66666666FF.......",
    "F666666666F.......",
    "FFFFFFFFFFF.......",
};
static_assert(IconArtBox(kArrowDownLeftArt) == IconSize{18, 18});
constexpr auto kArrowDownLeft = EncodeIconArt<IconArtBytes(kArrowDownLeftArt)>(kArrowDownLeftArt);

// A brown diagonal arrow with a white outline, pointing down and to the right.
constexpr const char* kArrowDownRightArt[] = {
    "FFFFF.............",
    "F666FF............",
    "F6666FF...........",
    "F66666FF..........",
    "FF66666FF.........",
    ".FF66666FF........",
    "..FF66666FF.......",
    "...FF66666FF...FFF",
    "....FF66666FF.FF6F",
    ".....FF66666FFF66F",
    "......FF66666F666F",
    ".......FF66666666F",
    "........FF6666666F",
    ".........FF666666F",
    "........FF6666666F",
    ".......FF66666666F",
    ".......F666666666F",
    ".......FFFFFFFFFFF",
};
static_assert(IconArtBox(kArrowDownRightArt) == IconSize{18, 18});
constexpr auto kArrowDownRight =
    EncodeIconArt<IconArtBytes(kArrowDownRightArt)>(kArrowDownRightArt);

// A yellow arrow pointing left, white outline, brown shade on its lower and right edges.
constexpr const char* kArrowLeftArt[] = {
    ".....FFFF................",
    "....FFE6F................",
    "...FFEE6F................",
    "..FFEEE6FFFFFFFFFFFFFFFFF",
    ".FFEEEEEEEEEEEEEEEEEEEE6F",
    "FFEEEEEEEEEEEEEEEEEEEEE6F",
    "FEEEEEEEEEEEEEEEEEEEEEE6F",
    "F6EEEEEEEEEEEEEEEEEEEEE6F",
    "FF6EEEEEEEEEEEEEEEEEEEE6F",
    ".FF6EEEE6666666666666666F",
    "..FF6EE6FFFFFFFFFFFFFFFFF",
    "...FF6E6F................",
    "....FF66F................",
    ".....FFFF................",
};
static_assert(IconArtBox(kArrowLeftArt) == IconSize{25, 14});
constexpr auto kArrowLeft = EncodeIconArt<IconArtBytes(kArrowLeftArt)>(kArrowLeftArt);

// A yellow arrow pointing right, white outline, brown shade on its lower and right edges.
constexpr const char* kArrowRightArt[] = {
    ".............FFFF......",
    ".............FE6FF.....",
    ".............FEE6FF....",
    "FFFFFFFFFFFFFFEEE6FF...",
    "FEEEEEEEEEEEEEEEEE6FF..",
    "FEEEEEEEEEEEEEEEEEE6FF.",
    "FEEEEEEEEEEEEEEEEEEE6FF",
    "FEEEEEEEEEEEEEEEEEEEE6F",
    "FEEEEEEEEEEEEEEEEEEE6FF",
    "FEEEEEEEEEEEEEEEEEE6FF.",
    "F6666666666666EEEE6FF..",
    "FFFFFFFFFFFFFFEEE6FF...",
    ".............FEE6FF....",
    ".............F66FF.....",
    ".............FFFF......",
};
static_assert(IconArtBox(kArrowRightArt) == IconSize{23, 15});
constexpr auto kArrowRight = EncodeIconArt<IconArtBytes(kArrowRightArt)>(kArrowRightArt);

// A yellow arrow pointing up, white outline, brown shade on its lower and right edges.
constexpr const char* kArrowUpArt[] = {
    ".......FFFF.......",
    "......FFE6FF......",
    ".....FFEEE6FF.....",
    "....FFEEEEE6FF....",
    "...FFEEEEEEE6FF...",
    "..FFEEEEEEEEE6FF..",
    ".FFEEEEEEEEEEE6FF.",
    "FFEEEEEEEEEEEEE6FF",
    "FEEEEEEEEEEEEEEE6F",
    "F66666EEEEEE66666F",
    "FFFFFFEEEEE6FFFFFF",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....F666666F.....",
    ".....FFFFFFFF.....",
};
static_assert(IconArtBox(kArrowUpArt) == IconSize{18, 19});
constexpr auto kArrowUp = EncodeIconArt<IconArtBytes(kArrowUpArt)>(kArrowUpArt);

// A yellow arrow pointing down, white outline, brown shade on its lower and right edges.
constexpr const char* kArrowDownArt[] = {
    ".....FFFFFFFF.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    ".....FEEEEE6F.....",
    "FFFFFFEEEEE6FFFFFF",
    "FEEEEEEEEEEEEEEE6F",
    "F6EEEEEEEEEEEEEE6F",
    "FF6EEEEEEEEEEEE6FF",
    ".FF6EEEEEEEEEE6FF.",
    "..FF6EEEEEEEE6FF..",
    "...FF6EEEEEE6FF...",
    "....FF6EEEE6FF....",
    ".....FF6EE6FF.....",
    "......FF66FF......",
    ".......FFFF.......",
};
static_assert(IconArtBox(kArrowDownArt) == IconSize{18, 18});
constexpr auto kArrowDown = EncodeIconArt<IconArtBytes(kArrowDownArt)>(kArrowDownArt);

constexpr uint8_t kNoPicture[2] = {0, 0};

// clang-format on

}  // namespace

const IconImage CornerArrowIcon[5] = {kNoPicture, kArrowUpLeft.data(), kArrowUpRight.data(),
                                      kArrowDownLeft.data(), kArrowDownRight.data()};
const IconImage TrackArrowIcon[5] = {kNoPicture, kArrowLeft.data(), kArrowRight.data(),
                                     kArrowUp.data(), kArrowDown.data()};

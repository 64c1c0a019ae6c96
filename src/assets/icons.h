// Every picture of the game as an IconImage: a 2-byte length L, then L bytes of point and
// run records (see icon_format.h).
#pragma once
#include <cstdint>

using IconImage = const uint8_t*;

// Seat displays, dice and buttons.
extern const IconImage RaceCarIcon[5];    // [seat 1..4], 25 x 12; [0] an empty picture
extern const IconImage SmallDieIcons[7];  // [value 1..6], 10 x 10; [0] a face without pips
extern const IconImage DieBodyLeftIcon;   // 38 x 38
extern const IconImage DieBodyRightIcon;  // 38 x 38
extern const IconImage PipIcon;           // 7 x 8
extern const IconImage HumanIcon;         // 31 x 32
extern const IconImage ComputerIcon;      // 31 x 28
extern const IconImage EmptySeatIcon;     // 26 x 27
extern const IconImage LargeOkIcon;       // 27 x 26
extern const IconImage LargeCancelIcon;   // 27 x 26
extern const IconImage SoundOnIcon;       // 26 x 27
extern const IconImage SoundOffIcon;      // 17 x 26
extern const IconImage PillarIcon;        // 12 x 36
// Main buttons.
extern const IconImage MouseIcon;     // 15 x 28
extern const IconImage MusicIcon;     // 28 x 21
extern const IconImage InfoIcon;      // 28 x 16
extern const IconImage ChartIcon;     // 25 x 25
extern const IconImage ClockIcon;     // 20 x 29
extern const IconImage QuestionIcon;  // 24 x 31
extern const IconImage DoorIcon;      // 30 x 30
// Corner and middle choice windows, [1..4] as named below; [0] an empty picture.
extern const IconImage CornerArrowIcon[5];  // each 18 x 18
extern const IconImage TrackArrowIcon[5];   // left 25 x 14, right 23 x 15, up 18 x 19, down 18 x 18
enum CornerArrow : int { ArrowUpLeft = 1, ArrowUpRight = 2, ArrowDownLeft = 3, ArrowDownRight = 4 };
enum TrackArrow : int { ArrowLeft = 1, ArrowRight = 2, ArrowUp = 3, ArrowDown = 4 };
// Drag race OK button.
extern const IconImage OkIcon;  // 14 x 13
// Help window page buttons.
extern const IconImage PageDownIcon;  // 21 x 11
extern const IconImage PageUpIcon;    // 21 x 11

// The pointer: 16 AND-mask words, then 16 XOR-mask words (bit 15 leftmost).
extern const uint16_t ArrowPointerShape[32];

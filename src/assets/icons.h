// Every picture of the game as an IconImage: a 2-byte length L, then L bytes of point and
// run records (see icon_format.h).
#pragma once
#include <cstdint>

using IconImage = const uint8_t*;

// Seat displays, dice and buttons.
extern IconImage RaceCarIcon[5];     // [seat 1..4], 25 x 12; [0] an empty picture
extern IconImage SmallDieIcons[7];   // [value 1..6], 10 x 10; [0] a face without pips
extern IconImage DieBodyLeftIcon;    // 38 x 38
extern IconImage DieBodyRightIcon;   // 38 x 38
extern IconImage PipIcon;            // 7 x 8
extern IconImage HumanIcon;          // 31 x 32
extern IconImage ComputerIcon;       // 31 x 28
extern IconImage EmptySeatIcon;      // 26 x 27
extern IconImage LargeOkIcon;        // 27 x 26
extern IconImage LargeCancelIcon;    // 27 x 26
extern IconImage SoundOnIcon;        // 26 x 27
extern IconImage SoundOffIcon;       // 17 x 26
extern IconImage PillarIcon;         // 12 x 36
// Main buttons.
extern IconImage MouseIcon;          // 15 x 28
extern IconImage MusicIcon;          // 28 x 21
extern IconImage InfoIcon;           // 28 x 16
extern IconImage ChartIcon;          // 25 x 25
extern IconImage ClockIcon;          // 20 x 29
extern IconImage QuestionIcon;       // 24 x 31
extern IconImage DoorIcon;           // 30 x 30
// Corner and middle choice windows, [1..4] as named below; [0] an empty picture.
extern IconImage CornerArrowIcon[5]; // each 18 x 18
extern IconImage TrackArrowIcon[5];  // left 25 x 14, right 23 x 15, up 18 x 19, down 18 x 18
enum CornerArrow : int { ArrowUpLeft = 1, ArrowUpRight = 2, ArrowDownLeft = 3, ArrowDownRight = 4 };
enum TrackArrow : int { ArrowLeft = 1, ArrowRight = 2, ArrowUp = 3, ArrowDown = 4 };
// Drag race OK button.
extern IconImage OkIcon;             // 14 x 13
// Help window page buttons.
extern IconImage PageDownIcon;       // 21 x 11
extern IconImage PageUpIcon;         // 21 x 11

// The pointer: 16 AND-mask words, then 16 XOR-mask words (bit 15 leftmost).
extern const uint16_t ArrowPointerShape[32];

// Every picture of the game as an IconImage: a 2-byte length L, then L bytes of point and
// run records (see icon_format.h).
#pragma once
#include <cstdint>

using IconImage = const uint8_t*;

// Seat displays, dice and buttons.
extern IconImage RaceCarIcon[5];     // [seat 1..4], 25 x 12; [0] unused
extern IconImage SmallDieIcons[7];   // [value 1..6], 10 x 10; [0] unused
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
extern IconImage MouseIcon;
extern IconImage MusicIcon;
extern IconImage InfoIcon;
extern IconImage ChartIcon;
extern IconImage ClockIcon;
extern IconImage QuestionIcon;
extern IconImage DoorIcon;
// Corner and middle choice windows, [1..4].
extern IconImage CornerArrowIcon[5];
extern IconImage TrackArrowIcon[5];
// Drag race OK button.
extern IconImage OkIcon;
// Help window page buttons.
extern IconImage PageDownIcon;
extern IconImage PageUpIcon;

// The pointer: 16 AND-mask words, then 16 XOR-mask words (bit 15 leftmost).
extern const uint16_t ArrowPointerShape[32];

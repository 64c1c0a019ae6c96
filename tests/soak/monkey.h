// The monkey's robot: what zarvok-monkey's child runs are driven by.
#pragma once
#include <cstdint>
#include <string>

#include "soak/robot.h"

// Where the reference run leaves the fresh main screen's fixed panels.
inline const char* const ReferenceFile = "reference.screen";
extern std::string Reference;  // those panels, read back by the parent before the runs
extern uint64_t RunBudgetMs;   // random input until this virtual time, then back and quit
extern Rng Monkey;             // the run's own random stream

// Seeds the random stream and sets the budget of the next run (before it is forked).
void StartMonkeyRun(uint32_t seed, uint64_t budgetMs);
// OnScriptEnd of the reference run: to the main screen, the pointer parked, panels written.
void MonkeyReferenceRobot();
// OnScriptEnd of a monkey run.
void MonkeyInputRobot();
// TurnObserver of a monkey run.
void MonkeyMoveEnded();
// The robot's last actions, oldest first, for failure reports.
std::string MonkeyLastActions();

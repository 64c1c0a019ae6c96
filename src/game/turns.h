// Dice and turns: the die-button handlers, the roll, the car windows and the end of a turn.
#pragma once
#include <cstdint>
#include <string>

struct WindowRecord;
struct ClickArea;

uint16_t StartButtonHandler(WindowRecord* window, ClickArea* area);
uint16_t DiceButtonHandler(WindowRecord* window, ClickArea* area);
uint16_t CarClickHandler(WindowRecord* window, ClickArea* area);
void RollDie();
void ShowCurrentPlayer(const std::string& name);
void ClearTurnLabel();  // the turn label with no game in progress
void OfferMovableCars();
uint8_t CarOfWindow(WindowRecord* window);
// True while the car windows are open: a person has rolled and is to pick the car to move.
bool PickingCar();
void EndTurn();
// Called first thing in every EndTurn, once the move has been made; nil when nobody watches
// (a test robot checks the board there).
extern void (*TurnObserver)();

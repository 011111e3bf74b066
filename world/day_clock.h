// day_clock.h -- the day-and-night clock of 400 ticks and the sun rule that weakens the player
// by day in the open.
//
// The game tick runs the three steps below at their places in the tick order: the clock first,
// the sun-potion countdown after the characters have acted, the sun warning after the boosts
// decay.
#pragma once

constexpr int DAY_LENGTH = 400;  // ticks 0..199 day, 200..399 night
constexpr int NIGHTFALL = 200;
constexpr int DAWN_WARNING = 375;  // 25 ticks before sunrise

extern int dayTick;     // 0..399; 200 at start, so a new game begins at nightfall
extern int lastSunMsg;  // tick count of the last sun warning
extern bool wasWeak;    // the sun weakened the player on the previous tick

bool isDay();
// By day, without a sun ward, on uncovered ground: the player's accuracy and damage are then
// three quarters (combat applies it).
bool sunWeak();

// Advances the clock and announces sunrise, nightfall and the coming dawn.
void dayClockStep();
// Counts the sun potion down and says when it wears off.
void sunWardStep();
// Warns when the player steps into the sun (or it rises on him), at most once per 150 ticks.
void sunWarningStep(int tickCount);

void resetDayClock();

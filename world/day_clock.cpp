// day_clock.cpp -- the clock step, the sun rule, its warning and the sun-potion countdown.
#include "world/day_clock.h"

#include "core/chat.h"
#include "world/map.h"
#include "world/player.h"
#include "world/regions.h"

int dayTick = NIGHTFALL;
int lastSunMsg = 0;
bool wasWeak = false;

// The sun come up, and come back when the elixir wears off.
static const Color SUN_TEXT = {200, 90, 0, 255};

bool isDay() { return dayTick < NIGHTFALL; }

bool sunWeak() {
    if (!isDay() || sunWard > 0) return false;
    if (!onMap(P.tileX, P.tileZ)) return true;
    return !indoors(tileT[cellIdx(P.tileX, P.tileZ)]);
}

void dayClockStep() {
    // A clock read from elsewhere could lie outside 0..399; it is brought back into the day.
    dayTick = ((dayTick + 1) % DAY_LENGTH + DAY_LENGTH) % DAY_LENGTH;
    if (dayTick == 0) say("The sun rises. Your strength fades in the light...", SUN_TEXT);
    else if (dayTick == NIGHTFALL) say("Night falls. The hunt begins.", {130, 0, 0, 255});
    else if (dayTick == DAWN_WARNING) say("The sky pales. Dawn approaches...", {160, 80, 0, 255});
}

void sunWardStep() {
    if (sunWard <= 0) return;
    if (--sunWard == 0) say("The elixir wears off. The sun weakens you again.", SUN_TEXT);
}

void sunWarningStep(int tickCount) {
    bool w = sunWeak();
    if (w && !wasWeak && tickCount - lastSunMsg > 150) {
        say("Sunlight saps your strength. (-25% accuracy and damage)", {200, 120, 0, 255});
        lastSunMsg = tickCount;
    }
    wasWeak = w;
}

void resetDayClock() {
    dayTick = NIGHTFALL;
    lastSunMsg = 0;
    wasWeak = false;
}

// incantations.cpp -- the incantation table, switching and the per-tick drain.
#include "world/incantations.h"

#include <algorithm>

#include "audio/sounds.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/experience.h"

// clang-format off
const Incantation incants[INCANT_COUNT] = {
    {"Thick Hide", 1, 0.05f, INCANT_DEFENCE, 5, {170, 150, 120, 255}, "+5% Defence."},
    {"Blood Rush", 4, 0.05f, INCANT_STRENGTH, 5, {210, 40, 40, 255}, "+5% Strength."},
    {"Night Eyes", 7, 0.05f, INCANT_ATTACK, 5, {150, 150, 255, 255}, "+5% Attack."},
    {"Stoneheart", 10, 0.1f, INCANT_DEFENCE, 10, {140, 140, 150, 255}, "+10% Defence."},
    {"Crimson Fury", 13, 0.1f, INCANT_STRENGTH, 10, {240, 50, 60, 255}, "+10% Strength."},
    {"Hunter's Gaze", 16, 0.1f, INCANT_ATTACK, 10, {120, 200, 255, 255}, "+10% Attack."},
    {"Gravewall", 28, 0.17f, INCANT_DEFENCE, 15, {110, 110, 125, 255}, "+15% Defence."},
    {"Feral Rage", 31, 0.17f, INCANT_STRENGTH, 15, {255, 70, 40, 255}, "+15% Strength."},
    {"Owl's Eye", 34, 0.17f, INCANT_ATTACK, 15, {200, 220, 255, 255}, "+15% Attack."},
    {"Ward of Hexes", 37, 0.2f, INCANT_WARD, 0, {170, 90, 255, 255}, "Blocks magic attacks (half from bosses)."},
    {"Ward of Arrows", 40, 0.2f, INCANT_WARD, 0, {90, 210, 120, 255},
     "Blocks arrows and thrown things (half from bosses)."},
    {"Ward of Blades", 43, 0.2f, INCANT_WARD, 0, {230, 230, 240, 255}, "Blocks melee attacks (half from bosses)."},
    {"Vampiric Embrace", 60, 0.3f, INCANT_ALL, 20, {200, 0, 40, 255},
     "+20% Attack, Strength and Defence. Your hits heal you a little."},
};
// clang-format on

bool incOn[INCANT_COUNT];
// The pool starts at 1 point, which is the minimum toggleIncant needs before it will switch
// anything on.
float incPts = 1.0f;

// Everything is switched off before the pool goes back to 1, so no incantation stays on into the
// new state.
void resetIncantations() {
    incantsOff();
    incPts = 1.0f;
}

int incMax() { return lvl(SKILL_INCANTATIONS); }

bool anyIncant() {
    return std::any_of(incOn, incOn + INCANT_COUNT, [](bool b) { return b; });
}

void incantsOff() { std::fill(incOn, incOn + INCANT_COUNT, false); }

// Percentages never add up: only the highest one among the matching incantations that are on
// counts. Vampiric Embrace (INCANT_ALL) counts for every group passed in.
int incPct(int group) {
    int best = 0;
    for (int i = 0; i < INCANT_COUNT; i++)
        if (incOn[i] && (incants[i].group == group || incants[i].group == INCANT_ALL))
            best = std::max(best, incants[i].pct);
    return best;
}

float incMul(int group) { return 1.0f + incPct(group) / 100.0f; }

// The sum is computed in integers before dividing, so the result is truncated. For example, 61
// with +5% gives 61 * 105 / 100 = 6405 / 100 = 64.
int incBoost(int level, int group) { return level * (100 + incPct(group)) / 100; }

// The style order runs opposite to the ward rows: style 0 checks row 11 and style 2 checks row 9.
bool warded(int style) {
    switch (style) {
        case 0: return incOn[INC_WARD_BLADES];
        case 1: return incOn[INC_WARD_ARROWS];
        case 2: return incOn[INC_WARD_HEXES];
        default: return false;
    }
}

// This relies on the enum order: Defence 0, Strength 1 and Attack 2 are at or below INCANT_ATTACK,
// while WARD and ALL are above it.
static bool isStat(int group) { return group <= INCANT_ATTACK; }

// Two incantations conflict when they share a group, so the three wards exclude each other.
// INCANT_ALL also conflicts with every stat group, but not with the wards.
static bool conflicts(int i, int j) {
    int gi = incants[i].group, gj = incants[j].group;
    return gi == gj || (gi == INCANT_ALL && isStat(gj)) || (isStat(gi) && gj == INCANT_ALL);
}

bool incantUnlocked(int i) { return incMax() >= incants[i].level; }

// Switching off needs no checks. Switching on checks the level first, then requires at least one
// whole point.
void toggleIncant(int i) {
    if (i < 0 || i >= INCANT_COUNT) return;
    if (incOn[i]) {
        incOn[i] = false;
        sfx("pray_off", 0.03f);
        return;
    }
    if (!incantUnlocked(i)) {
        say(TextFormat("You need an Incantations level of %d to chant %s.", incants[i].level, incants[i].name),
            BLACK_TEXT);
        return;
    }
    if (incPts < 1.0f) {
        say("You have no incantation points left. Recharge them at a blood altar.", RUST_TEXT);
        return;
    }
    // Conflicting incantations go off before i comes on, so at most one per stat group and one
    // ward stay active.
    for (int j = 0; j < INCANT_COUNT; j++)
        if (j != i && conflicts(i, j)) incOn[j] = false;
    incOn[i] = true;
    sfx("pray", 0.05f);
}

// Drains add up across everything that is on. For example, Vampiric Embrace (0.3) plus Ward of
// Blades (0.2) uses 0.5 points per tick.
void incantTick() {
    float sum = 0.0f;
    for (int i = 0; i < INCANT_COUNT; i++)
        if (incOn[i]) sum += incants[i].drain;
    // With nothing on, the pool is left untouched.
    if (sum == 0.0f) return;
    // A tick that would leave the pool at or below zero drains nothing partially. It switches
    // everything off and sets the pool to exactly 0.
    if (incPts - sum <= 0.0f) {
        incantsOff();
        incPts = 0.0f;
        say("You have run out of incantation points. Recharge at a blood altar.", RUST_TEXT);
        return;
    }
    incPts -= sum;
}

// figure_kinds.h -- the 43 looks of the humanoid figure: each kind's uniform scale and its own
// hats, hair, horns, wings, staves and glows, drawn in the figure's frame.
#pragma once

#include "raylib.h"

// The look a figure is drawn with.
enum FigureKind : int {
    FIG_VILLAGER = 0,
    FIG_VAMPIRE = 1,
    FIG_HUNTER = 2,
    FIG_PRIEST = 3,
    FIG_IGOR = 4,
    FIG_BERTHA = 5,
    FIG_CAPPED_ELDER = 6,
    FIG_GUARD = 7,
    FIG_BANKER = 8,
    FIG_WINGED_DEMON = 9,
    FIG_ZOLA = 10,
    FIG_ROLF = 11,
    FIG_ARCHMAGE = 12,
    FIG_APPRENTICE = 13,
    FIG_IMP_MINION = 14,
    FIG_ASH_IMP = 15,
    FIG_LAVA_FIEND = 16,
    FIG_PYRRHAX = 17,
    FIG_FERRY = 18,
    FIG_GOBLIN = 19,
    FIG_FIRE_IMP = 20,
    FIG_FROST_IMP = 21,
    FIG_VOID_IMP = 22,
    FIG_BANDIT = 23,
    FIG_MUMMY = 24,
    FIG_PHARAOH = 25,
    FIG_KHABUB = 26,
    FIG_ZAYNAB = 27,
    FIG_REVENANT = 28,
    FIG_REAVER = 29,
    FIG_TROLL = 30,
    FIG_VINECALLER = 31,
    FIG_SENTINEL = 32,
    FIG_VARRICK = 33,
    FIG_BRAKK = 34,
    FIG_MORWEN = 35,
    FIG_INGRID = 36,
    FIG_KELEWA = 37,
    FIG_GREVANE = 38,
    FIG_SANGUINA = 39,
    FIG_CORVINA = 40,
    FIG_FENNICK = 41,
    FIG_ARCHON = 42,
};
constexpr int FIGURE_KIND_COUNT = 43;

// The kind's uniform scale; 1 for most kinds and for any kind outside 0..42.
float kindScale(int kind);

// Kinds 3, 12 and 13 wear a long gown in the caller's body colour.
bool kindHasGown(int kind);

// The wing angle of the winged kinds (9, 17 and 42) in degrees, 0 for the others.
float kindWingAngle(int kind, float T, float walk);

// Draws the kind's decorations in the figure's frame (after its head, eyes and cape). body and
// skin are the caller's lit colours; T is the animation clock. Kind 1's eyes, hair and cloak
// belong to the figure itself, and kinds outside 0..42 draw nothing.
void drawKindDecor(int kind, Color body, Color skin, float walk, float T);

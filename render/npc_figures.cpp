// npc_figures.cpp -- which figure draws each character type, with what colours and kind.
//
// People are humanoid figures with fixed or their own body colour ("own"); creatures have their
// own models. The clock gets the home column added so creatures of one kind do not move in step.
#include <cmath>

#include "core/palette.h"
#include "render/colour.h"
#include "render/creatures.h"
#include "render/figure_colours.h"
#include "render/humanoid.h"
#include "world/npc.h"

namespace {

// A humanoid look: body colour (or the character's own), legs, skin and figure kind.
struct PersonLook {
    int type;
    bool ownBody;
    Color body, legs, skin;
    int kind;
};

constexpr Color OWN = NO_COLOUR;

const PersonLook PEOPLE[] = {
    {0, true, OWN, {70, 60, 50, 255}, VILLAGER_SKIN, 0},                                // villager
    {1, false, {90, 60, 35, 255}, {45, 38, 30, 255}, HUNTER_SKIN, 2},                   // vampire hunter
    {3, false, PRIEST_ROBE, {200, 200, 190, 255}, PRIEST_SKIN, 3},                      // zealot priest
    {4, false, {125, 125, 135, 255}, {60, 55, 50, 255}, GUARD_SKIN, 7},                 // guard
    {5, false, {130, 20, 20, 255}, {80, 10, 10, 255}, {170, 40, 30, 255}, 9},           // Vexmora
    {6, false, {110, 85, 55, 255}, {80, 60, 40, 255}, {90, 150, 60, 255}, 19},          // goblin
    {10, false, {150, 40, 35, 255}, {120, 30, 25, 255}, {180, 60, 45, 255}, 14},        // imp minion
    {11, false, {60, 50, 48, 255}, {45, 38, 36, 255}, {95, 70, 60, 255}, 15},           // ash imp
    {13, false, {90, 30, 15, 255}, {70, 25, 12, 255}, {120, 40, 20, 255}, 16},          // lava fiend
    {14, false, {70, 40, 35, 255}, {50, 30, 28, 255}, {110, 50, 30, 255}, 9},           // magma demon
    {15, false, {40, 25, 25, 255}, {30, 18, 18, 255}, {160, 50, 20, 255}, 17},          // Pyrrhax
    {17, false, {170, 50, 20, 255}, {120, 30, 15, 255}, {235, 95, 40, 255}, 20},        // fire imp
    {18, false, {110, 160, 205, 255}, {75, 115, 165, 255}, {195, 228, 248, 255}, 21},   // frost imp
    {19, false, {55, 20, 75, 255}, {30, 10, 45, 255}, {115, 65, 155, 255}, 22},         // void imp
    {22, false, {175, 145, 100, 255}, {110, 85, 60, 255}, {190, 140, 100, 255}, 23},    // desert bandit
    {23, false, {200, 190, 160, 255}, {185, 175, 145, 255}, {190, 180, 150, 255}, 24},  // mummy
    {24, false, {235, 225, 195, 255}, {40, 60, 140, 255}, {165, 120, 80, 255}, 25},     // Pharaoh Ankh-Ra
    {37, true, OWN, {50, 45, 40, 255}, IGOR_SKIN, 4},                                   // Igor
    {38, true, OWN, {90, 50, 75, 255}, BERTHA_SKIN, 5},                                 // Old Bertha
    {39, true, OWN, {60, 55, 45, 255}, MORTIMER_SKIN, 6},                               // Mortimer
    {40, true, OWN, {30, 30, 40, 255}, BANKER_SKIN, 8},                                 // banker
    {41, true, OWN, {70, 30, 80, 255}, ZOLA_SKIN, 10},                                  // Madame Zola
    {42, true, OWN, {50, 45, 45, 255}, PRIEST_SKIN, 11},                                // Captain Rolf
    {43, true, OWN, {70, 55, 40, 255}, BANKER_SKIN, 6},                                 // Marlo
    {44, true, OWN, {70, 10, 20, 255}, VELKOR_SKIN, 12},                                // Velkor
    {45, true, OWN, {40, 40, 70, 255}, BANKER_SKIN, 13},                                // Apprentice
    {46, true, OWN, {50, 50, 60, 255}, FERRY_SKIN, 18},                                 // Odo
    {47, true, OWN, {50, 50, 60, 255}, FERRY_SKIN, 18},                                 // Ilsa
    {48, true, OWN, {40, 50, 70, 255}, {220, 185, 160, 255}, 13},                       // Ysolde
    {49, false, {90, 85, 90, 255}, {55, 50, 55, 255}, PRIEST_SKIN, 7},                  // Sir Aldric
    {50, true, OWN, {30, 30, 35, 255}, {205, 165, 130, 255}, 26},                       // Khabub
    {51, true, OWN, {120, 40, 60, 255}, ZOLA_SKIN, 27},                                 // Zaynab
};

const PersonLook EAST_PEOPLE[] = {
    {25, false, {80, 15, 25, 255}, {40, 10, 15, 255}, {190, 175, 185, 255}, 28},       // blood revenant
    {27, false, {110, 80, 55, 255}, {60, 45, 35, 255}, {185, 140, 105, 255}, 29},      // wasteland reaver
    {28, false, {120, 0, 25, 255}, {60, 0, 15, 255}, {200, 170, 175, 255}, 42},        // the Crimson Archon
    {31, false, {120, 160, 190, 255}, {90, 120, 150, 255}, {150, 190, 215, 255}, 30},  // frost troll
    {35, false, {60, 90, 45, 255}, {50, 60, 35, 255}, {150, 110, 70, 255}, 31},        // vinecaller
    {36, false, {40, 35, 45, 255}, {25, 22, 28, 255}, {215, 205, 215, 255}, 32},       // Nox sentinel
    {52, true, OWN, {70, 60, 45, 255}, {205, 160, 125, 255}, 34},                      // Foreman Brakk
    {53, true, OWN, {20, 15, 20, 255}, {225, 215, 225, 255}, 33},                      // Count Varrick
    {54, true, OWN, {60, 15, 25, 255}, {225, 200, 200, 255}, 39},                      // Sanguina
    {55, true, OWN, {30, 20, 35, 255}, {225, 210, 215, 255}, 40},                      // Mistress Corvina
    {56, true, OWN, {70, 60, 45, 255}, {200, 165, 130, 255}, 41},                      // Old Fennick
    {57, true, OWN, {50, 10, 20, 255}, {225, 200, 190, 255}, 35},                      // Sister Morwen
    {58, true, OWN, {120, 110, 100, 255}, {230, 205, 190, 255}, 36},                   // Elder Ingrid
    {59, true, OWN, {130, 90, 50, 255}, {140, 95, 65, 255}, 37},                       // Herbalist Kelewa
    {60, true, OWN, {50, 45, 40, 255}, {200, 150, 115, 255}, 38},                      // Grevane the Smith
};

template <size_t N>
const PersonLook* findLook(const PersonLook (&table)[N], int type) {
    for (const PersonLook& l : table)
        if (l.type == type) return &l;
    return nullptr;
}

// The body keeps its own alpha; legs and skin are opaque.
void drawPerson(const PersonLook& l, const FigureCall& c, bool mayLie) {
    Color body = lit(l.ownBody ? c.colour : l.body);
    Color legs = lit(l.legs), skin = lit(l.skin);
    legs.a = 255;
    skin.a = 255;
    drawHumanoid(c.pos, c.yaw, body, legs, skin, c.walk, l.kind, mayLie && c.fainted, nullptr, 0.0f, nullptr, nullptr);
}

}  // namespace

bool drawEastFigure(const FigureCall& c, float clock) {
    if (const PersonLook* l = findLook(EAST_PEOPLE, c.type)) {
        drawPerson(*l, c, true);
        return true;
    }
    float t = clock + c.homeX;
    switch (c.type) {
        case NPC_WARG:
            drawBeast(c.pos, c.yaw, c.walk, t, {75, 70, 68, 255}, {255, 120, 20, 255}, 1.1f, false);
            return true;
        case NPC_WRAITH: drawWraith(c.pos, t); return true;  // the frost wraith
        case NPC_RIME_WOLF:
            drawBeast(c.pos, c.yaw, c.walk, t, {225, 230, 240, 255}, {120, 200, 255, 255}, 1.0f, false);
            return true;
        case NPC_SPIDER: drawSpider(c.pos, c.yaw, c.walk, t, 1.0f, false); return true;          // the venom spider
        case NPC_BROODMOTHER: drawSpider(c.pos, c.yaw, c.walk, clock, 2.4f, true); return true;  // no home offset
        case NPC_JAGUAR:
            drawBeast(c.pos, c.yaw, c.walk, t, {28, 26, 34, 255}, {230, 210, 60, 255}, 1.15f, true);
            return true;
        default: return false;
    }
}

bool drawFigureOf(const FigureCall& c, float clock) {
    if ((c.type >= NPC_REVENANT && c.type <= NPC_SENTINEL) || c.type >= NPC_BRAKK) return drawEastFigure(c, clock);
    if (const PersonLook* l = findLook(PEOPLE, c.type)) {
        drawPerson(*l, c, c.type == NPC_VILLAGER);  // only villagers faint
        return true;
    }
    float t = clock + c.homeX;
    switch (c.type) {
        case NPC_BAT: drawBat(c.pos, c.yaw, t); return true;
        case NPC_CHICKEN: drawChicken(c.pos, c.yaw, c.walk, t); return true;
        case NPC_BABY_GATOR: drawGator(c.pos, c.yaw, c.walk, t, 0.6f); return true;
        case NPC_MOTHER_GATOR: drawGator(c.pos, c.yaw, c.walk, t, 1.35f); return true;
        case NPC_CINDER_HOUND: drawHound(c.pos, c.yaw, c.walk, t); return true;
        case NPC_WISP: drawWisp(c.pos, c.colour, 0.7f * c.homeX + clock); return true;
        case NPC_SCORCHWING: drawDragon(c.pos, c.yaw, c.walk, clock, c.breath); return true;
        case NPC_SCORPION: drawScorpion(c.pos, c.yaw, c.walk, t); return true;
        default: return false;
    }
}

float npcHeightEast(int type) {
    switch (type) {
        case NPC_WARG: return 1.0f;
        case NPC_ARCHON: return 3.2f;
        case NPC_WRAITH: return 1.9f;
        case NPC_RIME_WOLF: return 1.0f;
        case NPC_TROLL: return 2.3f;
        case NPC_SPIDER: return 0.8f;
        case NPC_BROODMOTHER: return 1.8f;
        case NPC_JAGUAR: return 1.0f;
        default: return 0.0f;  // the reaver (27) and every other type
    }
}

// creatures.h -- the creature models (gator, chicken, cinder hound, giant scorpion, wisp, dragon,
// bat, four-legged beast, spider, frost wraith) and the table that draws every character type
// with its figure.
//
// Models stand on the ground at (pos.x, 0, pos.z), turn by yaw (radians) and face +z; the wisp,
// the bat and the wraith float at their own heights. t is an animation clock in seconds.
#pragma once

#include "core/palette.h"
#include "raylib.h"
#include "world/character_looks.h"

void drawGator(Vector3 pos, float yaw, float walk, float t, float scale);
void drawChicken(Vector3 pos, float yaw, float walk, float t);
void drawHound(Vector3 pos, float yaw, float walk, float t);
void drawScorpion(Vector3 pos, float yaw, float walk, float t);
// breath: this frame's fire while it breathes, null while it does not.
void drawDragon(Vector3 pos, float yaw, float walk, float t, const BreathFire* breath);
void drawBat(Vector3 pos, float yaw, float t);
void drawWisp(Vector3 pos, Color colour, float t);
void drawBeast(Vector3 pos, float yaw, float walk, float t, Color fur, Color eyes, float scale, bool cat);
void drawSpider(Vector3 pos, float yaw, float walk, float t, float scale, bool brood);
void drawWraith(Vector3 pos, float t);

// The gator's jaw angle in degrees at clock t (snapping open briefly).
float gatorJaw(float t);
// The chicken's peck depth 0..1 (only while standing, walk exactly 0).
float chickenPeck(float walk, float t);
// The spider's leg turn about +y for leg pair j (0 front .. 3 back).
float spiderLegYaw(int j, float walk);
// How far the dragon's smouldering throat is blended toward its fire colour.
float dragonThroatGlow(float t);

// What a character looks like, independent of the character record: its type (NpcType), drawn
// position, facing, walk phase, own colour, home column (the animation offset) and whether it lies
// fainted. clock is the frame loop's running clock; breath is the dragon's fire while it breathes.
struct FigureCall {
    int type = 0;
    Vector3 pos = {0, 0, 0};
    float yaw = 0.0f;
    float walk = 0.0f;
    Color colour = PURE_WHITE;
    int homeX = 0;
    bool fainted = false;
    const BreathFire* breath = nullptr;
};

// Draws the character by its type; returns false and draws nothing for an unknown type.
bool drawFigureOf(const FigureCall& c, float clock);
// The eastern types only (25 to 36, 52 to 60); false and nothing drawn for any other type.
bool drawEastFigure(const FigureCall& c, float clock);

// The extra height of the taller eastern creatures, for overlays above them.
float npcHeightEast(int type);

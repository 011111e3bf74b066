// player_figure.h -- stage 5 of the 3D pass: the player's figure dressed in his worn armour,
// holding the weapon or the tool in use and posed for his action from his looks
// (world/player_looks.h), with his own effects: the pulse of tier-13 armour, the blood stream
// while feeding and the fishing rod with its line and bobber. What the figure sheds (blood drops,
// a cape's particles, crumbs) is the frame step's.
#pragma once

#include "content/items.h"
#include "raylib.h"
#include "render/humanoid.h"
#include "world/player_looks.h"

// Fills gear with the lit main colour of each worn armour piece (alpha 0 for an empty slot),
// pulsing tier-13 pieces towards red.
void playerGearColours(Color gear[ARMOUR_SLOT_COUNT], float t);

// The pose and effect record of this frame, from the action, the gear and the player record.
PoseFx buildPoseFx();

// The weapon the figure holds: the wielded one, or during woodcutting and mining the bag's best
// axe or pickaxe when it beats the wielded weapon; null for empty hands.
const Weapon* weaponInHand();

// The whole stage: figure and effects.
void drawPlayerFigure(float t);

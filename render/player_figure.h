// player_figure.h -- stage 5 of the 3D pass: the player's figure dressed in his worn armour,
// holding the weapon or the tool in use and posed for his action, with his own effects: the
// pulse and blood drops of tier-13 armour, an elemental cape's particles, crumbs while eating,
// the blood stream while feeding and the fishing rod with its line and bobber.
#pragma once

#include "content/items.h"
#include "raylib.h"
#include "render/humanoid.h"

// The armour tier whose pieces pulse red and drip blood.
constexpr int BLOOD_TIER = 13;

// Fills gear with the lit main colour of each worn armour piece (alpha 0 for an empty slot),
// pulsing tier-13 pieces towards red; each such piece may drip a blood drop this frame.
void playerGearColours(Color gear[ARMOUR_SLOT_COUNT], float t);

// The pose and effect record of this frame, from the action, the gear and the player record.
PoseFx buildPoseFx();

// One frame's chance of a particle from a cape of the element, with its trim colour.
void capeParticles(int element, Color trim);

// The weapon the figure holds: the wielded one, or during woodcutting and mining the bag's best
// axe or pickaxe when it beats the wielded weapon; null for empty hands.
const Weapon* weaponInHand();

// The whole stage: figure and effects.
void drawPlayerFigure(float t);

// player_looks.h -- how the player's figure looks, kept apart from the rules' record P: the walk,
// the swing of a blow, a cast or a tool's stroke, eating and drinking, the gathering skills'
// stroke timers, and the tree or rock the last stroke shook. No rule reads any of it.
//
// The rules start the animations (a blow sets the swing, eating the use timer, a skill job its
// stroke timer); the frame step runs them (world/motion.h for the walk, world/skill_swings.h for
// the strokes, ageUseLook for eating); render/ draws them. A new game puts them back
// (resetPlayerLooks), and the frame step sheds what the figure's gear and hands give off
// (shedPlayerParticles).
#pragma once

#include "core/palette.h"
#include "raylib.h"

// The armour tier whose pieces pulse red and drip blood.
constexpr int BLOOD_TIER = 13;

struct PlayerLooks {
    float walkPhase = 0.0f;     // the legs' swing while the drawn position moves
    bool moving = false;        // the drawn position is on its way to the player's cell
    float swingAnim = 0.0f;     // 1 as a blow, a cast or a stroke starts, running down to 0
    bool toolSwing = false;     // the swing is an axe's or a pickaxe's stroke
    bool casting = false;       // the arms are raised to cast: a spell, an offering, the rod
    float useT = 0.0f;          // eating or drinking: 1 as it starts, down by 1.6 a second
    bool drinking = false;      // a potion, not food
    Color useCol = PURE_WHITE;  // the colour of what is eaten or drunk
    // The gathering skills' strokes: whether the job runs, and the seconds to its next stroke.
    bool chopping = false;
    float chopSwingT = 0.0f;
    bool fishing = false;
    float fishCastT = 0.0f;
    bool mining = false;
    float mineSwingT = 0.0f;
    // The tree and the rock the last strokes struck, and the seconds their shake still lasts.
    int treeHitX = -1;
    int treeHitZ = -1;
    float treeHitT = 0.0f;
    int rockHitX = -1;
    int rockHitZ = -1;
    float rockHitT = 0.0f;
};

extern PlayerLooks playerLooks;

void resetPlayerLooks();

// What a swing shows: a blow (of a weapon or the bare hands, and the work of smelting,
// smithing, cooking, lighting a fire, harvesting and burying), a cast with the arms raised (a
// spell, an offering, the fishing rod) or an axe's or a pickaxe's stroke.
enum SwingKind : int { SWING_BLOW, SWING_CAST, SWING_TOOL };

// Starts a swing of that kind: swingAnim at 1, which the frame step runs down.
void startSwing(SwingKind kind);

// The eating or drinking animation run down by one frame of dt seconds.
void ageUseLook(float dt);

// For each worn piece of the blood tier, one frame's chance (one in 41) of a blood drop at the
// player's side.
void bloodDrips();

// One frame's chance of a particle from a cape of the element, with its trim colour.
void capeParticles(int element, Color trim);

// Crumbs now and then midway through eating food (not drinking).
void eatingCrumbs();

// What the figure gives off in a frame, in this order: the blood tier's drops, the worn cape's
// particles, the crumbs of eating.
void shedPlayerParticles();

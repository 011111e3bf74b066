// phantom.h -- the phantom ally of "Summon Phantom": for 100 ticks it haunts the player's target
// or the nearest character chasing him, and every third tick within reach curses and hurts it.
//
// The tick half (phantomTick) picks the target and strikes; the frame half moves it (stepPhantom,
// whose position the strikes depend on), and the world pass draws it (drawPhantomBody, in
// render/phantom_figure.h).
#pragma once

#include "raylib.h"

struct Phantom {
    bool active = false;
    Vector3 pos = {0, 0, 0};  // y stays 0; the figure's height is added when drawing
    int life = 0;             // ticks left
    int cooldown = 0;         // ticks to the next hit; may go below 0 out of reach
    int target = -1;          // index into npcs
    float fade = 0.0f;        // rise-in 0..1
    float yaw = 0.0f;
};

extern Phantom phantom;

// The phantom's colour: its bursts and its farewell, and the spell that summons it.
constexpr Color PHANTOM_COL = {150, 70, 230, 255};

// The spellbook's cast of the phantom spell (index spell).
void summonPhantom(int spell);

// Once per tick: ages the phantom, chooses its target and strikes when in reach.
void phantomTick();

// Once per frame while active: glides beside the player or circles its target, rises in, and
// sheds a particle now and then. time is the frame loop's running clock in seconds.
void stepPhantom(float dt, float time);

// The phantom's height above the ground at this moment of its bob, 1.3 lower at the start of its
// rise (fade 0) than once risen (fade 1).
float phantomHeight(float fade, float time);

void resetPhantom();

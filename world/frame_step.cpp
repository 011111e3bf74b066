// frame_step.cpp -- the world's steps of one frame, in their fixed order.
#include "world/frame_step.h"

#include "world/cell_looks.h"
#include "world/character_looks.h"
#include "world/effects_update.h"
#include "world/particles.h"
#include "world/phantom.h"
#include "world/player_looks.h"
#include "world/projectiles.h"
#include "world/skill_swings.h"

void stepProjectileFrame(float dt) {
    stepProjectiles(dt);
    // The sparks are scattered after the projectiles step, so the random draws keep the order set
    // in frame_step.h.
    scatterStormSparks();
}

void stepEffectFrame(float dt) {
    stepSpecFx(dt);
    // stepSpecFx removes the records that ran out before this, so those records take no new bends
    // and use no random draws.
    scatterLightning();
}

void stepWorldFrame(float dt, float clock, bool cinematic) {
    stepSkillSwings(dt);
    stepCellLooks(clock, cinematic);
    stepCharacterLooks(clock, cinematic);
    stepParticles(dt);
    shedPlayerParticles();
    stepProjectileFrame(dt);
    stepEffectFrame(dt);
    stepPhantom(dt, clock);
}

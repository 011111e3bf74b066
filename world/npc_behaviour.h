// npc_behaviour.h -- the characters' step of the game tick: revival, fainting, burning, status
// timers, wandering, turning hostile on sight, chasing, giving up and attacking the player; and
// the two boss specials, the dragon's fire and the pharaoh's sand storm.
#pragma once

struct NPC;

extern float dragonBreathT;  // seconds the Scorchwing is drawn breathing fire

// Runs every character of npcs once, in list order.
void npcsTick();

// Moves c at most one cell toward (tx, tz); keepOut keeps it off keep floors and out of the
// castle grounds.
void npcStep(NPC& c, int tx, int tz, bool keepOut);

// One attack of c (at index idx) at the player.
void npcAttack(NPC& c, int idx);

// The Scorchwing's fire at the player.
void dragonBreath(NPC& c);

// The shield slot holds a Dragonward or Dragonfire kiteshield.
bool dragonWarded();

// The pharaoh's sand storm at the player.
void pharaohStorm(NPC& c);

void resetNpcBehaviour();

// spells.h -- the spell table of 25 spells, the spellbook order, the check that a spell can be
// cast now, and the casting of teleports. Damage spells are cast by castSpell (combat) and land
// as projectiles; the phantom summon has its own file.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

// How a spell works (SpellDef.kind).
enum SpellKind : int {
    SPELL_BOLT = 0,
    SPELL_BIND = 1,
    SPELL_CONFUSION = 2,
    SPELL_DECAY = 3,
    SPELL_AFFLICTION = 4,
    SPELL_BARRAGE = 5,  // needs the codex
    SPELL_SURGE = 6,    // three bolts
    SPELL_RAIN = 7,
    SPELL_EXSANGUINATE = 8,
    SPELL_PHANTOM = 9,
    SPELL_TELEPORT = 10,
    SPELL_FIRE = 11,
    SPELL_ICE = 12,
    SPELL_EARTH = 13,
    SPELL_STORM = 14,
    SPELL_VOID = 15,
};

struct SpellDef {
    const char* name;
    int level;   // Bloodbending level needed (effective level)
    int maxHit;  // 0 for spells that do not hit
    int cost;    // blood essence per cast
    int xp;      // Bloodbending experience per cast
    int kind;
    Color col;
    const char* desc;
    int destX;  // teleport destination cell, else 0
    int destY;
};

constexpr int SPELL_COUNT = 25;
constexpr int SPELL_COFFIN_CALL = 10;
extern const SpellDef spells[SPELL_COUNT];

// The autocast spell, or -1 when none is set or the saved index lies outside the table.
int autocastSpell();

// The 25 spell indices in spellbook order: teleports last, then by level, ties by index.
const std::vector<int>& spellOrder();

// Screen rectangle of the i-th spellbook cell for a panel whose left edge is x0.
Rectangle spellCell(int x0, int i);

// Index of the spell with exactly this name; 0 ("Blood Strike") when none has it.
int spellIdx(const std::string& name);

// The player knows spell i: his effective Bloodbending level reaches it and, for a barrage, he
// has Velkor's codex. The spellbook shows a spell in its colours, and spellReady casts it, only
// then.
bool spellUnlocked(int i);

// Whether spell i can be cast now (unlocked, and the essence); with tell a refusal goes to the
// chat.
bool spellReady(int i, bool tell);

// The depths of the Bloodwastes, past level 20, hold every teleport back: the wilderness badge
// says so there, and castTeleport refuses.
bool teleportBlockedAt(int x, int z);

// Casts teleport spell i: checks readiness, the Coffin Call cooldown, combat and the depth of the
// Bloodwastes, then pays and moves the player.
void castTeleport(int i);

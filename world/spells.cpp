// spells.cpp -- the spell table, spellbook order, readiness and teleports.
#include "world/spells.h"

#include <algorithm>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/player_moves.h"
#include "world/quest_progress.h"
#include "world/regions.h"

// clang-format off
const SpellDef spells[SPELL_COUNT] = {
    {"Blood Strike", 1, 6, 1, 10, SPELL_BOLT, {210, 25, 35, 255}, "Hurl a bolt of your own boiling blood.", 0, 0},
    {"Blood Wrap", 10, 3, 2, 16, SPELL_BIND, {170, 10, 40, 255},
     "Tendrils of blood bind the target in place for 6 ticks.", 0, 0},
    {"Blood Confusion", 20, 4, 2, 22, SPELL_CONFUSION, {190, 60, 200, 255},
     "Muddles the target's blood: their attacks miss far more often.", 0, 0},
    {"Blood Decay", 30, 8, 3, 30, SPELL_DECAY, {120, 150, 40, 255}, "Rots the target from inside: damage over time.",
     0, 0},
    {"Summon Phantom", 40, 0, 6, 45, SPELL_PHANTOM, PHANTOM_COL,
     "A grinning phantom rises from your shadow and haunts your target for about a minute: curses and hurts it.", 0,
     0},
    {"Blood Affliction", 42, 12, 5, 40, SPELL_AFFLICTION, {90, 0, 30, 255},
     "Curses the target: halves their defence, and heals you a quarter of the hit.", 0, 0},
    {"Blood Barrage", 55, 18, 7, 52, SPELL_BARRAGE, {255, 40, 50, 255},
     "A storm of blood on the target and everything around it. Heals you. (Pages of Blood)", 0, 0},
    {"Blood Surge", 60, 10, 6, 58, SPELL_SURGE, {255, 70, 90, 255},
     "Three bolts in a rapid volley, each rolling its own hit.", 0, 0},
    {"Blood Rain", 68, 14, 8, 66, SPELL_RAIN, {200, 0, 40, 255},
     "Blood pours from the sky onto the target and everything within 2 tiles.", 0, 0},
    {"Exsanguinate", 80, 20, 10, 80, SPELL_EXSANGUINATE, {120, 0, 15, 255},
     "Rips the blood out. Hits harder the more hurt they are, and heals you a third.", 0, 0},
    {"Coffin Call", 1, 0, 0, 10, SPELL_TELEPORT, {120, 0, 20, 255},
     "Teleport home to your coffin. Free, once a minute.", CASTLE_X, CASTLE_Z},
    {"Grimrock Teleport", 15, 0, 3, 30, SPELL_TELEPORT, {200, 170, 120, 255}, "Teleport to Grimrock square.", 79, 31},
    {"Tower Teleport", 30, 0, 4, 40, SPELL_TELEPORT, {80, 120, 230, 255}, "Teleport into the Wizard's Tower.", 112,
     24},
    {"Ashfall Teleport", 45, 0, 8, 55, SPELL_TELEPORT, {255, 120, 30, 255}, "Teleport to Ashfall Isle.", 112, 78},
    {"Ember Fang", 5, 7, 1, 14, SPELL_FIRE, {255, 120, 30, 255},
     "Blood Demon Art, Fire: a fang of flame that sets the target burning.", 0, 0},
    {"Frost Kiss", 12, 7, 2, 20, SPELL_ICE, {140, 215, 255, 255},
     "Blood Demon Art, Ice: a kiss of frozen blood. Roots the target in ice for 4 ticks.", 0, 0},
    {"Grave Quake", 18, 8, 2, 26, SPELL_EARTH, {170, 120, 60, 255},
     "Blood Demon Art, Earth: the grave heaves up under the target and everything beside it.", 0, 0},
    {"Storm Wail", 26, 11, 3, 34, SPELL_STORM, {255, 235, 90, 255},
     "Blood Demon Art, Storm: a banshee's wail calls lightning down on the target.", 0, 0},
    {"Inferno Rite", 36, 15, 4, 44, SPELL_FIRE, {255, 70, 10, 255},
     "Blood Demon Art, Fire: a pillar of hellfire. The burn lasts much longer.", 0, 0},
    {"Glacial Tomb", 48, 16, 5, 54, SPELL_ICE, {90, 170, 255, 255},
     "Blood Demon Art, Ice: entombs the target in ice for 8 ticks.", 0, 0},
    {"Tectonic Maw", 58, 19, 6, 62, SPELL_EARTH, {120, 180, 70, 255},
     "Blood Demon Art, Earth: the ground opens its jaws. Hits everything around the target and staggers them.", 0,
     0},
    {"Tempest Requiem", 72, 22, 8, 74, SPELL_STORM, {200, 230, 255, 255},
     "Blood Demon Art, Storm: lightning that leaps to two more foes nearby.", 0, 0},
    {"Abyssal Eclipse", 85, 26, 10, 88, SPELL_VOID, {140, 50, 230, 255},
     "Blood Demon Art, Void: swallows the target in a starless dark. Curses it, and the void feeds you a quarter "
     "of the hit.",
     0, 0},
    {"Batbridge Teleport", 25, 0, 4, 35, SPELL_TELEPORT, {170, 30, 60, 255},
     "Teleport to Batbridge, on the edge of the Bloodwastes. Bank, inn, altar.", 186, 30},
    {"Noxhaven Teleport", 50, 0, 6, 60, SPELL_TELEPORT, {110, 20, 80, 255},
     "Teleport to the heart of Noxhaven, the vampire capital.", 226, 36},
};
// clang-format on

int autocastSpell() { return P.autocast >= 0 && P.autocast < SPELL_COUNT ? P.autocast : -1; }

// Builds the order on the first call and keeps it in a function-local static, so every later call
// returns the same vector. The stable sort puts every non-teleport before every teleport and
// orders each group by required level, keeping table order on ties. Example: Blood Strike (level
// 1, index 0) leads the book, and Coffin Call (level 1, index 10) comes first among the teleports,
// ahead of Grimrock at 15.
const std::vector<int>& spellOrder() {
    static std::vector<int> order;
    if (order.empty()) {
        for (int i = 0; i < SPELL_COUNT; i++) order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [](int a, int b) {
            bool ta = spells[a].kind == SPELL_TELEPORT, tb = spells[b].kind == SPELL_TELEPORT;
            // When exactly one of the pair is a teleport, a goes first only if b is the teleport,
            // which sinks all teleports to the end.
            if (ta != tb) return tb;
            return spells[a].level < spells[b].level;
        });
    }
    return order;
}

// Four cells per row, 58 pixels apart across and 47 down, starting 10 right of x0 and at y 274,
// each 56 by 45 so neighbours keep a 2-pixel gap. Example: i = 5 is row 1, column 1, giving a cell
// at (x0 + 68, 321).
Rectangle spellCell(int x0, int i) {
    return {(float)(x0 + 10 + (i % 4) * 58), (float)(274 + (i / 4) * 47), 56.0f, 45.0f};
}

// Compares against each table name in index order, so the first exact, case-sensitive match wins.
int spellIdx(const std::string& name) {
    for (int i = 0; i < SPELL_COUNT; i++)
        if (name == spells[i].name) return i;
    return 0;
}

// Uses the effective level, so a potion boost can lift the player over a spell's requirement,
// while canWear in the bag uses the unboosted level.
static bool levelFor(const SpellDef& s) { return eff(SKILL_BLOODBENDING) >= s.level; }

// The codex condition is the completion of QUEST_PAGES_OF_BLOOD; every other kind is gated by
// level alone.
bool spellUnlocked(int i) {
    const SpellDef& s = spells[i];
    return levelFor(s) && (s.kind != SPELL_BARRAGE || questDone(QUEST_PAGES_OF_BLOOD));
}

// Checks run in order: index range, unlock, essence. An out-of-range index is refused silently
// even when tell is set.
bool spellReady(int i, bool tell) {
    if (i < 0 || i >= SPELL_COUNT) return false;
    const SpellDef& s = spells[i];
    if (!spellUnlocked(i)) {
        if (!tell) return false;
        // When the level and the quest both fail, the level message wins because it is tested
        // first.
        if (!levelFor(s))
            say(TextFormat("You need a Bloodbending level of %d to cast %s.", s.level, s.name), BLACK_TEXT);
        else say("You don't know that spell yet. Velkor's Codex holds its secret.", BLACK_TEXT);
        return false;
    }
    // Example: Blood Rain costs 8, so holding 7 essence refuses it with "You need 8 blood essence
    // to cast Blood Rain."
    if (stackHeld(ITEM_ESSENCE, 0) < s.cost) {
        if (tell) say(TextFormat("You need %d blood essence to cast %s.", s.cost, s.name), BLACK_TEXT);
        return false;
    }
    return true;
}

// The test is strictly above 20, so a cell at wilderness level 20 still allows teleports.
bool teleportBlockedAt(int x, int z) { return wildLevel(x, z) > 20; }

// All refusals come before spendStack, so a refused cast costs nothing and gives no experience. A
// non-teleport index passes the readiness check and then returns silently.
void castTeleport(int i) {
    if (!spellReady(i, true)) return;
    const SpellDef& s = spells[i];
    if (s.kind != SPELL_TELEPORT) return;
    // A cost of 0 singles out Coffin Call, as it is the only teleport in the table with no essence
    // cost.
    if (s.cost == 0 && P.coffinCallCd > 0) {
        // The cooldown counts ticks, and each tick lasts 0.6 s, so 50 ticks left shows as 30s.
        say(TextFormat("Coffin Call is recharging (%ds).", (int)(P.coffinCallCd * 0.6f)), BLACK_TEXT);
        return;
    }
    if (P.combatT > 0) {
        say("You can't concentrate in the middle of a fight!", BLACK_TEXT);
        return;
    }
    if (teleportBlockedAt(P.tileX, P.tileZ)) {
        say("A dark force grips you. You can't teleport above level 20 of the Bloodwastes. Walk south!",
            BLOODWASTES_TEXT);
        return;
    }
    spendStack(ITEM_ESSENCE, s.cost, 0);
    // 100 ticks at 0.6 s is the minute the spell's description promises; gameTick lowers the
    // counter by one each tick.
    if (s.cost == 0) P.coffinCallCd = 100;
    giveXp(SKILL_BLOODBENDING, s.xp);
    // destY carries the destination on the z axis, as Coffin Call's CASTLE_Z shows.
    teleportTo(s.destX, s.destY, s.col);
    say(std::string("You cast ") + s.name + ". The world folds around you.", s.col);
    sfx("spec", 0.2f);
}

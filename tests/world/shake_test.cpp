// The camera shake each rule asks for: a crushing blow raises it to its floor and keeps a larger
// one; a boss's death, a felled tree, a koi, the phantom and Mythic Blood ore set it outright, so a
// larger shake still running is replaced. (A special's opening and its own shake stand in the
// special attacks' tests, the hostile lines and breaths in the behaviour tests, the spells in the
// effects tests.)
#include <functional>

#include "content/possessions.h"
#include "core/camera_shake.h"
#include "tests/support/draws.h"
#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/gathering.h"
#include "world/phantom.h"
#include "world/smithing.h"

namespace {

using CameraShake = RulesTest;

// The player at (10, 10) by night; what the rules work on stands at (11, 10).
constexpr int X = 11, Z = 10;

// One melee blow at a goblin with a weapon of that animation, every draw at one end.
std::function<void()> blowWith(int anim, DrawEnd end) {
    return [=] {
        wieldNew("Test club");
        weapons[eqItem.id].anim = anim;
        int g = addNpc(NPC_GOBLIN, X, Z);
        npcs[g].hp = npcs[g].maxHp = 200;
        withEveryDrawAt(end, [g] { playerAttack(npcs[g], g, 1.0f, 1.0f, false); });
    };
}

// A character of the type at 0 hitpoints: its death and loot, every draw at its highest.
std::function<void()> deathOf(int type) {
    return [=] {
        int b = addNpc(type, X, Z);
        withEveryDrawAt(DRAW_HIGHEST, [b] { hurtNpc(npcs[b], b, npcs[b].hp); });
    };
}

void working(int action, int skillTicks) {
    P.action = action;
    P.actionX = X;
    P.actionZ = Z;
    P.skillTicks = skillTicks;
}

// The stroke that may fell a tree: every draw lowest gets the logs and fells it, highest misses.
std::function<void()> chopping(DrawEnd end) {
    return [=] {
        int axe = addWeapon("Test axe");
        weapons[axe].chop = 1;
        inv.push_back({ITEM_WEAPON, axe, 0});
        putObject(X, Z, OBJ_TREE);
        working(ACTION_CHOP, 2);
        withEveryDrawAt(end, [] { gatherTick(); });
    };
}

// The cast that catches a fish at a spot of the kind, every draw lowest (a trout spot then gives
// a salmon).
std::function<void()> fishing(int spot) {
    return [=] {
        int rod = findMisc("Fishing rod");
        inv.push_back({ITEM_MISC, rod >= 0 ? rod : addMisc("Fishing rod", 5), 0});
        putObject(X, Z, OBJ_FISHING_SPOT);
        spotKind[cellIdx(X, Z)] = spot;
        setLevel(SKILL_FISHING, 99);
        working(ACTION_FISH, 3);
        withEveryDrawAt(DRAW_LOWEST, [] { gatherTick(); });
    };
}

// The stroke that mines a rock of the metal, every draw lowest.
std::function<void()> mining(int metal) {
    return [=] {
        int pick = addWeapon("Test pickaxe");
        weapons[pick].mine = 1;
        inv.push_back({ITEM_WEAPON, pick, 0});
        putObject(X, Z, OBJ_ORE_ROCK);
        oreKind[cellIdx(X, Z)] = metal;
        setLevel(SKILL_MINING, 99);
        working(ACTION_MINE, 2);
        withEveryDrawAt(DRAW_LOWEST, [] { mineTick(); });
    };
}

}  // namespace

TEST_F(CameraShake, EachRuleSetsOrRaisesItsShake) {
    struct Row {
        const char* what;
        float running;
        std::function<void()> act;
        float after;
        const char* said = nullptr;  // the line that shows the rule ran
    };
    const Row rows[] = {
        {"a crushing blow raises a smaller shake", 0.1f, blowWith(ANIM_CRUSH, DRAW_HIGHEST), 0.18f},
        {"a crushing blow from still", 0.0f, blowWith(ANIM_CRUSH, DRAW_HIGHEST), 0.18f},
        {"a crushing blow keeps a larger shake", 0.5f, blowWith(ANIM_CRUSH, DRAW_HIGHEST), 0.5f},
        {"a crushing blow that misses", 0.1f, blowWith(ANIM_CRUSH, DRAW_LOWEST), 0.1f},
        {"a swung blow", 0.1f, blowWith(ANIM_SWING, DRAW_HIGHEST), 0.1f},
        {"Pyrrhax's death", 0.9f, deathOf(NPC_PYRRHAX), 0.6f,
         "Pyrrhax collapses into a river of cooling stone. The volcano shudders."},
        {"Pyrrhax's death from still", 0.0f, deathOf(NPC_PYRRHAX), 0.6f},
        {"Scorchwing's death", 0.9f, deathOf(NPC_SCORCHWING), 0.7f},
        {"the Pharaoh's death", 0.9f, deathOf(NPC_PHARAOH), 0.6f},
        {"the Archon's death", 0.9f, deathOf(NPC_ARCHON), 0.7f},
        {"the Broodmother's death", 0.9f, deathOf(NPC_BROODMOTHER), 0.5f},
        {"a goblin's death", 0.9f, deathOf(NPC_GOBLIN), 0.9f, "You drain the Goblin dry. (+8 blood)"},
        {"a felled tree", 0.9f, chopping(DRAW_LOWEST), 0.15f, "TIMBER! The tree crashes down."},
        {"a tree that stands", 0.9f, chopping(DRAW_HIGHEST), 0.9f},
        {"a koi", 0.9f, fishing(SPOT_KOI), 0.15f, "You catch a gleaming KOI!"},
        {"a salmon", 0.9f, fishing(SPOT_TROUT), 0.9f, "You catch a Salmon."},
        {"the phantom summoned", 0.9f,
         [] {
             setLevel(SKILL_BLOODBENDING, 40);
             giveEssence(12);
             withEveryDrawAt(DRAW_HIGHEST, [] { summonPhantom(4); });
         },
         0.2f, "A grinning phantom rises out of your shadow!"},
        {"Mythic Blood ore", 0.9f, mining(6), 0.25f, "The ore THROBS in your hand like a heartbeat. Mythic Blood!"},
        {"Oxidite ore", 0.9f, mining(0), 0.9f, "You mine some Oxidite ore."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        resetGameState();
        putPlayer(10, 10);
        shakeT = r.running;
        r.act();
        EXPECT_FLOAT_EQ(shakeT, r.after);
        if (r.said) {
            EXPECT_TRUE(chatHas(r.said)) << r.said;
        }
    }
}

// Special attacks fired as the player fires them, with the weapon worn and the energy spent: each
// keyword's own attack, the double blow that stops at a death, the status a blow starts only on a
// target it hit and left alive, the volley's two arrows, the sound each special plays before or
// after its effect, and the game tick firing an armed special in place of the next blow.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "audio/sounds.h"
#include "core/camera_shake.h"
#include "tests/support/draws.h"
#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/projectiles.h"
#include "world/special_attacks.h"
#include "world/tick.h"

namespace {

using SpecialAttacks = RulesTest;

// The player at (10, 10) by night beside a character of the type at (11, 10), with a special of
// the keyword worn, a weapon of attack 10 and strength 75: the melee maximum hit is 20 (76 / 4 + 1,
// no blood bonus) and the accuracy roll's base 22 (Attack 1, 3 for the accurate style, 10, 8), so
// every multiplier of a blow shows in a whole number of its own. Hitpoints 1 of 99, so that every
// heal shows; a shake of 0.9 still running.
int besideTarget(const std::string& key, int type = NPC_GOBLIN, int def = 0, int hp = 200) {
    resetGameState();
    putPlayer(10, 10);
    setLevel(SKILL_HITPOINTS, 99);
    P.hp = 1;
    P.blood = 0;
    int w = specWeapon(key);
    weapons[w].atk = 10;
    weapons[w].str = 75;
    int g = addNpc(type, 11, 10);
    npcs[g].hp = npcs[g].maxHp = hp;
    npcs[g].defence = def;
    shakeT = 0.9f;
    return g;
}

// The special armed at the special-attack button and fired at the target as the game tick fires
// it, every draw at one end of its bounds.
void fireAt(int g, DrawEnd end) {
    toggleSpec();
    ASSERT_TRUE(P.specArmed);
    withEveryDrawAt(end, [g] { doSpec(npcs[g], g); });
}

// Wields, in place of the special's melee weapon, a bow of speed 4 with the same special, which
// fires the first arrow type.
void wieldBow(const std::string& key) {
    int bow = addBow("Test bow " + key, 1);
    weapons[bow].speed = 4;
    weapons[bow].specKey = key;
    weapons[bow].specName = "Test " + key;
    weapons[bow].specCost = 25;
    eqItem = {ITEM_WEAPON, bow, 0};
}

int splatsOn(int idx) {
    return (int)std::count_if(splats.begin(), splats.end(), [idx](const Splat& s) { return s.target == idx; });
}

int queuedDamage() {
    int sum = 0;
    for (const PendingHit& h : pendingHits) sum += h.dmg;
    return sum;
}

}  // namespace

// Every keyword fired with every draw at its highest: what it does to the target at once, what it
// queues, the status it starts, what it gives the player and the shake it leaves. Each row tells
// one keyword from all the others, so an effect run under another keyword's name fails. The
// target's defence puts each accuracy multiplier at its edge: its defence roll at its highest is
// one below the player's (a tie is a miss), which 0.05 less accuracy would lose.
TEST_F(SpecialAttacks, EachKeywordRunsItsOwnAttack) {
    struct Row {
        const char* key;
        int type, def;
        int dealt, blows;          // hitpoints taken at once, and the splats that showed it
        int queued, queuedDamage;  // hits that land later
        int stun, dot, bind, curse;
        int hp, blood;  // the player's afterwards
        float shake;
        const char* said;  // the line the effect writes, if any
    };
    const int G = NPC_GOBLIN, V = NPC_VEXMORA;
    const Row rows[] = {
        {"double", G, 21, 40, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0.3f, nullptr},  // two blows of 1.4 accuracy
        {"sure", V, 0, 30, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0.3f, nullptr},     // a sure 1.5
        {"smite", V, 0, 50, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0.3f, nullptr},    // 2.5 against Vexmora
        {"smite", G, 0, 30, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0.3f, nullptr},    // 1.5 against any other
        {"bonk", G, 0, 40, 1, 0, 0, 10, 0, 0, 0, 1, 0, 0.3f, "Goblin sees stars!"},
        {"bleed", G, 17, 20, 1, 0, 0, 0, 6, 0, 0, 1, 0, 0.3f, "The wound gushes."},
        {"stun", G, 19, 20, 1, 0, 0, 6, 0, 0, 0, 1, 0, 0.3f, "Goblin is dazed!"},
        {"sever", G, 18, 24, 1, 0, 0, 3, 0, 0, 0, 1, 0, 0.3f, "Goblin is severed and staggers!"},
        {"lash", G, 20, 22, 1, 0, 0, 0, 5, 8, 0, 1, 0, 0.2f, "Goblin is snared by the lash!"},
        {"instant", G, 16, 23, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0.5f, nullptr},
        {"frost", G, 0, 24, 1, 0, 0, 0, 0, 8, 12, 1, 0, 0.3f, "Goblin is frozen solid!"},
        {"inferno", G, 19, 26, 1, 0, 0, 0, 8, 0, 0, 1, 0, 0.3f, "Goblin is set ablaze!"},
        {"solar", G, 0, 32, 1, 0, 0, 4, 0, 0, 0, 1, 0, 0.45f, "Goblin is blinded by the flare!"},
        {"souldrain", G, 0, 25, 1, 0, 0, 0, 0, 0, 0, 14, 0, 0.3f, "You drink their soul. (+13 HP)"},
        {"claws", G, 0, 0, 0, 4, 41, 0, 0, 0, 0, 1, 0, 0.3f, nullptr},      // 20, 10, 5 and 6
        {"eclipse", G, 0, 0, 0, 2, 48, 0, 0, 0, 0, 13, 0, 0.55f, nullptr},  // 24 twice, a quarter healed
        {"voidbolt", G, 0, 0, 0, 1, 30, 0, 0, 0, 0, 1, 0, 0.45f, nullptr},
        {"clones", G, 0, 0, 0, 3, 51, 0, 0, 0, 0, 1, 0, 0.3f, nullptr},  // 15, 15 and 15 + 6
        {"batswarm", G, 0, 0, 0, 6, 36, 0, 0, 0, 0, 1, 36, 0.3f, "The swarm drinks for you. (+36 blood)"},
        {"chain", G, 0, 0, 0, 1, 21, 0, 0, 0, 0, 1, 0, 0.35f, nullptr},  // the target alone: 20 + 1
        {"quake", G, 17, 26, 1, 0, 0, 4, 0, 0, 0, 1, 0, 0.7f, nullptr},
        {"reap", G, 17, 20, 1, 0, 0, 0, 0, 0, 0, 11, 20, 0.3f, "The scythe drinks deep. (+10 HP, +20 blood)"},
        {"bloodtide", G, 18, 24, 1, 0, 0, 0, 0, 0, 0, 9, 0, 0.4f, "The tide comes back to you. (+8 HP)"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + " against type " + std::to_string(r.type));
        int g = besideTarget(r.key, r.type, r.def);
        fireAt(g, DRAW_HIGHEST);
        const NPC& n = npcs[g];
        EXPECT_EQ(P.specEnergy, 75);
        EXPECT_FALSE(P.specArmed);
        EXPECT_EQ(specBanner, std::string("Test ") + r.key + "!");
        EXPECT_EQ(200 - n.hp, r.dealt);
        EXPECT_EQ(splatsOn(g), r.blows);
        EXPECT_EQ((int)pendingHits.size(), r.queued);
        EXPECT_EQ(queuedDamage(), r.queuedDamage);
        EXPECT_EQ(n.stunT, r.stun);
        EXPECT_EQ(n.dotT, r.dot);
        EXPECT_EQ(n.bindT, r.bind);
        EXPECT_EQ(n.curseT, r.curse);
        EXPECT_EQ(P.hp, r.hp);
        EXPECT_EQ(P.blood, r.blood);
        EXPECT_FLOAT_EQ(shakeT, r.shake) << "set outright over the 0.9 running";
        if (r.said) {
            EXPECT_TRUE(chatHas(r.said)) << r.said;
        }
        EXPECT_TRUE(projs.empty());
    }
}

// A blow that misses starts nothing, and neither does one that kills: the status, and its line,
// come only on a target the blow hit and left alive. A sure blow hits even at its lowest draw.
TEST_F(SpecialAttacks, AStatusStartsOnlyOnATargetTheBlowHitAndLeftAlive) {
    struct Row {
        const char* key;
        DrawEnd draws;
        int hp;  // the target's: 5 dies of the blow
        int dealt, stun, dot, bind, curse;
        const char* line;
        bool said;
    };
    const DrawEnd LOW = DRAW_LOWEST, HIGH = DRAW_HIGHEST;
    const Row rows[] = {
        {"bleed", LOW, 200, 0, 0, 0, 0, 0, "The wound gushes.", false},
        {"bleed", HIGH, 5, 5, 0, 0, 0, 0, "The wound gushes.", false},
        {"stun", LOW, 200, 0, 0, 0, 0, 0, "Goblin is dazed!", false},
        {"stun", HIGH, 5, 5, 0, 0, 0, 0, "Goblin is dazed!", false},
        {"sever", LOW, 200, 0, 0, 0, 0, 0, "Goblin is severed and staggers!", false},
        {"sever", HIGH, 5, 5, 0, 0, 0, 0, "Goblin is severed and staggers!", false},
        {"lash", LOW, 200, 0, 0, 0, 0, 0, "Goblin is snared by the lash!", false},
        {"lash", HIGH, 5, 5, 0, 0, 0, 0, "Goblin is snared by the lash!", false},
        {"inferno", LOW, 200, 0, 0, 0, 0, 0, "Goblin is set ablaze!", false},
        {"inferno", HIGH, 5, 5, 0, 0, 0, 0, "Goblin is set ablaze!", false},
        {"quake", LOW, 200, 0, 0, 0, 0, 0, "", false},
        // Sure blows deal at least half their maximum.
        {"frost", LOW, 200, 12, 0, 0, 8, 12, "Goblin is frozen solid!", true},
        {"frost", HIGH, 5, 5, 0, 0, 0, 0, "Goblin is frozen solid!", false},
        {"solar", LOW, 200, 16, 4, 0, 0, 0, "Goblin is blinded by the flare!", true},
        {"solar", HIGH, 5, 5, 0, 0, 0, 0, "Goblin is blinded by the flare!", false},
        {"bonk", LOW, 200, 20, 10, 0, 0, 0, "Goblin sees stars!", true},
        {"bonk", HIGH, 5, 5, 0, 0, 0, 0, "Goblin sees stars!", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + (r.draws == LOW ? ", every draw lowest" : ", the blow kills"));
        int g = besideTarget(r.key, NPC_GOBLIN, 0, r.hp);
        fireAt(g, r.draws);
        const NPC& n = npcs[g];
        EXPECT_EQ(r.hp - n.hp, r.dealt);
        EXPECT_EQ(n.alive, r.hp > r.dealt);
        EXPECT_EQ(n.stunT, r.stun);
        EXPECT_EQ(n.dotT, r.dot);
        EXPECT_EQ(n.bindT, r.bind);
        EXPECT_EQ(n.curseT, r.curse);
        if (*r.line) {
            EXPECT_EQ(chatHas(r.line), r.said) << r.line;
        }
    }
}

// "double" strikes a second time only while the target lives: a first blow that kills leaves one
// splat, one death and one share of loot; two misses show two splats of 0.
TEST_F(SpecialAttacks, TheDoubleBlowStrikesAgainOnlyWhileTheTargetLives) {
    struct Row {
        const char* what;
        DrawEnd draws;
        int hp;
        int splats, dealt, deaths, coins, blood;
    };
    const Row rows[] = {
        {"two hits", DRAW_HIGHEST, 200, 2, 40, 0, 0, 0},
        {"the first kills", DRAW_HIGHEST, 5, 1, 5, 1, 10, 8},  // a goblin drops 1 to 10 coins
        {"two misses", DRAW_LOWEST, 200, 2, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        int g = besideTarget("double", NPC_GOBLIN, 21, r.hp);
        fireAt(g, r.draws);
        EXPECT_EQ(splatsOn(g), r.splats);
        EXPECT_EQ(r.hp - npcs[g].hp, r.dealt);
        EXPECT_EQ(chatCount("You drain the Goblin dry. (+8 blood)"), r.deaths);
        EXPECT_EQ(stackHeld(ITEM_COINS, 0), r.coins);
        EXPECT_EQ(P.blood, r.blood);
        for (const Splat& s : splats) EXPECT_EQ(s.amount, r.dealt / r.splats);
    }
}

// "volley" shoots an arrow, and a second 0.18 s after it while the bow has one left; each rolls
// its accuracy like any arrow (no sure hit): at the lowest draws both miss. The target's defence
// puts the 1.4 accuracy at its edge; strength 75 arrows make the 1.25 damage a maximum of 25.
TEST_F(SpecialAttacks, TheVolleyShootsItsArrowsAndEachCanMiss) {
    struct Row {
        const char* what;
        DrawEnd draws;
        int arrows;
        int shots, dmg, left;
        bool lastArrow;
    };
    const Row rows[] = {
        {"both spent, both hit", DRAW_HIGHEST, 10, 2, 25, 8, false},
        {"both kept, both miss", DRAW_LOWEST, 10, 2, 0, 10, false},
        {"the last arrow spent: no second", DRAW_HIGHEST, 1, 1, 25, 0, true},
        {"the last arrow kept: a second", DRAW_LOWEST, 1, 2, 0, 1, false},
    };
    const int arrow = addArrow("Test arrows", 75);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        int g = besideTarget("volley", NPC_GOBLIN, 3);
        wieldBow("volley");
        inv = {{ITEM_ARROWS, arrow, r.arrows}};
        fireAt(g, r.draws);
        EXPECT_EQ(P.specEnergy, 75);
        ASSERT_EQ((int)projs.size(), r.shots);
        for (int k = 0; k < r.shots; k++) {
            EXPECT_EQ(projs[k].dmg, r.dmg) << k;
            EXPECT_EQ(projs[k].kind, ~arrow) << k;
            EXPECT_EQ(projs[k].npc, g) << k;
            EXPECT_FLOAT_EQ(projs[k].t, -3.2f * (0.17f + 0.18f * k)) << k;
        }
        EXPECT_EQ(stackHeld(ITEM_ARROWS, arrow), r.left);
        EXPECT_EQ(chatHas("That was your last arrow!"), r.lastArrow);
        EXPECT_EQ(npcs[g].hp, 200) << "arrows hurt when they land";
        EXPECT_TRUE(splats.empty());
        EXPECT_FLOAT_EQ(shakeT, 0.15f);
    }
}

// The sounds a special plays, heard by the draw each playing makes for its pitch: with only that
// sound to be had, the draws are those of the silent special with one more for the sound, first
// when it plays before the effect and last when it plays after. A special without a sound of its
// own draws the same with every effect's sound to be had.
TEST_F(SpecialAttacks, EachSoundPlaysBeforeOrAfterItsEffect) {
    enum Place { NONE, FIRST, LAST };
    struct Row {
        const char* key;
        const char* sound;
        Place place;
    };
    // clang-format off
    const Row rows[] = {
        {"double", "spec", FIRST},     {"reap", "spec", FIRST},       // the opening of every special
        {"frost", "frost", FIRST},     {"inferno", "inferno", FIRST}, {"solar", "inferno", LAST},
        {"souldrain", "soul", FIRST},  {"eclipse", "soul", LAST},     {"chain", "zap", FIRST},
        {"voidbolt", "zap", LAST},     {"quake", "quake", FIRST},     {"instant", "quake", LAST},
        {"bloodtide", "tide", FIRST},  {"reap", "tide", LAST},        {"clones", "swish", FIRST},
        {"batswarm", "bats", FIRST},   {"batswarm", "vampire_yell", LAST}, {"lash", "crack", FIRST},
        {"double", nullptr, NONE},     {"sure", nullptr, NONE},       {"smite", nullptr, NONE},
        {"bonk", nullptr, NONE},       {"bleed", nullptr, NONE},      {"stun", nullptr, NONE},
        {"sever", nullptr, NONE},      {"claws", nullptr, NONE},
    };
    // clang-format on
    const std::vector<std::string> EFFECT_SOUNDS = {"frost", "zap",     "quake", "bats",  "soul",
                                                    "tide",  "inferno", "swish", "crack", "vampire_yell"};
    const std::map<std::string, Sound> saved = sounds;
    using Bounds = std::vector<std::pair<int, int>>;
    auto drawsWith = [](const std::string& key, const std::vector<std::string>& heard) {
        int g = besideTarget(key);
        sounds.clear();
        for (const std::string& name : heard) sounds[name] = Sound{};  // silent: no audio device here
        toggleSpec();
        Bounds out;
        withEveryDrawAt(DRAW_HIGHEST, [&] {
            rndKeepBounds(true);
            doSpec(npcs[g], g);
            for (const RndBounds& b : rndBoundsKept()) out.push_back({b.lo, b.hi});
            rndKeepBounds(false);
        });
        return out;
    };
    const std::pair<int, int> PITCH = {-100, 100};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + (r.sound ? std::string(", ") + r.sound : ", no sound of its own"));
        Bounds silent = drawsWith(r.key, {});
        if (r.place == NONE) {
            EXPECT_EQ(drawsWith(r.key, EFFECT_SOUNDS), silent);
            continue;
        }
        Bounds want = silent;
        want.insert(r.place == FIRST ? want.begin() : want.end(), PITCH);
        EXPECT_EQ(drawsWith(r.key, {r.sound}), want);
    }
    sounds = saved;
}

// The game tick fires an armed special in place of the next blow or arrow when the energy covers
// its cost; short of it the tick says so, disarms and strikes as usual.
TEST_F(SpecialAttacks, TheTickFiresAnArmedSpecialInPlaceOfTheNextBlow) {
    struct Row {
        const char* what;
        const char* key;
        bool bow, armed;
        int energy;
        int energyAfter, splats, arrows;
        bool banner, refused;
    };
    const Row rows[] = {
        {"armed, the energy there", "double", false, true, 100, 75, 2, 0, true, false},
        {"armed, the energy short", "double", false, true, 24, 24, 1, 0, false, true},
        {"not armed", "double", false, false, 100, 100, 1, 0, false, false},
        {"a bow armed", "volley", true, true, 25, 0, 0, 2, true, false},
        {"a bow not armed", "volley", true, false, 100, 100, 0, 1, false, false},
    };
    const int arrow = addArrow("Test arrows", 75);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        int g = besideTarget(r.key, NPC_GOBLIN, 21);
        godMode = true;  // the goblin strikes back in the same tick
        if (r.bow) {
            wieldBow(r.key);
            inv = {{ITEM_ARROWS, arrow, 10}};
        }
        P.specEnergy = r.energy;
        P.target = g;
        P.action = ACTION_ATTACK;
        if (r.armed) toggleSpec();
        ASSERT_EQ(P.specArmed, r.armed);
        withEveryDrawAt(DRAW_HIGHEST, [] { gameTick(); });
        EXPECT_FALSE(P.specArmed);
        EXPECT_EQ(P.specEnergy, r.energyAfter);
        EXPECT_EQ(splatsOn(g), r.splats);
        EXPECT_EQ((int)projs.size(), r.arrows);
        EXPECT_EQ(specBanner == std::string("Test ") + r.key + "!", r.banner);
        EXPECT_EQ(chatHas("You don't have enough special attack energy."), r.refused);
        EXPECT_GT(P.attackCd, 0) << "the special took the blow's turn";
    }
}

// Projectiles landing at frame rate, delayed hits, rings and bolts expiring, the phantom, and a
// whole scripted fight from the first click to the goblin's return.
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/effects_update.h"
#include "world/particles.h"
#include "world/pathfind.h"
#include "world/phantom.h"
#include "world/projectiles.h"
#include "world/spells.h"
#include "world/tick.h"

using EffectsTest = RulesTest;

TEST_F(EffectsTest, AnArrowWaitsFliesAndLandsBetweenTicks) {
    addArrow("Bronze arrows", 0);
    int g = addNpc(NPC_GOBLIN, 12, 9);
    npcs[g].hp = 3;
    projs.push_back({{8.5f, 1.15f, 9.5f}, g, 3, ~0, -3.2f * 0.17f});
    stepProjectiles(0.16f);
    ASSERT_EQ(projs.size(), 1u);
    EXPECT_LT(projs[0].t, 0.0f);  // still waiting: not drawn
    stepProjectiles(0.02f);
    ASSERT_EQ(projs.size(), 1u);
    EXPECT_GE(projs[0].t, 0.0f);
    stepProjectiles(0.3f);
    EXPECT_EQ(projs.size(), 1u);
    EXPECT_TRUE(npcs[g].alive);
    stepProjectiles(0.02f);
    ASSERT_EQ(projs.size(), 1u);  // landed: drawn at its target this frame, then removed
    EXPECT_TRUE(projs[0].landed);
    removeLandedProjectiles();
    EXPECT_TRUE(projs.empty());
    EXPECT_FALSE(npcs[g].alive);  // died between two ticks
}

TEST_F(EffectsTest, AProjectileAtADeadTargetVanishes) {
    int g = addNpc(NPC_GOBLIN, 12, 9);
    npcs[g].alive = false;
    projs.push_back({{8.5f, 1.2f, 9.5f}, g, 4, 0, 1.0f});
    stepProjectiles(0.0f);
    removeLandedProjectiles();
    EXPECT_TRUE(projs.empty());
    EXPECT_TRUE(splats.empty());
}

TEST_F(EffectsTest, SpellKindsTakeEffectWhenTheyHit) {
    struct Case {
        int spell;
        int hp;  // of the target before the hit of 2
        const char* line;
        int NPC::* timer;
        int value;
    } cases[] = {
        {1, 10, "Goblin is bound in blood!", &NPC::bindT, 6},
        {2, 10, "Goblin looks very confused.", &NPC::confuseT, 15},
        {3, 10, "Goblin begins to rot.", &NPC::dotT, 10},
        {5, 10, "Goblin's defences crumble under the curse.", &NPC::curseT, 20},
        {14, 10, "Goblin is set ablaze!", &NPC::dotT, 3},
        {18, 10, "Goblin is set ablaze!", &NPC::dotT, 7},
        {15, 10, "Goblin is frozen in place!", &NPC::bindT, 4},
        {19, 10, "Goblin is entombed in ice!", &NPC::bindT, 8},
        {22, 10, nullptr, &NPC::curseT, 20},
        {1, 2, nullptr, &NPC::bindT, 0},  // a status spell that kills sets nothing
    };
    for (const Case& c : cases) {
        resetGameState();
        int g = addNpc(NPC_GOBLIN, 12, 9);
        npcs[g].hp = c.hp;
        landProj({{8.5f, 1.2f, 9.5f}, g, 2, c.spell, 1.0f});
        EXPECT_EQ(npcs[g].*c.timer, c.value) << spells[c.spell].name;
        if (c.line) {
            EXPECT_TRUE(chatHas(c.line)) << spells[c.spell].name;
        } else {
            EXPECT_FALSE(chatHas("Goblin is bound in blood!"));
        }
    }
}

// A spell's landing sets the shake to its kind's value, below a longer shake still running too;
// the small fire spells and the plain bolt leave it as it is.
TEST_F(EffectsTest, ASpellsLandingSetsTheShakeOutright) {
    const struct {
        int spell;
        float after;
    } cases[] = {
        {6, 0.3f},    // Blood Barrage
        {8, 0.25f},   // Blood Rain
        {9, 0.35f},   // Exsanguinate
        {14, 0.9f},   // Ember Fang, max 7: no shake
        {18, 0.2f},   // Inferno Rite, max 15
        {16, 0.25f},  // Grave Quake, max 8
        {20, 0.45f},  // Tectonic Maw, max 19
        {17, 0.25f},  // Storm Wail
        {22, 0.3f},   // Abyssal Eclipse
        {0, 0.9f},    // Blood Strike
    };
    for (const auto& c : cases) {
        resetGameState();
        int g = addNpc(NPC_GOBLIN, 12, 9);
        npcs[g].maxHp = npcs[g].hp = 100;
        shakeT = 0.9f;
        landProj({{8.5f, 1.2f, 9.5f}, g, 2, c.spell, 1.0f});
        EXPECT_FLOAT_EQ(shakeT, c.after) << spells[c.spell].name;
    }
}

TEST_F(EffectsTest, AreaSpellsSpareTheTargetTownsfolkAndTheFainted) {
    int g = addNpc(NPC_GOBLIN, 20, 20);
    int near1 = addNpc(NPC_GOBLIN, 21, 20);
    int fainted = addNpc(NPC_GOBLIN, 19, 20);
    int igor = addNpc(NPC_IGOR, 20, 21);
    int far = addNpc(NPC_GOBLIN, 23, 20);
    npcs[fainted].faintT = 10;
    for (int i : {g, near1, fainted, igor, far}) npcs[i].maxHp = npcs[i].hp = 100;
    landProj({{8.5f, 1.2f, 9.5f}, g, 5, 8, 1.0f});  // Blood Rain: everything within 2 but the target
    EXPECT_EQ(npcs[g].hp, 95);
    EXPECT_LT(npcs[near1].hp, 100);
    EXPECT_EQ(npcs[fainted].hp, 100);
    EXPECT_EQ(npcs[igor].hp, 100);
    EXPECT_EQ(npcs[far].hp, 100);
    EXPECT_EQ(rings.size(), 1u);
}

TEST_F(EffectsTest, TheTempestChainsToTheFirstTwoInListOrder) {
    int g = addNpc(NPC_GOBLIN, 20, 20);
    int a = addNpc(NPC_GOBLIN, 23, 20);
    int b = addNpc(NPC_GOBLIN, 20, 23);
    int c = addNpc(NPC_GOBLIN, 21, 20);  // nearest, but third in the list
    for (int i : {g, a, b, c}) npcs[i].maxHp = npcs[i].hp = 100;
    landProj({{8.5f, 1.2f, 9.5f}, g, 5, 21, 1.0f});
    EXPECT_LT(npcs[a].hp, 100);
    EXPECT_LT(npcs[b].hp, 100);
    EXPECT_EQ(npcs[c].hp, 100);
    EXPECT_EQ(bolts.size(), 3u);
    // Storm Wail (max 11) never chains.
    bolts.clear();
    npcs[a].hp = 100;
    landProj({{8.5f, 1.2f, 9.5f}, g, 5, 17, 1.0f});
    EXPECT_EQ(npcs[a].hp, 100);
    EXPECT_EQ(bolts.size(), 1u);
}

TEST_F(EffectsTest, PendingHitsRingsAndBoltsRunDownByFrameTime) {
    int g = addNpc(NPC_GOBLIN, 12, 9);
    npcs[g].maxHp = npcs[g].hp = 20;
    queueHit(g, 4, 0.05f, {200, 0, 30, 255});
    queueHit(g, 0, 0.05f, {200, 0, 30, 255});
    EXPECT_EQ(skXp[SKILL_ATTACK], 16);  // paid when queued
    rings.push_back({{0, 0, 0}, 0.0f, 2.0f, {255, 0, 0, 255}});
    bolts.push_back({{0, 0, 0}, 0.35f, {255, 0, 0, 255}});
    stepSpecFx(0.0f);  // a paused frame lands and expires nothing
    EXPECT_EQ(pendingHits.size(), 2u);
    stepSpecFx(0.03f);
    EXPECT_EQ(npcs[g].hp, 20);
    stepSpecFx(0.03f);
    EXPECT_TRUE(pendingHits.empty());
    EXPECT_EQ(npcs[g].hp, 16);
    ASSERT_GE(splats.size(), 2u);
    EXPECT_EQ(splats.back().amount, 0);  // the queued miss still shows
    stepSpecFx(0.3f);
    removeExpiredEffects();  // after the frame's drawing
    EXPECT_TRUE(bolts.empty());
    EXPECT_EQ(rings.size(), 1u);
    stepSpecFx(0.2f);
    removeExpiredEffects();
    EXPECT_TRUE(rings.empty());
    // A hit due on a dead character is dropped without a splat.
    npcs[g].alive = false;
    queueHit(g, 3, 0.01f, {0, 0, 0, 255});
    size_t n = splats.size();
    stepSpecFx(0.02f);
    EXPECT_TRUE(pendingHits.empty());
    EXPECT_EQ(splats.size(), n);
}

TEST_F(EffectsTest, ThePhantomHauntsCursesAndFades) {
    setLevel(SKILL_BLOODBENDING, 40);
    giveEssence(12);
    summonPhantom(4);
    ASSERT_TRUE(phantom.active);
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 6);
    summonPhantom(4);  // only one at a time, for free
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 6);
    EXPECT_EQ(lastChat().text, "Your phantom is already out haunting things.");
    int g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].maxHp = npcs[g].hp = 500;
    P.target = g;
    P.action = ACTION_ATTACK;
    phantom.pos = {9.5f, 0.0f, 9.5f};
    phantomTick();  // cooldown 2 -> 1
    EXPECT_EQ(npcs[g].hp, 500);
    rndScript({6});
    phantomTick();  // the second tick strikes
    EXPECT_EQ(npcs[g].hp, 494);
    EXPECT_EQ(npcs[g].curseT, 8);
    int hits = 1;
    for (int t = 0; t < 97; t++) {
        int before = npcs[g].hp;
        phantomTick();
        hits += npcs[g].hp < before;
    }
    EXPECT_TRUE(phantom.active);
    EXPECT_EQ(hits, 33);
    phantomTick();  // the hundredth tick
    EXPECT_FALSE(phantom.active);
    EXPECT_EQ(lastChat().text, "Your phantom cackles one last time and fades into the dark.");
}

TEST_F(EffectsTest, ThePhantomWaitsWithoutATargetAndMovesToItsAim) {
    phantom.active = true;
    phantom.life = 100;
    phantom.cooldown = 2;
    phantomTick();
    EXPECT_EQ(phantom.target, -1);
    EXPECT_EQ(phantom.cooldown, 2);
    stepPhantom(0.3f, 0.0f);  // a long frame jumps straight to the aim behind the player
    EXPECT_NEAR(phantom.pos.x, P.pos.x + 0.7f, 1e-4);
    EXPECT_NEAR(phantom.pos.z, P.pos.z - 0.9f, 1e-4);
    EXPECT_NEAR(phantom.fade, 0.42f, 1e-5);
}

TEST_F(EffectsTest, ThePhantomRisesCirclesItsTargetAndShedsOneFrameInFive) {
    EXPECT_NEAR(phantomHeight(0.0f, 0.0f), -0.35f, 1e-6);  // 1.3 below its risen height
    EXPECT_NEAR(phantomHeight(1.0f, 0.0f), 0.95f, 1e-6);
    phantom.active = true;
    phantom.life = 100;
    rndScript({1});
    stepPhantom(0.3f, 0.0f);
    EXPECT_NEAR(phantom.fade, 0.42f, 1e-5);
    rndScript({1});
    stepPhantom(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(phantom.fade, 1.0f);  // fully risen, and no further
    EXPECT_TRUE(parts.empty());           // four frames in five shed nothing
    // Haunting: it turns to face the target from where it was, then takes its place on the
    // circle of 1.1 around it (at the clock's 0, due +x of the target).
    int g = addNpc(NPC_GOBLIN, 12, 9);
    npcs[g].pos = {P.pos.x + 0.7f, 0.0f, P.pos.z + 3.0f};
    phantom.target = g;
    rndScript({1});
    stepPhantom(0.3f, 0.0f);
    EXPECT_NEAR(phantom.yaw, 0.0f, 1e-4);
    EXPECT_NEAR(phantom.pos.x, npcs[g].pos.x + 1.1f, 1e-4);
    EXPECT_NEAR(phantom.pos.z, npcs[g].pos.z, 1e-4);
    // The fifth frame sheds one particle below its body, drifting up.
    rndScript({0, 20, -20});
    stepPhantom(0.0f, 0.0f);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NEAR(parts[0].pos.y, 0.95f - 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(parts[0].vel.x, 0.2f);
    EXPECT_FLOAT_EQ(parts[0].vel.y, 0.4f);
    EXPECT_FLOAT_EQ(parts[0].vel.z, -0.2f);
    EXPECT_FLOAT_EQ(parts[0].life, 0.6f);
    EXPECT_EQ(parts[0].col.a, 180);
}

TEST_F(EffectsTest, AScriptedFightFromTheFirstClickToTheRespawn) {
    addMisc("Bones");
    int g = addNpc(NPC_GOBLIN, 12, 9);
    npcs[g].aggroCd = 1000;  // it keeps its distance until struck
    P.target = g;
    P.action = ACTION_ATTACK;
    P.path = findPath(8, 9, [g](int x, int z) { return cheb(x, z, npcs[g].tileX, npcs[g].tileZ) == 1; });
    godMode = true;
    rndSeed(7);
    int ticks = 0;
    while (npcs[g].alive && ticks < 400) {
        gameTick();
        ticks++;
    }
    ASSERT_FALSE(npcs[g].alive) << "the goblin survived " << ticks << " ticks";
    EXPECT_GT(skXp[SKILL_ATTACK], 0);
    EXPECT_GT(skXp[SKILL_HITPOINTS], xpTable[10]);
    EXPECT_TRUE(chatHas("You drain the Goblin dry. (+8 blood)"));
    EXPECT_GE(countMisc("Bones"), 1);
    EXPECT_EQ(P.target, -1);
    for (int t = 0; t < 30; t++) gameTick();
    EXPECT_TRUE(npcs[g].alive);
    EXPECT_EQ(npcs[g].hp, npcs[g].maxHp);
    EXPECT_EQ(npcs[g].tileX, 12);
}

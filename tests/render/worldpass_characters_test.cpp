// Characters in the world pass: who is drawn (the window and the Mount Cinder walls), the dead,
// fainted villagers, the lamplighter's lantern and the status marks, and what the frame step
// sheds and scatters for them (the dragon's fire, the rot's drops).
#include <algorithm>
#include <cmath>
#include <vector>

#include "render/world_characters.h"
#include "tests/render/worldpass_fixtures.h"
#include "world/character_looks.h"
#include "world/frame_step.h"
#include "world/npc_behaviour.h"
#include "world/particles.h"
#include "world/player.h"

namespace {

NPC at(int type, int x, int z) { return npcAt(type, x, z); }

}  // namespace

TEST(WorldCharacters, DrawnInsideTheWindowOnly) {
    struct Case {
        int nx, nz;
        bool cinematic;
        bool drawn;
    };
    const Case cases[] = {
        {100, 50, false, true}, {125, 50, false, true}, {126, 50, false, false},  // |dx| = 26 is out
        {74, 50, false, false}, {75, 24, false, false}, {75, 25, false, true},
        {139, 50, true, true},  {140, 50, true, false}, {61, 89, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(npcDrawn(at(NPC_GOBLIN, c.nx, c.nz), 100, 50, c.cinematic), c.drawn) << c.nx << "," << c.nz;
    NPC dead = at(NPC_GOBLIN, 100, 50);
    dead.alive = false;
    EXPECT_FALSE(npcDrawn(dead, 100, 50, false));
}

TEST(WorldCharacters, MountCinderWallsHideEachSideFromTheOther) {
    EXPECT_TRUE(inCinderInterior(2, 66));
    EXPECT_TRUE(inCinderInterior(46, 94));
    EXPECT_FALSE(inCinderInterior(1, 70));
    EXPECT_FALSE(inCinderInterior(47, 70));
    EXPECT_FALSE(inCinderInterior(20, 65));
    EXPECT_FALSE(inCinderInterior(20, 95));
    // The player just inside, a character just outside the entrance, and the reverse.
    EXPECT_FALSE(npcDrawn(at(NPC_CINDER_HOUND, 20, 65), 20, 66, false));
    EXPECT_TRUE(npcDrawn(at(NPC_CINDER_HOUND, 20, 67), 20, 66, false));
    EXPECT_FALSE(npcDrawn(at(NPC_CINDER_HOUND, 20, 66), 20, 65, false));
    EXPECT_TRUE(npcDrawn(at(NPC_VILLAGER, 20, 60), 20, 65, false));
}

TEST_F(WorldPassTest, OnlyTheLivingNearThePlayerAreDrawn) {
    P.tileX = 50;
    P.tileZ = 50;
    npcs = {at(NPC_VILLAGER, 52, 50), at(NPC_VILLAGER, 90, 50), at(NPC_VILLAGER, 48, 50)};
    npcs[2].alive = false;
    npcs[2].stunT = 5;  // the dead show no status either
    int one = (int)recordDrawing([] { drawWorldCharacters(0.0f, false); }).size();
    npcs[0].alive = false;
    EXPECT_EQ(recordDrawing([] { drawWorldCharacters(0.0f, false); }).size(), 0u);
    EXPECT_EQ(one, (int)recordDrawing([] { drawCharacter(npcs[0], 0.0f); }).size());
}

TEST_F(WorldPassTest, OnlyFaintedVillagersLieDown) {
    for (int type : {NPC_VILLAGER, NPC_HUNTER, NPC_IGOR}) {
        NPC n = at(type, 10, 10);
        auto standing = recordDrawing([&] { drawCharacter(n, 0.0f); });
        n.faintT = 3;
        auto fainted = recordDrawing([&] { drawCharacter(n, 0.0f); });
        float topStanding = 0, topFainted = 0;
        for (const Prim& p : standing) topStanding = std::max(topStanding, p.centre.y);
        for (const Prim& p : fainted) topFainted = std::max(topFainted, p.centre.y);
        if (type == NPC_VILLAGER) {
            EXPECT_LT(topFainted, 0.6f * topStanding);
        } else {
            EXPECT_FLOAT_EQ(topFainted, topStanding) << type;
        }
    }
}

TEST_F(WorldPassTest, LamplighterCarriesAGlowingLantern) {
    NPC n = at(NPC_YSOLDE, 10, 10);
    n.yaw = 0.0f;
    auto prims = recordDrawing([&] { drawCharacter(n, 0.0f); });
    ASSERT_GE(prims.size(), 2u);
    const Prim& glass = prims.back();
    const Prim& frame = prims[prims.size() - 2];
    EXPECT_TRUE(sameRgb(glass.col, 120, 200, 255));
    EXPECT_TRUE(glass.glow);
    EXPECT_FALSE(frame.glow);
    EXPECT_NEAR(glass.centre.x, 10.5f + 0.35f, 1e-4);  // at her side: yaw + 90 degrees
    EXPECT_NEAR(glass.centre.y, 0.6f, 1e-6);
    EXPECT_NEAR(glass.centre.z, 10.5f, 1e-4);
    NPC other = at(NPC_APPRENTICE, 10, 10);
    EXPECT_EQ(countColour(recordDrawing([&] { drawCharacter(other, 0.0f); }), 120, 200, 255), 0);
}

TEST_F(WorldPassTest, ScorchwingBreathesWhileTheBreathLasts) {
    P.tileX = P.tileZ = 12;
    npcs = {at(NPC_SCORCHWING, 10, 10)};
    stepCharacterLooks(1.0f, false);
    EXPECT_EQ(breathFireOf(0), nullptr);
    int calm = (int)recordDrawing([&] { drawCharacter(npcs[0], 1.0f, breathFireOf(0)); }).size();
    dragonBreathT = 0.5f;
    long long before = rndCalls();
    stepCharacterLooks(1.0f, false);  // the frame step scatters the fire: three draws a puff
    EXPECT_EQ(rndCalls() - before, 3 * 2 * BREATH_PUFFS);
    ASSERT_NE(breathFireOf(0), nullptr);
    before = rndCalls();
    int breathing = (int)recordDrawing([&] { drawCharacter(npcs[0], 1.0f, breathFireOf(0)); }).size();
    EXPECT_GT(breathing, calm);
    EXPECT_EQ(rndCalls(), before);  // and the drawing takes none
}

// The frame step keeps this frame's fire only: one entry for the breathing dragon each frame (not
// one more), none once the breath has run down, and the dragon drawn without its fire from then on.
TEST_F(WorldPassTest, TheBreathsFireIsOneEntryAFrameAndGoesOutWithTheBreath) {
    P.tileX = P.tileZ = 12;
    npcs = {at(NPC_GOBLIN, 11, 11), at(NPC_SCORCHWING, 10, 10)};
    auto fireCubes = [](const std::vector<Prim>& prims) {
        return countColour(prims, 255, 245, 170) + countColour(prims, 255, 160, 30) + countColour(prims, 220, 50, 10);
    };
    dragonBreathT = 0.9f;    // as a breath sets it
    const float dt = 0.25f;  // counted down 0.9, 0.65, 0.4, 0.15: four frames of fire, then out
    const bool breathing[] = {true, true, true, true, false, false};
    for (int f = 0; f < 6; f++) {
        float t = 1.0f + f * dt;
        stepWorldFrame(dt, t, false);
        ASSERT_EQ(breathFires.size(), breathing[f] ? 1u : 0u) << "frame " << f;
        const BreathFire* fire = breathFireOf(1);
        EXPECT_EQ(fire != nullptr, breathing[f]) << "frame " << f;
        if (fire) {
            EXPECT_EQ(fire->npc, 1);
        }
        EXPECT_EQ(breathFireOf(0), nullptr);
        auto prims = recordDrawing([&] { drawWorldCharacters(t, false); });
        EXPECT_EQ(fireCubes(prims), breathing[f] ? 2 * BREATH_PUFFS : 0) << "frame " << f;
    }
}

TEST_F(WorldPassTest, StatusMarksShowTogether) {
    NPC n = at(NPC_GOBLIN, 10, 10);
    EXPECT_EQ(recordDrawing([&] { drawStatusMarks(n, 0.0f); }).size(), 0u);
    n.stunT = 2;
    n.bindT = 4;
    auto both = recordDrawing([&] { drawStatusMarks(n, 0.0f); });
    ASSERT_EQ(both.size(), 3u + 24);
    EXPECT_TRUE(sameRgb(both[0].col, 255, 230, 80));
    EXPECT_NEAR(both[0].centre.x, 10.8f, 1e-5);  // a = 0 at t = 0
    EXPECT_NEAR(both[0].centre.y, 1.6f, 1e-6);
    EXPECT_TRUE(sameRgb(both[3].col, 170, 10, 40));
    EXPECT_NEAR(both[26].centre.y, 0.1f + 0.18f * 3, 1e-5);
    n.stunT = n.bindT = 0;
    n.confuseT = 1;
    n.curseT = 1;
    auto marks = recordDrawing([&] { drawStatusMarks(n, 0.0f); });
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[3].kind, PRIM_CIRCLE);
    EXPECT_NEAR(marks[3].size.x, 0.45f, 1e-6);
    for (const Prim& p : marks) EXPECT_TRUE(p.glow);
}

TEST_F(WorldPassTest, RottingCharactersDripOneFrameInSeven) {
    NPC n = at(NPC_GOBLIN, 10, 10);
    n.dotT = 5;
    rndScript({3, 0});
    rotDrop(n);
    EXPECT_TRUE(parts.empty());
    rotDrop(n);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FLOAT_EQ(parts[0].pos.y, 1.0f);
    EXPECT_FLOAT_EQ(parts[0].vel.y, -0.5f);
    EXPECT_FLOAT_EQ(parts[0].life, 0.5f);
    EXPECT_TRUE(sameRgb(parts[0].col, 120, 150, 40));
    long long before = rndCalls();  // the marks drawn round it shed nothing and take no draw
    recordDrawing([&] { drawStatusMarks(n, 0.0f); });
    EXPECT_EQ(rndCalls(), before);
    EXPECT_EQ(parts.size(), 1u);
}

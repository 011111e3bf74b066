// The three scene tables in the generated world with the shipped content: their lengths and
// names, what chosen set-ups leave in the state, the trailer's cameras, breaths and capes, and a
// run of every list through its set-ups, ticks and the game tick.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/items.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/side_tabs.h"
#include "devmodes/capture_runner.h"
#include "devmodes/cover_scenes.h"
#include "devmodes/recording.h"
#include "devmodes/tour_scenes.h"
#include "devmodes/trailer_shots.h"
#include "dialogue/quests.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "tests/support/fixtures.h"
#include "tests/support/world_scenes.h"
#include "ui/interface_state.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/spells.h"
#include "world/tick.h"

namespace {

class SceneTablesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        buildSceneWorld();
        prepareSceneModes();
        captureScreenshot = [](const std::string&) {};
    }
    void TearDown() override {
        resetCapture();
        GameTest::TearDown();
    }

    // Runs the set-ups of list up to and including scene last, without frames between them.
    static void setUpTo(const std::vector<Scene>& list, int last) {
        for (int i = 0; i <= last; i++) list[i].setup();
    }
};

std::string wornName(int slot) { return wornItem[slot].kind == ITEM_ARMOUR ? armours[wornItem[slot].id].name : ""; }
std::string heldName() { return eqItem.kind == ITEM_WEAPON ? weapons[eqItem.id].name : ""; }

TEST_F(SceneTablesTest, ListsHaveTheirLengthsNamesAndFrames) {
    const struct {
        std::vector<Scene> list;
        size_t count;
        int frames;
        const char* first;
        const char* last;
        bool ticks;
    } cases[] = {
        {tourScenes(), 49, 2047, "start", "spec_frost", false},
        {coverScenes(), 14, 473, "warmup", "cover_wexel", false},
        {trailerScenes(), 15, 1708, "castle", "end", true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.list.size(), c.count) << c.first;
        int frames = 0;
        for (const Scene& s : c.list) {
            EXPECT_GT(s.frames, 0) << s.name;
            EXPECT_TRUE((bool)s.setup) << s.name;
            EXPECT_EQ((bool)s.tick, c.ticks) << s.name;
            frames += s.frames;
        }
        EXPECT_EQ(frames, c.frames) << c.first;
        EXPECT_STREQ(c.list.front().name, c.first);
        EXPECT_STREQ(c.list.back().name, c.last);
    }
}

TEST_F(SceneTablesTest, TourBowFightStagesAGoblinEastOfThePlayer) {
    auto tour = tourScenes();
    setUpTo(tour, 1);
    EXPECT_EQ(P.tileX, 16);
    EXPECT_EQ(P.tileZ, 9);
    EXPECT_EQ(heldName(), "Rune bow");
    EXPECT_EQ(wornName(SLOT_CAPE), "Inferno Dragoon cape");
    EXPECT_EQ(arrowSlot() >= 0, true);  // the rune arrows are in the bag
    EXPECT_EQ(dayTick, 100);
    EXPECT_FLOAT_EQ(camState.camDist, 7);
    EXPECT_FLOAT_EQ(camState.camPitch, 0.45f);
    ASSERT_GE(P.target, 0);
    const NPC& g = npcs[P.target];
    EXPECT_EQ(g.type, NPC_GOBLIN);
    EXPECT_TRUE(g.alive);
    EXPECT_EQ(g.tileZ, 9);
    EXPECT_GT(g.tileX, 16);
    EXPECT_LE(g.tileX, 21);
    EXPECT_EQ(P.action, ACTION_ATTACK);
}

TEST_F(SceneTablesTest, TourImpsLineUpAndIncantationsStart) {
    auto tour = tourScenes();
    setUpTo(tour, 19);
    for (int i = 0; i < 3; i++) {
        int imp = -1;
        for (int k = 0; k < (int)npcs.size(); k++)
            if (npcs[k].type == NPC_FIRE_IMP + i && npcs[k].tileX == 71 + i && npcs[k].tileZ == 74) imp = k;
        ASSERT_GE(imp, 0) << "imp " << i;
        EXPECT_EQ(npcs[imp].homeX, 71 + i);
        EXPECT_FALSE(npcs[imp].aggressive);
        EXPECT_EQ(npcs[imp].aggroCd, 200);
    }
    for (int i = 20; i <= 42; i++) tour[i].setup();
    EXPECT_EQ(ui.sideTab, TAB_INCANTS);
    EXPECT_STREQ(incants[11].name, "Ward of Blades");
    EXPECT_TRUE(incOn[11]);
    EXPECT_TRUE(incOn[12]);
    tour[43].setup();
    for (int slot : {SLOT_HEAD, SLOT_BODY, SLOT_LEGS, SLOT_HANDS, SLOT_FEET, SLOT_SHIELD})
        EXPECT_EQ(wornName(slot).rfind("Mythic Blood ", 0), 0u) << slot;
    EXPECT_EQ(heldName(), "Mythic Blood katana");
    tour[44].setup();
    EXPECT_TRUE(P.specArmed);
    EXPECT_EQ(heldName(), "Mythic Blood katana");  // scene 44 keeps the weapon of scene 43
    tour[45].setup();
    EXPECT_EQ(heldName(), "Staff of the Bat Queen");
    EXPECT_TRUE(hasWeaponNamed("Mythic Blood katana"));  // the previous one went to the bag
}

TEST_F(SceneTablesTest, TourWindowsAndTheSmithingBars) {
    auto tour = tourScenes();
    setUpTo(tour, 8);
    EXPECT_TRUE(windows.shop);
    EXPECT_EQ(ui.sideTab, TAB_ITEMS);
    tour[9].setup();
    EXPECT_FALSE(windows.shop);
    EXPECT_TRUE(windows.bank);
    for (int i = 10; i <= 33; i++) tour[i].setup();
    EXPECT_TRUE(windows.smith);
    for (int m = 0; m < METAL_COUNT; m++) {
        ASSERT_GE(barItem[m], 0);
        EXPECT_EQ(countMisc(miscs[barItem[m]].name), 3) << m;
    }
    EXPECT_TRUE(hasWeaponNamed("Rockcreek pickaxe"));  // carried from scene 32
}

// The point is in front of the camera the frame placed and inside the covers' picture.
bool inCoverPicture(Vector3 p) {
    Vector3 look = {camera.target.x - camera.position.x, camera.target.y - camera.position.y,
                    camera.target.z - camera.position.z};
    Vector3 to = {p.x - camera.position.x, p.y - camera.position.y, p.z - camera.position.z};
    if (look.x * to.x + look.y * to.y + look.z * to.z <= 0.0f) return false;
    Vector2 s = GetWorldToScreenEx(p, camera, CAPTURE_W, CAPTURE_H);
    return s.x >= 0 && s.x < CAPTURE_W && s.y >= 0 && s.y < CAPTURE_H;
}

// Runs the covers' set-ups in turn, each from no stunned character, no dragon breath and a full
// special bar, and checks each with the camera placed as the frame places it: what a scene stuns
// is what it poses for its picture.
void eachCover(const std::function<void(const Scene&, bool last)>& check) {
    auto cover = coverScenes();
    for (size_t i = 0; i < cover.size(); i++) {
        for (NPC& n : npcs) n.stunT = 0;
        dragonBreathT = 0;
        P.specEnergy = 100;
        cover[i].setup();
        resetCameraShake();
        placeCamera(0.0f);
        check(cover[i], i + 1 == cover.size());
    }
}

// The camera of every cover sees the player, armed from the first posed picture on, and every
// character the scene poses but the one the player attacks, which may stand beyond the edge (the
// portrait's bow shoots at a goblin behind the camera).
TEST_F(SceneTablesTest, EveryCoverFramesThePlayerAndWhatItPoses) {
    bool first = true;
    eachCover([&](const Scene& s, bool) {
        EXPECT_FALSE(camState.camFixed) << s.name;
        EXPECT_TRUE(inCoverPicture({P.pos.x, 1.0f, P.pos.z})) << s.name << ": the player";
        if (!first) {
            EXPECT_NE(heldName(), "") << s.name << ": the player is armed";
        }
        first = false;
        for (int k = 0; k < (int)npcs.size(); k++) {
            const NPC& n = npcs[k];
            if (n.stunT <= 0) continue;
            EXPECT_TRUE(n.alive) << s.name << ": " << n.name;
            if (k != P.target) {
                EXPECT_TRUE(inCoverPicture({n.pos.x, 1.0f, n.pos.z})) << s.name << ": " << n.name;
            }
        }
    });
}

// What the covers show happens in their set-up: a posed dragon breathes at the player it faces,
// a special attack fired for the picture has a posed target, and only the last picture carries
// the title card.
TEST_F(SceneTablesTest, CoverPosesActAtOnceAndOnlyTheLastHasTheTitle) {
    int breaths = 0, specials = 0;
    eachCover([&](const Scene& s, bool last) {
        int posed = 0;
        for (const NPC& n : npcs) {
            if (n.stunT <= 0) continue;
            posed++;
            if (n.type != NPC_SCORCHWING) continue;
            breaths++;
            EXPECT_GT(dragonBreathT, 0.0f) << s.name << ": the dragon breathes";
            float facing = std::sin(n.yaw) * (P.pos.x - n.pos.x) + std::cos(n.yaw) * (P.pos.z - n.pos.z);
            EXPECT_GT(facing, 0.0f) << s.name << ": the dragon faces the player";
        }
        if (P.specEnergy < 100) {  // a special attack fired for the picture
            specials++;
            EXPECT_GT(posed, 0) << s.name << ": the special's target is posed";
        }
        if (!last) {
            EXPECT_LE(runner.caption.alpha, 0.0f) << s.name << ": no text before the last picture";
        } else {
            EXPECT_EQ(runner.caption.title, "UMBRAVALE") << s.name;
            EXPECT_FLOAT_EQ(runner.caption.alpha, 1.0f) << s.name;
        }
    });
    EXPECT_GT(breaths, 0);   // the checks above met a dragon
    EXPECT_GT(specials, 0);  // and a special attack
}

TEST_F(SceneTablesTest, TrailerCamerasStartAtTheirOwnPlace) {
    auto trailer = trailerScenes();
    runner.fadeAlpha = 0;
    trailer[0].setup();
    EXPECT_FLOAT_EQ(runner.fadeAlpha, 1.0f);  // its first frame is already black, as its fade-in begins
    EXPECT_FLOAT_EQ(runner.letterbox, 90);
    EXPECT_TRUE(camState.camFixed);
    EXPECT_FLOAT_EQ(camState.camFixedPos.x, -4);  // progress 0 of the descending camera
    EXPECT_FLOAT_EQ(camState.camFixedPos.y, 30);
    EXPECT_FLOAT_EQ(camState.camFixedPos.z, 42);
    EXPECT_EQ(wornItem[SLOT_HEAD].kind, ITEM_NONE);  // bare-headed
    EXPECT_EQ(P.hp, lvl(SKILL_HITPOINTS));
    trailer[0].tick(0.0f);
    EXPECT_FLOAT_EQ(runner.fadeAlpha, 1.0f);
    trailer[0].tick(0.5f);
    EXPECT_FLOAT_EQ(runner.fadeAlpha, 0.0f);
    EXPECT_EQ(runner.caption.title, "UMBRAVALE");

    trailer[1].setup();
    EXPECT_FALSE(camState.camFixed);
    EXPECT_FLOAT_EQ(camState.camYaw, 3.5915928f);
    EXPECT_FLOAT_EQ(camState.camDist, 6.5f);
    ASSERT_FALSE(P.path.empty());
    EXPECT_EQ(P.path.back().x, 31);
    EXPECT_EQ(P.path.back().z, 9);
    EXPECT_FLOAT_EQ(runner.letterbox, 90);  // the bars stay
}

TEST_F(SceneTablesTest, TrailerFeedAndStormFoes) {
    auto trailer = trailerScenes();
    setUpTo(trailer, 2);
    ASSERT_GE(P.target, 0);
    EXPECT_EQ(npcs[P.target].type, NPC_VILLAGER);
    EXPECT_EQ(npcs[P.target].tileX, 42);
    EXPECT_EQ(npcs[P.target].tileZ, 13);
    EXPECT_EQ(P.action, ACTION_FEED);
    EXPECT_FLOAT_EQ(P.yaw, PI / 2);
    for (int i = 3; i <= 7; i++) trailer[i].setup();
    EXPECT_EQ(P.tileX, 66);  // shots 6 and 7 keep the place of shot 5
    EXPECT_EQ(P.tileZ, 60);
    ASSERT_GE(P.target, 0);
    const NPC& v = npcs[P.target];
    EXPECT_EQ(v.type, NPC_VOID_IMP);
    EXPECT_EQ(v.tileX, 69);
    EXPECT_EQ(v.hp, 400);
    EXPECT_EQ(v.stunT, 200);
    EXPECT_NEAR(v.yaw, -PI / 2, 1e-5);
    int fire = nearestOfType(NPC_FIRE_IMP, 70, 61, LIVING);
    ASSERT_GE(fire, 0);
    EXPECT_EQ(npcs[fire].tileX, 70);
    EXPECT_EQ(npcs[fire].tileZ, 61);
    EXPECT_STREQ(spells[P.autocast].name, "Tempest Requiem");
}

TEST_F(SceneTablesTest, TrailerDragonBreathesTwiceAndCapesChange) {
    auto trailer = trailerScenes();
    setUpTo(trailer, 12);
    int d = npcOfType(NPC_SCORCHWING);
    ASSERT_GE(d, 0);
    EXPECT_EQ(npcs[d].stunT, 600);
    EXPECT_EQ(npcs[d].tileZ, 85);
    EXPECT_EQ(P.target, -1);  // not attacked
    int breaths = 0;
    for (int f = 0; f < trailer[12].frames; f++) {
        dragonBreathT = 0;
        trailer[12].tick((float)f / trailer[12].frames);
        if (dragonBreathT > 0) {
            breaths++;
            float t = (float)f / trailer[12].frames;
            EXPECT_TRUE(std::fabs(t - 0.25f) < 0.01f || std::fabs(t - 0.62f) < 0.01f) << t;
        }
    }
    EXPECT_EQ(breaths, 2);

    trailer[13].setup();
    EXPECT_EQ(npcs[d].stunT, 0);  // freed for the last shots
    EXPECT_LE(runner.caption.alpha, 0.0f);
    std::vector<std::string> capes;
    for (int f = 0; f < trailer[13].frames; f++) {
        trailer[13].tick((float)f / trailer[13].frames);
        if (capes.empty() || capes.back() != wornName(SLOT_CAPE)) capes.push_back(wornName(SLOT_CAPE));
    }
    EXPECT_EQ(capes, (std::vector<std::string>{"Inferno Dragoon cape", "Aquamirror cape", "Molten Lava cape"}));

    trailer[14].setup();
    float yaw = camState.camYaw;
    trailer[14].tick(0.5f);
    EXPECT_NEAR(camState.camYaw, yaw + 0.0025f, 1e-6);
    EXPECT_EQ(runner.caption.subtitle, std::string("FREE ON ") + DOWNLOAD_SITE + "  -  A PELLWORTH GAME");
    trailer[14].tick(0.999f);
    EXPECT_NEAR(runner.fadeAlpha, 1.0f, 1e-3);
}

// Every list run as the runner runs it, with the game tick going on at the pace of recorded
// frames: no scene leaves the world in a state the rules or the next scene trip over, each scene
// is shown for its own number of frames, and each leaves its one picture, named for it, unless
// frames are being recorded.
TEST_F(SceneTablesTest, EveryListRunsThroughWithTheGameGoingOn) {
    for (int mode : {CAPTURE_TOUR, CAPTURE_COVER, CAPTURE_TRAILER}) {  // no encoder here, so the shots are pictured
        resetGameState();
        buildSceneWorld();
        std::vector<std::string> pictures;
        captureScreenshot = [&pictures](const std::string& name) { pictures.push_back(name); };
        if (mode == CAPTURE_TRAILER) {  // its preparation needs the window and the encoder
            prepareSceneModes();
            runner.scenes = trailerScenes();
        } else {
            prepareScenes(mode);
        }
        const std::vector<Scene> list = runner.scenes;
        std::vector<int> shown(list.size(), 0);
        int frames = 0, rc = -1;
        while (rc < 0 && frames < 5000) {
            runTicks(RECORD_DT, gameTick);
            if (runner.sceneIdx >= 0) shown[runner.sceneIdx]++;
            captureFrameDrawn();
            rc = captureStep();
            frames++;
        }
        EXPECT_EQ(rc, 0) << mode;
        ASSERT_EQ(pictures.size(), list.size()) << mode;
        for (size_t i = 0; i < list.size(); i++) {
            EXPECT_EQ(shown[i], list[i].frames) << mode << " " << list[i].name;
            EXPECT_EQ(pictures[i], scenePictureName((int)i, list[i].name)) << mode;
        }
        EXPECT_GT(P.hp, 0) << mode;  // god mode
    }
}

}  // namespace

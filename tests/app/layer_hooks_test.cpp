// The hooks through which the lower layers reach the higher ones (the world's events, the world
// pass's hook, the frame loop's hooks): left empty, the world, the pass and the loop still run and
// only the upper layers' part is missing; connected again, the upper layers hear of the same events.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/connect_layers.h"
#include "dialogue/tutorial.h"
#include "render/draw.h"
#include "render/world_pass.h"
#include "render/world_pass_hooks.h"
#include "shell/frame_hooks.h"
#include "shell/frame_loop.h"
#include "tests/dialogue/dialogue_fixtures.h"
#include "ui/tutorial_draw.h"
#include "world/world_events.h"

namespace {

std::vector<Prim> recorded(void (*draw)()) {
    startRecording();
    draw();
    stopRecording();
    return drawRec.prims;
}

// Whether the pass drew the arrow's primitives one after another, where they stand and as large.
bool drewArrow(const std::vector<Prim>& pass, const std::vector<Prim>& arrow) {
    auto same = [](const Prim& a, const Prim& b) {
        return a.kind == b.kind && a.glow == b.glow && a.centre.x == b.centre.x && a.centre.y == b.centre.y &&
               a.centre.z == b.centre.z && a.size.x == b.size.x && a.size.y == b.size.y;
    };
    return std::search(pass.begin(), pass.end(), arrow.begin(), arrow.end(), same) != pass.end();
}

class LayerHooks : public TalkTest {
protected:
    void TearDown() override {
        connectLayers();
        TalkTest::TearDown();
    }
};

TEST_F(LayerHooks, TheWorldAndTheLoopRunWithNoUpperLayerConnected) {
    worldEvents = WorldEvents{};
    frameHooks = FrameHooks{};
    quests.qBounty = 1;
    kill(spawn(NPC_TROLL, 50, 50));
    EXPECT_EQ(quests.bountyBits, 0);  // nobody claims the mark, and nothing fails
    dlg.open = true;
    EXPECT_FALSE(conversationOpen());
    EXPECT_FLOAT_EQ(frameTime(0.25f), 0.25f);
    resetGameState();  // no developer-mode state to reset

    connectLayers();
    quests.qBounty = 1;
    kill(spawn(NPC_TROLL, 50, 50));
    EXPECT_EQ(quests.bountyBits, 1);  // the Frost troll's mark
    dlg.open = true;
    EXPECT_TRUE(conversationOpen());
    resetGameState();  // resetting keeps the hooks
    EXPECT_NE(worldEvents.killed, nullptr);
    EXPECT_NE(frameHooks.step, nullptr);
}

TEST_F(LayerHooks, TheWorldPassDrawsWithoutTheTutorialAndWithItsArrowOnceConnected) {
    startTutorial();
    tutorial.tut = 1;  // a step with a target: the arrow shows
    std::vector<Prim> arrow = recorded([] { tutorialDraw3D(0.0f); });
    ASSERT_EQ(arrow.size(), 7u);

    worldPassHooks = WorldPassHooks{};
    std::vector<Prim> pass = recorded([] { drawWorldScene(0.0f, false); });
    EXPECT_FALSE(pass.empty());  // the world is drawn all the same
    EXPECT_FALSE(drewArrow(pass, arrow));

    connectLayers();
    EXPECT_TRUE(drewArrow(recorded([] { drawWorldScene(0.0f, false); }), arrow));
    resetGameState();  // resetting keeps the hook
    EXPECT_NE(worldPassHooks.drawGuideArrow, nullptr);
}

}  // namespace

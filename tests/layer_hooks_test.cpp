// The hooks through which the lower layers reach the higher ones (the world's events, the frame
// loop's hooks): left empty, the world and the loop still run and only the upper layers' part is
// missing; connected again, the upper layers hear of the same events.
#include <gtest/gtest.h>

#include "app/connect_layers.h"
#include "dialogue_fixtures.h"
#include "shell/frame_hooks.h"
#include "shell/frame_loop.h"
#include "world/world_events.h"

namespace {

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
    qBounty = 1;
    kill(spawn(NPC_TROLL, 50, 50));
    EXPECT_EQ(bountyBits, 0);  // nobody claims the mark, and nothing fails
    dlg.open = true;
    EXPECT_FALSE(conversationOpen());
    EXPECT_FLOAT_EQ(frameTime(0.25f), 0.25f);
    resetGameState();  // no developer-mode state to reset

    connectLayers();
    qBounty = 1;
    kill(spawn(NPC_TROLL, 50, 50));
    EXPECT_EQ(bountyBits, 1);  // the Frost troll's mark
    dlg.open = true;
    EXPECT_TRUE(conversationOpen());
    resetGameState();  // resetting keeps the hooks
    EXPECT_NE(worldEvents.killed, nullptr);
    EXPECT_NE(frameHooks.step, nullptr);
}

}  // namespace

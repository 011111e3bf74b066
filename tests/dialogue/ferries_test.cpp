// The ferries: the paid and the free crossing to Ashfall Isle, the way back, and A Charm for the
// Tide with its quest-point gate and its status of the four pieces.
#include <string>
#include <vector>

#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using Ferries = TalkTest;

// One coin short of the fare is refused with nothing taken and no move; the exact fare is then
// accepted and leaves the player with no coins.
TEST_F(Ferries, ThePaidCrossingTakesExactly25Coins) {
    int odo = place(NPC_ODO);
    giveCoins(24);
    // Option 0 is the paid crossing, the same option the charm test later reads as "Sail to
    // Ashfall Isle. (25 coins)".
    talkThrough(odo, {0});
    EXPECT_EQ(coinsHeld(), 24);
    // Tile x 8 is the near side of the crossing: the charm test sets the player back to it before
    // each trip.
    EXPECT_EQ(P.tileX, 8);
    EXPECT_EQ(lastChat().text, "You can't afford the ferry. It costs 25 coins.");
    // The refusal is shown in plain black at full alpha, not in the blue used for quest guidance.
    EXPECT_TRUE(sameColor(lastChat().col, {0, 0, 0, 255}));

    giveCoins(1);
    talkThrough(odo, {0});
    EXPECT_EQ(coinsHeld(), 0);
    EXPECT_TRUE(inv.empty());  // the stack emptied and left the bag
    // Tiles 113, 72 are the landing on Ashfall Isle.
    EXPECT_EQ(P.tileX, 113);
    EXPECT_EQ(P.tileZ, 72);
    EXPECT_EQ(lastChat().text, "The ferry creaks across the waves to Ashfall Isle.");

    // The bag is empty at this point, so Ilsa's crossing back needs no coins.
    int ilsa = place(NPC_ILSA);
    talkThrough(ilsa);
    // Tiles 106, 58 are Riverside Dock, named by the arrival line.
    EXPECT_EQ(P.tileX, 106);
    EXPECT_EQ(P.tileZ, 58);
    EXPECT_EQ(lastChat().text, "You step off at Riverside Dock, smelling faintly of smoke.");
}

// At 4 quest points Odo only names the fare; at 5 he offers the charm quest first.
TEST_F(Ferries, TheCharmIsOfferedAfterFiveQuestsAndMakesTheFerryFree) {
    int odo = place(NPC_ODO);
    quests.questPoints = 4;
    openAndRead(odo);
    EXPECT_EQ(firstLine(), "Ashfall Isle? Mad place. Volcano, imps, things that go BOOM. Twenty-five coins.");

    quests.questPoints = 5;
    for (int twice = 0; twice < 2; twice++) {  // declining leaves the offer standing, and no crossing
        openAndRead(odo);
        EXPECT_EQ(optTexts(), (std::vector<std::string>{"I'll gather them.", "Just the boat, thanks."}));
        // Option 1 is the decline; reading the reply to its end still leaves the player at tile x
        // 8.
        dialogAdvance(1);
        EXPECT_EQ(firstLine(), "Suit yourself. The sea'll get you eventually. It gets everyone.");
        readLines();
        EXPECT_EQ(P.tileX, 8);
    }
    // With no choices given the talk accepts, so qCharm becomes 1 and the needs line names all
    // four pieces.
    talkThrough(odo);
    EXPECT_EQ(quests.qCharm, 1);
    EXPECT_EQ(lastChat().text, "Odo needs: a Wisp essence, a Wraith shard, a Venom sac and a Fire imp horn.");

    // With three of the four pieces the status gives yes or no for each piece in a fixed order,
    // and the paid crossing is still offered.
    for (const char* piece : {"Wisp essence", "Wraith shard", "Fire imp horn"}) giveMiscNamed(piece);
    openAndRead(odo);
    EXPECT_EQ(firstLine(),
              "Charm bits: wisp yes, wraith yes, venom no, imp horn yes. Ashfall Isle? Twenty-five coins.");
    ASSERT_FALSE(optTexts().empty());
    EXPECT_EQ(optTexts()[0], "Sail to Ashfall Isle. (25 coins)");

    // Two venom sacs go in so that one is left over, which shows the hand-in takes only one of
    // each piece. One talk moves qCharm from 1 to 3 and pays a staff, 150 essence, experience in
    // two skills and a quest point (5 to 6).
    giveMiscNamed("Venom sac");
    giveMiscNamed("Venom sac");
    talkThrough(odo);
    EXPECT_EQ(quests.qCharm, 3);
    EXPECT_EQ(countMisc("Venom sac"), 1);
    EXPECT_EQ(countMisc("Wisp essence"), 0);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Stormspire staff"));
    EXPECT_EQ(stackHeld(ITEM_ESSENCE, 0), 150);
    EXPECT_EQ(skXp[SKILL_BLOODBENDING], 4000);
    EXPECT_EQ(skXp[SKILL_FISHING], 2000);
    EXPECT_EQ(quests.questPoints, 6);

    // Two trips check that the charm makes every crossing free, not only the first.
    int coins = coinsHeld();
    for (int trip = 0; trip < 2; trip++) {
        P.tileX = 8;
        talkThrough(odo, {0});
        EXPECT_EQ(P.tileX, 113);
        EXPECT_EQ(coinsHeld(), coins);
        EXPECT_EQ(lastChat().text, "The ferry glides over oddly calm water to Ashfall Isle.");
    }
}

}  // namespace

// The eastern quest givers without a shop: Blood Debt through the Archon's heart, Rites of the
// Bridge through real offerings at an altar, Cold Comfort and Venom & Vines with the Broodmother.
#include <vector>

#include "tests/dialogue/dialogue_fixtures.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/offerings.h"

namespace {

using EastQuests = TalkTest;

// Choice 1 at the options only gets a reply and leaves qCount at 0. Accepting with choice 0 starts
// the quest, and bringing the heart completes it.
TEST_F(EastQuests, BloodDebtThroughTheArchonsHeart) {
    int varrick = place(NPC_VARRICK);
    openAndRead(varrick);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 1, 1, 0, 1}));  // the player speaks fourth
    // Option 1 is the refusing answer: its reply opens and no quest stage is set.
    dialogAdvance(1);
    EXPECT_EQ(firstLine(), "I have. For nine centuries. That's why I have YOU now.");
    EXPECT_EQ(quests.qCount, 0);
    // talkThrough answers 0 at every option, which accepts the task.
    talkThrough(varrick);
    EXPECT_EQ(quests.qCount, 1);
    openAndRead(varrick);
    EXPECT_EQ(firstLine(), "The heart, fledgling. North. Up. Past the revenants. Do try not to die, it's so tedious.");

    // The Archon is placed far away, but kill moves the player next to it first. The heart lands
    // in the bag through the real kill path.
    kill(spawn(NPC_ARCHON, 200, 5));
    EXPECT_EQ(countMisc("Archon's heart"), 1);
    // A single hand-in conversation takes the heart and moves the counter from 1 straight to 3.
    talkThrough(varrick);
    EXPECT_EQ(quests.qCount, 3);
    EXPECT_EQ(countMisc("Archon's heart"), 0);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Archon's Requiem"));
    for (int s : {SKILL_ATTACK, SKILL_STRENGTH, SKILL_DEFENCE}) EXPECT_EQ(skXp[s], 6000);
}

TEST_F(EastQuests, RitesOfTheBridgeRefillsTheNewIncantationPoints) {
    int morwen = place(NPC_MORWEN);
    // A leftover offering count is expected to be cleared to 0 when the quest starts.
    quests.batOffered = 7;
    talkThrough(morwen);
    EXPECT_EQ(quests.qBat, 1);
    EXPECT_EQ(quests.batOffered, 0);

    // Ten bones offered at a real altar beside the player.
    addMisc("Bones");
    // The altar goes in the cell east of the player, so the offering can start without walking.
    objT[cellIdx(P.tileX + 1, P.tileZ)] = OBJ_BLOOD_ALTAR;
    giveMiscs("Bones", 10);
    // Bones are the last item given, so they sit in the last bag slot.
    ASSERT_TRUE(useBones((int)inv.size() - 1));
    // Tick until the offering action ends, capped at 40 ticks so a stuck action cannot hang the
    // test.
    for (int t = 0; t < 40 && P.action == ACTION_OFFER; t++) offerTick();
    // The tenth offering itself moves qBat to 2, before Morwen is spoken to again.
    EXPECT_EQ(quests.batOffered, 10);
    EXPECT_TRUE(chatHas("That's ten offerings. Sister Morwen will want to know."));
    ASSERT_EQ(quests.qBat, 2);

    // Points start at 0 so a refill is visible.
    incPts = 0.0f;
    talkThrough(morwen);
    EXPECT_EQ(quests.qBat, 3);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Bloodroot staff"));
    EXPECT_GT(lvl(SKILL_INCANTATIONS), 1);
    // The reward XP has raised the level above 1, and the refill matches the new level, not the
    // old one.
    EXPECT_FLOAT_EQ(incPts, (float)lvl(SKILL_INCANTATIONS));

    for (int again = 0; again < 2; again++) {  // afterwards: prayer at every talk
        incPts = 0.0f;
        // Once the quest is done, option 0 is the prayer and it refills on every talk.
        talkThrough(morwen, {0});
        EXPECT_FLOAT_EQ(incPts, (float)lvl(SKILL_INCANTATIONS));
        EXPECT_EQ(lastChat().text,
                  "You kneel at the altar. Your incantation points are restored. (Use bones here to offer them.)");
    }
}

TEST_F(EastQuests, ColdComfortTakesFiveShardsOfMany) {
    int ingrid = place(NPC_INGRID);
    talkThrough(ingrid);
    EXPECT_EQ(quests.qCold, 1);
    // Four shards are one short of the five needed.
    giveMiscs("Wraith shard", 4);
    openAndRead(ingrid);
    EXPECT_EQ(firstLine(), "Wraith shards: 4 of 5. They come apart when you strike them down.");
    giveMiscs("Wraith shard", 3);
    talkThrough(ingrid);
    EXPECT_EQ(quests.qCold, 3);
    // 4 + 3 = 7 shards held, and only 5 are taken, so 2 remain.
    EXPECT_EQ(countMisc("Wraith shard"), 2);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Rimefang katana"));
    EXPECT_EQ(skXp[SKILL_DEFENCE], 3000);
    EXPECT_EQ(skXp[SKILL_INCANTATIONS], 1500);
    openAndRead(ingrid);
    EXPECT_EQ(firstLine(), "The camp sleeps warm. Well. Warmer. It's a mountain.");
}

TEST_F(EastQuests, VenomAndVinesThroughTheBroodmother) {
    int kelewa = place(NPC_KELEWA);
    talkThrough(kelewa);
    EXPECT_EQ(quests.qVenom, 1);
    // Starting this quest posts no hint line after the start message.
    EXPECT_EQ(lastChat().text, "Quest started: Venom & Vines");  // no hint line
    giveMiscs("Venom sac", 3);
    openAndRead(kelewa);
    EXPECT_EQ(firstLine(), "Venom sacs: 3 of 4. The spiders are east of the port, in the deep jungle.");
    // 3 + 3 = 6 sacs against 4 needed, so 2 are left after the hand-in.
    giveMiscs("Venom sac", 3);
    talkThrough(kelewa);
    EXPECT_EQ(quests.qVenom, 2);
    EXPECT_EQ(countMisc("Venom sac"), 2);
    EXPECT_EQ(lastChat().text, "Slay the Broodmother in her nest in the far south-east of the Verdance Coast.");
    openAndRead(kelewa);
    // rfind at position 0 checks only that the line begins with this text.
    EXPECT_EQ(firstLine().rfind("The Broodmother, friend!", 0), 0u);

    // The kill alone moves qVenom from 2 to 3; no talk is needed for that step.
    kill(spawn(NPC_BROODMOTHER, 200, 80));
    EXPECT_EQ(quests.qVenom, 3);
    talkThrough(kelewa);
    EXPECT_EQ(quests.qVenom, 4);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Stormcleaver glaive"));
    EXPECT_EQ(skXp[SKILL_ATTACK], 4000);
    EXPECT_EQ(skXp[SKILL_RANGED], 2000);
    openAndRead(kelewa);
    EXPECT_EQ(firstLine(), "The antivenom's selling well. Mostly to you, oddly.");
}

}  // namespace

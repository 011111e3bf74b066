// The eastern traders and smiths: Rock Bottom at Brakk's quarry, The Bounty Board through real
// kills of the four marks, Grevane's Masterwork behind Smithing 30, and the shop greetings.
#include <string>
#include <vector>

#include "tests/dialogue/dialogue_fixtures.h"
#include "world/open_windows.h"
#include "world/shops.h"

namespace {

using EastTraders = TalkTest;

TEST_F(EastTraders, RockBottomNeedsTheHelmInTheBag) {
    int brakk = place(NPC_BRAKK);
    // The first talk starts the quest and hands over the first pickaxe.
    talkThrough(brakk);
    EXPECT_EQ(quests.qRock, 1);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Oxidite pickaxe"));
    EXPECT_EQ(lastChat().text,
              "Click an Oxidite rock (green-blue) to mine it. Click the furnace to smelt, the anvil to smith.");

    // The pickaxe is replaced only when none is owned, wielded or banked counting as owned.
    size_t bag = inv.size();
    // With the pickaxe still in the bag, option 0 shows the handing line but adds nothing.
    openAndRead(brakk);
    dialogAdvance(0);
    EXPECT_EQ(firstLine(), "Here. Try not to bite this one.");
    EXPECT_EQ(inv.size(), bag);
    // A wielded pickaxe leaves the bag empty and still counts as owned.
    equipLast();
    openAndRead(brakk);
    dialogAdvance(0);
    EXPECT_TRUE(inv.empty());
    unequip(SLOT_WEAPON);
    deposit(0);
    // A banked pickaxe also counts as owned, so repeated asks add none to the bag.
    for (int again = 0; again < 3; again++) {  // banking it collects no pickaxes
        openAndRead(brakk);
        dialogAdvance(0);
        EXPECT_TRUE(inv.empty());
    }
    // The bank still holds one entry of one copy, so asking has not stacked extra pickaxes there
    // either.
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(bank[0].copies, 1);
    // Clearing the bank leaves no pickaxe owned anywhere.
    bank.clear();
    // Nothing is owned and the bag is full, so the refusal line comes instead.
    fillBag(BAG_SIZE);  // none owned and no room: nothing given, asked to make room
    openAndRead(brakk);
    dialogAdvance(0);
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 1 space in your bag and come back.");
    EXPECT_FALSE(inBag(ITEM_WEAPON, "Oxidite pickaxe"));
    // With an empty bag the pickaxe is given again.
    inv.clear();
    openAndRead(brakk);
    dialogAdvance(0);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Oxidite pickaxe"));

    giveArmourNamed("Oxidite full helm");
    equipLast();  // worn, not in the bag
    giveMiscs("Oxidite bar", 2);
    openAndRead(brakk);
    // A worn helm does not count toward the quest, so it reads "not yet" even though two bars are
    // held.
    EXPECT_EQ(firstLine(),
              "An Oxidite full helm (not yet) and two Oxidite bars (2/2). Furnace and anvil are right here.");
    // Unequipping returns the helm to the bag, and a third bar lets the test check that only two
    // are taken.
    unequip(SLOT_HEAD);
    giveMiscNamed("Oxidite bar");
    talkThrough(brakk);
    EXPECT_EQ(quests.qRock, 3);
    EXPECT_FALSE(inBag(ITEM_ARMOUR, "Oxidite full helm"));
    EXPECT_EQ(countMisc("Oxidite bar"), 1);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Ramphose pickaxe"));
    // The reward gives 900 XP in both Mining and Smithing.
    EXPECT_EQ(skXp[SKILL_MINING], 900);
    EXPECT_EQ(skXp[SKILL_SMITHING], 900);
    openAndRead(brakk);
    EXPECT_EQ(firstLine().rfind("Rubidian's in the frozen peaks", 0), 0u);
}

TEST_F(EastTraders, TheBountyBoardThroughFourKills) {
    int fennick = place(NPC_FENNICK);
    // With two quest points Fennick is only a trader: one greeting, and option 0 opens his shop.
    quests.questPoints = 2;
    openAndRead(fennick);
    EXPECT_EQ(lineTexts(),
              std::vector<std::string>{"Heading into the wastes? You'll want supplies. And a will. Mostly supplies."});
    dialogAdvance(0);
    EXPECT_TRUE(windows.shop);
    // Closing the shop lets later checks see a fresh open.
    windows.shop = false;

    // At three quest points he offers the bounty first.
    quests.questPoints = 3;
    openAndRead(fennick);
    EXPECT_EQ(optTexts(), (std::vector<std::string>{"Pin my name on the board.", "Let's just trade."}));
    dialogAdvance(0);
    EXPECT_EQ(quests.qBounty, 1);
    EXPECT_EQ(lastChat().text, "Slay a Frost troll, a Mummy, a Shadow jaguar and a Cinder hound. Any order.");

    for (int type : {NPC_TROLL, NPC_MUMMY, NPC_JAGUAR}) {
        kill(spawn(type, 50, 50));
        // While the hunt is under way, his first option goes back to trading.
        openAndRead(fennick);  // the hunt under way: his shop
        ASSERT_FALSE(optTexts().empty());
        EXPECT_EQ(optTexts()[0], "Let's trade.");
    }
    kill(spawn(NPC_CINDER_HOUND, 50, 50));
    // Each mark sets its own bit, so all four give 15. The last kill moves qBounty to 2 without a
    // talk.
    EXPECT_EQ(quests.bountyBits, 15);
    EXPECT_EQ(quests.qBounty, 2);
    int coins = coinsHeld();
    talkThrough(fennick);
    EXPECT_EQ(quests.qBounty, 3);
    // The reward is 6200 coins on top of whatever the kills left in the bag.
    EXPECT_EQ(coinsHeld(), coins + 6200);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Voltfang katana"));
    EXPECT_EQ(skXp[SKILL_ATTACK], 5000);
    EXPECT_EQ(skXp[SKILL_STRENGTH], 5000);
}

TEST_F(EastTraders, GrevaneWantsASmithAndAllFourPieces) {
    int grevane = place(NPC_GREVANE);
    // XP at xpTable[29] falls short of the quest's Smithing gate, so only trade is offered;
    // xpTable[30] opens the quest.
    skXp[SKILL_SMITHING] = xpTable[29];
    openAndRead(grevane);
    EXPECT_EQ(optTexts(), (std::vector<std::string>{"Let's trade.", "Just looking."}));
    skXp[SKILL_SMITHING] = xpTable[30];
    talkThrough(grevane);
    EXPECT_EQ(quests.qForge, 1);
    EXPECT_EQ(lastChat().text, "Grevane needs a Rubidian bar, an Obsidian bar, a Bloodstone bar and a Dragon scale.");

    // Three of the four pieces do not count as ready, so trade stays the first option.
    for (const char* piece : {"Rubidian bar", "Obsidian bar", "Bloodstone bar"}) giveMiscNamed(piece);
    openAndRead(grevane);
    ASSERT_FALSE(optTexts().empty());
    EXPECT_EQ(optTexts()[0], "Let's trade.");
    giveMiscNamed("Dragon scale");
    // The spare Obsidian bar shows that only one of each piece is taken.
    giveMiscNamed("Obsidian bar");
    int smith = skXp[SKILL_SMITHING];
    talkThrough(grevane);
    EXPECT_EQ(quests.qForge, 3);
    EXPECT_EQ(countMisc("Obsidian bar"), 1);
    for (const char* piece : {"Rubidian bar", "Bloodstone bar", "Dragon scale"}) EXPECT_EQ(countMisc(piece), 0);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Duskreaver"));
    // Smithing XP is compared with the value before the hand-in, since it was set by hand earlier.
    EXPECT_EQ(skXp[SKILL_SMITHING], smith + 8000);
    EXPECT_EQ(skXp[SKILL_MINING], 4000);
}

TEST_F(EastTraders, ShopGreetingsOpenTheirOwnShop) {
    const struct {
        int type;
        const char* line;
    } traders[] = {
        {NPC_SANGUINA,
         "Fresh blood, fine blades, sun elixirs. The best market in Noxhaven. Well, the only one, but still."},
        {NPC_CORVINA, "Welcome to the Coffin & Candle! Rest in a coffin, eat a pudding. Both are free of garlic."},
        {NPC_FENNICK, "Heading into the wastes? You'll want supplies. And a will. Mostly supplies."},
        {NPC_GREVANE, "Grevane's Smithy. Ore, picks, good plain steel. Well, not steel. We're past steel out here."},
    };
    for (const auto& t : traders) {
        int who = place(t.type);
        // Each trader has one greeting line, followed by trade and leave options.
        openAndRead(who);
        EXPECT_EQ(lineTexts(), std::vector<std::string>{t.line});
        EXPECT_EQ(optTexts(), (std::vector<std::string>{"Let's trade.", "Just looking."}));
        dialogAdvance(0);
        EXPECT_TRUE(windows.shop);
        // The title is copied before openShop overwrites it, so the shop from the greeting can be
        // compared with the trader's own.
        std::string title = shopTitle;
        windows.shop = false;
        openShop(shopOf(t.type));
        EXPECT_EQ(shopTitle, title) << t.line;  // the trader's own shop
        windows.shop = false;
    }
}

}  // namespace

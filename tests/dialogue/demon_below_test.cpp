// The Demon Below: Zola's offer, Rolf's keys, Igor and the Banker, Duskfang, Vexmora risen at
// the Stone Circle and banished through the real damage path, and the one shield chosen.
#include <string>
#include <vector>

#include "dialogue/quest_rules.h"
#include "tests/dialogue/dialogue_fixtures.h"
#include "world/map.h"
#include "world/open_windows.h"
#include "world/shops.h"
#include "world/tick.h"

namespace {

using DemonBelow = TalkTest;

TEST_F(DemonBelow, FromZolaToTheSpiritShield) {
    int zola = place(NPC_ZOLA), rolf = place(NPC_ROLF), banker = place(NPC_BANKER), igor = place(NPC_IGOR);
    openAndRead(rolf);
    EXPECT_EQ(firstLine(), "Move along, citizen. Is that... are those fangs? Move along FASTER.");

    // Rolf's line before the quest starts shows he turns the player away at this point. Zola's
    // offer then has five lines with these speaker codes, and taking option 0 is what moves qDemon
    // to 1.
    openAndRead(zola);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 1, 1, 0, 1}));
    dialogAdvance(0);
    EXPECT_EQ(quests.qDemon, 1);
    EXPECT_EQ(lastChat().text, "Captain Rolf patrols the east side of the square.");
    openAndRead(zola);
    EXPECT_EQ(firstLine(), "The stars are restless. Hurry, dearie.");

    // Each helper step moves the stage by one only when taken in this order: Rolf asks for the
    // keys at stage 2, and each key then sets its own flag without changing qDemon.
    talkThrough(rolf);
    EXPECT_EQ(quests.qDemon, 2);
    EXPECT_EQ(lastChat().text, "Get the castle key from Igor and the vault key from a banker.");

    talkThrough(banker);
    EXPECT_TRUE(quests.keyBank);
    EXPECT_EQ(lastChat().text, "The banker hands you the vault key and a receipt.");
    openAndRead(rolf);
    EXPECT_EQ(firstLine(), "Keys: castle key no, vault key yes. I need both.");
    openAndRead(banker);  // the key step is not repeated: the bank service
    // The three options are the banker's usual menu, the one the banker test walks: open the bank,
    // a reply, and "Never mind".
    EXPECT_EQ(optTexts().size(), 3u);

    talkThrough(igor);
    EXPECT_TRUE(quests.keyIgor);
    talkThrough(rolf);
    // Stage 3 and Duskfang in the bag come together, and only once both key flags are set.
    EXPECT_EQ(quests.qDemon, 3);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Duskfang"));

    // Vexmora rises when the player comes near the Stone Circle; Rolf and Zola say the same.
    P.tileX = 78;
    P.tileZ = 56;
    // One gameTick is what notices the player standing at the circle; setting the tile alone
    // leaves qDemon at 3.
    gameTick();
    EXPECT_EQ(quests.qDemon, 4);
    openAndRead(rolf);
    EXPECT_EQ(firstLine(), "The Stone Circle is south, down the path past the houses. Go!");
    openAndRead(zola);
    EXPECT_EQ(firstLine(), "The stars are restless. Hurry, dearie.");

    // Banished with Duskfang wielded, far from Zola: she speaks all the same.
    for (size_t s = 0; s < inv.size(); s++)
        if (inv[s].kind == ITEM_WEAPON && weapons[inv[s].id].name == "Duskfang") equipFromInv((int)s);
    int vex = npcOfType(NPC_VEXMORA);
    ASSERT_GE(vex, 0);
    npcs[vex].hp = 1;
    // With 1 hp left, a hit of 5 kills Vexmora through hurtNpc itself. So this damage path, not a
    // direct change of state, is what sets stage 5 and opens Zola's dialogue wherever the player
    // is.
    hurtNpc(npcs[vex], vex, 5);
    EXPECT_EQ(quests.qDemon, 5);
    EXPECT_TRUE(chatHas("Vexmora shrieks and crumbles into ash. The circle falls silent."));
    EXPECT_TRUE(dlg.open);
    EXPECT_EQ(dlg.npc, zola);
    // Reading past Zola's lines is needed before optTexts lists the three choices.
    readLines();
    EXPECT_EQ(optTexts(),
              (std::vector<std::string>{"Sylvane, the Green: balance (defence)", "Kharzul, the Red: chaos (strength)",
                                        "Aurelion, the Blue: order (accuracy)"}));
    // The points are kept so the check can show that the choice adds exactly one.
    int points = quests.questPoints;
    dialogAdvance(1);
    EXPECT_EQ(quests.qDemon, QDEMON_SHIELD_CHOSEN);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Kharzul spirit shield"));
    EXPECT_FALSE(inBag(ITEM_ARMOUR, "Sylvane spirit shield"));
    EXPECT_FALSE(inBag(ITEM_ARMOUR, "Aurelion spirit shield"));
    EXPECT_EQ(quests.questPoints, points + 1);
    // Option 1 is Kharzul. The popup names the shield, the XP and the coins, and the 1500 XP is
    // checked on both skills.
    EXPECT_EQ(qPopup.text, "Kharzul spirit shield, 1500 Attack + Strength XP, 200 coins");
    EXPECT_EQ(skXp[SKILL_ATTACK], 1500);
    EXPECT_EQ(skXp[SKILL_STRENGTH], 1500);
    dialogAdvance(0);  // closed: a second choice gives nothing
    EXPECT_EQ(quests.questPoints, points + 1);

    openAndRead(zola);
    EXPECT_EQ(firstLine(), "The gods are still talking about you. Mostly good things.");
    openAndRead(rolf);
    EXPECT_EQ(firstLine().rfind("You banished it.", 0), 0u);
}

TEST_F(DemonBelow, EachShieldOptionGivesItsOwnShield) {
    const char* shields[3] = {"Sylvane spirit shield", "Kharzul spirit shield", "Aurelion spirit shield"};
    // The bag is cleared each round so inBag sees only that round's shield; option 0, 1 and 2 map
    // to the shields in this array's order.
    for (int choice = 0; choice < 3; choice++) {
        inv.clear();
        int before = quests.questPoints;
        place(NPC_ZOLA);
        demonBanished(0);
        answer({choice});
        for (int s = 0; s < 3; s++) EXPECT_EQ(inBag(ITEM_ARMOUR, shields[s]), s == choice) << choice;
        EXPECT_EQ(quests.questPoints, before + 1);
    }
}

TEST_F(DemonBelow, AClosedShieldChoiceIsOfferedAgainUntilOneIsChosen) {
    int zola = place(NPC_ZOLA), rolf = place(NPC_ROLF);
    // Closing the dialogue before choosing leaves qDemon at QDEMON_BANISHED, and no quest point is
    // given. Zola then reopens straight at the three choices, while Rolf already speaks as if the
    // demon were gone.
    demonBanished(zola);
    dlg.open = false;  // Escape
    EXPECT_EQ(quests.qDemon, QDEMON_BANISHED);
    for (int again = 0; again < 2; again++) {  // closed at the options as well: still on offer
        openAndRead(zola);
        EXPECT_EQ(firstLine(), "The three gods are still waiting on your choice, dearie. Don't keep them.");
        EXPECT_EQ(optTexts().size(), 3u);
        dlg.open = false;
    }
    EXPECT_EQ(quests.questPoints, 0);
    openAndRead(rolf);
    EXPECT_EQ(firstLine().rfind("You banished it.", 0), 0u);

    openAndRead(zola);
    // Option 2 is Aurelion, the last of the three.
    dialogAdvance(2);
    EXPECT_EQ(quests.qDemon, QDEMON_SHIELD_CHOSEN);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Aurelion spirit shield"));
    EXPECT_EQ(quests.questPoints, 1);
    openAndRead(zola);
    EXPECT_EQ(firstLine(), "The gods are still talking about you. Mostly good things.");
}

TEST_F(DemonBelow, AFullBagKeepsTheShieldWaiting) {
    int zola = place(NPC_ZOLA);
    demonBanished(zola);
    fillBag(BAG_SIZE);
    // With no free space the choice is refused in Zola's own words and asks for two spaces. No
    // quest point is given, and the generic full-inventory chat line does not appear.
    answer({0});
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 2 spaces in your bag and come back.");
    answer();
    EXPECT_EQ(quests.qDemon, QDEMON_BANISHED);
    EXPECT_EQ(quests.questPoints, 0);
    EXPECT_FALSE(chatHas("Your inventory is too full to hold the Sylvane spirit shield."));
    openAndRead(zola);  // asked again at once, without the choice
    EXPECT_TRUE(optTexts().empty());
    // Freeing exactly two spaces is enough. The reward then arrives as the shield plus QUEST_COINS
    // coins in the bag.
    inv.resize(BAG_SIZE - 2);
    talkThrough(zola, {0});
    EXPECT_EQ(quests.qDemon, QDEMON_SHIELD_CHOSEN);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Sylvane spirit shield"));
    EXPECT_EQ(coinsHeld(), QUEST_COINS);
}

TEST_F(DemonBelow, TheBankerOpensTheBankOrAnswers) {
    int banker = place(NPC_BANKER);
    // A non-idle target and action are set first so the check can show that opening the bank
    // clears both.
    P.target = 3;
    P.action = ACTION_TALK;
    talkThrough(banker, {0});
    EXPECT_TRUE(windows.bank);
    EXPECT_EQ(P.target, -1);
    EXPECT_EQ(P.action, ACTION_IDLE);
    windows.bank = false;
    openAndRead(banker);
    dialogAdvance(1);
    EXPECT_EQ(firstLine(), "This bank has outlived three vampire lords. You'd be the fourth.");
    readLines();
    // The chat size is noted so the check can show that "Never mind" adds no line.
    size_t lines = chat.size();
    openAndRead(banker);
    dialogAdvance(2);  // "Never mind." only closes
    EXPECT_FALSE(dlg.open);
    EXPECT_FALSE(windows.bank);
    EXPECT_EQ(chat.size(), lines);
}

// Rolf hands over Duskfang only for both keys, the castle's from Igor and the vault's from a
// banker; with either missing he says which he has, the castle key first.
TEST_F(DemonBelow, RolfIsReadyOnlyWithBothKeys) {
    struct Row {
        bool castle, vault;
        const char* first;  // Rolf's first line
    };
    const Row rows[] = {
        {false, false, "Keys: castle key no, vault key no. I need both."},
        {true, false, "Keys: castle key yes, vault key no. I need both."},
        {false, true, "Keys: castle key no, vault key yes. I need both."},
        {true, true, "Both keys. Now give me the sword."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("castle key ") + (r.castle ? "yes" : "no") + ", vault key " +
                     (r.vault ? "yes" : "no"));
        // Each row starts from a reset state, so a Duskfang given in an earlier row cannot count
        // here.
        resetGameState();
        int rolf = place(NPC_ROLF);
        quests.qDemon = QDEMON_KEYS_WANTED;
        quests.keyIgor = r.castle;
        quests.keyBank = r.vault;
        const bool ready = r.castle && r.vault;
        EXPECT_EQ(demonKeysReady(), ready);
        // castleKeyWanted and vaultKeyWanted are each the opposite of their own key flag, and
        // demonKeysReady needs both flags.
        EXPECT_EQ(castleKeyWanted(), !r.castle);
        EXPECT_EQ(vaultKeyWanted(), !r.vault);
        openAndRead(rolf);
        EXPECT_EQ(firstLine(), r.first);
        talkThrough(rolf);
        // Without both keys, talking through Rolf leaves the stage at QDEMON_KEYS_WANTED.
        EXPECT_EQ(quests.qDemon, ready ? QDEMON_DUSKFANG_GIVEN : QDEMON_KEYS_WANTED);
        EXPECT_EQ(inBag(ITEM_WEAPON, "Duskfang"), ready);
    }
}

}  // namespace

// startTalk: every person of the world gets exactly one conversation addressed to them, in any
// quest state; fighters and indices outside the list get none; leave options say nothing.
#include <string>

#include "tests/dialogue/dialogue_fixtures.h"
#include "world/open_windows.h"
#include "world/shops.h"

namespace {

using Dispatch = TalkTest;

// Stages that reach every branch of some conversation, applied to all counters at once.
void setAllStages(int s) {
    for (int* q :
         {&quests.qIgor, &quests.qMort, &quests.qBertha, &quests.qDemon, &quests.qWiz, &quests.qWisp, &quests.qImp,
          &quests.qDragon, &quests.qKhab, &quests.qRock, &quests.qGrave2, &quests.qBat, &quests.qCount, &quests.qCold,
          &quests.qVenom, &quests.qHaul, &quests.qBounty, &quests.qForge, &quests.qCharm})
        *q = s;
}

TEST_F(Dispatch, EveryPersonTalksInEveryStage) {
    for (int type = NPC_IGOR; type < NPC_TYPE_COUNT; type++) place(type);
    place(NPC_APPRENTICE, "Apprentice Pim");
    skXp[SKILL_SMITHING] = xpTable[40];
    for (int stage = 0; stage <= 5; stage++)
        for (int points : {0, 10}) {
            setAllStages(stage);
            quests.questPoints = points;
            for (int i = 0; i < (int)npcs.size(); i++) {
                dlg = Dialog{};
                startTalk(i);
                EXPECT_TRUE(dlg.open) << npcs[i].name << " at stage " << stage;
                EXPECT_EQ(dlg.npc, i) << npcs[i].name;
                EXPECT_FALSE(dlg.lines.empty()) << npcs[i].name;
                // Only shapes of the game: options follow lines, or an end action does, or neither.
                EXPECT_LE(dlg.opts.size(), 3u) << npcs[i].name;
            }
        }
}

TEST_F(Dispatch, FightersAndStrangersOpenNothing) {
    for (int type : {NPC_VILLAGER, NPC_GOBLIN, NPC_SENTINEL}) {
        int i = place(type);
        startTalk(i);
        startTalkEast(i);
        EXPECT_FALSE(dlg.open) << type;
    }
    startTalk(-1);
    startTalk(99);
    EXPECT_FALSE(dlg.open);
    int igor = place(NPC_IGOR);
    startTalkEast(igor);  // a western person is not the east's
    EXPECT_FALSE(dlg.open);
}

TEST_F(Dispatch, LeaveOptionsCloseWithoutAWord) {
    const struct {
        int type;
        int leave;
    } services[] = {{NPC_BANKER, 2}, {NPC_MARLO, 2}, {NPC_ZAYNAB, 2}, {NPC_ODO, 1}, {NPC_ILSA, 1}, {NPC_SANGUINA, 1}};
    for (const auto& s : services) {
        int who = place(s.type);
        size_t lines = chat.size();
        openAndRead(who);
        dialogAdvance(s.leave);
        EXPECT_FALSE(dlg.open) << s.type;
        EXPECT_EQ(chat.size(), lines) << s.type;
        EXPECT_FALSE(windows.bank || P.tileX != 8) << s.type;
    }
}

TEST_F(Dispatch, AFullBagKeepsTheHandInWaitingUntilThereIsRoom) {
    int aldric = place(NPC_ALDRIC);
    quests.qDragon = 2;
    fillBag(BAG_SIZE - 1);
    giveCoins(5);  // a coin stack: only the kiteshield needs a space
    openAndRead(aldric);
    EXPECT_EQ(dlg.lines.size(), 1u);
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 1 space in your bag and come back.");
    EXPECT_FALSE(dlg.open);
    EXPECT_EQ(quests.qDragon, 2);
    EXPECT_EQ(quests.questPoints, 0);
    EXPECT_EQ(skXp[SKILL_DEFENCE], 0);
    EXPECT_EQ(coinsHeld(), 5);

    // Room made before talking, then lost again while the lines show: still nothing is given.
    removeInv(0);
    startTalk(aldric);
    EXPECT_EQ(dlg.lines.size(), 4u);
    fillBag(BAG_SIZE);
    readLines();
    EXPECT_EQ(quests.qDragon, 2);
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 1 space in your bag and come back.");
    EXPECT_FALSE(chatHas("Your inventory is too full to hold the Dragonfire kiteshield."));

    removeInv(0);
    talkThrough(aldric);
    EXPECT_EQ(quests.qDragon, 3);
    EXPECT_EQ(quests.questPoints, 1);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Dragonfire kiteshield"));
    EXPECT_EQ(coinsHeld(), 5 + QUEST_COINS);
    EXPECT_EQ(skXp[SKILL_DEFENCE], 4000);
    EXPECT_EQ(lastChat().text, "Congratulations! Quest complete: The Emberwing");
}

TEST_F(Dispatch, QuestCoinsNeedASpaceWithoutACoinStack) {
    int khabub = place(NPC_KHABUB);
    quests.qKhab = 2;
    fillBag(BAG_SIZE - 1);  // room for the sword, none for the coins
    talkThrough(khabub);
    EXPECT_EQ(quests.qKhab, 2);
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 1 space in your bag and come back.");
    inv.pop_back();
    talkThrough(khabub);
    EXPECT_EQ(quests.qKhab, 3);
    EXPECT_EQ(coinsHeld(), QUEST_COINS);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Eclipse Edge"));
}

TEST_F(Dispatch, ARewardTheContentLacksGivesNothingAndSaysNothing) {
    weapons.clear();  // no "Eclipse Edge" defined
    int khabub = place(NPC_KHABUB);
    quests.qKhab = 2;
    talkThrough(khabub);
    EXPECT_EQ(quests.qKhab, 3);
    EXPECT_EQ(quests.questPoints, 1);
    for (const Item& it : inv) EXPECT_NE(it.kind, ITEM_WEAPON);
    for (const ChatLine& l : chat) EXPECT_EQ(l.text.find("Eclipse"), std::string::npos) << l.text;
}

}  // namespace

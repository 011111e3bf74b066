// quests.cpp -- quest announcements with the pop-up, and the quest events that are not
// conversations.
#include "dialogue/quests.h"

#include <bit>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "dialogue/quest_rules.h"
#include "dialogue/tutorial.h"
#include "raylib.h"
#include "world/npc.h"

QuestPopup qPopup;

void resetQuests() { qPopup = QuestPopup{}; }

void ageQuestPopup(float dt) {
    if (qPopup.timer > 0.0f) qPopup.timer -= dt;
}

static bool spiritShieldOwned() {
    for (const char* shield : SPIRIT_SHIELDS) {
        int id = itemNamed(ITEM_ARMOUR, shield);
        if (id >= 0 && ownsItem(ITEM_ARMOUR, id)) return true;
    }
    return false;
}

// More quest points than the other quests complete: the choice of shield was counted, so the
// shield has since been sold or lost.
static bool demonCounted() {
    int complete = 0;
    for (int q = 0; q < QUEST_COUNT; q++) complete += questDone(q);  // not this one: stage 5
    return quests.questPoints > complete;
}

void questsLoaded(bool beforeShieldStage, bool stagesAsSaved) {
    // A stage fitted or lost in the save says nothing of the quests completed: the points are not
    // weighed against them then.
    if (beforeShieldStage && quests.qDemon == QDEMON_BANISHED &&
        (spiritShieldOwned() || (stagesAsSaved && demonCounted())))
        quests.qDemon = QDEMON_SHIELD_CHOSEN;
    tutorialLoaded();
}

void questStart(const std::string& title) { say("Quest started: " + title, BLUE_TEXT); }

void questComplete(const std::string& title, const std::string& reward) {
    quests.questPoints++;
    qPopup = {title, reward + TextFormat(", %d coins", QUEST_COINS), 6.0f};
    sfx("quest", 0.0f);
    giveCoins(QUEST_COINS);
    say("Congratulations! Quest complete: " + title, GREEN_TEXT);
}

static int bountyBit(int type) {
    switch (type) {
        case NPC_CINDER_HOUND: return BOUNTY_HOUND;
        case NPC_MUMMY: return BOUNTY_MUMMY;
        case NPC_TROLL: return BOUNTY_TROLL;
        case NPC_JAGUAR: return BOUNTY_JAGUAR;
        default: return 0;
    }
}

void bountyKill(int type) {
    if (type < NPC_CINDER_HOUND || type > NPC_JAGUAR || quests.qBounty != QBOUNTY_HUNTING) return;
    int bit = bountyBit(type);
    if (bit == 0 || (quests.bountyBits & bit)) return;
    quests.bountyBits |= bit;
    int claimed = std::popcount((unsigned)quests.bountyBits & 15u);
    int left = BOUNTY_MARKS - claimed;
    if (left == 0) {
        quests.qBounty = QBOUNTY_ALL_CLAIMED;
        say("Every bounty claimed! Back to Old Fennick in Batbridge.", BLUE_TEXT);
    } else {
        say(TextFormat("Bounty claimed! %d mark%s left on Fennick's board.", left, left == 1 ? "" : "s"), BLUE_TEXT);
    }
}

void checkCodexPages() {
    if (pagesFound() != CODEX_PAGES) return;
    quests.qWiz = QWIZ_PAGES_FOUND;
    say("That's all three pages. Back to Archmage Velkor!", BLUE_TEXT);
}

void findCodexPage(int bit, const char* place) {
    quests.pageBits |= bit;
    say(std::string("You found a torn Codex page ") + place + "!", BLUE_TEXT);
    sfx("loot", 0.08f);
    checkCodexPages();
}

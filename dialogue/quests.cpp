// quests.cpp -- quest announcements with the pop-up, and the quest events that are not
// conversations.
#include "dialogue/quests.h"

#include <bit>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "dialogue/quest_journal.h"
#include "dialogue/tutorial.h"
#include "raylib.h"

QuestPopup qPopup;

static const Color HINT = {0, 0, 170, 255};

void resetQuests() { qPopup = QuestPopup{}; }

static bool spiritShieldOwned() {
    for (const char* shield : SPIRIT_SHIELDS) {
        int id = itemNamed(ITEM_ARMOUR, shield);
        if (id >= 0 && ownsItem(ITEM_ARMOUR, id)) return true;
    }
    return false;
}

// More quest points than the other quests the journal shows complete: the choice of shield was
// counted, so the shield has since been sold or lost.
static bool demonCounted() {
    int complete = 0;
    for (const JournalRow& r : journalRows()) complete += r.state == QUEST_COMPLETE;  // not this one: stage 5
    return questPoints > complete;
}

void questsLoaded() {
    if (qDemon == DEMON_BANISHED && (spiritShieldOwned() || demonCounted())) qDemon = DEMON_DONE;
    tutorialLoaded();
}

void questStart(const std::string& title) { say("Quest started: " + title, HINT); }

void questComplete(const std::string& title, const std::string& reward) {
    questPoints++;
    qPopup = {title, reward + TextFormat(", %d coins", QUEST_COINS), 6.0f};
    sfx("quest", 0.0f);
    giveCoins(QUEST_COINS);
    say("Congratulations! Quest complete: " + title, {0, 110, 0, 255});
}

static int bountyBit(int type) {
    switch (type) {
        case 12: return 8;  // Cinder hound
        case 23: return 2;  // Mummy
        case 31: return 1;  // Frost troll
        case 34: return 4;  // Shadow jaguar
        default: return 0;
    }
}

void bountyKill(int type) {
    if (type < 12 || type > 34 || qBounty != 1) return;
    int bit = bountyBit(type);
    if (bit == 0 || (bountyBits & bit)) return;
    bountyBits |= bit;
    int claimed = std::popcount((unsigned)bountyBits & 15u);
    if (claimed == 4) {
        qBounty = 2;
        say("Every bounty claimed! Back to Old Fennick in Batbridge.", HINT);
    } else {
        say(TextFormat("Bounty claimed! %d mark%s left on Fennick's board.", 4 - claimed, claimed == 3 ? "" : "s"),
            HINT);
    }
}

int pagesFound() { return std::popcount((unsigned)pageBits & 7u); }

void checkCodexPages() {
    if (pagesFound() != 3) return;
    qWiz = 2;
    say("That's all three pages. Back to Archmage Velkor!", HINT);
}

void findCodexPage(int bit, const char* place) {
    pageBits |= bit;
    say(std::string("You found a torn Codex page ") + place + "!", HINT);
    sfx("loot", 0.08f);
    checkCodexPages();
}

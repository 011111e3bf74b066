// ferries.cpp -- the crossing to Ashfall Isle and back: Ferryman Odo (25 coins, or free once A
// Charm for the Tide is done, which he also gives) and Ferrywoman Ilsa (always free).
#include <string>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/player_moves.h"

// The colour of the burst shown by teleportTo on each crossing.
static constexpr Color FERRY_BURST = {120, 160, 220, 255};
// The landing on Ashfall Isle and the return point at Riverside Dock, in world grid coordinates.
static constexpr int ASHFALL_X = 113, ASHFALL_Z = 72;
static constexpr int DOCK_X = 106, DOCK_Z = 58;
// The coins spendCoins must deduct before a paid crossing moves the player.
static constexpr int FERRY_FARE = 25;

// The charm's four pieces, in the order Odo asks for them and reports them.
Goods CHARM_PIECES[4] = {{ITEM_MISC, "Wisp essence"},
                         {ITEM_MISC, "Wraith shard"},
                         {ITEM_MISC, "Venom sac"},
                         {ITEM_MISC, "Fire imp horn"}};
// A fresh, identical value is built at each use: charmReady, roomFor, exchangeAction and giveGoods
// each get their own copy. The four pieces are taken, the staff and 150 essence are given, and
// completesQuest adds quest coins to the room check.
static Exchange charmPay() {
    return {{CHARM_PIECES[0], CHARM_PIECES[1], CHARM_PIECES[2], CHARM_PIECES[3]},
            {{ITEM_WEAPON, "Stormspire staff"}, {ITEM_ESSENCE, "", 150}},
            true};
}

// Odo offers the quest only before it starts, and only once the player has CHARM_QUEST_POINTS
// quest points.
bool charmOffered() { return quests.qCharm == QCHARM_NOT_STARTED && quests.questPoints >= CHARM_QUEST_POINTS; }
// The hand-in shows only while every one of the four pieces is in the bag.
bool charmReady() { return quests.qCharm == QCHARM_PIECES_WANTED && exchangeReady(charmPay()); }

static void paidCrossing() {
    // When spendCoins fails nothing moves; the teleport follows only a paid fare.
    if (!spendCoins(FERRY_FARE)) {
        say("You can't afford the ferry. It costs 25 coins.", BLACK_TEXT);
        return;
    }
    teleportTo(ASHFALL_X, ASHFALL_Z, FERRY_BURST);
    hint("The ferry creaks across the waves to Ashfall Isle.");
}

static void freeCrossing() {
    teleportTo(ASHFALL_X, ASHFALL_Z, FERRY_BURST);
    hint("The ferry glides over oddly calm water to Ashfall Isle.");
}

// The branches are tried in order: the offer, the hand-in, the free crossing once the quest is
// done, and then the paid crossing. Before and during the quest, the ferry still sails for the
// fare.
void odoTalk(int npc) {
    if (charmOffered()) {
        talk(npc,
             {they("You've been about, haven't you? Desert, jungle, frozen peaks. I can smell it. Mostly the jungle."),
              they("Forty years I've rowed this ferry and the sea's never once been kind. My old gran swore by a "
                   "tide-charm."),
              they("Wisp light from the glade, a wraith shard from the peaks, venom from the jungle, and an imp's "
                   "fire horn from Ashfall."),
              they("Bring me one of each and I'll knot you a charm too. And I'll stop charging you. Probably.")},
             {{"I'll gather them.",
               [] {
                   quests.qCharm = QCHARM_PIECES_WANTED;
                   questStart("A Charm for the Tide");
                   hint("Odo needs: " + goodsList(CHARM_PIECES, 4) + ".");
               }},
              {"Just the boat, thanks.",
               replyWith(npc, "Suit yourself. The sea'll get you eventually. It gets everyone.")}},
             {});
        return;
    }
    if (charmReady()) {
        // The room check comes before the lines, so a full bag gets the make-room line instead of
        // a reward it cannot take; exchangeAction checks again when the lines end.
        if (!roomFor(npc, charmPay())) return;
        talk(npc,
             {you("Wisp light, wraith shard, venom, imp horn. Your gran had odd taste."),
              they("She had GREAT taste. *knot, knot, spit* ...There. The sea's sulking already. Hear it?"),
              they("Take this staff too. Washed up last spring. Crackles in the rain. Ferry's free for you now, "
                   "friend.")},
             {}, exchangeAction(npc, charmPay(), [] {
                 quests.qCharm = QCHARM_DONE;
                 // The staff and the essence only; the quest coins come from questComplete.
                 giveGoods(charmPay());
                 giveXp(SKILL_BLOODBENDING, 4000);
                 giveXp(SKILL_FISHING, 2000);
                 questComplete("A Charm for the Tide",
                               "Stormspire staff, 150 essence, 4000 Bloodbending + 2000 Fishing XP, free ferry");
             }));
        return;
    }
    if (questDone(QUEST_CHARM_FOR_THE_TIDE)) {
        talk(npc, {they("Charm's holding! Hop aboard, no charge for you.")},
             {{"Sail to Ashfall Isle. (free)", freeCrossing}, {"Not today.", {}}}, {});
        return;
    }
    // While the pieces are wanted, each one is reported yes or no from the bag as it is now.
    // Otherwise the plain fare line shows; both lead to the same paid crossing.
    std::string line =
        quests.qCharm == QCHARM_PIECES_WANTED
            ? TextFormat("Charm bits: wisp %s, wraith %s, venom %s, imp horn %s. Ashfall Isle? Twenty-five coins.",
                         yesNo(holdsGoods(CHARM_PIECES[0])), yesNo(holdsGoods(CHARM_PIECES[1])),
                         yesNo(holdsGoods(CHARM_PIECES[2])), yesNo(holdsGoods(CHARM_PIECES[3])))
            : "Ashfall Isle? Mad place. Volcano, imps, things that go BOOM. Twenty-five coins.";
    talk(npc, {they(line)}, {{"Sail to Ashfall Isle. (25 coins)", paidCrossing}, {"Not today.", {}}}, {});
}

// Ilsa checks no quest state and takes no fare: she always offers the return to the dock.
void ilsaTalk(int npc) {
    talk(npc, {they("Had enough of the heat? Back to the mainland is free. Nobody pays to LEAVE this place.")},
         {{"Take me back to the mainland.",
           [] {
               teleportTo(DOCK_X, DOCK_Z, FERRY_BURST);
               hint("You step off at Riverside Dock, smelling faintly of smoke.");
           }},
          {"I'll stay a while.", {}}},
         {});
}

// marlo_zaynab.cpp -- the two western traders: Marlo the Merchant of Grimrock (the General Store
// and Marlo's Long Haul, with spares of the haul's goods when they are lost) and Zaynab the
// Trader of the Khabeebia bazaar (the crate for the spices).
#include <string>

#include "content/possessions.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/shops.h"

// Marlo offers the haul only while its counter is still QHAUL_NOT_STARTED and the player has at
// least HAUL_QUEST_POINTS quest points; the journal uses the same test to pick its not-started
// text.
bool haulOffered() { return quests.qHaul == QHAUL_NOT_STARTED && quests.questPoints >= HAUL_QUEST_POINTS; }

// Item names are matched against what the bag holds and what is handed out, so each must be
// spelled exactly as the item is. Any stage outside the three carrying stages, such as
// QHAUL_CARRYING_WINE + 1, gives the empty name.
const char* haulGoods(int stage) {
    switch (stage) {
        case QHAUL_CARRYING_CRATE: return "Marlo's crate";
        case QHAUL_CARRYING_SPICES: return "Khabeebi spices";
        case QHAUL_CARRYING_WINE: return "Corvina's wine";
        default: return "";
    }
}

// True only when the counter is at exactly this stage; a later or earlier stage with the same
// goods still in the bag does not count.
bool haulLegReady(int stage) { return quests.qHaul == stage && holds(haulGoods(stage)); }

// Marlo's spare of whichever haul item the current leg needs, given whenever the bag lacks it
// (one left in the bank counts for nothing on the road) and it fits the bag; nothing is taken from
// the reward.
static void spareHaulItem(int npc, const char* line, const std::string& item) {
    // The exchange takes nothing and gives one item. If roomFor refuses, this function says and
    // gives nothing, and Marlo's caller returns without his usual greeting.
    Exchange spare = {{}, {{ITEM_MISC, item}}};
    if (roomFor(npc, spare)) talk(npc, {they(line)}, {}, exchangeAction(npc, spare, [spare] { giveGoods(spare); }));
}

// The next stage is always stage + 1, both for the goods handed back and for the counter. So the
// QHAUL_CARRYING_ stages must run crate, spices, wine in consecutive values: from the crate stage,
// the spices are given and the counter moves to QHAUL_CARRYING_SPICES.
DAction haulLeg(int npc, int stage, const char* where) {
    Exchange leg = {{{ITEM_MISC, haulGoods(stage)}}, {{ITEM_MISC, haulGoods(stage + 1)}}};
    // The exchange and arguments are captured by value because the action runs later, when the
    // player takes the exchange, after this call has returned.
    return exchangeAction(npc, leg, [leg, stage, where] {
        giveGoods(leg);
        // The counter moves only after the swap, so haulLegReady for this stage turns false and
        // the next taker's test turns true.
        quests.qHaul = stage + 1;
        hint(where);
    });
}

// Marlo's pay for the wine: the coins, then the experience, then the cape.
static const Goods HAUL_COINS = {ITEM_COINS, "", 4000};
// HAUL_PAY lists the coins and the cape so that roomFor can check space for both before Marlo
// speaks. The end action then hands each one out through giveOne.
static const Goods HAUL_CAPE = {ITEM_ARMOUR, "Frostfang cape"};
static const Exchange HAUL_PAY = {{{ITEM_MISC, haulGoods(QHAUL_CARRYING_WINE)}}, {HAUL_COINS, HAUL_CAPE}, true};

static const char* const MARLO_SPARE =
    "You LOST it? Marlo keeps spares of everything. Here. That's coming out of your reward.";

// The checks run in a fixed order: the offer, then spares for a lost crate or lost spices, then
// the wine hand-in, then a spare wine, and last the shop greeting. A stage matched early never
// reaches the later branches.
void marloTalk(int npc) {
    if (haulOffered()) {
        talk(npc,
             {they("Ah, my best pale customer! Listen. I've got a deal so big it needs legs. YOUR legs."),
              they("Zaynab in the Khabeebia bazaar owes me spices. I owe Corvina at the Coffin & Candle, out in "
                   "Batbridge."),
              they("Take this crate east to Zaynab. She'll give you spices. The spices go to Corvina, Corvina gives "
                   "you wine, wine comes home to Marlo."),
              you("That's the whole map."),
              they("That's TRADE, friend! Don't open the crate. Don't eat the spices. Definitely don't drink the "
                   "wine.")},
             {{"I'll haul it. (Desert, then the far east)",
               [npc] {
                   // The crate is given only when it fits. On a full bag the choice returns before
                   // the counter is set, so the quest stays offered and can be taken later.
                   Exchange crate = {{}, {{ITEM_MISC, haulGoods(QHAUL_CARRYING_CRATE)}}};
                   if (!roomFor(npc, crate)) return;
                   quests.qHaul = QHAUL_CARRYING_CRATE;
                   giveGoods(crate);
                   questStart("Marlo's Long Haul");
                   hint("Carry Marlo's crate to Zaynab in the Khabeebia bazaar, far east past the Wizard's Tower.");
               }},
              {"Let's just trade.", [] { openShop(SHOP_MARLO); }}},
             {});
        return;
    }
    // At the crate or spice stage, Marlo answers only with the spare when that leg's goods are
    // missing. With the goods in the bag he falls through to the shop greeting, since those legs
    // are handed in elsewhere.
    for (int stage : {QHAUL_CARRYING_CRATE, QHAUL_CARRYING_SPICES}) {
        if (quests.qHaul == stage && !haulLegReady(stage)) {
            spareHaulItem(npc, MARLO_SPARE, haulGoods(stage));
            return;
        }
    }
    // Without room for the coins and the cape, Marlo returns with no line at all, and the wine
    // stays in the bag for a later try.
    if (haulLegReady(QHAUL_CARRYING_WINE)) {
        if (!roomFor(npc, HAUL_PAY)) return;
        talk(npc,
             {you("One cask of Corvina's wine. Unopened. Mostly."),
              they("Ohhh, the Nox vintage! Do you know what this sells for in Grimrock? Neither do I, nobody's ever "
                   "had any!"),
              they("Here's your cut. A merchant always pays. Eventually. Today, as it happens.")},
             {}, exchangeAction(npc, HAUL_PAY, [] {
                 // The counter is set to done before the rewards, so questComplete and the journal
                 // already see the quest as complete.
                 quests.qHaul = QHAUL_DONE;
                 giveOne(HAUL_COINS);
                 giveXp(SKILL_STRENGTH, 2500);
                 giveXp(SKILL_DEFENCE, 2500);
                 giveOne(HAUL_CAPE);
                 questComplete("Marlo's Long Haul", "4000 coins, Frostfang cape, 2500 Strength + Defence XP");
             }));
        return;
    }
    // At the wine stage without the wine, Marlo gives the spare with its own line instead of
    // MARLO_SPARE.
    if (quests.qHaul == QHAUL_CARRYING_WINE) {
        spareHaulItem(npc, "You lost the wine?! ...Lucky for you Corvina sent a spare by raven. Here. Don't drink it.",
                      haulGoods(QHAUL_CARRYING_WINE));
        return;
    }
    // Reached when the haul is done, when the player has too few quest points, or when a crate or
    // spice leg still has its goods in the bag.
    talk(npc,
         {they("Marlo's General Store! Food, potions, armour, all priced to move!"),
          they("I don't judge customers. Fangs, horns, tails. Gold is gold.")},
         {{"Let's trade.", [] { openShop(SHOP_MARLO); }},
          {"Do you buy things too?", replyWith(npc, "At half price, friend. I have a family to feed. Don't eat them.")},
          {"Just browsing.", {}}},
         {});
}

// Zaynab takes part only in the crate leg. At every other haul stage, and when the crate is
// missing, she gives her bazaar greeting.
void zaynabTalk(int npc) {
    if (haulLegReady(QHAUL_CARRYING_CRATE)) {
        talk(npc,
             {you("Marlo sent this. He says you owe him spices."),
              they("Marlo! That old weasel. *cracks crate* ...Garlic? He sent a VAMPIRE to deliver GARLIC?"),
              they("Ha! I like his nerve. Here, the spices. Take them to Corvina in Batbridge. Through the caravan "
                   "pass, east, then north.")},
             {},
             haulLeg(npc, QHAUL_CARRYING_CRATE,
                     "Take the Khabeebi spices to Mistress Corvina at the Coffin & Candle in Batbridge."));
        return;
    }
    talk(npc,
         {they("Welcome, welcome to the Khabeebia bazaar! Scimitars sharp enough to shave a camel!"),
          they("Sun elixirs too. For a, ah, pale customer like you? You'll want a crate of those.")},
         {{"Let's trade.", [] { openShop(SHOP_ZAYNAB); }},
          {"Who's the big man in the fur hat?",
           replyWith(npc,
                     "Khabub! Undefeated. He's wrestled bears, bandits and once, by accident, a camel. The camel "
                     "lost.")},
          {"Just looking.", {}}},
         {});
}

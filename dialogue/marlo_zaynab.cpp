// marlo_zaynab.cpp -- the two western traders: Marlo the Merchant of Grimrock (the General Store
// and Marlo's Long Haul, with spares of the haul's goods when they are lost) and Zaynab the
// Trader of the Khabeebia bazaar (the crate for the spices).
#include "content/possessions.h"
#include "content/shops.h"
#include "dialogue/people.h"
#include "dialogue/quests.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"

// Marlo's spare of whichever haul item the current leg needs; nothing is taken from the reward.
static void replaceHaulItem(int npc, const char* line, std::string item) {
    talk(npc, {they(line)}, {}, [item = std::move(item)] { giveMiscNamed(item); });
}

DAction haulLeg(const char* handed, const char* received, int stage, const char* where) {
    return [=] {
        takeMisc(handed, 1);
        giveMiscNamed(received);
        qHaul = stage;
        hint(where);
    };
}

static const char* const MARLO_SPARE =
    "You LOST it? Marlo keeps spares of everything. Here. That's coming out of your reward.";

void marloTalk(int npc) {
    if (qHaul == 0 && questPoints > 2) {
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
               [] {
                   qHaul = 1;
                   giveMiscNamed("Marlo's crate");
                   questStart("Marlo's Long Haul");
                   hint("Carry Marlo's crate to Zaynab in the Khabeebia bazaar, far east past the Wizard's Tower.");
               }},
              {"Let's just trade.", [] { openShop(SHOP_MARLO); }}},
             {});
        return;
    }
    if (qHaul == 1 && !holds("Marlo's crate")) {
        replaceHaulItem(npc, MARLO_SPARE, "Marlo's crate");
        return;
    }
    if (qHaul == 2 && !holds("Khabeebi spices")) {
        replaceHaulItem(npc, MARLO_SPARE, "Khabeebi spices");
        return;
    }
    if (qHaul == 3 && holds("Corvina's wine")) {
        talk(npc,
             {you("One cask of Corvina's wine. Unopened. Mostly."),
              they("Ohhh, the Nox vintage! Do you know what this sells for in Grimrock? Neither do I, nobody's ever "
                   "had any!"),
              they("Here's your cut. A merchant always pays. Eventually. Today, as it happens.")},
             {}, [] {
                 takeMisc("Corvina's wine", 1);
                 qHaul = 4;
                 giveCoins(4000);
                 giveXp(SKILL_STRENGTH, 2500);
                 giveXp(SKILL_DEFENCE, 2500);
                 giveArmourNamed("Frostfang cape");
                 questComplete("Marlo's Long Haul", "4000 coins, Frostfang cape, 2500 Strength + Defence XP");
             });
        return;
    }
    if (qHaul == 3) {
        replaceHaulItem(npc,
                        "You lost the wine?! ...Lucky for you Corvina sent a spare by raven. Here. Don't drink it.",
                        "Corvina's wine");
        return;
    }
    talk(npc,
         {they("Marlo's General Store! Food, potions, armour, all priced to move!"),
          they("I don't judge customers. Fangs, horns, tails. Gold is gold.")},
         {{"Let's trade.", [] { openShop(SHOP_MARLO); }},
          {"Do you buy things too?",
           replyWith(npc, "At half price, friend. I have a family to feed. Don't eat them.")},
          {"Just browsing.", {}}},
         {});
}

void zaynabTalk(int npc) {
    if (qHaul == 1 && holds("Marlo's crate")) {
        talk(npc,
             {you("Marlo sent this. He says you owe him spices."),
              they("Marlo! That old weasel. *cracks crate* ...Garlic? He sent a VAMPIRE to deliver GARLIC?"),
              they("Ha! I like his nerve. Here, the spices. Take them to Corvina in Batbridge. Through the caravan "
                   "pass, east, then north.")},
             {},
             haulLeg("Marlo's crate", "Khabeebi spices", 2,
                     "Take the Khabeebi spices to Mistress Corvina at the Coffin & Candle in Batbridge."));
        return;
    }
    talk(npc,
         {they("Welcome, welcome to the Khabeebia bazaar! Scimitars sharp enough to shave a camel!"),
          they("Sun elixirs too. For a, ah, pale customer like you? You'll want a crate of those.")},
         {{"Let's trade.", [] { openShop(SHOP_ZAYNAB); }},
          {"Who's the big man in the fur hat?",
           replyWith(npc, "Khabub! Undefeated. He's wrestled bears, bandits and once, by accident, a camel. The camel "
                          "lost.")},
          {"Just looking.", {}}},
         {});
}

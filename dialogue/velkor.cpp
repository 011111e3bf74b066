// velkor.cpp -- the Wizard's Tower: Archmage Velkor (Pages of Blood, then Bloodwood staffs carved
// for logs and coins) and his apprentices, Pim (Imp-ossible Errands) and Brenna (hints).
#include "content/possessions.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/npc.h"

// The staff carved for three logs. The 250 coins are paid aside: a coin stack that the payment
// empties is not counted as room, which keeps the check on the safe side.
static const Exchange CARVING = {{{ITEM_MISC, "Bloodwood logs", 3}}, {{ITEM_WEAPON, "Bloodwood staff"}}};

// Three Bloodwood logs and 250 coins for a staff; nothing is taken unless both are there and
// the staff fits the bag.
static void carveStaff(int npc) {
    // Counting the logs first lets the refusal name the exact number held. With 1 log the plural
    // "s" is dropped, so the line reads "That's 1 log."
    int logs = countMisc("Bloodwood logs");
    if (logs < 3) {
        oneLine(npc, TextFormat("That's %d log%s. I said THREE. The swamp has bloodwood trees, deep in.", logs,
                                logs == 1 ? "" : "s"));
        return;
    }
    // Coins are checked only after the logs, so a player short of both hears about the logs alone.
    if (coinsHeld() < 250) {
        oneLine(npc, "Two hundred and fifty coins, my friend. Magic isn't free. Well, it is for me.");
        return;
    }
    // When roomFor fails the carving ends here, with no coins spent and no logs taken.
    if (!roomFor(npc, CARVING)) return;
    // Spending, taking and giving run back to back, and only after all three checks above have
    // passed.
    spendCoins(250);
    takeGoods(CARVING);
    giveGoods(CARVING);
    oneLine(npc, "*whittle whittle* ...Behold! Still warm. Try not to drip on my carpet.");
}

// The loan takes nothing from the player and hands over an Apprentice staff together with 40
// essence.
static const Exchange VELKOR_LOAN = {{}, {{ITEM_WEAPON, "Apprentice staff"}, {ITEM_ESSENCE, "", 40}}};
// The reward takes nothing and gives the Staff of the Crimson Moon plus 60 essence. Its third
// field is set true, like every other quest payment in these files.
static const Exchange CODEX_PAY = {{}, {{ITEM_WEAPON, "Staff of the Crimson Moon"}, {ITEM_ESSENCE, "", 60}}, true};

// pagesOffered holds only before the quest begins. pagesReady looks at nothing but qWiz reaching
// QWIZ_PAGES_FOUND, not at what the bag holds.
bool pagesOffered() { return quests.qWiz == QWIZ_NOT_STARTED; }
bool pagesReady() { return quests.qWiz == QWIZ_PAGES_FOUND; }

// The branches are tried in order: offer, progress, payout, then the staff carving. Each returns,
// so one runs per talk. Any state not matched, QWIZ_DONE included, falls through to the carving
// offer.
void velkorTalk(int npc) {
    if (pagesOffered()) {
        talk(npc,
             {they("A vampire! In MY tower! How marvellous. Do sit. Don't bite anything."),
              they("I am Velkor, Archmage of the Blood Arts. Blood magic, my pale friend. Your kind are naturals."),
              they("Sadly my Codex Sanguinum has been torn to shreds. Three pages, gone. My minions, I suspect."),
              you("Your minions tore up your spellbook?"),
              they("They were 'tidying'. Find my pages and I'll teach you the Codex's greatest spell."),
              they("Take this staff and some essence in the meantime. Every vampire should know a little magic.")},
             {{"I'll find your pages.",
               [npc] {
                   // qWiz and the quest start change only once the loan fits. With a full bag qWiz
                   // stays QWIZ_NOT_STARTED and the offer repeats next time.
                   if (!roomFor(npc, VELKOR_LOAN)) return;
                   quests.qWiz = QWIZ_SEEKING_PAGES;
                   questStart("Pages of Blood");
                   giveGoods(VELKOR_LOAN);
                   hint("Open the spellbook tab (the red book) to cast spells. Essence powers them.");
               }},
              {"Magic? I prefer biting.", replyWith(npc, "So did I, once. Then I discovered fireballs.")}},
             {});
        return;
    }
    if (quests.qWiz == QWIZ_SEEKING_PAGES) {
        // The progress line pairs pagesFound() with CODEX_PAGES, so it follows whatever count the
        // page tracker keeps.
        oneLine(npc, TextFormat("Pages found: %d of %d. Ask my apprentices if you're stuck. They're stuck too, but "
                                "differently.",
                                pagesFound(), CODEX_PAGES));
        return;
    }
    if (pagesReady()) {
        // Room is checked before the talk opens. A full bag skips the closing lines and leaves
        // qWiz at QWIZ_PAGES_FOUND for another try.
        if (!roomFor(npc, CODEX_PAY)) return;
        talk(npc,
             {you("All three pages. A bit sticky. Don't ask."),
              they("My Codex! Whole again! Oh, the minions will be eating dust for a month."),
              they("As promised: Blood Barrage, the Codex's crown jewel. And my old staff, the Crimson Moon."),
              they("Try not to explode anything I'm fond of.")},
             {}, exchangeAction(npc, CODEX_PAY, [] {
                 // The state is set to QWIZ_DONE before the goods and 2500 Bloodbending XP are
                 // handed over, then the completion notice names the rewards.
                 quests.qWiz = QWIZ_DONE;
                 giveGoods(CODEX_PAY);
                 giveXp(SKILL_BLOODBENDING, 2500);
                 questComplete("Pages of Blood",
                               "Staff of the Crimson Moon, Blood Barrage spell, 2500 Bloodbending XP");
             }));
        return;
    }
    talk(npc,
         {they("Ah, my favourite undead student. Bending blood responsibly, I hope?"),
          they("Bring me 3 Bloodwood logs and 250 coins and I'll carve you a Bloodwood staff.")},
         {{"Carve me a Bloodwood staff. (3 Bloodwood logs + 250 coins)", [npc] { carveStaff(npc); }},
          {"Just visiting.", {}}},
         {});
}

// The order of IMP_HORNS (fire, frost, void) is the order the progress line reports the horns in.
Goods IMP_HORNS[3] = {{ITEM_MISC, "Fire imp horn"}, {ITEM_MISC, "Frost imp horn"}, {ITEM_MISC, "Void imp horn"}};
// hornsPay builds a new Exchange on every call. It takes all three horns and gives the Amethyst
// staff and the Bloodmoon cape.
static Exchange hornsPay() {
    return {{IMP_HORNS[0], IMP_HORNS[1], IMP_HORNS[2]},
            {{ITEM_WEAPON, "Amethyst staff"}, {ITEM_ARMOUR, "Bloodmoon cape"}},
            true};
}

bool impOffered() { return quests.qImp == QIMP_NOT_STARTED; }
// Unlike pagesReady, impReady also needs the horns held, through exchangeReady. A player with two
// horns therefore gets the progress line instead.
bool impReady() { return quests.qImp == QIMP_HORNS_WANTED && exchangeReady(hornsPay()); }

static void pimTalk(int npc) {
    if (impOffered()) {
        talk(npc,
             {they("Oh! You! Can you fight? I need imp horns for a potion. Three of them. Different colours."),
              you("Different colours?"),
              they("A fire imp horn, a frost imp horn and a void imp horn! Fire imps hang around the Dragon's "
                   "Roost..."),
              they("...frost imps live out in Frostfang Hollow, far west past the swamp, and void imps lurk by the "
                   "Stone Circle."),
              they("The master doesn't know. If he finds out I set fire to his beard AGAIN I'm doomed.")},
             {{"Three horns. Fine.",
               [] {
                   // Nothing is handed over on accepting, so no room check comes before the state
                   // change.
                   quests.qImp = QIMP_HORNS_WANTED;
                   questStart("Imp-ossible Errands");
               }},
              {"Ask someone else.", replyWith(npc, "There IS nobody else. Brenna won't even speak to me.")}},
             {});
        return;
    }
    if (impReady()) {
        // Room is checked on a fresh hornsPay() before the talk opens. A full bag leaves qImp at
        // QIMP_HORNS_WANTED.
        if (!roomFor(npc, hornsPay())) return;
        talk(npc,
             {you("One fire horn, one frost horn, one void horn. Don't drink it all at once."),
              they("Yes! YES! *glug glug* ...Do I have eyebrows? I have EYEBROWS!"),
              they("Here, take this. I found it in the master's cupboard. He won't miss it. He has eleven.")},
             {}, exchangeAction(npc, hornsPay(), [] {
                 quests.qImp = QIMP_DONE;
                 giveGoods(hornsPay());
                 giveXp(SKILL_BLOODBENDING, 2500);
                 questComplete("Imp-ossible Errands", "Bloodmoon cape, Amethyst staff, 2500 Bloodbending XP");
             }));
        return;
    }
    // This line is reached only while some horn is still missing, because impReady was tested
    // first.
    if (quests.qImp == QIMP_HORNS_WANTED) {
        oneLine(npc, TextFormat("Horns: fire %s, frost %s, void %s. Hurry, his beard is growing back!",
                                yesNo(holdsGoods(IMP_HORNS[0])), yesNo(holdsGoods(IMP_HORNS[1])),
                                yesNo(holdsGoods(IMP_HORNS[2]))));
        return;
    }
    // This is reached after QIMP_DONE or any state not matched above. The first line switches to a
    // hint about the pages while qWiz is QWIZ_SEEKING_PAGES.
    talk(npc,
         {they(quests.qWiz == QWIZ_SEEKING_PAGES
                   ? "Pages? I saw one of the imps run off with something papery. Imps hoard EVERYTHING."
                   : "I'm Pim. I set my eyebrows on fire twice today. Personal best."),
          they("Tip: equip a staff and pick a spell in the spellbook. You'll cast from range!")},
         {}, {});
}

void apprenticeTalk(int npc) {
    // Routing goes by exact name. Any apprentice not named "Apprentice Pim" gets Brenna's lines.
    if (npcs[npc].name == "Apprentice Pim") {
        pimTalk(npc);
        return;
    }
    talk(npc,
         {they(quests.qWiz == QWIZ_SEEKING_PAGES
                   ? "The master's shelves are a mess. Search them. And the dockhands found 'some paper' in a "
                     "crate down at the dock."
                   : "I'm Brenna. Top of the class. Pim is the class's bottom. Well, he's the whole bottom."),
          they("Blood essence fuels every spell. Bloodthorn bushes drip with it, if you can harvest them.")},
         {}, {});
}

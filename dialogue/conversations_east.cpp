// conversations_east.cpp -- startTalkEast for the people of the eastern lands, and the traders
// and smiths among them: Foreman Brakk (Rock Bottom), Sanguina, Mistress Corvina (a leg of
// Marlo's Long Haul), Old Fennick (The Bounty Board) and Grevane the Smith (Grevane's
// Masterwork).
#include "content/possessions.h"
#include "dialogue/conversations.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/shops.h"

// Guards the index first, then sends each listed type to its own talk function; any other type
// returns with nothing opened.
void startTalkEast(int npc) {
    if (npc < 0 || npc >= (int)npcs.size()) return;
    switch (npcs[npc].type) {
        case NPC_BRAKK: brakkTalk(npc); break;
        case NPC_VARRICK: varrickTalk(npc); break;
        case NPC_SANGUINA: sanguinaTalk(npc); break;
        case NPC_CORVINA: corvinaTalk(npc); break;
        case NPC_FENNICK: fennickTalk(npc); break;
        case NPC_MORWEN: morwenTalk(npc); break;
        case NPC_INGRID: ingridTalk(npc); break;
        case NPC_KELEWA: kelewaTalk(npc); break;
        case NPC_GREVANE: grevaneTalk(npc); break;
        default: break;
    }
}

// Brakk gives a pickaxe only to a player who owns none (banked ones count), so asking again
// collects nothing.
static Exchange pickaxeIfNone() {
    // An empty Exchange asks nothing and gives nothing. Otherwise the first list is empty, so
    // nothing is taken, and the second list gives the pickaxe.
    if (owns(ITEM_WEAPON, "Oxidite pickaxe")) return {};
    return {{}, {{ITEM_WEAPON, "Oxidite pickaxe"}}};
}

// Kept as named goods because the reminder line reads them: the helm is tested with holdsGoods,
// and the bars are counted against n, which is 2.
Goods OXIDITE_HELM = {ITEM_ARMOUR, "Oxidite full helm"};
Goods OXIDITE_BARS = {ITEM_MISC, "Oxidite bar", 2};
// The turn-in asks for the helm and two bars and gives the Ramphose pickaxe. It is built fresh on
// each call, and rockReady, roomFor, exchangeAction and giveGoods each call it.
static Exchange rockPay() { return {{OXIDITE_HELM, OXIDITE_BARS}, {{ITEM_WEAPON, "Ramphose pickaxe"}}, true}; }

// Offered only before the quest has started.
bool rockOffered() { return quests.qRock == QROCK_NOT_STARTED; }
// Ready needs both the helm-wanted stage and exchangeReady on the payment, so holding the goods
// before accepting does not count.
bool rockReady() { return quests.qRock == QROCK_HELM_WANTED && exchangeReady(rockPay()); }

void brakkTalk(int npc) {
    // The branches run as offer, then turn-in, then reminder, then a parting line. The turn-in
    // test comes before the plain stage test, so a player holding the goods is never just
    // reminded.
    if (rockOffered()) {
        talk(npc,
             {they("Oi! Mind the rocks. ...You're the castle vampire? Huh. Thought you'd be taller."),
              they("Welcome to Fangmoor Quarry. Oxidite, Ramphose, a bit of Rockcreek. Good honest ore."),
              they("Tell you what. Mine me some Oxidite, smelt it at the furnace, and hammer out an Oxidite full "
                   "helm on the anvil."),
              they("Bring me the helm and two spare Oxidite bars and I'll know you're the real deal. Here, take a "
                   "pickaxe.")},
             {{"Mine, smelt, smith. Easy.",
               [npc] {
                   // roomFor is checked before any state changes. With no room the handler returns
                   // with the quest still unstarted, so the offer comes again next time.
                   Exchange pickaxe = pickaxeIfNone();
                   if (!roomFor(npc, pickaxe)) return;
                   quests.qRock = QROCK_HELM_WANTED;
                   questStart("Rock Bottom");
                   // Given after the stage is set; if the player already owns an Oxidite pickaxe,
                   // this gives nothing.
                   giveGoods(pickaxe);
                   hint(
                       "Click an Oxidite rock (green-blue) to mine it. Click the furnace to smelt, the anvil to "
                       "smith.");
               }},
              {"I don't do manual labour.", replyWith(npc, "Vampires. All cape, no calluses.")}},
             {});
        return;
    }
    if (rockReady()) {
        // With no room, nothing is said and the stage stays, so the turn-in is offered again on
        // the next talk.
        if (!roomFor(npc, rockPay())) return;
        talk(npc,
             {you("One Oxidite full helm. Two bars. Hand-hammered, by a vampire."),
              they("...That's a proper helm, that is. Bit dented. Character, we call that."),
              they("Take my old Ramphose pickaxe. And word of advice: the good metals are out east. Way out east. "
                   "Past the desert.")},
             {}, exchangeAction(npc, rockPay(), [] {
                 // The stage is set first; once it is QROCK_DONE, rockReady can no longer pass, so
                 // the 900 Mining and 900 Smithing XP come only once.
                 quests.qRock = QROCK_DONE;
                 giveGoods(rockPay());
                 giveXp(SKILL_MINING, 900);
                 giveXp(SKILL_SMITHING, 900);
                 questComplete("Rock Bottom", "Ramphose pickaxe, 900 Mining + 900 Smithing XP");
             }));
        return;
    }
    // Helm wanted but payment not ready gives a progress line; for example, with one bar and no
    // helm it reads "not yet" and 1/2.
    if (quests.qRock == QROCK_HELM_WANTED) {
        talk(npc,
             {they(TextFormat("An Oxidite full helm (%s) and two Oxidite bars (%d/%d). Furnace and anvil are right "
                              "here.",
                              holdsGoods(OXIDITE_HELM) ? "got it" : "not yet", heldCount(OXIDITE_BARS),
                              OXIDITE_BARS.n))},
             {{"I lost my pickaxe...",
               [npc] {
                   // Uses the same ownership check as the offer. An owner gets an empty exchange
                   // but still hears the line.
                   Exchange pickaxe = pickaxeIfNone();
                   if (!roomFor(npc, pickaxe)) return;
                   giveGoods(pickaxe);
                   oneLine(npc, "Here. Try not to bite this one.");
               }},
              {"On it.", {}}},
             {});
        return;
    }
    // Any stage not matched above, QROCK_DONE among them, gets this line.
    oneLine(npc,
            "Rubidian's in the frozen peaks, they say. Obsidian on Ashfall and in the wastes. And "
            "Bloodstone... only in the Bloodwastes. Watch yourself.");
}

// Sanguina has no quest step here, only the greeting and SHOP_SANGUINA.
void sanguinaTalk(int npc) {
    shopGreeting(npc,
                 "Fresh blood, fine blades, sun elixirs. The best market in Noxhaven. Well, the only one, but "
                 "still.",
                 SHOP_SANGUINA);
}

void corvinaTalk(int npc) {
    // The wine leg plays only when haulLegReady passes for the spices stage; otherwise Corvina
    // only greets and opens her shop.
    if (haulLegReady(QHAUL_CARRYING_SPICES)) {
        talk(npc,
             {you("Spices from Khabeebia. Marlo says this settles his tab."),
              they("Settles? Darling, Marlo's tab has its own coffin upstairs. But these are lovely. Smell that. "
                   "Like a sunburn."),
              they("Here. A cask of Nox red for the old rogue. Tell him it's on the house. Tell him the house is "
                   "very, very old.")},
             {}, haulLeg(npc, QHAUL_CARRYING_SPICES, "Take Corvina's wine all the way home to Marlo in Grimrock."));
        return;
    }
    shopGreeting(npc, "Welcome to the Coffin & Candle! Rest in a coffin, eat a pudding. Both are free of garlic.",
                 SHOP_CORVINA);
}

// Nothing is asked, since the first list is empty; the second gives 6000 coins and the katana. It
// is built once, unlike the Rock Bottom and masterwork payments, which are made on each call.
static const Exchange BOUNTY_PAY = {{}, {{ITEM_COINS, "", 6000}, {ITEM_WEAPON, "Voltfang katana"}}, true};

// Needs the quest unstarted and at least BOUNTY_QUEST_POINTS quest points; below that, Fennick
// only greets and sells.
bool bountyOffered() { return quests.qBounty == QBOUNTY_NOT_STARTED && quests.questPoints >= BOUNTY_QUEST_POINTS; }
// Ready rests on the stage alone, with no goods to check.
bool bountyReady() { return quests.qBounty == QBOUNTY_ALL_CLAIMED; }

void fennickTalk(int npc) {
    if (bountyOffered()) {
        talk(npc,
             {they("Supplies? Sure. Or... you look like you can swing a blade. Ever read a bounty board?"),
              they("Four marks, four corners of the world. A frost troll in Rimeveil. A mummy in the Khabeebia "
                   "desert."),
              they("A shadow jaguar on the Verdance Coast. And a cinder hound from inside Mount Cinder, on Ashfall "
                   "Isle."),
              they("Kill one of each and the purse is yours. The purse is very heavy. I've been saving.")},
             {{"Pin my name on the board.",
               [] {
                   // bountyBits starts again from 0 when the hunt begins.
                   quests.qBounty = QBOUNTY_HUNTING;
                   quests.bountyBits = 0;
                   questStart("The Bounty Board");
                   hint("Slay a Frost troll, a Mummy, a Shadow jaguar and a Cinder hound. Any order.");
               }},
              {"Let's just trade.", [] { openShop(SHOP_FENNICK); }}},
             {});
        return;
    }
    if (bountyReady()) {
        // With no room, the handler returns with the stage unchanged, so the purse is offered
        // again.
        if (!roomFor(npc, BOUNTY_PAY)) return;
        talk(npc,
             {you("Troll, mummy, jaguar, hound. All four. Your board's empty."),
              they("All four?! I'll need a new board. Here: the purse, and a blade a bounty hunter left as a "
                   "deposit. He didn't come back.")},
             {}, exchangeAction(npc, BOUNTY_PAY, [] {
                 // Once the stage is DONE, bountyReady fails, so the coins, the katana and the
                 // 5000 Attack and 5000 Strength XP come only once.
                 quests.qBounty = QBOUNTY_DONE;
                 giveGoods(BOUNTY_PAY);
                 giveXp(SKILL_ATTACK, 5000);
                 giveXp(SKILL_STRENGTH, 5000);
                 questComplete("The Bounty Board", "Voltfang katana, 6000 coins, 5000 Attack + Strength XP");
             }));
        return;
    }
    shopGreeting(npc, "Heading into the wastes? You'll want supplies. And a will. Mostly supplies.", SHOP_FENNICK);
}

// The same four goods feed both the hint's list and the masterwork payment, so what Grevane names
// and what he takes cannot differ.
Goods FORGE_METALS[4] = {{ITEM_MISC, "Rubidian bar"},
                         {ITEM_MISC, "Obsidian bar"},
                         {ITEM_MISC, "Bloodstone bar"},
                         {ITEM_MISC, "Dragon scale"}};
static Exchange masterworkPay() {
    return {{FORGE_METALS[0], FORGE_METALS[1], FORGE_METALS[2], FORGE_METALS[3]}, {{ITEM_WEAPON, "Duskreaver"}}, true};
}

// Offered only before the quest and at Smithing level FORGE_SMITHING or above; below that, Grevane
// only greets and sells.
bool forgeOffered() { return quests.qForge == QFORGE_NOT_STARTED && lvl(SKILL_SMITHING) >= FORGE_SMITHING; }
// Needs the metals-wanted stage and all four goods held.
bool forgeReady() { return quests.qForge == QFORGE_METALS_WANTED && exchangeReady(masterworkPay()); }

void grevaneTalk(int npc) {
    if (forgeOffered()) {
        talk(npc,
             {they("You've got a smith's arms under that cape. Don't look so surprised, I notice arms."),
              they("I've one blade left in me. A masterwork. But it needs metals from every end of the world."),
              they("A Rubidian bar from the frozen peaks. An Obsidian bar from Ashfall. A Bloodstone bar out of the "
                   "wastes."),
              they("And a scale off Scorchwing, the dragon in the south. For the grip. Dragons make lovely grips.")},
             {{"I'll bring them.",
               [] {
                   quests.qForge = QFORGE_METALS_WANTED;
                   questStart("Grevane's Masterwork");
                   hint("Grevane needs " + goodsList(FORGE_METALS, 4) + ".");
               }},
              {"Let's just trade.", [] { openShop(SHOP_GREVANE); }}},
             {});
        return;
    }
    if (forgeReady()) {
        // With no room, the handler returns before any talk and the stage stays at metals wanted.
        if (!roomFor(npc, masterworkPay())) return;
        talk(npc,
             {you("Rubidian, Obsidian, Bloodstone. And one very large dragon scale."),
              they("*CLANG. CLANG. hiss. CLANG.* ...Three days' work in three minutes. Don't tell the guild."),
              they("Duskreaver. It's yours. Swing it somewhere that deserves it.")},
             {}, exchangeAction(npc, masterworkPay(), [] {
                 // Once the stage is DONE, forgeReady cannot pass again, so Duskreaver and the
                 // 8000 Smithing and 4000 Mining XP are given only once.
                 quests.qForge = QFORGE_DONE;
                 giveGoods(masterworkPay());
                 giveXp(SKILL_SMITHING, 8000);
                 giveXp(SKILL_MINING, 4000);
                 questComplete("Grevane's Masterwork", "Duskreaver, 8000 Smithing + 4000 Mining XP");
             }));
        return;
    }
    // Every other case gets the shop: quest not yet offered because of the level, hunt under way
    // without all four goods, or quest done.
    shopGreeting(npc, "Grevane's Smithy. Ore, picks, good plain steel. Well, not steel. We're past steel out here.",
                 SHOP_GREVANE);
}

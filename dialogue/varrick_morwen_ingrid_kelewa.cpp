// varrick_morwen_ingrid_kelewa.cpp -- the eastern quest givers who keep no shop: Count Varrick
// (Blood Debt), Sister Morwen (Rites of the Bridge), Elder Ingrid (Cold Comfort) and Herbalist
// Kelewa (Venom & Vines).
#include "content/possessions.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/offerings.h"

// One Archon's heart: the goods Blood Debt takes at the hand-in.
Goods ARCHONS_HEART = {ITEM_MISC, "Archon's heart"};
// The heart goes in and Archon's Requiem comes out. The same exchange is rebuilt for the ready
// test, the room test, the hand-in and the reward, so all four agree.
static Exchange heartPay() { return {{ARCHONS_HEART}, {{ITEM_WEAPON, "Archon's Requiem"}}, true}; }

bool bloodDebtOffered() { return quests.qCount == QCOUNT_NOT_STARTED; }
// Ready needs the heart-wanted stage and the heart in hand. A player at that stage without it
// fails here and gets the reminder further down.
bool bloodDebtReady() { return quests.qCount == QCOUNT_HEART_WANTED && exchangeReady(heartPay()); }

// The branches run from the first stage to the last. The ready test comes before the plain
// heart-wanted reminder because both share that stage.
void varrickTalk(int npc) {
    if (bloodDebtOffered()) {
        talk(npc,
             {they("Ahh. A fledgling from the west. Fangmoor's little lordling. Welcome to Noxhaven, the true seat "
                   "of the night."),
              they("I am Varrick, Count of Nox. And I have a debt to collect."),
              they("Far north, in the Bloodwastes, the Crimson Archon drinks from MY blood-springs. An old rival. "
                   "Older than me. Ruder too."),
              you("And you'd like me to kill it for you."),
              they("I'd like you to bring me its heart. Still beating, ideally. Mind: the deep wastes are lawless. "
                   "Die there and you lose what you carry.")},
             {{"I'll bring you its heart. (Recommended: combat 90+)",
               [] {
                   // The stage is set before the announcement, so the quest has started even if
                   // the player never reads the hint.
                   quests.qCount = QCOUNT_HEART_WANTED;
                   questStart("Blood Debt");
                   hint(
                       "The Crimson Archon lurks at the top of the Bloodwastes (wilderness level ~35). Cross the "
                       "bridge north of Castle Nox or Batbridge.");
               }},
              {"Do your own errands, Count.",
               replyWith(npc, "I have. For nine centuries. That's why I have YOU now.")}},
             {});
        return;
    }
    if (bloodDebtReady()) {
        // With no room for the reward, no conversation opens and the stage stays at heart-wanted.
        // Talking again after making room tries once more.
        if (!roomFor(npc, heartPay())) return;
        talk(npc,
             {you("One heart. Still beating. Still furious."),
              they("Ohhh, that's lovely. Listen to it. Like a little drum of spite."),
              they("Your reward: the Archon's own scythe, reforged in my cellars. Requiem. And the gratitude of Nox, "
                   "which is rarer.")},
             {}, exchangeAction(npc, heartPay(), [] {
                 // The final stage comes first, then the scythe and XP. questComplete adds the
                 // quest point, 200 coins and the pop-up. Its reward text is only shown and gives
                 // nothing.
                 quests.qCount = QCOUNT_DONE;
                 giveGoods(heartPay());
                 giveXp(SKILL_ATTACK, 6000);
                 giveXp(SKILL_STRENGTH, 6000);
                 giveXp(SKILL_DEFENCE, 6000);
                 questComplete("Blood Debt", "Archon's Requiem (spec: Requiem Tide), 6000 Attack/Strength/Defence XP");
             }));
        return;
    }
    // Heart-wanted without the heart.
    if (quests.qCount == QCOUNT_HEART_WANTED) {
        oneLine(npc, "The heart, fledgling. North. Up. Past the revenants. Do try not to die, it's so tedious.");
        return;
    }
    // Every later stage, Blood Debt done included.
    oneLine(npc, "Ah, my favourite fledgling. Do enjoy Noxhaven. The night here never ends. We had it removed.");
}

// Nothing is taken from the bag: the ten bones are counted in batOffered as they are offered at
// altars.
static const Exchange RITES_PAY = {{}, {{ITEM_WEAPON, "Bloodroot staff"}}, true};

bool ritesOffered() { return quests.qBat == QBAT_NOT_STARTED; }
// Ready depends on the stage alone, as there are no goods to check.
bool ritesReady() { return quests.qBat == QBAT_TEN_OFFERED; }

void morwenTalk(int npc) {
    if (ritesOffered()) {
        talk(npc,
             {they("Peace, child of the night. I tend the altar of Batbridge. Those who walk the wastes come to me "
                   "first."),
              they("The incantations are our prayers. Bones are their price. Bury them, and the night hears you. "
                   "Offer them at an altar, and it LISTENS."),
              they("Offer ten bones at an altar. Any altar. Then return, and I will teach you a proper rite.")},
             {{"Ten bones. I'll offer them.",
               [] {
                   quests.qBat = QBAT_OFFERING;
                   // The count starts from zero for this quest, so the status line below reads
                   // from 0.
                   quests.batOffered = 0;
                   questStart("Rites of the Bridge");
                   hint(
                       "Click bones in your inventory while standing next to an altar to offer them. Old Fennick "
                       "sells bones.");
               }},
              {"I keep my bones, thanks.", replyWith(npc, "Wise. They're holding you up.")}},
             {});
        return;
    }
    if (quests.qBat == QBAT_OFFERING) {
        // For example, three offerings read "Offerings made: 3 of" followed by BONES_TO_OFFER.
        oneLine(npc, TextFormat("Offerings made: %d of %d. The altar's right beside me, child.", quests.batOffered,
                                BONES_TO_OFFER));
        return;
    }
    if (ritesReady()) {
        // The staff needs room, as the heart does for Varrick. Without it, nothing opens and the
        // stage stays at ten-offered.
        if (!roomFor(npc, RITES_PAY)) return;
        talk(npc,
             {you("Ten bones, offered. The altar seemed... pleased?"),
              they("It was. Take this staff, rooted in old blood. And remember: the Ward of Blades will save you in "
                   "the wastes.")},
             {}, exchangeAction(npc, RITES_PAY, [] {
                 quests.qBat = QBAT_DONE;
                 giveGoods(RITES_PAY);
                 giveXp(SKILL_INCANTATIONS, 2500);
                 // This follows giveXp so that incMax counts any level the 2500 XP brings.
                 incPts = (float)incMax();  // the new level's points at once
                 questComplete("Rites of the Bridge", "Bloodroot staff, 2500 Incantations XP");
             }));
        return;
    }
    // The last branch, reached once the rite is done. Its one option restores incantations at the
    // altar.
    talk(npc, {they("The altar is always open. Kneel to restore your incantations, child. Then go and be terrible.")},
         {{"Pray at the altar for me.", [] { prayAtAltar(); }}, {"Farewell.", {}}}, {});
}

// Five wraith shards. The n field is also the target shown in the status line.
Goods WRAITH_SHARDS = {ITEM_MISC, "Wraith shard", 5};
static Exchange shardsPay() { return {{WRAITH_SHARDS}, {{ITEM_WEAPON, "Rimefang katana"}}, true}; }

bool coldOffered() { return quests.qCold == QCOLD_NOT_STARTED; }
// Holding the shards is not enough before the quest is taken, because the stage must be
// shards-wanted.
bool coldReady() { return quests.qCold == QCOLD_SHARDS_WANTED && exchangeReady(shardsPay()); }

void ingridTalk(int npc) {
    if (coldOffered()) {
        talk(npc,
             {they("Stranger. Come to the fire. ...Ah. You don't need the fire. Well, come anyway, it's polite."),
              they("The frost wraiths of Rimeveil grow bold. They drift into camp at night and steal the warmth from "
                   "sleepers."),
              they("Their shards make strong wards. Bring me five wraith shards and Hollowfrost will sleep easy.")},
             {{"Five shards. I'll hunt them.",
               [] {
                   quests.qCold = QCOLD_SHARDS_WANTED;
                   questStart("Cold Comfort");
                   hint(
                       "Frost wraiths drift in the east of Rimeveil Peaks. Their attacks are magic: try the Ward of "
                       "Hexes.");
               }},
              {"Not my problem.", replyWith(npc, "Nobody's problem is nobody's. Until it's everybody's.")}},
             {});
        return;
    }
    if (coldReady()) {
        // Room for the katana is checked before the shards change hands.
        if (!roomFor(npc, shardsPay())) return;
        talk(npc,
             {you("Five shards. They're whispering. Rude things, mostly."),
              they("Ha! Let them whisper on our walls instead. Take this blade, forged in the cold of the peak. "
                   "Rimefang.")},
             {}, exchangeAction(npc, shardsPay(), [] {
                 // The same order as Blood Debt: final stage, katana, XP, then questComplete's
                 // point, coins and pop-up.
                 quests.qCold = QCOLD_DONE;
                 giveGoods(shardsPay());
                 giveXp(SKILL_DEFENCE, 3000);
                 giveXp(SKILL_INCANTATIONS, 1500);
                 questComplete("Cold Comfort",
                               "Rimefang katana (spec: Frost Shatter), 3000 Defence + 1500 Incantations XP");
             }));
        return;
    }
    if (quests.qCold == QCOLD_SHARDS_WANTED) {
        // heldCount counts the shards carried now: holding three reads "Wraith shards: 3 of 5". At
        // five the ready branch above answers instead.
        oneLine(npc, TextFormat("Wraith shards: %d of %d. They come apart when you strike them down.",
                                heldCount(WRAITH_SHARDS), WRAITH_SHARDS.n));
        return;
    }
    oneLine(npc, "The camp sleeps warm. Well. Warmer. It's a mountain.");
}

// Four venom sacs, the first half of Venom & Vines.
Goods VENOM_SACS = {ITEM_MISC, "Venom sac", 4};
// A mid-quest exchange: it takes the sacs and gives nothing back.
static Exchange venomSacs() { return {{VENOM_SACS}, {}}; }
// The glaive is the reward for the second half, after the Broodmother.
static const Exchange VENOM_PAY = {{}, {{ITEM_WEAPON, "Stormcleaver glaive"}}, true};

bool venomOffered() { return quests.qVenom == QVENOM_NOT_STARTED; }
bool venomSacsReady() { return quests.qVenom == QVENOM_SACS_WANTED && exchangeReady(venomSacs()); }
// Ready depends on the slain stage alone, with nothing to hand in.
bool venomReady() { return quests.qVenom == QVENOM_BROODMOTHER_SLAIN; }

void kelewaTalk(int npc) {
    if (venomOffered()) {
        talk(npc,
             {they("Ah! Careful where you step, friend. The spiders lay eggs in boots."),
              they("I brew antivenom for the port. I need venom to make it. Four sacs, from the venom spiders in the "
                   "jungle.")},
             {{"Four venom sacs. Sure.",
               [] {
                   // Unlike the other givers, Kelewa gives no hint here. The shards-wanted
                   // reminder below says where the spiders are.
                   quests.qVenom = QVENOM_SACS_WANTED;
                   questStart("Venom & Vines");
               }},
              {"Spiders? Absolutely not.", replyWith(npc, "You drink BLOOD. Spiders are where you draw the line?")}},
             {});
        return;
    }
    // No room check: the sac exchange gives nothing, so a full bag cannot block it.
    if (venomSacsReady()) {
        talk(npc,
             {you("Four sacs. Leaking slightly."),
              they("Perfect! ...Oh dear. These are fresh. Too fresh. The Broodmother is awake. In her nest, far "
                   "south-east."),
              they("Kill her, friend, or the port will be spiders by spring.")},
             {}, exchangeAction(npc, venomSacs(), [] {
                 // The sacs move the quest to its second half without completing it: no quest
                 // point, coins or pop-up yet.
                 quests.qVenom = QVENOM_BROODMOTHER_AWAKE;
                 hint("Slay the Broodmother in her nest in the far south-east of the Verdance Coast.");
             }));
        return;
    }
    if (quests.qVenom == QVENOM_SACS_WANTED) {
        // Counted like the shards: two sacs carried read "Venom sacs: 2 of 4". Four turn the talk
        // into the hand-in above.
        oneLine(npc, TextFormat("Venom sacs: %d of %d. The spiders are east of the port, in the deep jungle.",
                                heldCount(VENOM_SACS), VENOM_SACS.n));
        return;
    }
    if (quests.qVenom == QVENOM_BROODMOTHER_AWAKE) {
        oneLine(npc,
                "The Broodmother, friend! South-east, past the vine-callers. Bring antivenom. Oh wait, I "
                "haven't made any yet.");
        return;
    }
    if (venomReady()) {
        // Only this final hand-in pays a weapon, so only this one needs room.
        if (!roomFor(npc, VENOM_PAY)) return;
        talk(npc,
             {you("The Broodmother is dead. Very dead. Lots of legs, all still now."),
              they("You saved Port Tamaru! Take this glaive, washed up from a storm-wreck. It still crackles.")},
             {}, exchangeAction(npc, VENOM_PAY, [] {
                 // Final stage, glaive, XP, then questComplete, in the same order as the other
                 // hand-ins.
                 quests.qVenom = QVENOM_DONE;
                 giveGoods(VENOM_PAY);
                 giveXp(SKILL_ATTACK, 4000);
                 giveXp(SKILL_RANGED, 2000);
                 questComplete("Venom & Vines",
                               "Stormcleaver glaive (spec: Chain Lightning), 4000 Attack + 2000 Ranged XP");
             }));
        return;
    }
    // Reached once the quest is done, or at any stage not tested above.
    oneLine(npc, "The antivenom's selling well. Mostly to you, oddly.");
}

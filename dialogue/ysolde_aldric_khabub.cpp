// ysolde_aldric_khabub.cpp -- three quest givers of the outer regions: Lamplighter Ysolde of
// Wispwood Glade (Lights in the Wood), Sir Aldric (The Emberwing, with the loaned kiteshield and
// its replacement) and Khabub of Khabeebia (Send Me Location).
#include "content/possessions.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"

// WISP_ESSENCES.n, which is 5, serves at once as the amount the quest takes, the count in the hint
// and the total in the progress line.
Goods WISP_ESSENCES = {ITEM_MISC, "Wisp essence", 5};
// The payment takes the five essences and gives the Wispfire whip.
static Exchange wispPay() { return {{WISP_ESSENCES}, {{ITEM_WEAPON, "Wispfire whip"}}, true}; }

bool wispOffered() { return quests.qWisp == QWISP_NOT_STARTED; }
// Ready requires both the gathering state and five essences held. With 4 held the progress line
// shows instead.
bool wispReady() { return quests.qWisp == QWISP_GATHERING_ESSENCE && exchangeReady(wispPay()); }

void ysoldeTalk(int npc) {
    if (wispOffered()) {
        talk(npc,
             {they("Shh. Don't scare them. ...Oh. You're the scary one. Well, never mind."),
              they("I'm Ysolde. I keep the lanterns of Wispwood Glade burning. Wisp-light, you see. Nothing else "
                   "lasts."),
              they("But the wisps have gone wild, and every lantern in the glade has guttered out."),
              you("And you want me to... catch some light?"),
              they("Five wisp essences. The wisps drop them when they pop. They'll be fine. Mostly. They grow "
                   "back.")},
             {{"Five essences. Easy.",
               [] {
                   // Nothing is given on accepting, so the state changes without a room check.
                   quests.qWisp = QWISP_GATHERING_ESSENCE;
                   questStart("Lights in the Wood");
                   // The hint is built from the constant, so it reads "collect 5 Wisp essence."
                   // and follows any change to WISP_ESSENCES.
                   hint(TextFormat("Defeat wisps in Wispwood Glade and collect %d %s.", WISP_ESSENCES.n,
                                   WISP_ESSENCES.name.c_str()));
               }},
              {"I don't pop things that glow.",
               replyWith(npc, "A vampire with principles. How novel. Come back if you change your mind.")}},
             {});
        return;
    }
    if (wispReady()) {
        // A full bag returns before any dialogue and leaves qWisp at QWISP_GATHERING_ESSENCE, so
        // the hand-in can be retried.
        if (!roomFor(npc, wispPay())) return;
        talk(npc,
             {you("Five wisp essences. They hum when you shake them."),
              they("Don't shake them! ...Oh, look at that. Five lanterns, burning blue again."),
              they("Here. A wisp gave me this years ago, and I've never had the heart to use it. Wispfire. It never "
                   "goes out.")},
             {}, exchangeAction(npc, wispPay(), [] {
                 // The state moves to QWISP_DONE first; the whip, 2000 Bloodbending XP and 1500
                 // Attack XP follow.
                 quests.qWisp = QWISP_DONE;
                 giveGoods(wispPay());
                 giveXp(SKILL_BLOODBENDING, 2000);
                 giveXp(SKILL_ATTACK, 1500);
                 questComplete("Lights in the Wood", "Wispfire whip, 2000 Bloodbending + 1500 Attack XP");
             }));
        return;
    }
    if (quests.qWisp == QWISP_GATHERING_ESSENCE) {
        // With 3 essences held this reads "You have 3 of 5 wisp essences."
        oneLine(npc, TextFormat("You have %d of %d wisp essences. The golden ones are rare, but they shine the "
                                "brightest.",
                                heldCount(WISP_ESSENCES), WISP_ESSENCES.n));
        return;
    }
    // This is reached after QWISP_DONE or any state not matched above.
    oneLine(npc, "The glade's never looked lovelier. Mind the mushrooms. They bite. Well, they nibble.");
}

// KITESHIELD is handed out twice over: on accepting the quest and by replaceKiteshield. Neither
// takes anything. DRAGON_PAY gives the Dragonfire kiteshield.
static const Exchange KITESHIELD = {{}, {{ITEM_ARMOUR, "Dragonward kiteshield"}}};
static const Exchange DRAGON_PAY = {{}, {{ITEM_ARMOUR, "Dragonfire kiteshield"}}, true};

bool emberwingOffered() { return quests.qDragon == QDRAGON_NOT_STARTED; }
// Ready depends only on qDragon reaching QDRAGON_SCORCHWING_SLAIN. Nothing is taken from the
// player at hand-in.
bool emberwingReady() { return quests.qDragon == QDRAGON_SCORCHWING_SLAIN; }

// Another kiteshield unless one lies in the bag: worn gear is not looked at, so a player wearing
// the loan is handed a second one.
static void replaceKiteshield(int npc) {
    // Refusing while a copy is already in the bag stops repeated asks from filling it with spare
    // shields.
    if (hasArmourNamed("Dragonward kiteshield")) {
        oneLine(npc, "It's on your back, creature. Wear it.");
        return;
    }
    // When roomFor fails, no shield is given and the apology line is not spoken.
    if (!roomFor(npc, KITESHIELD)) return;
    giveGoods(KITESHIELD);
    oneLine(npc, "Lost it?! ...Fine. Here's another. The Order is not made of kiteshields.");
}

void aldricTalk(int npc) {
    if (emberwingOffered()) {
        talk(npc,
             {they("Halt! ...A vampire. Hm. Can you fight, creature of the night?"),
              you("I can bite. Does that count?"),
              they("South of the Stone Circle lies the Dragon's Roost. Scorchwing nests there. Elder red. Took "
                   "my squire and half my eyebrows."),
              they("Its breath melts plate. You'll need this: a dragonward kiteshield. Wear it, or you WILL "
                   "cook."),
              they("Slay the beast and the Order will make it worth your while. Truly worth it.")},
             {{"I'll slay your dragon. (Recommended: combat level 70+)",
               [npc] {
                   // The quest starts only once the shield fits. With a full bag qDragon stays
                   // QDRAGON_NOT_STARTED and the offer comes back.
                   if (!roomFor(npc, KITESHIELD)) return;
                   quests.qDragon = QDRAGON_HUNTING;
                   questStart("The Emberwing");
                   giveGoods(KITESHIELD);
                   hint(
                       "Follow the road south past the Stone Circle to the Dragon's Roost. Wear the Dragonward "
                       "kiteshield!");
               }},
              {"Dragons? No thank you.", replyWith(npc, "Wise. Cowardly, but wise. The offer stands.")}},
             {});
        return;
    }
    // While hunting, the talk always offers the replacement option beside the reminder.
    if (quests.qDragon == QDRAGON_HUNTING) {
        talk(npc, {they("Scorchwing still lives. South of the Stone Circle, then keep going. Wear the kiteshield!")},
             {{"I lost the kiteshield...", [npc] { replaceKiteshield(npc); }}, {"On my way.", {}}}, {});
        return;
    }
    if (emberwingReady()) {
        // Room is checked before the talk. A full bag leaves the state at
        // QDRAGON_SCORCHWING_SLAIN.
        if (!roomFor(npc, DRAGON_PAY)) return;
        talk(npc,
             {you("Scorchwing is dead. I've got a scale the size of a dinner plate to prove it."),
              they("By the light... You actually did it. A vampire, slaying a dragon. The chroniclers will "
                   "weep."),
              they("Take the Order's greatest treasure: the Dragonfire kiteshield, forged in Scorchwing's own "
                   "grandmother's flame."),
              they("And my thanks. My squire's ghost thanks you too. He's standing right behind you, "
                   "actually.")},
             {}, exchangeAction(npc, DRAGON_PAY, [] {
                 quests.qDragon = QDRAGON_DONE;
                 giveGoods(DRAGON_PAY);
                 // Three skills get 4000 XP each, 12000 in all.
                 giveXp(SKILL_ATTACK, 4000);
                 giveXp(SKILL_STRENGTH, 4000);
                 giveXp(SKILL_DEFENCE, 4000);
                 questComplete("The Emberwing", "Dragonfire kiteshield, 4000 Attack + Strength + Defence XP");
             }));
        return;
    }
    oneLine(npc, "Dragonslayer! Fangs and all. The Order salutes you.");
}

// The reward takes nothing and gives the Eclipse Edge.
static const Exchange PHARAOH_PAY = {{}, {{ITEM_WEAPON, "Eclipse Edge"}}, true};

bool pharaohOffered() { return quests.qKhab == QKHAB_NOT_STARTED; }
bool pharaohReady() { return quests.qKhab == QKHAB_PHARAOH_SLAIN; }

void khabubTalk(int npc) {
    if (pharaohOffered()) {
        talk(npc,
             {they("Brother. You are vampire? Is okay. In Khabeebia we respect everybody."),
              they("But there is one guy we don't respect. Pharaoh. Ankh-Ra. Inside the pyramid, north-east."),
              they("Three thousand years he is talking. Talking, talking. Very disrespectful. Never fights, only "
                   "talks."),
              you("And you want me to... shut him up?"),
              they("I send him location many times. He never come. So YOU go to HIS location. Smesh him, "
                   "brother.")},
             {{"Send me location. I'll smesh him.",
               [] {
                   // Accepting hands nothing over, so no room check is needed before the state
                   // change.
                   quests.qKhab = QKHAB_HUNTING;
                   questStart("Send Me Location");
                   hint(
                       "Find Pharaoh Ankh-Ra in front of the Sun Pyramid, north-east of the bazaar. He's level "
                       "120: bring food.");
               }},
              {"He sounds dangerous.",
               replyWith(npc, "Brother. Everybody is dangerous. Is about who is MORE dangerous.")}},
             {});
        return;
    }
    if (quests.qKhab == QKHAB_HUNTING) {
        oneLine(npc, "Pharaoh still talking? I can hear from here. Go, brother. North-east. Smesh.");
        return;
    }
    // Ready depends only on qKhab reaching QKHAB_PHARAOH_SLAIN.
    if (pharaohReady()) {
        if (!roomFor(npc, PHARAOH_PAY)) return;
        talk(npc,
             {you("The Pharaoh is dust. He talked the whole fight, though."),
              they("Of course he talk. But now, quiet. Beautiful quiet. You are champion, brother."),
              they("Take this. Eclipse Edge. Sun and moon in one blade. Only for real champions. Nobody else in "
                   "Khabeebia can hold it."),
              they("And brother. Go eat. But not people. Okay, maybe some people.")},
             {}, exchangeAction(npc, PHARAOH_PAY, [] {
                 quests.qKhab = QKHAB_DONE;
                 giveGoods(PHARAOH_PAY);
                 // Each of the four skills gets 5000 XP, 20000 in all.
                 for (int s : {SKILL_ATTACK, SKILL_STRENGTH, SKILL_DEFENCE, SKILL_HITPOINTS}) giveXp(s, 5000);
                 questComplete("Send Me Location",
                               "Eclipse Edge (the best sword in the land), 5000 Attack/Strength/Defence/Hitpoints "
                               "XP");
             }));
        return;
    }
    // This is reached after QKHAB_DONE or any state not matched above.
    oneLine(npc, "Brother! Champion of Khabeebia! Come, sit. We drink tea. No talking about pharaohs.");
}

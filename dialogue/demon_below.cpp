// demon_below.cpp -- The Demon Below: Madame Zola who starts it, Captain Rolf who sends for the
// vault keys and hands over Duskfang, the Banker with the vault key and the bank, and the ending
// when Vexmora is banished, where Zola offers the three gods' spirit shields (again at every talk
// until one is chosen).
#include <string>
#include <utility>
#include <vector>

#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "dialogue/conversations.h"
#include "dialogue/exchanges.h"
#include "dialogue/people.h"
#include "dialogue/quest_rules.h"
#include "dialogue/talk_shapes.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/shops.h"

bool demonOffered() { return quests.qDemon == QDEMON_NOT_STARTED; }
bool rolfSought() { return quests.qDemon == QDEMON_SEEK_ROLF; }
bool castleKeyWanted() { return quests.qDemon == QDEMON_KEYS_WANTED && !quests.keyIgor; }
bool vaultKeyWanted() { return quests.qDemon == QDEMON_KEYS_WANTED && !quests.keyBank; }
bool demonKeysReady() { return quests.qDemon == QDEMON_KEYS_WANTED && quests.keyIgor && quests.keyBank; }
bool shieldToChoose() { return quests.qDemon == QDEMON_BANISHED; }

// A spirit shield, which completes the quest.
static Exchange shieldGift(const std::string& shield) { return {{}, {{ITEM_ARMOUR, shield}}, true}; }

// One action per god, told apart only by the shield it gives; it waits for room in the bag.
static DAction chooseShield(int npc, std::string shield) {
    return [npc, shield = std::move(shield)] {
        if (!shieldToChoose()) return;  // a shield was chosen already
        Exchange gift = shieldGift(shield);
        if (!roomFor(npc, gift)) return;
        quests.qDemon = QDEMON_SHIELD_CHOSEN;
        giveGoods(gift);
        giveXp(SKILL_ATTACK, 1500);
        giveXp(SKILL_STRENGTH, 1500);
        questComplete("The Demon Below", shield + ", 1500 Attack + Strength XP");
    };
}

// Zola's lines followed by the three gods' shields.
static void shieldChoice(int npc, std::vector<DLine> lines) {
    talk(npc, std::move(lines),
         {{"Sylvane, the Green: balance (defence)", chooseShield(npc, SPIRIT_SHIELDS[0])},
          {"Kharzul, the Red: chaos (strength)", chooseShield(npc, SPIRIT_SHIELDS[1])},
          {"Aurelion, the Blue: order (accuracy)", chooseShield(npc, SPIRIT_SHIELDS[2])}},
         {});
}

void zolaTalk(int npc) {
    if (demonOffered()) {
        talk(npc,
             {they("Cross my palm with... oh. You're a vampire. Never mind the palm."),
              they("I see darkness in your future. Well, obviously. But also... fire. Horns."),
              they("The demon Vexmora stirs beneath the Stone Circle, south of the city. It will rise soon."),
              you("And this is my problem because...?"),
              they("Because it eats vampires for breakfast, dearie. Literally. Speak to Captain Rolf.")},
             {{"Fine. Where's this Rolf?",
               [] {
                   quests.qDemon = QDEMON_SEEK_ROLF;
                   questStart("The Demon Below");
                   hint("Captain Rolf patrols the east side of the square.");
               }},
              {"I'll take my chances.", replyWith(npc, "That's what the last one said. Lovely ashes, he had.")}},
             {});
        return;
    }
    if (shieldToChoose()) {
        // The choice stands until a shield is taken, however the last one was closed.
        if (!roomFor(npc, shieldGift(SPIRIT_SHIELDS[0]))) return;
        shieldChoice(npc, {they("The three gods are still waiting on your choice, dearie. Don't keep them.")});
        return;
    }
    if (quests.qDemon > QDEMON_BANISHED) {
        oneLine(npc, "The gods are still talking about you. Mostly good things.");
        return;
    }
    oneLine(npc, "The stars are restless. Hurry, dearie.");
}

static const Exchange DUSKFANG = {{}, {{ITEM_WEAPON, "Duskfang"}}};
static const char* const DUSKFANG_HINT = "Take Duskfang to the Stone Circle south of Grimrock.";

void rolfTalk(int npc) {
    if (rolfSought()) {
        talk(npc,
             {you("Madame Zola says a demon is rising. And that you have a sword for it."),
              they("Duskfang. The only blade that can banish Vexmora. It's in the bank vault."),
              they("The vault takes two keys. One went to Castle Fangmoor centuries ago. Ask whoever lives there "
                   "now."),
              they("The other is with the bankers. Bring me both and Duskfang is yours.")},
             {}, [] {
                 quests.qDemon = QDEMON_KEYS_WANTED;
                 hint("Get the castle key from Igor and the vault key from a banker.");
             });
        return;
    }
    if (demonKeysReady()) {
        if (!roomFor(npc, DUSKFANG)) return;
        talk(npc,
             {you("Both keys. Now give me the sword."),
              they("...Right. Here it is. Duskfang. Try not to bite anyone with it."),
              they("Wield it when you face Vexmora. Nothing else will make it stay dead.")},
             {}, exchangeAction(npc, DUSKFANG, [] {
                 quests.qDemon = QDEMON_DUSKFANG_GIVEN;
                 giveGoods(DUSKFANG);
                 hint(DUSKFANG_HINT);
             }));
        return;
    }
    switch (quests.qDemon) {
        case QDEMON_NOT_STARTED:
            oneLine(npc, "Move along, citizen. Is that... are those fangs? Move along FASTER.");
            return;
        case QDEMON_KEYS_WANTED:
            oneLine(npc, TextFormat("Keys: castle key %s, vault key %s. I need both.", yesNo(quests.keyIgor),
                                    yesNo(quests.keyBank)));
            return;
        case QDEMON_DUSKFANG_GIVEN:
        case QDEMON_VEXMORA_RISEN:
            // Only Duskfang banishes Vexmora: one lost, sold or dropped is replaced, never doubled.
            if (!owns(ITEM_WEAPON, "Duskfang")) {
                if (!roomFor(npc, DUSKFANG)) return;
                talk(npc,
                     {they("You LOST Duskfang? ...The vault keeps a spare for exactly this kind of citizen. Here. "
                           "Hold on to it.")},
                     {}, exchangeAction(npc, DUSKFANG, [] {
                         giveGoods(DUSKFANG);
                         hint(DUSKFANG_HINT);
                     }));
                return;
            }
            oneLine(npc, "The Stone Circle is south, down the path past the houses. Go!");
            return;
        default:
            oneLine(npc,
                    "You banished it. A vampire, saving the city. I'm putting that in the report and nobody will "
                    "believe me.");
            return;
    }
}

void bankerTalk(int npc) {
    if (vaultKeyWanted()) {
        talk(npc,
             {you("Captain Rolf sent me. I need the vault key. There's a demon."),
              they("A demon. Of course there is. There's always a demon."),
              they("Very well. Sign here, here, and... here. And here. Lovely. The key.")},
             {}, [] {
                 quests.keyBank = true;
                 hint("The banker hands you the vault key and a receipt.");
             });
        return;
    }
    talk(npc,
         {they("Good evening. Welcome to the Bank of Grimrock."),
          they("We don't ask questions. Especially not about the fangs.")},
         {{"I'd like to access my bank account, please.", [] { openBank(); }},
          {"Is my stuff safe here?",
           replyWith(npc, "This bank has outlived three vampire lords. You'd be the fourth.")},
          {"Never mind.", {}}},
         {});
}

void demonBanished(int npc) {
    quests.qDemon = QDEMON_BANISHED;
    say("Vexmora shrieks and crumbles into ash. The circle falls silent.", RED_TEXT);
    // Zola speaks from wherever she stands; a world without her still gets the choice, told by
    // the banished demon's index so the box never names a character that is not there.
    int zola = npcOfType(NPC_ZOLA);
    shieldChoice(zola >= 0 ? zola : npc,
                 {they("I felt that all the way from Grimrock, dearie. The demon is banished!"),
                  they("And you've drawn the eyes of the gods. Three of them, no less."),
                  they("Each offers you their spirit shield. Choose wisely. Or don't, I'm not your mother.")});
}

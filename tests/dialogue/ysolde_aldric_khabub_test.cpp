// Lights in the Wood, The Emberwing and Send Me Location: offers, the kill hooks through real
// kills, the loaned kiteshield and its replacement, and the hand-ins.
#include <string>
#include <vector>

#include "tests/dialogue/dialogue_fixtures.h"

namespace {

using OuterRegions = TalkTest;

// Option 0 of Ysolde's offer accepts it. She then counts the wisp essences in the bag on each talk
// and finishes only once there are at least five.
TEST_F(OuterRegions, YsoldeTakesExactlyFiveEssences) {
    int ysolde = place(NPC_YSOLDE);
    openAndRead(ysolde);
    EXPECT_EQ(speakers(), (std::vector<int>{1, 1, 1, 0, 1}));
    // Answering the first option accepts the offer, which moves qWisp from 0 to 1.
    dialogAdvance(0);
    EXPECT_EQ(quests.qWisp, 1);
    // Four essences are one short: talking only reports the count and takes nothing.
    giveMiscs("Wisp essence", 4);
    openAndRead(ysolde);
    EXPECT_EQ(firstLine(), "You have 4 of 5 wisp essences. The golden ones are rare, but they shine the brightest.");
    giveMiscs("Wisp essence", 2);
    talkThrough(ysolde);
    // Stage 3 is the finished quest, reached within a single talk-through.
    EXPECT_EQ(quests.qWisp, 3);
    EXPECT_EQ(countMisc("Wisp essence"), 1);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Wispfire whip"));
    // The reward's XP lands on two skills, 2000 Bloodbending and 1500 Attack, on top of the whip.
    EXPECT_EQ(skXp[SKILL_BLOODBENDING], 2000);
    EXPECT_EQ(skXp[SKILL_ATTACK], 1500);
}

// Aldric loans a kiteshield at the offer. On each later ask he replaces it only when none lies in
// the bag, and the hand-in comes as soon as Scorchwing is dead.
TEST_F(OuterRegions, TheEmberwingWithTheLoanedKiteshield) {
    int aldric = place(NPC_ALDRIC);
    talkThrough(aldric);
    EXPECT_EQ(quests.qDragon, 1);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Dragonward kiteshield"));

    // In the bag: no second one. Only the bag is searched: worn or banked, it is lost to Aldric,
    // and he hands over another each time.
    auto askAgain = [&] {
        openAndRead(aldric);
        dialogAdvance(0);
        int shields = 0;
        // Every armour item in the bag is counted, not only kiteshields. Here the bag holds
        // nothing else, so the count is the number of loaned shields.
        for (const Item& it : inv) shields += it.kind == ITEM_ARMOUR;
        return shields;
    };
    // The shield is still in the bag, so asking again only reminds and the count stays at 1.
    EXPECT_EQ(askAgain(), 1);
    EXPECT_EQ(firstLine(), "It's on your back, creature. Wear it.");
    // Wearing the shield empties the bag. The next ask therefore hands out a fresh one, and the
    // count is 1 again.
    equipLast();
    EXPECT_EQ(askAgain(), 1);
    EXPECT_EQ(firstLine(), "Lost it?! ...Fine. Here's another. The Order is not made of kiteshields.");
    ASSERT_NE(wornAt(SLOT_SHIELD), nullptr);
    EXPECT_EQ(wornAt(SLOT_SHIELD)->name, "Dragonward kiteshield");  // the worn one stays on
    EXPECT_EQ(askAgain(), 1);                                       // the new one lies in the bag
    EXPECT_EQ(firstLine(), "It's on your back, creature. Wear it.");
    // Banking counts as lost too. The bank keeps its one shield, and a new one goes into the bag.
    deposit(0);
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_EQ(askAgain(), 1);
    EXPECT_EQ(firstLine(), "Lost it?! ...Fine. Here's another. The Order is not made of kiteshields.");
    EXPECT_EQ(bank.size(), 1u);
    // Bank, worn slot and bag are all emptied so that nothing loaned remains anywhere.
    bank.clear();
    unequip(SLOT_SHIELD);
    inv.clear();
    // With the bag emptied after each ask, Aldric hands out a shield every time; there is no cap
    // on replacements.
    for (int again = 0; again < 2; again++) {
        EXPECT_EQ(askAgain(), 1);
        EXPECT_EQ(firstLine(), "Lost it?! ...Fine. Here's another. The Order is not made of kiteshields.");
        inv.clear();
    }
    // A full bag gives the make-room line and no shield (count 0), and no "too full" chat message
    // is sent.
    fillBag(BAG_SIZE);  // lost, and no room for another: asked to make room, nothing given
    EXPECT_EQ(askAgain(), 0);
    EXPECT_EQ(firstLine(), "You've no room for what I have for you. Free 1 space in your bag and come back.");
    EXPECT_FALSE(chatHas("Your inventory is too full to hold the Dragonward kiteshield."));
    inv.clear();

    int dragon = spawn(NPC_SCORCHWING, 60, 80);
    kill(dragon);
    EXPECT_EQ(quests.qDragon, 2);
    EXPECT_TRUE(chatHas("Scorchwing is slain! Sir Aldric in Grimrock will want to hear this."));
    // With qDragon at 2, opening the talk runs the hand-in directly. No options are offered and
    // the stage reaches 3.
    openAndRead(aldric);  // the hand-in follows at once: no more replacements
    EXPECT_TRUE(dlg.opts.empty());
    EXPECT_EQ(quests.qDragon, 3);
    EXPECT_TRUE(inBag(ITEM_ARMOUR, "Dragonfire kiteshield"));
    for (int s : {SKILL_ATTACK, SKILL_STRENGTH, SKILL_DEFENCE}) EXPECT_EQ(skXp[s], 4000);
    // After the hand-in, only the closing salute remains.
    openAndRead(aldric);
    EXPECT_EQ(firstLine(), "Dragonslayer! Fangs and all. The Order salutes you.");
}

TEST_F(OuterRegions, SendMeLocationRaisesFourSkills) {
    int khabub = place(NPC_KHABUB);
    talkThrough(khabub);
    EXPECT_EQ(quests.qKhab, 1);
    openAndRead(khabub);
    EXPECT_EQ(firstLine(), "Pharaoh still talking? I can hear from here. Go, brother. North-east. Smesh.");
    kill(spawn(NPC_PHARAOH, 150, 20));
    EXPECT_EQ(quests.qKhab, 2);
    // The Pharaoh kill may already have raised Hitpoints XP, so the reward is checked against the
    // value taken here. The other three skills are compared with 5000 exactly.
    int hp = skXp[SKILL_HITPOINTS];
    xpDrops.clear();
    talkThrough(khabub);
    EXPECT_EQ(quests.qKhab, 3);
    EXPECT_TRUE(inBag(ITEM_WEAPON, "Eclipse Edge"));
    EXPECT_EQ(skXp[SKILL_ATTACK], 5000);
    EXPECT_EQ(skXp[SKILL_STRENGTH], 5000);
    EXPECT_EQ(skXp[SKILL_DEFENCE], 5000);
    EXPECT_EQ(skXp[SKILL_HITPOINTS], hp + 5000);
    EXPECT_EQ(xpDrops.size(), 4u);
    // The popup ends with ", 200 coins", which quest completion appends to the reward text it is
    // given.
    EXPECT_EQ(qPopup.text,
              "Eclipse Edge (the best sword in the land), 5000 Attack/Strength/Defence/Hitpoints XP, 200 coins");
}

// Each giver is declined twice. A refusal sets no stage, gives nothing, and leaves the same
// two-option offer for the next talk.
TEST_F(OuterRegions, DecliningChangesNothingAndTheOfferStands) {
    const struct {
        int type;
        const char* reply;
    } givers[] = {
        {NPC_YSOLDE, "A vampire with principles. How novel. Come back if you change your mind."},
        {NPC_ALDRIC, "Wise. Cowardly, but wise. The offer stands."},
        {NPC_KHABUB, "Brother. Everybody is dangerous. Is about who is MORE dangerous."},
    };
    for (const auto& g : givers) {
        int who = place(g.type);
        for (int twice = 0; twice < 2; twice++) {
            openAndRead(who);
            // The offer has exactly two options: index 0 accepts and index 1 declines.
            ASSERT_EQ(dlg.opts.size(), 2u);
            dialogAdvance(1);
            EXPECT_EQ(lineTexts(), std::vector<std::string>{g.reply});
            // After the refusal the conversation stays with the same person until its reply has
            // been read.
            EXPECT_EQ(dlg.npc, who);
            // Reading the reply off closes the talk, so the second round starts again from the
            // offer.
            readLines();
        }
    }
    // The three stages add up to 0 after six refusals.
    EXPECT_EQ(quests.qWisp + quests.qDragon + quests.qKhab, 0);
    // No reward, and no loaned kiteshield from Aldric, reached the bag.
    EXPECT_TRUE(inv.empty());
}

}  // namespace

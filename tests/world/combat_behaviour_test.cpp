// Character behaviour as a state machine, the boss specials, and the special-attack keywords.
#include <vector>

#include "content/possessions.h"
#include "core/camera_shake.h"
#include "dialogue/dialog.h"
#include "tests/world/economy_fixtures.h"
#include "tests/world/rules_fixtures.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/incantations.h"
#include "world/npc_behaviour.h"
#include "world/projectiles.h"
#include "world/special_attacks.h"

using BehaviourTest = RulesTest;

TEST_F(BehaviourTest, TurnsHostileAtFourCellsWithItsLine) {
    putPlayer(40, 40);
    int h = addNpc(NPC_HUNTER, 45, 40);
    // A hunter five cells from the player stays calm and only spends this one idle draw.
    rndScript({5});  // calm at 5 cells: one idle draw
    npcsTick();
    EXPECT_FALSE(npcs[h].aggressive);
    // One step closer brings it to four cells, the range at which the hunter turns hostile.
    npcs[h].tileX = 44;
    npcsTick();
    EXPECT_TRUE(npcs[h].aggressive);
    EXPECT_EQ(lastChat().text, "Vampire hunter: \"Stake it!\"");
    EXPECT_EQ(npcs[h].tileX, 43);  // and steps on the same tick
}

TEST_F(BehaviourTest, TheCastleGroundsShelterThePlayer) {
    putPlayer(10, 10);
    // The hunter is placed at x 22 and then moved to 13, so the player at (10,10) is three cells
    // from it.
    int h = addNpc(NPC_HUNTER, 22, 10);
    npcs[h].tileX = 13;
    rndScript({5});
    // The test expects no aggression at three cells, although four cells turned the hunter hostile
    // in the previous test.
    npcsTick();
    EXPECT_FALSE(npcs[h].aggressive);
    npcs[h].aggressive = true;  // one already chasing gives up silently
    size_t lines = chat.size();
    npcsTick();
    EXPECT_FALSE(npcs[h].aggressive);
    // A chaser that gives up here is left with aggroCd at 12 and adds no chat line, which the chat
    // size check confirms.
    EXPECT_EQ(npcs[h].aggroCd, 12);
    EXPECT_EQ(chat.size(), lines);
}

TEST_F(BehaviourTest, GivingUpPastTheLeashSaysSo) {
    putPlayer(60, 40);
    int g = addNpc(NPC_GOBLIN, 50, 40);  // leash 6
    // The goblin's home is x 50 with a leash of 6, so standing at x 57 puts it one cell past the
    // leash.
    npcs[g].tileX = 57;
    npcs[g].aggressive = true;
    npcsTick();
    EXPECT_FALSE(npcs[g].aggressive);
    EXPECT_EQ(lastChat().text, "Goblin gives up the chase.");
    // Losing the player beyond 10 cells inside the leash is silent.
    int w = addNpc(NPC_WARG, 80, 40);
    npcs[w].aggressive = true;
    size_t lines = chat.size();
    npcsTick();
    EXPECT_FALSE(npcs[w].aggressive);
    EXPECT_EQ(chat.size(), lines);
}

TEST_F(BehaviourTest, BoundStunnedAndBurning) {
    putPlayer(40, 40);
    int g = addNpc(NPC_HUNTER, 42, 40);
    npcs[g].aggressive = true;
    // With bindT set, the hunter stays at x 42 even though it is aggressive and two cells away.
    npcs[g].bindT = 2;
    npcsTick();
    EXPECT_EQ(npcs[g].tileX, 42);  // bound: no step
    npcs[g].bindT = 0;
    npcs[g].stunT = 3;
    npcs[g].dotT = 2;
    npcs[g].confuseT = 5;
    // The scripted 2 is the burn damage taken while stunned.
    rndScript({2});
    npcsTick();
    EXPECT_EQ(npcs[g].hp, npcs[g].maxHp - 2);  // burns while stunned
    // While stunned, confuseT is not counted down and the hunter does not step.
    EXPECT_EQ(npcs[g].confuseT, 5);            // and its other timers wait
    EXPECT_EQ(npcs[g].tileX, 42);
}

TEST_F(BehaviourTest, WardsAndGodModeBlockBlows) {
    putPlayer(40, 40);
    int g = addNpc(NPC_GOBLIN, 41, 40);
    incOn[INC_WARD_BLADES] = true;
    // The draws run in this order: the attacker's accuracy roll, the player's defence roll, then
    // the damage. Here that is 9 against 0, hitting for 1.
    rndScript({9, 0, 1});
    npcAttack(npcs[g], g);
    EXPECT_EQ(P.hp, 10);
    ASSERT_FALSE(splats.empty());
    EXPECT_EQ(splats.back().amount, 0);
    // Even a blow the ward reduces to 0 sets combatT to 10 and turns an idle player onto the
    // attacker.
    EXPECT_EQ(P.combatT, 10);
    EXPECT_EQ(P.target, g);  // standing idle, the player strikes back
    int boss = addNpc(NPC_PYRRHAX, 39, 40);
    int top = npcs[boss].attack + 8;  // its best accuracy roll
    // The boss rolls its best accuracy against a defence of 0 and hits for 9. The ward halves that
    // with integer division to 4, so 10 drops to 6.
    rndScript({top, 0, 9});
    npcAttack(npcs[boss], boss);
    EXPECT_EQ(P.hp, 6);  // a boss's 9 halved
    incOn[INC_WARD_BLADES] = false;
    // In god mode the same maximum blow leaves hp unchanged at 6.
    godMode = true;
    rndScript({top, 0, 9});
    npcAttack(npcs[boss], boss);
    EXPECT_EQ(P.hp, 6);
}

TEST_F(BehaviourTest, NoAttacksWhileAConversationIsOpen) {
    putPlayer(40, 40);
    int g = addNpc(NPC_HUNTER, 41, 40);
    npcs[g].aggressive = true;
    dlg.open = true;
    // For six ticks an adjacent, aggressive hunter lands no blow, so no splat appears while the
    // dialogue is open.
    for (int t = 0; t < 6; t++) npcsTick();
    EXPECT_TRUE(splats.empty());
    dlg.open = false;
    // After the dialogue closes, one tick with accuracy 0 against defence 0 produces exactly one
    // splat.
    rndScript({0, 0});
    npcsTick();
    EXPECT_EQ(splats.size(), 1u);
}

TEST_F(BehaviourTest, ThePharaohStormsEveryEightTicksAtRange) {
    godMode = true;
    putPlayer(150, 40);
    int p = addNpc(NPC_PHARAOH, 154, 40);
    // God mode keeps the player alive, and the bind holds the pharaoh at a fixed distance so only
    // its timer varies.
    npcs[p].bindT = 1000;  // held in place at 4 cells
    std::vector<int> storms;
    for (int t = 1; t <= 20; t++) {
        size_t before = rings.size();
        npcsTick();
        // Each storm adds a ring, so a growth in the ring count marks the tick of a storm: 3, 11
        // and 19, eight ticks apart.
        if (rings.size() > before) storms.push_back(t);
    }
    EXPECT_EQ(storms, (std::vector<int>{3, 11, 19}));
}

TEST_F(BehaviourTest, DragonBreathAndTheKiteshield) {
    putPlayer(77, 80);
    // The dragon stands four cells south of the player.
    int d = addNpc(NPC_SCORCHWING, 77, 84);
    P.hp = 99;
    // Without a shield the full roll of 22 lands, taking 99 down to 77, and the chat line hints at
    // the shield.
    rndScript({22});
    dragonBreath(npcs[d]);
    EXPECT_EQ(P.hp, 77);
    EXPECT_EQ(lastChat().text, "Scorchwing breathes fire! (A dragonward kiteshield would block most of that.)");
    EXPECT_FLOAT_EQ(dragonBreathT, 0.9f);
    int k = addArmour("Dragonward kiteshield", SLOT_SHIELD, TIER_SHIELD_JEWEL, 10);
    wornItem[SLOT_SHIELD] = {ITEM_ARMOUR, k, 0};
    incOn[INC_WARD_HEXES] = true;
    // With the kiteshield worn and the hex ward on, a roll of 4 costs only 2 hp (77 to 75), and
    // the line changes.
    rndScript({4});
    dragonBreath(npcs[d]);
    EXPECT_EQ(P.hp, 75);
    EXPECT_EQ(lastChat().text, "Scorchwing breathes fire! Your kiteshield takes the worst of it.");
}

// A boss's hostile line sets the shake outright, lowering a longer one still running; the dragon's
// fire and the pharaoh's storm only raise it to their floor.
TEST_F(BehaviourTest, HostileLinesSetTheShakeAndTheBreathsRaiseIt) {
    const struct {
        int type;
        float shake;
    } lines[] = {
        {NPC_PYRRHAX, 0.5f}, {NPC_SCORCHWING, 0.6f}, {NPC_PHARAOH, 0.4f}, {NPC_ARCHON, 0.5f}, {NPC_BROODMOTHER, 0.4f}};
    for (const auto& c : lines) {
        resetGameState();
        godMode = true;
        putPlayer(150, 40);
        int b = addNpc(c.type, 154, 40);
        // Every boss's own value is below 0.9, so the check shows that the hostile line replaced
        // the running shake.
        shakeT = 0.9f;  // a kill's shake still running
        npcsTick();
        ASSERT_TRUE(npcs[b].aggressive) << c.type;
        EXPECT_FLOAT_EQ(shakeT, c.shake) << c.type;
    }
    const struct {
        void (*special)(NPC&);
        float running, after;
    } breaths[] = {{dragonBreath, 0.9f, 0.9f},
                   {dragonBreath, 0.1f, 0.35f},
                   {pharaohStorm, 0.9f, 0.9f},
                   {pharaohStorm, 0.0f, 0.3f}};
    for (const auto& c : breaths) {
        resetGameState();
        godMode = true;
        putPlayer(77, 80);
        // The function pointer being tested decides which boss is spawned to use it.
        int d = addNpc(c.special == dragonBreath ? NPC_SCORCHWING : NPC_PHARAOH, 77, 84);
        shakeT = c.running;
        c.special(npcs[d]);
        EXPECT_FLOAT_EQ(shakeT, c.after) << c.running;
    }
}

TEST_F(BehaviourTest, HurtingABabyRousesTheMothers) {
    int baby = addNpc(NPC_BABY_GATOR, 30, 60);
    // The mother five cells from the baby answers the hurt. The one eleven cells away does not,
    // and only one hiss is logged.
    int m1 = addNpc(NPC_MOTHER_GATOR, 35, 60);
    int m2 = addNpc(NPC_MOTHER_GATOR, 41, 60);
    hurtNpc(npcs[baby], baby, 1);
    EXPECT_TRUE(npcs[m1].aggressive);
    EXPECT_FALSE(npcs[m2].aggressive);
    EXPECT_EQ(chatCount("The mother gator HISSES and charges at you!"), 1);
}

TEST_F(BehaviourTest, TheDeadComeBackHome) {
    int g = addNpc(NPC_GOBLIN, 30, 30);
    npcs[g].alive = false;
    // A respawn timer of 1 brings the goblin back on the next tick.
    npcs[g].respawnT = 1;
    npcs[g].hp = 0;
    // It died at x 35 but returns at its home tile of x 30 with full hp.
    npcs[g].tileX = 35;
    npcsTick();
    EXPECT_TRUE(npcs[g].alive);
    EXPECT_EQ(npcs[g].hp, npcs[g].maxHp);
    EXPECT_EQ(npcs[g].tileX, 30);
}

using SpecTest = RulesTest;

TEST_F(SpecTest, ArmingInstantAndRefusals) {
    // With nothing special wielded, toggling only gives a refusal line.
    toggleSpec();
    EXPECT_EQ(lastChat().text, "Your weapon has no special attack.");
    // This weapon costs 50 energy out of the full 100.
    specWeapon("instant", 50);
    int g = addNpc(NPC_GOBLIN, 10, 9);
    P.target = g;
    P.action = ACTION_ATTACK;
    // Arming alone spends nothing, so the energy stays at 100.
    toggleSpec();  // two cells away: only arms
    EXPECT_TRUE(P.specArmed);
    EXPECT_EQ(P.specEnergy, 100);
    P.specArmed = false;
    npcs[g].tileX = 9;
    npcs[g].hp = npcs[g].maxHp = 100;
    // With the target adjacent, toggling fires at once: 100 minus 50 leaves 50, and the weapon's
    // banner and one ring appear.
    toggleSpec();  // adjacent: fires at once
    EXPECT_EQ(P.specEnergy, 50);
    EXPECT_EQ(specBanner, "Test instant!");
    EXPECT_EQ(rings.size(), 1u);
    P.specEnergy = 20;
    // Re-arming with 20 energy against a cost of 50 is refused.
    toggleSpec();
    EXPECT_EQ(lastChat().text, "You don't have enough special attack energy.");
}

TEST_F(SpecTest, DelayedKeywordsQueueTheirHits) {
    struct Case {
        const char* key;
        size_t hits;
    } cases[] = {{"claws", 4}, {"eclipse", 2}, {"voidbolt", 1}, {"clones", 3}, {"batswarm", 6}, {"chain", 1}};
    for (const Case& c : cases) {
        resetGameState();
        specWeapon(c.key);
        int g = addNpc(NPC_GOBLIN, 9, 9);
        npcs[g].hp = npcs[g].maxHp = 100;
        doSpec(npcs[g], g);
        EXPECT_EQ(pendingHits.size(), c.hits) << c.key;
        EXPECT_EQ(P.specEnergy, 75) << c.key;
        EXPECT_FALSE(P.specArmed);
    }
}

TEST_F(SpecTest, ClawsWithEveryTestFailing) {
    specWeapon("claws");
    int g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].hp = npcs[g].maxHp = 100;
    // mh = 2: three failed tests (roll 0 against block 5), then the last claw rolls 3.
    rndScript({0, 5, 0, 5, 0, 5, 3});
    doSpec(npcs[g], g);
    ASSERT_EQ(pendingHits.size(), 4u);
    EXPECT_EQ(pendingHits[0].dmg, 0);
    EXPECT_EQ(pendingHits[2].dmg, 0);
    EXPECT_EQ(pendingHits[3].dmg, 3);
    // The last claw is queued with a delay of 0.44.
    EXPECT_NEAR(pendingHits[3].delay, 0.44f, 1e-5);
}

TEST_F(SpecTest, StatusKeywordsAndAreas) {
    specWeapon("bonk");
    int g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].hp = npcs[g].maxHp = 100;
    doSpec(npcs[g], g);
    // A bonk stuns for 10 and announces it.
    EXPECT_EQ(npcs[g].stunT, 10);
    EXPECT_EQ(lastChat().text, "Goblin sees stars!");

    resetGameState();
    specWeapon("quake");
    g = addNpc(NPC_GOBLIN, 9, 9);
    int villager = addNpc(NPC_VILLAGER, 10, 10);
    int other = addNpc(NPC_GOBLIN, 11, 9);
    for (int i : {g, villager, other}) npcs[i].hp = npcs[i].maxHp = 100;
    doSpec(npcs[g], g);
    EXPECT_EQ(npcs[villager].hp, 100);  // quake never strikes villagers
    // The quake strikes the second goblin, which turns it hostile, and it leaves two rings.
    EXPECT_TRUE(npcs[other].aggressive);
    EXPECT_EQ(rings.size(), 2u);

    resetGameState();
    specWeapon("reap");
    g = addNpc(NPC_GOBLIN, 9, 9);
    villager = addNpc(NPC_VILLAGER, 7, 9);
    for (int i : {g, villager}) npcs[i].hp = npcs[i].maxHp = 100;
    doSpec(npcs[g], g);
    // The villager two cells west of the target is beside the player, and being struck turns it
    // aggressive.
    EXPECT_TRUE(npcs[villager].aggressive);  // reap strikes villagers beside the player
}

TEST_F(SpecTest, SolarBurnsThePlayerAndSouldrainHeals) {
    specWeapon("solar");
    int g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].hp = npcs[g].maxHp = 100;
    P.hp = 2;
    doSpec(npcs[g], g);
    // The sun costs the player 1 hp here, taking 2 down to 1.
    EXPECT_EQ(P.hp, 1);
    EXPECT_TRUE(chatHas("Ow. It's the SUN. You're a VAMPIRE."));
    resetGameState();
    specWeapon("souldrain");
    g = addNpc(NPC_GOBLIN, 9, 9);
    npcs[g].hp = npcs[g].maxHp = 100;
    P.hp = 5;
    rndScript({0, 1});  // the orbs' phase, then the sure blow deals 1: heals 1 / 2 + 1
    doSpec(npcs[g], g);
    EXPECT_EQ(P.hp, 6);
}

TEST_F(SpecTest, AnUnknownKeywordOnlySpendsAndShowsTheBanner) {
    specWeapon("nonsense");
    int g = addNpc(NPC_GOBLIN, 9, 9);
    doSpec(npcs[g], g);
    // An unknown keyword spends the default 25 and shows the banner for 1.2, with no hit.
    EXPECT_EQ(P.specEnergy, 75);
    EXPECT_EQ(specBanner, "Test nonsense!");
    EXPECT_FLOAT_EQ(specBannerT, 1.2f);
    EXPECT_TRUE(splats.empty());
}

using ShippedSpecials = ShippedEconomy;

// Every keyword a shipped or forged weapon names has its effect: one missing from the keywords'
// table would only spend the energy and show the banner.
TEST_F(ShippedSpecials, EveryWeaponsKeywordHasAnEffect) {
    int named = 0;
    for (const Weapon& w : weapons) {
        // Only weapons with a special cost name a keyword, so they are the only ones counted.
        if (w.specCost == 0) continue;
        named++;
        EXPECT_TRUE(hasSpecialAttack(w.specKey)) << w.name << ": " << w.specKey;
    }
    // The count guards against the loop passing vacuously on an empty weapon list.
    EXPECT_GT(named, 30);
    EXPECT_FALSE(hasSpecialAttack("nonsense"));
}

// The table of effects holds one for every special attack the content's keyword list names: the
// weapons' reader takes a keyword from that list as known.
TEST_F(ShippedSpecials, EveryKeywordTheReaderKnowsHasAnEffect) {
    for (int k = 0; k < SPECIAL_ATTACK_COUNT; k++) {
        // Each keyword round-trips through specialAttackOf back to the same enum value and also
        // has an effect.
        const char* key = specialKeyword((SpecialAttack)k);
        EXPECT_STRNE(key, "") << k;
        EXPECT_EQ(specialAttackOf(key), k) << key;  // no two attacks share a keyword
        EXPECT_TRUE(hasSpecialAttack(key)) << key;
    }
}

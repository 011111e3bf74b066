// The player figure: the PoseFx built for each action and gear, the tool in hand, the gear
// colours with the tier-13 pulse, cape particles per element, crumbs, the feeding stream and the
// fishing rod.
#include <cmath>
#include <vector>

#include "content/possessions.h"
#include "render/player_figure.h"
#include "tests/render/worldpass_fixtures.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"

namespace {

// Puts the weapon in the hand by overwriting eqItem, so a second call replaces the first weapon
// instead of moving it to the bag.
void wield(int weapon) { eqItem = {ITEM_WEAPON, weapon, 0}; }
// Fills the slot that the armour's own record names, so a later piece for the same slot replaces
// the earlier one; the shield loop below depends on this.
void wear(int armour) { wornItem[armours[armour].slot] = {ITEM_ARMOUR, armour, 0}; }
// Appends to the end of the bag without checking for duplicates, so the order of calls sets the
// order of the pieces in inv.
void carry(int weapon) { inv.push_back({ITEM_WEAPON, weapon, 0}); }

}  // namespace

// Each case sets the action, the tool-swing flag and whether the dagger is wielded. POSE_TOOL
// comes only from a chop or mine mid-stroke. Smelting and firemaking give POSE_STAB and smithing
// gives POSE_CRUSH, whatever is held. Other actions, fishing included, take the wielded weapon's
// own anim, or POSE_SLASH with an empty hand.
TEST_F(WorldPassTest, PoseModeFollowsTheAction) {
    int dagger = addWeapon("Dagger");
    // The dagger's anim is set to ANIM_STAB, so a mode equal to ANIM_STAB shows the pose came from
    // the weapon and not from the action.
    weapons[dagger].anim = ANIM_STAB;
    struct Case {
        int action;
        bool toolSwing;
        bool wielded;
        int mode;
    };
    const Case cases[] = {
        {ACTION_CHOP, true, true, POSE_TOOL},      {ACTION_MINE, true, false, POSE_TOOL},
        {ACTION_CHOP, false, true, ANIM_STAB},  // between strokes the weapon's own stroke
        {ACTION_SMELT, false, true, POSE_STAB},    {ACTION_FIREMAKE, true, false, POSE_STAB},
        {ACTION_SMITH, false, true, POSE_CRUSH},   {ACTION_ATTACK, false, true, ANIM_STAB},
        {ACTION_ATTACK, false, false, POSE_SLASH}, {ACTION_FISH, true, true, ANIM_STAB},
    };
    for (const Case& c : cases) {
        P.action = c.action;
        playerLooks.toolSwing = c.toolSwing;
        // The hand is cleared on every case, so the dagger from a wielded case cannot carry over
        // into an unwielded one.
        eqItem = Item{};
        if (c.wielded) wield(dagger);
        EXPECT_EQ(buildPoseFx().mode, c.mode) << "action " << c.action;
    }
}

// The casting flag passes through buildPoseFx for idle, attack and fish, but chopping and mining
// drop it.
TEST_F(WorldPassTest, CastingIsDroppedWhileChoppingOrMining) {
    playerLooks.casting = true;
    for (int action : {ACTION_IDLE, ACTION_ATTACK, ACTION_FISH}) {
        P.action = action;
        EXPECT_TRUE(buildPoseFx().casting) << action;
    }
    for (int action : {ACTION_CHOP, ACTION_MINE}) {
        P.action = action;
        EXPECT_FALSE(buildPoseFx().casting) << action;
    }
}

// Every name is worn into the shield slot in turn, each replacing the one before. The expected
// kite and gold flags come from the table and are checked for each shield.
TEST_F(WorldPassTest, ShieldShapeAndEmblem) {
    struct Case {
        const char* name;
        bool kite;
        bool gold;
    };
    // clang-format off
    const Case cases[] = {
        {"Dragonfire kiteshield", true, true},
        {"Dragonward kiteshield", true, true},
        {"Steel kiteshield", true, false},
        {"Dragon square shield", false, true},
        {"Wooden shield", false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        wear(addArmour(c.name, SLOT_SHIELD));
        PoseFx fx = buildPoseFx();
        EXPECT_EQ(fx.kiteshield, c.kite) << c.name;
        // A missing emblem is shown by an alpha of 0 on emblemCol, not by a separate flag.
        EXPECT_EQ(fx.emblemCol.a != 0, c.gold) << c.name;
        if (c.gold) {
            EXPECT_TRUE(sameRgb(fx.emblemCol, 225, 185, 60));
        }
    }
}

// A wielded bow, an attack and a target of 0 give aiming. Each step after that breaks one
// condition: an autocast, a pending path, no target (-1), or a weapon that is not a bow.
TEST_F(WorldPassTest, AimingNeedsAStillBowmanAttackingWithoutAutocast) {
    int bow = addBow("Shortbow", 1);
    wield(bow);
    P.action = ACTION_ATTACK;
    P.target = 0;
    EXPECT_TRUE(buildPoseFx().aiming);
    P.autocast = 2;
    EXPECT_FALSE(buildPoseFx().aiming);
    // Setting autocast back to -1 removes that condition, so the path set on the next line is the
    // only thing stopping aiming.
    P.autocast = -1;
    P.path = {{3, 3}};
    EXPECT_FALSE(buildPoseFx().aiming);
    P.path.clear();
    P.target = -1;
    EXPECT_FALSE(buildPoseFx().aiming);
    P.target = 0;
    wield(addWeapon("Longsword"));
    EXPECT_FALSE(buildPoseFx().aiming);
}

// A light of 0.42 is the night case. Robe and tome colours are passed through the light, while the
// cape's trim, its element and the use fields are copied as they stand.
TEST_F(WorldPassTest, RobesTomeCapeAndUseAreCopiedIn) {
    light = 0.42f;
    int hood = addArmour("Blood hood", SLOT_HEAD);
    armours[hood].robe = true;
    armours[hood].trim = rgba(200, 100, 50);
    int tome = addArmour("Tome of blood", SLOT_SHIELD);
    armours[tome].tome = true;
    armours[tome].col = rgba(100, 100, 100);
    int cape = addArmour("Cape of embers", SLOT_CAPE);
    armours[cape].trim = rgba(250, 120, 20);
    armours[cape].element = ELEMENT_FLAME;
    for (int a : {hood, tome, cape}) wear(a);
    playerLooks.useT = 0.8f;
    playerLooks.drinking = true;
    playerLooks.useCol = rgba(10, 200, 30);
    PoseFx fx = buildPoseFx();
    // The hood's trim of 200, 100, 50 scaled by 0.42 gives 84, 42, 28, so the head's robe colour
    // is the trim, not the col.
    EXPECT_TRUE(sameRgb(fx.robeCol[SLOT_HEAD], 84, 42, 28));  // lit at night
    EXPECT_EQ(fx.robeCol[SLOT_BODY].a, 0);
    // The tome's grey of 100 comes out as 42, 42, 56, so blue is not scaled like the other two
    // channels.
    EXPECT_TRUE(sameRgb(fx.tomeCol, 42, 42, 56));
    EXPECT_TRUE(sameRgb(fx.capeTrim, 250, 120, 20));  // the cape's trim is not lit
    EXPECT_EQ(fx.capeKind, ELEMENT_FLAME);
    EXPECT_FLOAT_EQ(fx.useT, 0.8f);
    EXPECT_TRUE(fx.drinking);
    EXPECT_TRUE(sameRgb(fx.useCol, 10, 200, 30));
}

// For chopping, the axe with the highest chop value is taken from the wielded item and the bag.
// For attacking, the wielded item is returned.
TEST_F(WorldPassTest, ThePlayerHoldsTheBestToolForTheJob) {
    // Empty hands, no tool in the bag: nothing held.
    P.action = ACTION_CHOP;
    EXPECT_EQ(weaponInHand(), nullptr);
    int weakAxe = addWeapon("Bronze axe");
    weapons[weakAxe].chop = 1;
    int strongAxe = addWeapon("Steel axe");
    weapons[strongAxe].chop = 3;
    int twin = addWeapon("Other steel axe");
    weapons[twin].chop = 3;
    int pick = addWeapon("Pickaxe");
    weapons[pick].mine = 2;
    wield(weakAxe);
    carry(pick);
    carry(strongAxe);
    carry(twin);
    EXPECT_EQ(weaponInHand(), &weapons[strongAxe]);  // the first of equal ones
    wield(strongAxe);
    EXPECT_EQ(weaponInHand(), &weapons[strongAxe]);  // the bag's twin is not stronger
    // Mining ranks by the mine value, and the pickaxe is the only weapon given one here, so it is
    // chosen from the bag over the wielded axe.
    P.action = ACTION_MINE;
    EXPECT_EQ(weaponInHand(), &weapons[pick]);
    P.action = ACTION_ATTACK;
    EXPECT_EQ(weaponInHand(), &weapons[strongAxe]);
}

// The iron helm is tier 2 and keeps its plain colour. Both sanguine pieces are BLOOD_TIER, so they
// pulse and each gets a chance to drip.
TEST_F(WorldPassTest, GearColoursAndTheBloodTierPulse) {
    int helm = addArmour("Iron helm", SLOT_HEAD, 2);
    armours[helm].col = rgba(100, 100, 100);
    int plate = addArmour("Sanguine platebody", SLOT_BODY, BLOOD_TIER);
    armours[plate].col = rgba(100, 100, 100);
    int legs = addArmour("Sanguine platelegs", SLOT_LEGS, BLOOD_TIER);
    armours[legs].col = rgba(100, 100, 100);
    for (int a : {helm, plate, legs}) wear(a);
    Color gear[ARMOUR_SLOT_COUNT];
    // Four draws are queued. playerGearColours must leave all four, and bloodDrips then uses every
    // one of them while making a single drop.
    rndScript({0, -25, 80, 7});  // the body drips, the legs do not
    playerGearColours(gear, 0.0f);
    EXPECT_EQ(rndScriptLeft(), 4);  // the colours take no draw: the drops are the frame step's
    bloodDrips();
    EXPECT_TRUE(sameRgb(gear[SLOT_HEAD], 100, 100, 100));
    // Nothing is worn on the hands, so that slot's colour has alpha 0.
    EXPECT_EQ(gear[SLOT_HANDS].a, 0);
    Color half = ColorLerp(rgba(100, 100, 100), rgba(255, 40, 70), 0.35f);  // sin 0 = 0: halfway pulse
    EXPECT_TRUE(sameRgb(gear[SLOT_BODY], half.r, half.g, half.b));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NEAR(parts[0].pos.x, P.pos.x - 0.25f, 1e-5);
    EXPECT_NEAR(parts[0].pos.y, 1.3f, 1e-5);
    EXPECT_FLOAT_EQ(parts[0].vel.y, -0.6f);
    EXPECT_EQ(rndScriptLeft(), 0);  // one chance for each of the two pieces
}

TEST_F(WorldPassTest, CapeParticlesPerElement) {
    const Color trim = rgba(90, 200, 250);
    long long before = rndCalls();
    capeParticles(ELEMENT_NONE, trim);
    EXPECT_EQ(rndCalls(), before);  // no cape element, no draw at all
    EXPECT_TRUE(parts.empty());

    // A position of 10, 20 and a yaw of 0 let each expected position in the table be read as a
    // small offset from E.
    P.pos = {10, 0, 20};
    P.yaw = 0;  // E = (10, 19.7)
    struct Case {
        int element;
        std::vector<int> draws;  // the chance test first
        Vector3 pos, vel;
        float life;
        Color col;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {ELEMENT_FLAME, {0, 25, 60, -10, 30, 350, -30, 50, 1}, {10.25f, 0.6f, 19.6f}, {0.3f, 3.5f, -0.3f}, 0.5f, trim},
        {ELEMENT_FLAME, {0, 0, 15, 0, 0, 250, 0, 30, 0}, {10, 0.15f, 19.7f}, {0, 2.5f, 0}, 0.3f, rgba(255, 220, 80)},
        {ELEMENT_LAVA, {0, -25, 30}, {9.75f, 0.3f, 19.7f}, {0, -0.5f, 0}, 0.4f, rgba(255, 120, 20)},
        {ELEMENT_WATER, {0, 10, 40}, {10.1f, 0.4f, 19.7f}, {0, 0, 0}, 0.45f, rgba(170, 230, 255)},
        {ELEMENT_VOID, {0, 30, 100, 15, 20, 400, 20, 60}, {10.3f, 1.0f, 19.85f}, {0.2f, 4.0f, 0.2f}, 0.6f, trim},
        {ELEMENT_BLOOD, {0, 0, 20}, {10, 0.2f, 19.7f}, {0, 0, 0}, 0.4f, rgba(150, 0, 15)},
        {ELEMENT_FROST, {0, -40, 60, 30, -20, 150, 20, 80}, {9.6f, 0.6f, 20.0f}, {-0.2f, 1.5f, 0.2f}, 0.8f,
         rgba(240, 250, 255)},
        {ELEMENT_HOLY, {0, 30, 110, -20, 330, 30}, {10.3f, 1.1f, 19.5f}, {0, 3.3f, 0}, 0.3f, trim},
    };
    // clang-format on
    for (const Case& c : cases) {
        // parts and the script are reset on each row, so each element is checked on its own
        // particle. The two FLAME rows differ only in their draws and give different positions,
        // speeds, lives and colours.
        parts.clear();
        rndScriptClear();
        // Each value becomes its own entry in the script, in order. The check after the call needs
        // all of them used, so the number of draws per element is tested too: nine for the first
        // flame row, three for lava.
        for (int d : c.draws) rndScript({d});
        capeParticles(c.element, trim);
        EXPECT_EQ(rndScriptLeft(), 0) << "element " << c.element;
        ASSERT_EQ(parts.size(), 1u) << c.element;
        const Part& p = parts[0];
        EXPECT_NEAR(p.pos.x, c.pos.x, 1e-4) << c.element;
        EXPECT_NEAR(p.pos.y, c.pos.y, 1e-4) << c.element;
        EXPECT_NEAR(p.pos.z, c.pos.z, 1e-4) << c.element;
        EXPECT_NEAR(p.vel.x, c.vel.x, 1e-4) << c.element;
        EXPECT_NEAR(p.vel.y, c.vel.y, 1e-4) << c.element;
        EXPECT_NEAR(p.vel.z, c.vel.z, 1e-4) << c.element;
        EXPECT_NEAR(p.life, c.life, 1e-5) << c.element;
        EXPECT_TRUE(sameColor(p.col, c.col)) << c.element;
    }
    // A failed chance draws nothing more.
    parts.clear();
    rndScriptClear();
    // A first draw of 1 instead of 0 fails the chance test for the void cape.
    rndScript({1});
    capeParticles(ELEMENT_VOID, trim);
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(rndScriptLeft(), 0);
}

// Only a useT of 0.5 while eating drops a crumb. A useT of 0.4, 0.7 or 0.9 does not, and neither
// does 0.5 while drinking.
TEST_F(WorldPassTest, CrumbsOnlyMidwayThroughEatingFood) {
    playerLooks.useCol = rgba(200, 150, 100);
    struct Case {
        float useT;
        bool drinking;
        bool crumb;
    };
    const Case cases[] = {
        {0.5f, false, true}, {0.4f, false, false}, {0.7f, false, false}, {0.9f, false, false}, {0.5f, true, false}};
    for (const Case& c : cases) {
        parts.clear();
        rndScriptClear();
        // The same three draws are scripted for every row, so a case without a crumb fails on useT
        // or drinking, not on a missing draw.
        rndScript({0, 50, -50});
        playerLooks.useT = c.useT;
        playerLooks.drinking = c.drinking;
        shedPlayerParticles();
        int crumbs = 0;
        // Only particles in the use colour count as crumbs.
        for (const Part& p : parts) crumbs += sameRgb(p.col, 200, 150, 100);
        EXPECT_EQ(crumbs, c.crumb ? 1 : 0) << c.useT << " " << c.drinking;
    }
}

// With feedTicks at 2 the figure has four primitives of 170, 0, 0. With feedTicks at 0 it has
// none, even though the action is still ACTION_FEED.
TEST_F(WorldPassTest, FeedingPoursABloodStream) {
    P.action = ACTION_FEED;
    P.feedTicks = 2;
    auto prims = recordDrawing([] { drawPlayerFigure(0.0f); });
    EXPECT_EQ(countColour(prims, 170, 0, 0), 4);
    P.feedTicks = 0;
    EXPECT_EQ(countColour(recordDrawing([] { drawPlayerFigure(0.0f); }), 170, 0, 0), 0);
}

// The fishing spot is looked up at actionX, actionZ. Trout, rainbow and koi spots draw one line
// and a red bobber; shrimp and lobster spots draw no line.
TEST_F(WorldPassTest, RodOnlyAtLureSpots) {
    P.action = ACTION_FISH;
    playerLooks.fishing = true;
    P.actionX = 12;
    P.actionZ = 9;
    for (int kind : {SPOT_SHRIMP, SPOT_TROUT, SPOT_LOBSTER, SPOT_RAINBOW, SPOT_KOI}) {
        spotKind[cellIdx(12, 9)] = kind;
        auto prims = recordDrawing([] { drawPlayerFigure(0.0f); });
        bool rod = kind != SPOT_SHRIMP && kind != SPOT_LOBSTER;
        EXPECT_EQ(countKind(prims, PRIM_LINE), rod ? 1 : 0) << kind;
        if (rod) {
            EXPECT_EQ(countColour(prims, 220, 30, 30), 1);  // the bobber
            // The line is the third primitive from the end. Its end is at the middle of cell 12
            // (12.5), just below the ground level of 0.
            const Prim& line = prims[prims.size() - 3];
            EXPECT_NEAR(line.end.x, 12.5f, 1e-6);
            EXPECT_NEAR(line.end.y, -0.02f, 1e-6);
        }
    }
    // With fishing off, no line is drawn even though the spot last set was koi.
    playerLooks.fishing = false;
    EXPECT_EQ(countKind(recordDrawing([] { drawPlayerFigure(0.0f); }), PRIM_LINE), 0);
}

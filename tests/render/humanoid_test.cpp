// The humanoid figure: poses at their named phases, gear, held items, and what glows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/settings.h"
#include "render/colour.h"
#include "render/figure_kinds.h"
#include "render/gear_figures.h"
#include "render/humanoid.h"
#include "tests/render/render_fixtures.h"

namespace {

constexpr float PI_F = 3.14159265f;

struct Player {
    Color gear[ARMOUR_SLOT_COUNT] = {};
    PoseFx fx;
    const Weapon* weapon = nullptr;
    float attack = 0.0f;
    float walk = 0.0f;
    int kind = FIG_VAMPIRE;
    bool withFx = true;
    bool withGear = true;
};

std::vector<Prim> drawPlayer(const Player& p) {
    return recordDrawing([&] {
        drawHumanoid({5, 0, 5}, 0.0f, rgba(55, 10, 22), rgba(25, 20, 30), rgba(225, 220, 232), p.walk, p.kind, false,
                     p.weapon, p.attack, p.withGear ? p.gear : nullptr, p.withFx ? &p.fx : nullptr);
    });
}

std::vector<Prim> drawPlain(int kind, bool lying = false, float walk = 0.0f) {
    return recordDrawing([&] {
        drawHumanoid({0, 0, 0}, 0.0f, rgba(100, 100, 100), rgba(60, 60, 60), rgba(200, 160, 120), walk, kind, lying,
                     nullptr, 0.0f, nullptr, nullptr);
    });
}

Weapon iconWeapon() {
    Weapon w;
    w.icon.px[GRIP_COLUMN][GRIP_ROW] = rgba(200, 200, 210, 255);
    w.icon.px[15][2] = rgba(200, 200, 210, 255);
    w.icon.px[5][13] = rgba(20, 20, 20, 254);
    w.icon.px[6][13] = rgba(20, 20, 20, 253);  // below the outline: never drawn
    return w;
}

}  // namespace

TEST(HumanoidPose, WeaponArmAtNamedPhases) {
    struct Case {
        int mode;
        float p;
        float pitch, yaw, shoulderZ;
    };
    const float e47 = 1 - (3.0f / 7) * (3.0f / 7);  // ease(4/7)
    // clang-format off
    const Case cases[] = {
        {POSE_SLASH, 0.0f, 0, 0, 0},  // the stroke starts at rest
        {POSE_SLASH, 0.15f, -47.5f, 35, 0},
        {POSE_SLASH, 0.5f, -95, 70 - 150 * e47, 0},  // about -52.4
        {POSE_SLASH, 0.4f, -95, -3.47f, 0},
        {POSE_SLASH, 0.825f, -47.5f, -40, 0},
        {POSE_STAB, 0.35f, -90, 0, -0.14f},  // drawn back, then the lunge
        {POSE_STAB, 0.55f, -90, 0, 0.32f},
        {POSE_CRUSH, 0.4f, -195, 0, 0},  // raised overhead
        {POSE_CRUSH, 0.55f, -30, 0, 0},  // smashed down
        {POSE_CAST, 0.5f / 1.4f, -85, 0, 0},
        {POSE_TOOL, 0.3f, -130, 40, 0},
        {POSE_TOOL, 0.5f, -45, -15, 0},
        {POSE_SHOOT, 0.25f, -90, -12, 0},
        {POSE_SHOOT, 0.9f, -45, -12, 0},
        {POSE_LASH, 0.35f, -165, 25, 0},
        {POSE_LASH, 0.5f, -65, -10, 0},
        {9, 0.5f / 1.4f, -85, 0, 0},  // modes above 6 pose as casting
    };
    // clang-format on
    for (const Case& c : cases) {
        ArmPose a = weaponArmPose(c.mode, 1.0f - c.p, false, 0.0f);
        EXPECT_NEAR(a.pitch, c.pitch, 0.05f) << "mode " << c.mode << " p " << c.p;
        EXPECT_NEAR(a.yaw, c.yaw, 0.05f) << "mode " << c.mode << " p " << c.p;
        EXPECT_NEAR(a.shoulderZ, c.shoulderZ, 1e-4f) << "mode " << c.mode << " p " << c.p;
    }
}

TEST(HumanoidPose, RestAimWalkAndShieldArm) {
    ArmPose walkArm = weaponArmPose(POSE_SLASH, 0.0f, false, PI_F / 2);
    EXPECT_NEAR(walkArm.pitch, 24, 1e-4);
    EXPECT_NEAR(shieldArmPose(POSE_SLASH, 0.0f, false, PI_F / 2, 0.0f, walkArm).pitch, -24, 1e-4);
    ArmPose aim = weaponArmPose(POSE_SHOOT, 0.0f, true, 1.0f);
    EXPECT_FLOAT_EQ(aim.pitch, -90);
    EXPECT_FLOAT_EQ(aim.yaw, -12);
    ArmPose aimShield = shieldArmPose(POSE_SHOOT, 0.0f, true, 1.0f, 0.0f, aim);
    EXPECT_FLOAT_EQ(aimShield.shoulderZ, -0.16f);  // the string hand drawn back
    // Shooting: the string hand draws back to -0.2, snaps forward on release.
    ArmPose shot = weaponArmPose(POSE_SHOOT, 0.75f, false, 0.0f);
    EXPECT_NEAR(shieldArmPose(POSE_SHOOT, 0.75f, false, 0, 0, shot).shoulderZ, -0.1f, 1e-5);
    EXPECT_NEAR(shieldArmPose(POSE_SHOOT, 0.46f, false, 0, 0, shot).shoulderZ, -0.2f + 0.25f * 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(shieldArmPose(POSE_SHOOT, 0.75f, false, 0, 0, shot).pitch, shot.pitch);
    // Drinking raises the shield arm whatever it was doing.
    ArmPose drink = shieldArmPose(POSE_SHOOT, 0.0f, true, 0.0f, 0.5f, aim);
    EXPECT_FLOAT_EQ(drink.pitch, -150);
    EXPECT_FLOAT_EQ(drink.yaw, -25);
    EXPECT_FLOAT_EQ(drink.shoulderZ, -0.16f);
}

TEST(HumanoidPose, BowDrawAndWhipLength) {
    EXPECT_NEAR(bowDraw(true, 0.25f), 0.75f, 1e-6);
    EXPECT_EQ(bowDraw(true, 0.5f), 0.0f);  // released
    EXPECT_EQ(bowDraw(false, 1.0f), 0.0f);
    EXPECT_NEAR(whipPoint(16, false, 0, 0).y, -0.18f - 0.55f, 1e-5);
    EXPECT_NEAR(whipPoint(16, true, 0.55f, 0).y, -0.18f - 2.2f, 1e-5);  // fully cracked
    EXPECT_NEAR(whipPoint(16, true, 1.0f, 0).y, -0.18f - 0.55f, 1e-5);
}

TEST_F(RenderTest, PlainFigureIsTenParts) {
    tallBodies = false;
    auto prims = drawPlain(FIG_VILLAGER);
    ASSERT_EQ(prims.size(), 10u);  // two legs, torso, two sleeves, two hands, head, two eyes
    EXPECT_EQ(countColour(prims, 60, 60, 60), 2);
    EXPECT_EQ(countColour(prims, 100, 100, 100), 3);
    EXPECT_EQ(countColour(prims, 200, 160, 120), 3);
    EXPECT_EQ(countColour(prims, 0, 0, 0), 2);
    EXPECT_EQ(countGlowing(prims), 0);
    EXPECT_EQ(drawRec.depth, 0);
}

TEST_F(RenderTest, LyingAndScaling) {
    tallBodies = false;
    // Lying face up: the head ends up behind the position, low over the ground.
    auto lying = drawPlain(FIG_VILLAGER, true);
    ASSERT_GT(lying.size(), 7u);
    const Prim& head = lying[7];
    EXPECT_NEAR(head.centre.y, 0.15f, 1e-4);
    EXPECT_NEAR(head.centre.z, 0.6f - 1.18f, 1e-4);
    // Kind 17 is scaled 2.3, then the tall-bodies setting stretches it.
    auto big = drawPlain(FIG_PYRRHAX);
    ASSERT_GT(big.size(), 7u);
    EXPECT_NEAR(big[7].centre.y, 1.18f * 2.3f, 1e-4);
    tallBodies = true;
    auto tall = drawPlain(FIG_PYRRHAX);
    ASSERT_GT(tall.size(), 7u);
    EXPECT_NEAR(tall[7].centre.y, 1.18f * 2.3f * 1.1f, 1e-4);
    EXPECT_NEAR(tall[0].frame.m0, 2.3f * 0.88f, 1e-4);
    // An unknown kind is the plain figure, unscaled.
    EXPECT_EQ(drawPlain(99).size(), drawPlain(FIG_VILLAGER).size());
    EXPECT_NEAR(drawPlain(99)[7].centre.y, 1.18f * 1.1f, 1e-4);
}

TEST_F(RenderTest, WalkSwingsTheLegsOpposite) {
    tallBodies = false;
    auto prims = drawPlain(FIG_VILLAGER, false, PI_F / 2);
    // A leg turned by a about +x moves its centre (0, -0.24, 0) to z = -0.24 * sin(a).
    ASSERT_GE(prims.size(), 2u);
    EXPECT_NEAR(prims[0].centre.z, -0.24f * std::sin(-24 * PI_F / 180), 1e-4);  // right leg -24
    EXPECT_NEAR(prims[1].centre.z, -0.24f * std::sin(24 * PI_F / 180), 1e-4);   // left leg +24
}

TEST_F(RenderTest, GearColoursAndGown) {
    Player p;
    p.kind = FIG_PRIEST;
    p.gear[SLOT_BODY] = rgba(10, 200, 10);
    auto prims = drawPlayer(p);
    EXPECT_EQ(countColour(prims, 55, 10, 22), 1);   // the gown keeps the caller's body colour
    EXPECT_GE(countColour(prims, 10, 200, 10), 3);  // torso and sleeves take the armour
}

TEST_F(RenderTest, CapeNeedsThePoseRecord) {
    Player p;
    p.gear[SLOT_CAPE] = rgba(30, 30, 120);
    p.fx.capeTrim = rgba(200, 200, 0);
    size_t withCape = drawPlayer(p).size();
    Player noCloak;  // the vampire's own cloak: two parts
    size_t cloak = drawPlayer(noCloak).size();
    p.withFx = false;
    size_t hidden = drawPlayer(p).size();
    EXPECT_EQ(cloak - hidden, 2u);  // a worn cape without the record hides the cloak too
    EXPECT_EQ(withCape - hidden, 26u);
}

TEST_F(RenderTest, ShieldSlotDrawsTomeKiteOrPlain) {
    Player p;
    p.gear[SLOT_SHIELD] = rgba(90, 90, 100);
    size_t plain = drawPlayer(p).size();
    p.fx.kiteshield = true;
    size_t kite = drawPlayer(p).size();
    p.fx.tomeCol = rgba(120, 20, 160);
    auto tome = drawPlayer(p);
    size_t base = drawPlayer(Player{}).size();
    EXPECT_EQ(plain - base, 4u);
    EXPECT_EQ(kite - base, 22u);
    EXPECT_EQ(tome.size() - base, 4u);
    EXPECT_GE(countColour(tome, 120, 20, 160), 1);  // the tome wins over the kiteshield
    p.withFx = false;                               // without the record: always the plain shield
    EXPECT_EQ(drawPlayer(p).size() - drawPlayer([] {
                                         Player q;
                                         q.withFx = false;
                                         return q;
                                     }())
                                         .size(),
              4u);
}

TEST_F(RenderTest, SlashTrailOnlyMidStrokeForThePlayer) {
    Weapon w = iconWeapon();
    Player p;
    p.weapon = &w;
    auto trailCount = [&](float prog, bool fx) {
        p.attack = 1 - prog;
        p.withFx = fx;
        return countColour(drawPlayer(p), 255, 250, 235);
    };
    EXPECT_EQ(trailCount(0.5f, true), 36);
    EXPECT_EQ(trailCount(0.3f, true), 0);
    EXPECT_EQ(trailCount(0.8f, true), 0);
    EXPECT_EQ(trailCount(0.5f, false), 0);
}

TEST_F(RenderTest, VoxelWeaponHeldByItsGrip) {
    Weapon w = iconWeapon();
    light = 0.5f;
    auto prims = recordDrawing([&] { drawVoxelWeapon(w, 0.05f); });
    ASSERT_EQ(prims.size(), 3u);  // alpha 253 is never drawn
    EXPECT_NEAR(prims[0].centre.x, 0, 1e-6);
    EXPECT_NEAR(prims[0].centre.y, 0, 1e-6);  // the grip cell is the hand
    EXPECT_NEAR(prims[0].centre.z, 0, 1e-6);
    EXPECT_NEAR(prims[0].size.x, 0.08f, 1e-6);  // sprite cells 1.6 s thick
    EXPECT_NEAR(prims[1].size.x, 0.05f, 1e-6);  // outline cells s thick
    EXPECT_NEAR(prims[1].centre.z, 0.05f, 1e-6);
    EXPECT_NEAR(prims[2].centre.y, 11 * 0.05f, 1e-5);  // the tip rises forward and up
    EXPECT_NEAR(prims[2].centre.z, 11 * 0.05f, 1e-5);
    EXPECT_TRUE(sameRgb(prims[2].col, 100, 100, 134));
    EXPECT_EQ(prims[2].col.a, 255);
}

TEST_F(RenderTest, BowNocksAnArrowWhileDrawing) {
    int arrow = addArrow("Bone arrow", 1);
    arrowTypes[arrow].col = rgba(10, 240, 10);
    int bow = addBow("Shortbow", 1);
    eqItem = {ITEM_WEAPON, bow, 0};  // the nocked arrow is the one the wielded bow would fire
    Player p;
    p.weapon = &weapons[bow];
    p.fx.mode = POSE_SHOOT;
    p.attack = 0.75f;                                         // p = 0.25: drawn 0.75
    EXPECT_EQ(countColour(drawPlayer(p), 150, 150, 160), 1);  // no arrows in the bag: a grey head
    inv.push_back({ITEM_ARROWS, arrow, 20});
    auto drawn = drawPlayer(p);
    ASSERT_EQ(countColour(drawn, 10, 240, 10), 1);
    for (const Prim& q : drawn)
        if (sameRgb(q.col, 10, 240, 10)) {
            EXPECT_TRUE(q.glow);
        }
    p.attack = 0.5f;  // released: no arrow
    EXPECT_EQ(countColour(drawPlayer(p), 10, 240, 10), 0);
    p.attack = 0.0f;
    p.fx.aiming = true;  // aiming holds the string slack
    EXPECT_EQ(countColour(drawPlayer(p), 10, 240, 10), 0);
}

TEST_F(RenderTest, VampireEyesGlowAtNight) {
    light = 0.42f;
    Player p;
    auto prims = drawPlayer(p);
    EXPECT_EQ(countColour(prims, 230, 41, 55), 2);
    Player helmet;
    helmet.gear[SLOT_HEAD] = lit(rgba(150, 150, 160));
    for (const Prim& q : drawPlayer(helmet))
        if (sameRgb(q.col, 230, 41, 55)) {
            EXPECT_NEAR(q.centre.z, 5 + 0.163f * 0.88f, 1e-4);  // in front of the visor
        }
}

TEST_F(RenderTest, FigureKindsThatGlow) {
    light = 0.3f;
    const std::vector<int> glowing = {1,  3,  9,  10, 11, 14, 15, 16, 17, 20, 21, 22,
                                      24, 25, 27, 28, 30, 31, 33, 34, 37, 40, 42};
    for (int kind = 0; kind < FIGURE_KIND_COUNT; kind++) {
        auto prims = recordDrawing([&] {
            drawHumanoid({0, 0, 0}, 0.0f, lit(rgba(100, 100, 100)), lit(rgba(60, 60, 60)), lit(rgba(200, 160, 120)),
                         0.0f, kind, false, nullptr, 0.0f, nullptr, nullptr);
        });
        bool glows = std::find(glowing.begin(), glowing.end(), kind) != glowing.end();
        EXPECT_EQ(countGlowing(prims) > 0, glows) << "kind " << kind;
        for (const Prim& q : prims) {
            // At light 0.3 every darkened colour has red and green at most 76.
            if (!q.glow) {
                EXPECT_TRUE(q.col.r <= 76 && q.col.g <= 76) << "kind " << kind;
            }
        }
    }
    // Glowing colours come through unchanged at night.
    EXPECT_EQ(countColour(drawPlain(FIG_PRIEST), 255, 203, 0), 2);
    EXPECT_EQ(countColour(drawPlain(FIG_WINGED_DEMON), 255, 200, 0), 2);
}

TEST_F(RenderTest, WingsAndHaloOrder) {
    EXPECT_FLOAT_EQ(kindWingAngle(FIG_WINGED_DEMON, 0, 0), 25);
    EXPECT_FLOAT_EQ(kindWingAngle(FIG_ARCHON, 0, 0), 30);
    EXPECT_NEAR(kindWingAngle(FIG_ARCHON, PI_F / 5, 0), 45, 1e-4);
    auto prims = drawPlain(FIG_VOID_IMP);
    int core = -1, halo = -1;
    for (int i = 0; i < (int)prims.size(); i++) {
        if (sameRgb(prims[i].col, 40, 0, 60)) core = i;
        if (sameRgb(prims[i].col, 190, 90, 255)) halo = i;
    }
    ASSERT_GE(core, 0);
    EXPECT_LT(core, halo);  // the core first, so it shows through the halo
    EXPECT_EQ(prims[halo].col.a, 90);
}

TEST_F(RenderTest, ImpTailFollowsTheCallersSkin) {
    auto prims = drawPlain(FIG_IMP_MINION);
    EXPECT_EQ(countColour(prims, 200, 160, 120), 4);  // head, two hands and the tail
}

// The heads-up overlays: bar heights and fills, the special-attack banner's place and fade, the
// region banner's fade, hit splats and experience drops ageing and leaving, the day and sun lines,
// the wilderness badge's level, vignette and pulse, nothing over a point behind the camera or
// over a character the world does not draw, and the quest pop-up with every reward shown whole.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/quest_marks.h"
#include "dialogue/quests.h"
#include "raymath.h"
#include "shell/camera.h"
#include "tests/dialogue/dialogue_fixtures.h"
#include "tests/render/worldpass_fixtures.h"
#include "tests/ui/quest_rewards.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/option_menu.h"
#include "ui/overlays.h"
#include "ui/quest_overlays.h"
#include "ui/wilderness_overlay.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/npc.h"
#include "world/player.h"

TEST(Overlays, BarHeightsAndFills) {
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_BAT), 1.8f);
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_PYRRHAX), 4.0f);
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_SCORCHWING), 4.6f);
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_PHARAOH), 3.3f);
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_GOBLIN), 1.9f);
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_BROODMOTHER), 1.9f + 1.8f);  // plus its eastern height
    EXPECT_FLOAT_EQ(npcBarHeight(NPC_REAVER), 1.9f);
    struct Case {
        int hp, max, fill;
    };
    const Case cases[] = {{10, 10, 30}, {5, 10, 15}, {7, 9, 23}, {1, 99, 0},
                          {0, 10, 0},   {-4, 10, 0}, {5, 0, 0},  {5, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(barFill(c.hp, c.max), c.fill) << c.hp << "/" << c.max;
}

TEST(Overlays, SpecialBannerRisesFadesAndStaysBelowTheTopTexts) {
    BannerLayout fresh = specBannerLayout({400, 100}, 80, 1.2f);  // the player high on the screen
    EXPECT_EQ(fresh.textY, 140);
    EXPECT_EQ(fresh.textX, 360);
    EXPECT_EQ(fresh.shadowX, 362);
    EXPECT_EQ(fresh.shadowY, 142);
    EXPECT_EQ(fresh.alpha, 255);
    BannerLayout late = specBannerLayout({400, 300}, 81, 0.5f);
    EXPECT_EQ(late.textY, 300 - 30 - 14);
    EXPECT_EQ(late.textX, 400 - 40);
    EXPECT_EQ(late.alpha, 127);
    EXPECT_EQ(specBannerLayout({400, 300}, 80, 0.0f).textY, 300 - 30 - 24);  // 24 pixels over the 1.2 s
}

// The region banner: the name centred over the world view with its shadow under it, whole until
// its last second, then fading; nothing once its time has run out.
TEST(Overlays, RegionBannerFadesOverItsLastSecond) {
    struct Case {
        float left;
        int alpha;  // -1: nothing drawn
    };
    const Case cases[] = {{3.5f, 255}, {1.0f, 255}, {0.5f, 127}, {0.0f, -1}, {-0.2f, -1}};
    const int panelX = 900, x = (panelX - textWidth("Grimrock", 36)) / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Draw2dRecord rec;
        beginDraw2dRecording(rec);
        drawRegionBanner("Grimrock", c.left, panelX);
        endDraw2dRecording();
        if (c.alpha < 0) {
            EXPECT_TRUE(rec.calls.empty());
            continue;
        }
        ASSERT_EQ(rec.calls.size(), 2u);
        const Draw2dCall &shadow = rec.calls[0], &name = rec.calls[1];
        EXPECT_STREQ(rec.texts.c_str() + name.text, "Grimrock");
        EXPECT_EQ(name.i[0], x);
        EXPECT_EQ(name.i[1], 90);
        EXPECT_EQ(shadow.i[0], x + 2);
        EXPECT_EQ(shadow.i[1], 92);
        EXPECT_TRUE(sameRgb(shadow.col, 0, 0, 0));
        EXPECT_TRUE(sameRgb(name.col, 255, 220, 140));
        EXPECT_EQ(shadow.col.a, c.alpha);
        EXPECT_EQ(name.col.a, c.alpha);
    }
}

TEST_F(WorldPassTest, SplatsAgeAndGoWithTheirCharacter) {
    spawn(NPC_GOBLIN, 10, 10);
    spawn(NPC_GOBLIN, 11, 10);
    splats = {{0, 5, 1.0f, -4}, {-1, 0, 1.0f, 3}, {1, 2, 0.05f, 0}, {7, 1, 1.0f, 0}};  // index 7 does not exist
    ageSplats(0.1f);
    ASSERT_EQ(splats.size(), 2u);
    EXPECT_EQ(splats[0].target, 0);
    EXPECT_FLOAT_EQ(splats[0].life, 0.9f);
    EXPECT_EQ(splats[1].target, -1);
    npcs[0].alive = false;  // dies before its splat's second is over
    ageSplats(0.0f);
    ASSERT_EQ(splats.size(), 1u);
    EXPECT_EQ(splats[0].target, -1);
    Vector3 at;
    EXPECT_TRUE(splatAnchor(splats[0], at));
    EXPECT_FLOAT_EQ(at.y, 0.9f);
    EXPECT_TRUE(sameRgb(splatColour(0), 40, 80, 200));
    EXPECT_TRUE(sameRgb(splatColour(3), 180, 0, 0));
}

TEST_F(WorldPassTest, ExperienceDropsRiseStackAndMoveUp) {
    EXPECT_EQ(xpDropY(1.6f, 0), 96 + 124);  // born 96 pixels lower than where it ends
    EXPECT_EQ(xpDropY(0.0f, 0), 124);
    EXPECT_EQ(xpDropY(1.0f, 2), 60 + 40 + 124);
    EXPECT_EQ(xpDropAlpha(1.6f), 255);
    EXPECT_EQ(xpDropAlpha(1.0f), 255);
    EXPECT_EQ(xpDropAlpha(0.5f), 127);
    xpDrops = {{"Attack +10", 0.1f}, {"Strength +4", 1.6f}};
    int before = xpDropY(xpDrops[1].life, 1);
    ageXpDrops(0.1f);
    ASSERT_EQ(xpDrops.size(), 1u);
    EXPECT_EQ(xpDrops[0].text, "Strength +4");
    EXPECT_EQ(before - xpDropY(xpDrops[0].life, 0), 20 + 6);  // up one place and 6 pixels of rise
}

TEST_F(WorldPassTest, DayAndSunLines) {
    EXPECT_STREQ(dayLineText(0), "DAY  -  sunset in 120s");
    EXPECT_STREQ(dayLineText(199), "DAY  -  sunset in 0s");
    EXPECT_STREQ(dayLineText(200), "NIGHT  -  sunrise in 120s");
    EXPECT_STREQ(dayLineText(399), "NIGHT  -  sunrise in 0s");
    EXPECT_TRUE(sameRgb(dayLineColour(199), 255, 200, 60));
    EXPECT_TRUE(sameRgb(dayLineColour(200), 200, 40, 50));
    // The player on open grass: weak by day, nothing more at night.
    setCell(P.tileX, P.tileZ, TILE_GRASS);
    dayTick = 300;
    EXPECT_EQ(sunLineKind(), SUN_LINE_NONE);
    dayTick = 50;
    EXPECT_EQ(sunLineKind(), SUN_LINE_WEAK);
    EXPECT_STREQ(sunLineText(SUN_LINE_WEAK), "SUNLIGHT: -25% accuracy & damage");
    sunWard = 10;
    EXPECT_EQ(sunLineKind(), SUN_LINE_WARD);
    EXPECT_STREQ(sunLineText(SUN_LINE_WARD), "Sunward elixir: full strength");
    sunWard = 0;
    setCell(P.tileX, P.tileZ, TILE_STONE_FLOOR);
    EXPECT_EQ(sunLineKind(), SUN_LINE_SHELTER);
    EXPECT_STREQ(sunLineText(SUN_LINE_SHELTER), "Sheltered from the sun: full strength");
    int lo = 255, hi = 0;
    for (int i = 0; i < 200; i++) {
        lo = std::min(lo, sunWarningAlpha(i * 0.01f));
        hi = std::max(hi, sunWarningAlpha(i * 0.01f));
    }
    EXPECT_GE(lo, 130);
    EXPECT_LE(hi, 250);
    EXPECT_LT(lo, 135);
    EXPECT_GT(hi, 245);
}

// The day line keeps its place beside a short hover line and steps down below a long one, so
// the two never overlap; the edge is 12 pixels short of the day line's left end.
TEST_F(WorldPassTest, TheDayLineStepsBelowALongHoverLine) {
    textWidth = [](const char* text, int size) { return (int)strlen(text) * size / 2; };
    dayTick = 0;
    const int panel = 774;  // the smallest window
    int left = (panel - textWidth(dayLineText(0), 20)) / 2;
    EXPECT_EQ(dayLineY(panel, 0), 10);  // no hover line
    EXPECT_EQ(dayLineY(panel, left - 12), 10);
    EXPECT_EQ(dayLineY(panel, left - 11), 36);
    EXPECT_EQ(dayLineY(panel, panel), 36);
    // The same hover line beside the wider night line of a wider window stays clear of it.
    dayTick = 300;
    EXPECT_EQ(dayLineY(1030, left - 11), 10);

    // The hover line's end: the verb, the target 14 pixels on and "/ N more options" 6 after it.
    std::vector<Opt> opts(4);
    opts[0].label = "Talk-to";
    opts[0].target = "Igor";
    EXPECT_EQ(hoverLineEnd(opts), 7 * 10 + 14 + 4 * 10 + 6 + 16 * 10);
    opts.resize(2);  // one more option is not announced
    EXPECT_EQ(hoverLineEnd(opts), 7 * 10 + 14 + 4 * 10);
    EXPECT_EQ(hoverLineEnd({}), 0);
    textWidth = MeasureText;
}

TEST(WildernessOverlay, LevelStrengthAndPulse) {
    struct Case {
        int x, z, level;
    };
    const Case cases[] = {{167, 5, 0},  {168, 0, 0},  {168, 20, 0}, {168, 19, 1},
                          {200, 1, 37}, {247, 9, 21}, {200, 10, 19}};
    for (const Case& c : cases) EXPECT_EQ(wildHudLevel(c.x, c.z), c.level) << c.x << "," << c.z;
    EXPECT_NEAR(wildStrength(1), 0.42f, 1e-6);
    EXPECT_FLOAT_EQ(wildStrength(30), 1.0f);
    EXPECT_FLOAT_EQ(wildStrength(37), 1.0f);
    EXPECT_EQ(wildVignetteAlpha(31, 0), 40);  // full strength from level 30 on: rows 1 to 4
    EXPECT_EQ(wildVignetteAlpha(31, 5), 10);
    EXPECT_EQ(wildVignetteAlpha(1, 0), 16);  // the weakest: 40 x 0.42
    EXPECT_EQ(wildPupilAlpha(0.0f), 150);
    EXPECT_EQ(wildPupilAlpha(3.14159265f / 8), 250);
    EXPECT_EQ(wildPupilAlpha(3 * 3.14159265f / 8), 50);
}

// Over a window whose top is at y 40 the day and sun lines are lifted to y 4 and 24, clear of it;
// each keeps 12 pixels right of the hover line, and where one would not fit left of the side
// panel there, the hover line gives way. Over the world alone they keep their places.
TEST_F(WorldPassTest, AWindowLiftsTheDayAndSunLinesAboveIt) {
    textWidth = [](const char* text, int size) { return (int)strlen(text) * size / 2; };
    dayTick = 0;  // day, in the sun: "SUNLIGHT: -25% accuracy & damage"
    ASSERT_EQ(sunLineKind(), SUN_LINE_WEAK);
    const int panel = 774;
    const int dayW = textWidth(dayLineText(0), 20), sunW = textWidth(sunLineText(SUN_LINE_WEAK), 14);
    const int dayMid = (panel - dayW) / 2, sunMid = (panel - sunW) / 2, first = std::min(dayMid, sunMid);
    struct Case {
        bool window;
        int hoverEnd;
        TopLines at;
    };
    const Case cases[] = {
        {false, 0, {dayMid, 10, sunMid, 34, true}},
        {false, panel, {dayMid, 36, sunMid, 60, true}},
        {true, 0, {dayMid, 4, sunMid, 24, true}},
        {true, first - 12, {dayMid, 4, sunMid, 24, true}},  // short of both
        {true, dayMid, {dayMid + 12, 4, dayMid + 12, 24, true}},
        {true, panel - 4 - sunW - 12, {panel - 4 - sunW, 4, panel - 4 - sunW, 24, true}},  // the sun line just fits
        {true, panel - 4 - sunW - 11, {dayMid, 4, sunMid, 24, false}},
        {true, panel, {dayMid, 4, sunMid, 24, false}},
    };
    for (const Case& c : cases) {
        TopLines t = topLinesLayout(panel, c.hoverEnd, c.window);
        SCOPED_TRACE(std::string(c.window ? "window" : "no window") + ", hover line to " + std::to_string(c.hoverEnd));
        EXPECT_EQ(t.dayX, c.at.dayX);
        EXPECT_EQ(t.dayY, c.at.dayY);
        EXPECT_EQ(t.sunX, c.at.sunX);
        EXPECT_EQ(t.sunY, c.at.sunY);
        EXPECT_EQ(t.hover, c.at.hover);
    }
    textWidth = MeasureText;
}

// At night with no sun line the day line alone decides: pushed right of the hover line, it must
// end 4 pixels or more short of the side panel, else the hover line gives way.
TEST_F(WorldPassTest, TheHoverLineGivesWayWhenThePushedDayLineNearsThePanel) {
    textWidth = [](const char* text, int size) { return (int)strlen(text) * size / 2; };
    dayTick = 300;  // night: no sun line beside the day line
    ASSERT_EQ(sunLineKind(), SUN_LINE_NONE);
    const int panel = 774;
    const int dayW = textWidth(dayLineText(dayTick), 20);
    struct Case {
        int gap;  // pixels between the pushed day line's end and the side panel
        bool hover;
    };
    const Case cases[] = {{5, true}, {4, true}, {3, false}};
    for (const Case& c : cases) {
        const int hoverEnd = panel - c.gap - dayW - 12;  // the day line 12 pixels right of it
        ASSERT_GT(hoverEnd + 12, (panel - dayW) / 2);    // pushed from its centred place
        TopLines t = topLinesLayout(panel, hoverEnd, true);
        SCOPED_TRACE("day line ends " + std::to_string(c.gap) + " pixels short of the panel");
        EXPECT_EQ(t.hover, c.hover);
        EXPECT_EQ(t.dayX, c.hover ? panel - c.gap - dayW : (panel - dayW) / 2);
        EXPECT_EQ(t.dayY, 4);
    }
    textWidth = MeasureText;
}

// What the overlays over the world drew for the characters: the "!" markers (each with its
// shadow), the health bars' red backs and the hit splats.
struct OverWorldDrawn {
    int marks = 0, bars = 0, splats = 0;
};

static OverWorldDrawn drawOverWorld(const OverlayView& view, bool playerBar) {
    Draw2dRecord rec;
    beginDraw2dRecording(rec);
    drawQuestMarkers(view.cam, view.w, view.h, 0.0f);
    drawNpcHealthBars(view);
    drawHitSplats(view);
    if (playerBar) drawPlayerHealthBar(view);
    endDraw2dRecording();
    OverWorldDrawn n;
    for (const Draw2dCall& call : rec.calls) {
        if (call.kind == D2_TEXT && std::strcmp(rec.texts.c_str() + call.text, "!") == 0) n.marks++;
        if (call.kind == D2_RECT && sameRgb(call.col, 230, 41, 55)) n.bars++;
        if (call.kind == D2_CIRCLE) n.splats++;
    }
    return n;
}

// A low camera turned away from a quest giver: the giver stands behind it, where the projection
// would turn his "!" upside down into the sky of the picture (far enough behind, it lands inside
// it). Nothing is drawn over a point behind the camera, neither his marker nor a fighter's health
// bar or hit splat there; over the player, in front, the bar is drawn, and so is a marker ahead or
// just in front of the camera (below it, off the picture).
TEST_F(WorldPassTest, NoMarkerBarOrSplatOverAPointBehindTheCamera) {
    P.tileX = 100;
    P.tileZ = 40;
    P.pos = {100.5f, 0, 40.5f};
    P.combatT = 5;
    camState.camPitch = CAM_PITCH_MIN;
    camState.camDist = CAM_DIST_MAX;
    camState.camYaw = 0.3f;
    placeCamera(0);
    const OverlayView view{camera, 1280, 760};
    Vector3 back = Vector3Normalize(Vector3Subtract(camera.position, camera.target));
    back.y = 0;
    struct Case {
        const char* where;
        float behind;  // units beyond the camera, along its back on the ground plane; below 0 ahead
        bool drawn;
    };
    // The camera stands 6 units up, looking down by its pitch: a marker 2 units up lies on its
    // plane about 1.1 units behind it.
    const Case cases[] = {
        {"ahead, by the player", -23.0f, true},
        {"in front of the camera, below it", -0.5f, true},
        {"behind the camera's plane", 2.0f, false},
        {"far behind, mirrored into the picture", 40.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        npcs.clear();
        splats.clear();
        Vector3 at = Vector3Add({camera.position.x, 0, camera.position.z}, Vector3Scale(back, c.behind));
        int igor = spawn(NPC_IGOR, (int)at.x, (int)at.z), goblin = spawn(NPC_GOBLIN, (int)at.x, (int)at.z);
        for (int i : {igor, goblin}) npcs[i].pos = at;
        npcs[goblin].hpBarT = 5;
        splats = {{goblin, 3, 1.0f, 0}};
        ASSERT_NE(questMark(npcs[igor]), nullptr);
        if (c.behind > 30.0f) {
            // Projected as the graphics library does, the point behind lands in the picture.
            Vector2 mirrored = GetWorldToScreenEx({at.x, 2.0f, at.z}, camera, view.w, view.h);
            EXPECT_TRUE(CheckCollisionPointRec(mirrored, {0, 0, 1280, 760})) << mirrored.x << ", " << mirrored.y;
        }
        OverWorldDrawn n = drawOverWorld(view, true);
        EXPECT_EQ(n.marks, c.drawn ? 2 : 0) << "the marker and its shadow";
        EXPECT_EQ(n.bars, c.drawn ? 2 : 1) << "the goblin's bar, and the player's in front";
        EXPECT_EQ(n.splats, c.drawn ? 1 : 0);
    }
}

// A low, far camera looking down the row of the player: beyond the window of cells the world
// draws, a quest giver's "!" and a fighter's health bar and hit splat would hang in the sky over
// the far edge of the drawn ground, with nobody under them; so would they across Mount Cinder's
// walls. Over the people the world draws, near the window's edge too, they stay; so they do for
// the first character of the list as for a later one.
TEST_F(WorldPassTest, MarkersBarsAndSplatsOnlyOverCharactersTheWorldDraws) {
    camState.camPitch = CAM_PITCH_MIN;
    camState.camDist = CAM_DIST_MAX;
    camState.camYaw = 0.0f;  // the camera east of the player, looking west
    struct Case {
        const char* where;
        int px, pz;  // the player's cell
        int nx;      // the characters' column, on the player's row
        bool drawn;
    };
    const Case cases[] = {
        {"ten cells ahead", 100, 40, 90, true},
        {"at the window's last drawn column", 100, 40, 75, true},
        {"on the first column beyond it", 100, 40, 74, false},
        {"far beyond it", 100, 40, 70, false},
        {"inside Mount Cinder, the player outside", 52, 80, 44, false},
        {"both inside Mount Cinder", 40, 80, 30, true},
    };
    for (const Case& c : cases) {
        for (bool goblinFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.where) + (goblinFirst ? ", the goblin first in the list" : ""));
            P.tileX = c.px;
            P.tileZ = c.pz;
            P.pos = {c.px + 0.5f, 0, c.pz + 0.5f};
            P.combatT = 0;
            placeCamera(0);
            const OverlayView view{camera, 1280, 760};
            npcs.clear();
            int goblin = goblinFirst ? spawn(NPC_GOBLIN, c.nx, c.pz) : -1;
            int igor = spawn(NPC_IGOR, c.nx, c.pz);
            if (!goblinFirst) goblin = spawn(NPC_GOBLIN, c.nx, c.pz);
            ASSERT_EQ(goblin, goblinFirst ? 0 : 1);
            for (int i : {igor, goblin}) {
                npcs[i].tileX = c.nx;
                npcs[i].tileZ = c.pz;
                npcs[i].pos = {c.nx + 0.5f, 0, c.pz + 0.5f};
            }
            npcs[goblin].hpBarT = 5;
            splats = {{goblin, 3, 1.0f, 0}};
            ASSERT_NE(questMark(npcs[igor]), nullptr);
            // In front of the camera and inside the picture: only the window decides.
            Vector2 mark;
            ASSERT_TRUE(projectToScreen(view, {npcs[igor].pos.x, 2.0f, npcs[igor].pos.z}, mark));
            EXPECT_TRUE(CheckCollisionPointRec(mark, {0, 0, 1280 - 250, 760})) << mark.x << ", " << mark.y;
            OverWorldDrawn n = drawOverWorld(view, false);
            EXPECT_EQ(n.marks, c.drawn ? 2 : 0) << "the marker and its shadow";
            EXPECT_EQ(n.bars, c.drawn ? 1 : 0);
            EXPECT_EQ(n.splats, c.drawn ? 1 : 0);
            ageSplats(0.25f);  // a splat out of sight still runs its course
            ASSERT_EQ(splats.size(), 1u);
            EXPECT_FLOAT_EQ(splats[0].life, 0.75f);
        }
    }
}

// The quest pop-up, with the stand-in font's widths, over a game with every quest item defined.
class QuestPopupDrawing : public TalkTest {
protected:
    void SetUp() override {
        TalkTest::SetUp();
        textWidth = halfSizeWidth;
    }
    void TearDown() override {
        textWidth = MeasureText;
        TalkTest::TearDown();
    }
    static Draw2dRecord drawn() {
        Draw2dRecord rec;
        beginDraw2dRecording(rec);
        drawQuestPopup(UI_PX);
        endDraw2dRecording();
        return rec;
    }
};

// A reward of one row: the box, its border and the four texts where and as they always stood,
// all fading together in the last second; nothing once the time is up.
TEST_F(QuestPopupDrawing, OneRowOfRewardInTheBoxAsEverFadingInItsLastSecond) {
    const struct {
        float timer;
        int alpha;  // -1: nothing drawn
    } cases[] = {{6.0f, 255}, {1.0f, 255}, {0.5f, 127}, {0.0f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        quests.questPoints = 7;
        qPopup = {"Batty Business", "Igor's cleaver, 500 Strength XP, 200 coins", c.timer};
        Draw2dRecord rec = drawn();
        if (c.alpha < 0) {
            EXPECT_TRUE(rec.calls.empty());
            continue;
        }
        ASSERT_EQ(rec.calls.size(), 6u);
        const int x = (UI_PX - 400) / 2;
        const Draw2dCall &box = rec.calls[0], &border = rec.calls[1];
        EXPECT_EQ(box.kind, D2_RECT_REC);
        EXPECT_EQ((std::vector<float>{box.f[0], box.f[1], box.f[2], box.f[3]}),
                  (std::vector<float>{(float)x, 70, 400, 150}));
        EXPECT_TRUE(sameColor(box.col, {215, 195, 150, (unsigned char)c.alpha}));
        EXPECT_EQ(border.kind, D2_RECT_LINES_EX);
        EXPECT_FLOAT_EQ(border.f[4], 4.0f);
        EXPECT_TRUE(sameColor(border.col, {90, 60, 30, (unsigned char)c.alpha}));
        const struct {
            std::string text;
            int y, size;
            Color col;
        } texts[] = {
            {"Quest complete!", 82, 26, {128, 0, 0, 255}},
            {"Batty Business", 118, 20, {0, 0, 0, 255}},
            {"Reward: Igor's cleaver, 500 Strength XP, 200 coins", 152, 14, {40, 30, 20, 255}},
            {"Quest points: 7", 182, 16, {0, 90, 0, 255}},
        };
        for (int k = 0; k < 4; k++) {
            const Draw2dCall& t = rec.calls[2 + k];
            const auto& want = texts[k];
            EXPECT_EQ(t.kind, D2_TEXT);
            EXPECT_EQ(rec.texts.c_str() + t.text, want.text);
            int left = x + (400 - halfSizeWidth(want.text.c_str(), want.size)) / 2;
            EXPECT_EQ((std::vector<int>{t.i[0], t.i[1], t.i[2]}), (std::vector<int>{left, want.y, want.size}))
                << want.text;
            EXPECT_TRUE(sameColor(t.col, {want.col.r, want.col.g, want.col.b, (unsigned char)c.alpha})) << want.text;
        }
    }
}

// Every reward the hand-ins give, the three shields of The Demon Below each on its own, shows whole
// inside the box: a reward too wide for one row goes on in rows below it, broken between its
// rewards where they fit so and otherwise evened out so that no word stands alone on the last, the
// box grows by a row for each, and the quest points move down with it; one that fits one row stays
// on it.
TEST_F(QuestPopupDrawing, EveryRewardTheHandInsGiveShowsWholeInsideTheBox) {
    std::vector<ShownReward> rewards = everyRewardShown();
    ASSERT_EQ(rewards.size(), 21u);
    int wrapped = 0;
    for (const ShownReward& r : rewards) {
        SCOPED_TRACE(r.text);
        qPopup = {r.title, r.text, 6.0f};
        quests.questPoints = 19;
        Draw2dRecord rec = drawn();
        DrawnPopup p = drawnPopup(rec);
        EXPECT_EQ(p.faults, std::vector<std::string>{});
        EXPECT_EQ(p.reward, "Reward: " + r.text);
        int rows = 0, pointsY = 0;
        std::string lastRow;
        for (const Draw2dCall& c : rec.calls) {
            if (c.kind != D2_TEXT) continue;
            if (sameColor(c.col, {40, 30, 20, 255})) {
                rows++;
                lastRow = rec.texts.c_str() + c.text;
            }
            if (startsWith(rec.texts.c_str() + c.text, "Quest points: ")) pointsY = c.i[1];
        }
        EXPECT_NE(lastRow.find(' '), std::string::npos) << "a word alone on the last row";
        EXPECT_EQ(rewardBreakFaults("Reward: " + r.text, p.rewardTexts), std::vector<std::string>{});
        EXPECT_EQ(p.box.height, 150 + 16 * (rows - 1));
        EXPECT_EQ(pointsY, 182 + 16 * (rows - 1));
        wrapped += rows > 1;
    }
    EXPECT_GT(wrapped, 0) << "no reward needed a second row: the test shows nothing";
}

// The stand-in font with blanks 2 pixels wide at size 14 beside letters of 7, narrow as the game's
// blanks are: where halfSizeWidth's rows are multiples of 7 pixels wide, its rows reach every width
// near the wrap.
static int narrowBlankWidth(const char* text, int size) {
    int blanks = (int)std::count(text, text + strlen(text), ' ');
    return ((int)strlen(text) - blanks) * size / 2 + blanks * size / 7;
}

// A reward breaks where it must, at the pixel: one row of 384 pixels stays one, a pixel more makes
// two. Where the rows it needs fit broken at commas they are, the most even of those breaks, so
// that no number is parted from what it counts; where they do not, it wraps evenly between words.
TEST_F(QuestPopupDrawing, ARewardBreaksOnlyPastTheWrapAndThenAtItsCommasWhereTheyFit) {
    textWidth = narrowBlankWidth;
    const struct {
        const char* text;
        int oneRow;  // "Reward: " and the text on one row, in the stand-in's pixels
        std::vector<std::string> rows;
    } cases[] = {
        {"Igor's old cleaver, 50 Attack + Strength XP, 200 coins",
         384,
         {"Reward: Igor's old cleaver, 50 Attack + Strength XP, 200 coins"}},
        {"Gravedigger's shovel, 300 Incantations XP, 200 coins",
         385,
         {"Reward: Gravedigger's shovel,", "300 Incantations XP, 200 coins"}},
        // After the first comma 151 and 299 pixels, after the second 253 and 197, after the third
        // 392 and 58: the second is the most even that fits.
        {"Bloodmoon cape, Amethyst staff, 2500 Bloodbending XP, 200 coins",
         452,
         {"Reward: Bloodmoon cape, Amethyst staff,", "2500 Bloodbending XP, 200 coins"}},
        // Broken at its one comma, the row after it would be 421 pixels wide.
        {"200 coins, Eclipse Edge (the finest sword ever forged in the land of Umbravale)",
         539,
         {"Reward: 200 coins, Eclipse Edge (the finest", "sword ever forged in the land of Umbravale)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(narrowBlankWidth((std::string("Reward: ") + c.text).c_str(), 14), c.oneRow);
        qPopup = {"Batty Business", c.text, 6.0f};
        DrawnPopup p = drawnPopup(drawn());
        EXPECT_EQ(p.faults, std::vector<std::string>{});
        EXPECT_EQ(p.rewardTexts, c.rows);
        EXPECT_EQ(p.box.height, 150 + 16 * ((int)c.rows.size() - 1));
    }
}

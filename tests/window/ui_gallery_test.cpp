// The interface drawn at 1280 x 760 over a plain background, one picture per tab, window and
// state, written beside the test program as "ui_<name>.png" to be looked at. Each picture is also
// probed for the colours that show the part is really there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/music_player.h"
#include "content/item_text.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "content/shops.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/bank_shop_windows.h"
#include "shell/camera.h"
#include "shell/cheat_panel.h"
#include "shell/dialogue_box.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/lighting.h"
#include "shell/side_panel.h"
#include "shell/smithing_window.h"
#include "shell/startup.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/map.h"
#include "world/spells.h"
#include "world/world_gen.h"
#include "shell/main_menu.h"

namespace {

constexpr int W = 1280, H = 760;

bool near(Color a, Color b, int tol = 4) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Whether any pixel of the rectangle is near the colour.
bool anyIn(const Image& img, Rectangle r, Color c, int tol = 4) {
    for (int y = std::max(0, (int)r.y); y < std::min(img.height, (int)(r.y + r.height)); y++)
        for (int x = std::max(0, (int)r.x); x < std::min(img.width, (int)(r.x + r.width)); x++)
            if (near(GetImageColor(img, x, y), c, tol)) return true;
    return false;
}

class UiGallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clearItemTables();
        buildWorldAndContent();
        if (talkHead.id == 0) talkHead = LoadRenderTexture(140, 140);
        rt = LoadRenderTexture(W, H);
    }
    static void TearDownTestSuite() { UnloadRenderTexture(rt); }

    void SetUp() override {
        resetGameState();
        buildXp();
        skXp[SKILL_HITPOINTS] = xpTable[10];
        genMap();
        spawnAll();
        newGame();
        tut = TUT_FINISHED;
        light = 1.0f;
        placeCamera(0);
        animClock = 1.0f;
        panelX = W - 250;
    }

    // Draws one frame's interface with the mouse at m and writes ui_<name>.png; the picture is
    // returned right side up for probing (the caller unloads it).
    Image shoot(const std::string& name, Vector2 m) {
        FrameInput in;
        in.screenW = W;
        in.screenH = H;
        in.mouse = m;
        frameDt = 0.0f;
        overUi = mouseOverUi(m, H);
        drawTalkHead(animClock);
        BeginTextureMode(rt);
        ClearBackground({40, 60, 45, 255});
        drawInterface(in);
        EndTextureMode();
        Image img = LoadImageFromTexture(rt.texture);
        ImageFlipVertical(&img);
        ExportImage(img, (std::string(GetApplicationDirectory()) + "ui_" + name + ".png").c_str());
        return img;
    }

    static RenderTexture2D rt;
};
RenderTexture2D UiGallery::rt = {};

const int PX = W - 250;

}  // namespace

TEST_F(UiGallery, SkillsTabWithTooltip) {
    sideTab = TAB_SKILLS;
    Rectangle row = skillRow(PX, SKILL_HITPOINTS);
    Image img = shoot("skills", {row.x + 100, row.y + 10});
    EXPECT_TRUE(near(GetImageColor(img, PX + 100, 5), {62, 53, 41, 255}));           // the panel frame
    EXPECT_TRUE(near(GetImageColor(img, (int)tabRect(PX, TAB_SKILLS).x + 2, 224), UI_BUTTON_ON));  // open tab
    EXPECT_TRUE(near(GetImageColor(img, (int)tabRect(PX, TAB_COMBAT).x + 2, 224), UI_BUTTON));
    EXPECT_TRUE(anyIn(img, {row.x, row.y + 14, 300, 40}, UI_TIP));                   // the tooltip box
    EXPECT_TRUE(near(GetImageColor(img, PX + 141, 109), {255, 255, 255, 255}));      // the player on the minimap
    UnloadImage(img);
}

TEST_F(UiGallery, CombatTabArmed) {
    sideTab = TAB_COMBAT;
    P.specArmed = true;
    P.specEnergy = 50;
    P.attackStyle = 1;
    Image img = shoot("combat", {PX - 200.0f, 300});
    Rectangle bar = specBarRect(PX);
    EXPECT_TRUE(near(GetImageColor(img, (int)bar.x + 10, (int)bar.y + 20), {70, 220, 100, 255}));
    EXPECT_TRUE(near(GetImageColor(img, (int)bar.x + 150, (int)bar.y + 20), {30, 25, 18, 255}));
    EXPECT_TRUE(near(GetImageColor(img, (int)styleRect(PX, 1).x + 200, (int)styleRect(PX, 1).y + 40), {120, 30, 28, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, InventoryTabWithTooltip) {
    sideTab = TAB_ITEMS;
    Rectangle slot = invSlot(PX, 0);
    Image img = shoot("inventory", {slot.x + 30, slot.y + 20});
    EXPECT_TRUE(anyIn(img, {slot.x - 200, slot.y + 34, 200, 50}, UI_TIP));
    EXPECT_TRUE(near(GetImageColor(img, (int)invSlot(PX, 27).x + 5, (int)invSlot(PX, 27).y + 5), UI_CELL));
    UnloadImage(img);
}

TEST_F(UiGallery, GearTabWorn) {
    sideTab = TAB_GEAR;
    for (int s = (int)inv.size() - 1; s >= 0; s--)
        if (inv[s].kind == ITEM_ARMOUR) equipFromInv(s);
    equipFromInv(0);  // the dagger
    Rectangle box = gearBox(PX, SLOT_BODY);
    Image img = shoot("gear", {box.x + 20, box.y + 20});
    EXPECT_TRUE(anyIn(img, {box.x - 150, box.y + 34, 150, 22}, UI_TIP));
    UnloadImage(img);
}

TEST_F(UiGallery, SpellbookAutocastAndTooltip) {
    sideTab = TAB_SPELLS;
    skXp[SKILL_BLOODBENDING] = xpTable[45];
    P.autocast = 0;
    Rectangle cell = spellCell(PX, 6);
    Image img = shoot("spells", {cell.x + 20, cell.y + 20});
    Rectangle first = spellCell(PX, 0);
    EXPECT_TRUE(anyIn(img, first, {255, 200, 60, 255}));
    EXPECT_TRUE(anyIn(img, {cell.x - 130, cell.y + 36, 250, 40}, UI_TIP));
    UnloadImage(img);
}

TEST_F(UiGallery, MusicAndSettingsTab) {
    sideTab = TAB_MUSIC;
    tracks.push_back({"Hunter's Moon", {}});
    tracks.push_back({"Caravanserai of the Endless Copper Dunes at Dusk", {}});
    tracks.push_back({"Tavern", {}});
    curTrack = 1;
    musAuto = true;
    Image img = shoot("music", {PX + 100.0f, 300 + 26 * 2 + 10});
    EXPECT_TRUE(near(GetImageColor(img, (int)trackRow(PX, 1).x + 2, (int)trackRow(PX, 1).y + 2), UI_CELL));
    EXPECT_TRUE(near(GetImageColor(img, (int)musicButton(PX, 0).x + 2, (int)musicButton(PX, 0).y + 2), UI_BUTTON_ON));
    tracks.clear();
    curTrack = -1;
    UnloadImage(img);
}

TEST_F(UiGallery, IncantationsTabAndWard) {
    sideTab = TAB_INCANTS;
    skXp[SKILL_INCANTATIONS] = xpTable[60];
    incPts = 30;
    incOn[0] = true;
    incOn[INC_WARD_ARROWS] = true;
    Rectangle cell = incantCell(PX, 11);
    Image img = shoot("incants", {cell.x + 20, cell.y + 20});
    EXPECT_TRUE(anyIn(img, incantCell(PX, 0), {255, 200, 60, 255}));
    EXPECT_TRUE(anyIn(img, {(float)(W - 250), cell.y + 36, 250, 30}, UI_TIP));  // kept left of W - 250
    UnloadImage(img);
}

TEST_F(UiGallery, PresetsTab) {
    sideTab = TAB_PRESETS;
    Image img = shoot("presets", {PX + 100.0f, 340});
    UnloadImage(img);
}

TEST_F(UiGallery, QuestJournal) {
    sideTab = TAB_QUESTS;
    qIgor = 1;
    batKills = 3;
    qMort = 2;
    qDemon = 2;
    keyIgor = true;
    questPoints = 1;
    Image img = shoot("journal", {PX - 100.0f, 300});
    EXPECT_TRUE(anyIn(img, {(float)PX + 20, 286, 100, 14}, {240, 220, 60, 255}, 10));  // Batty Business started
    UnloadImage(img);
}

TEST_F(UiGallery, BankWindow) {
    depositAll();
    giveCoins(123456);
    depositAll();
    for (int i = 0; i < 3; i++) giveMiscNamed("Bread");
    depositAll();
    bankOpen = true;
    mouseOverUi({0, 0}, H);  // the bag tab is forced open
    Rectangle cell = tradeCell(PX, 1);
    Image img = shoot("bank", {cell.x + 20, cell.y + 20});
    EXPECT_EQ(sideTab, TAB_ITEMS);
    Rectangle win = tradeWindowRect(PX);
    EXPECT_TRUE(near(GetImageColor(img, (int)win.x + 1, (int)win.y + 1), {25, 20, 15, 255}));
    EXPECT_TRUE(anyIn(img, {cell.x + 12, cell.y + 32, 40, 22}, UI_TIP));
    UnloadImage(img);
}

TEST_F(UiGallery, ShopWindow) {
    openShop(SHOP_MARLO);
    Rectangle cell = tradeCell(PX, 2);
    Image img = shoot("shop", {cell.x + 20, cell.y + 20});
    EXPECT_TRUE(near(GetImageColor(img, (int)cell.x + 3, (int)cell.y + 3), {70, 60, 45, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, SmithingWindow) {
    skXp[SKILL_SMITHING] = xpTable[20];
    for (int i = 0; i < 5; i++) inv.push_back({ITEM_MISC, barItem[0], 0});
    smithOpen = true;
    Rectangle cell = smithCell(PX, 0, 1);
    // Stand the player by an anvil for the picture.
    bool found = false;
    for (int x = 0; x < 248 && !found; x++)
        for (int z = 0; z < 96 && !found; z++)
            if (objT[x * 96 + z] == OBJ_ANVIL) {
                P.tileX = x + 1;
                P.tileZ = z;
                found = true;
            }
    ASSERT_TRUE(found);
    Image img = shoot("smithing", {cell.x + 20, cell.y + 20});
    EXPECT_TRUE(smithOpen);
    EXPECT_TRUE(near(GetImageColor(img, (int)cell.x + 2, (int)cell.y + 2), {80, 66, 50, 255}));
    EXPECT_TRUE(near(GetImageColor(img, (int)smithCell(PX, 0, 0).x + 2, (int)smithCell(PX, 0, 0).y + 40), {55, 70, 45, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, CheatPanel) {
    adminAllowed = true;
    adminOpen = true;
    godMode = true;
    Rectangle r = adminRect(PX);
    Image img = shoot("cheat", {r.x + 15 + 50 * 2 + 20, 85 + 42 + 20});
    EXPECT_TRUE(near(GetImageColor(img, (int)r.x + 1, (int)r.y + 1), {170, 90, 255, 255}));
    EXPECT_TRUE(anyIn(img, {r.x + 521, 84, 8, 40}, {170, 90, 255, 255}));  // the scroll thumb at the top
    UnloadImage(img);
}

TEST_F(UiGallery, DialogueLineAndOptions) {
    int igor = npcOfType(NPC_IGOR);
    ASSERT_GE(igor, 0);
    talk(igor,
         {{1, "Masster! You're awake! A whole century in that coffin. The world has changed, and not all of it "
              "for the better, masster."},
          {0, "...How long did you say?"}},
         {{"Show me the ropes, Igor.", {}}, {"Skip the tutorial. I know what I'm doing.", {}}}, {});
    dlg.reveal = 60;
    Image a = shoot("dialogue_line", {300, H - 40.0f});
    EXPECT_TRUE(near(GetImageColor(a, 5, H - 150), {205, 188, 150, 255}));
    EXPECT_TRUE(anyIn(a, {10, (float)(H - 150), 140, 140}, {0, 0, 0, 255}, 60) ||
                !near(GetImageColor(a, 80, H - 80), {205, 188, 150, 255}));  // the head picture
    UnloadImage(a);

    dlg.line = 1;
    dlg.reveal = 100;
    Image b = shoot("dialogue_player", {300, H - 40.0f});
    UnloadImage(b);

    dlg.line = 2;
    Image c = shoot("dialogue_options", {300, H - 120.0f + 24 + 5});
    EXPECT_TRUE(anyIn(c, {0, (float)(H - 96), 600, 18}, {255, 255, 255, 255}, 10));  // the hovered second row
    UnloadImage(c);
}

TEST_F(UiGallery, QuestPopupAndMarkers) {
    questComplete("Batty Business", "Igor's cleaver, 500 Strength XP");
    Image img = shoot("quest_popup", {500, 400});
    int x = (PX - 400) / 2;
    EXPECT_TRUE(near(GetImageColor(img, x + 200, 75), {215, 195, 150, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, TutorialFlashAndOptionMenu) {
    tut = 2;  // Gear up: the Items tab flashes
    sideTab = TAB_SKILLS;
    animClock = 0.2f;
    Rectangle slot = invSlot(PX, 0);
    sideTab = TAB_ITEMS;
    invRightClick({slot.x + 30, slot.y + 20}, PX, W);
    sideTab = TAB_SKILLS;
    Image img = shoot("tutorial_flash", {slot.x + 30, slot.y + 30});
    Rectangle items = tabRect(PX, TAB_ITEMS);
    EXPECT_TRUE(anyIn(img, {items.x, items.y, items.width, 3}, {255, 220, 40, 255}, 40));
    UnloadImage(img);
}

TEST_F(UiGallery, OrbsFillFromTheBottom) {
    P.hp = 5;
    P.blood = 50;
    P.runEnergy = 30;
    P.running = true;
    P.specEnergy = 0;
    Image img = shoot("orbs", {500, 300});
    int cx = PX + 22;
    // Blood 50: the lower half of the orb is filled, the upper half is the dark empty part.
    EXPECT_TRUE(near(GetImageColor(img, cx - 8, 88 + 8), {120, 0, 30, 255}));
    EXPECT_FALSE(near(GetImageColor(img, cx - 8, 88 - 8), {120, 0, 30, 255}));
    EXPECT_TRUE(near(GetImageColor(img, cx - 8, 88 - 8), ColorBrightness({120, 0, 30, 255}, -0.7f)));
    // Special 0: nothing filled.
    EXPECT_FALSE(near(GetImageColor(img, cx - 8, 184 + 8), {40, 130, 60, 255}));
    // Running: the run orb in its bright colour near the bottom.
    EXPECT_TRUE(near(GetImageColor(img, cx - 4, 136 + 12), {230, 190, 30, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, MinimapAtGrimrock) {
    P.tileX = 79;
    P.tileZ = 31;
    Image img = shoot("minimap_grimrock", {500, 300});
    EXPECT_TRUE(near(GetImageColor(img, PX + 141, 109), {255, 255, 255, 255}));
    // The right and bottom 4-pixel strips of the clipped area stay black, and nothing spills out.
    EXPECT_TRUE(near(GetImageColor(img, PX + 238, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(near(GetImageColor(img, PX + 100, 206), {0, 0, 0, 255}));
    EXPECT_TRUE(near(GetImageColor(img, PX + 42, 100), {0, 0, 0, 255}));  // the frame
    UnloadImage(img);
}

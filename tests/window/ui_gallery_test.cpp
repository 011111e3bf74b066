// The interface drawn at 1280 x 760 over a plain background, one picture per tab, window and
// state, written beside the test program as "ui_<name>.png" to be looked at. Each picture is also
// probed for the colours that show the part is really there.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "content/item_text.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/lighting.h"
#include "dialogue/dialog.h"
#include "dialogue/quest_journal.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/camera.h"
#include "shell/frame_loop.h"
#include "shell/game_state.h"
#include "shell/save_file.h"
#include "shell/startup.h"
#include "tests/ui/quest_rewards.h"
#include "ui/bank_shop_windows.h"
#include "ui/chat_box.h"
#include "ui/cheat_panel.h"
#include "ui/dialogue_box.h"
#include "ui/gear_tab.h"
#include "ui/incantation_tab.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/options.h"
#include "ui/overlays.h"
#include "ui/quest_overlays.h"
#include "ui/quest_tab.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/skills_tab.h"
#include "ui/smithing_window.h"
#include "ui/spellbook_tab.h"
#include "ui/widgets.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/kits.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/regions.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/spells.h"
#include "world/world_gen.h"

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
        makeTalkHead();
        rt = LoadRenderTexture(W, H);
    }
    static void TearDownTestSuite() { UnloadRenderTexture(rt); }

    void SetUp() override {
        resetGameState();
        buildXp();
        skXp[SKILL_HITPOINTS] = xpTable[10];
        SetRandomSeed(1);  // the same map, so the pictures of two builds can be compared
        genMap();
        spawnAll();
        newGame();
        tutorial.tut = TUT_FINISHED;
        light = 1.0f;
        placeCamera(0);
        loop.animClock = 1.0f;
        loop.panelX = W - PANEL_W;
    }

    // Draws one frame's interface with the mouse at m and writes ui_<name>.png; the picture is
    // returned right side up for probing (the caller unloads it).
    Image shoot(const std::string& name, Vector2 m) { return shootAt(name, m, W, H); }

    // The same on a screen of w x h.
    Image shootAt(const std::string& name, Vector2 m, int w, int h) {
        FrameInput in;
        in.screenW = w;
        in.screenH = h;
        in.mouse = m;
        loop.frameDt = 0.0f;
        loop.panelX = w - PANEL_W;
        settleWindows();
        keepListRows(loop.panelX, h);
        loop.overUi = mouseOverUi(m, h);
        drawTalkHead(loop.animClock);
        RenderTexture2D target = w == W && h == H ? rt : LoadRenderTexture(w, h);
        BeginTextureMode(target);
        ClearBackground({40, 60, 45, 255});
        drawInterface(in);
        EndTextureMode();
        Image img = LoadImageFromTexture(target.texture);
        if (target.id != rt.id) UnloadRenderTexture(target);
        loop.panelX = W - PANEL_W;
        ImageFlipVertical(&img);
        save(img, name);
        return img;
    }

    static void save(const Image& img, const std::string& name) {
        ExportImage(img, (std::string(GetApplicationDirectory()) + "ui_" + name + ".png").c_str());
    }

    static RenderTexture2D rt;
};
RenderTexture2D UiGallery::rt = {};

const int PX = W - 250;

}  // namespace

TEST_F(UiGallery, SkillsTabWithTooltip) {
    ui.sideTab = TAB_SKILLS;
    Rectangle row = skillRow(PX, SKILL_HITPOINTS);
    Image img = shoot("skills", {row.x + 100, row.y + 10});
    EXPECT_TRUE(near(GetImageColor(img, PX + 100, 5), {62, 53, 41, 255}));                         // the panel frame
    EXPECT_TRUE(near(GetImageColor(img, (int)tabRect(PX, TAB_SKILLS).x + 2, 224), UI_BUTTON_ON));  // open tab
    EXPECT_TRUE(near(GetImageColor(img, (int)tabRect(PX, TAB_COMBAT).x + 2, 224), UI_BUTTON));
    EXPECT_TRUE(anyIn(img, {row.x, row.y + 14, 300, 40}, UI_TIP));               // the tooltip box
    EXPECT_TRUE(near(GetImageColor(img, PX + 141, 109), {255, 255, 255, 255}));  // the player on the minimap
    UnloadImage(img);
}

TEST_F(UiGallery, CombatTabArmed) {
    ui.sideTab = TAB_COMBAT;
    P.specArmed = true;
    P.specEnergy = 50;
    P.attackStyle = 1;
    Image img = shoot("combat", {PX - 200.0f, 300});
    Rectangle bar = specBarRect(PX);
    EXPECT_TRUE(near(GetImageColor(img, (int)bar.x + 10, (int)bar.y + 20), {70, 220, 100, 255}));
    EXPECT_TRUE(near(GetImageColor(img, (int)bar.x + 150, (int)bar.y + 20), {30, 25, 18, 255}));
    EXPECT_TRUE(
        near(GetImageColor(img, (int)styleRect(PX, 1).x + 200, (int)styleRect(PX, 1).y + 40), {120, 30, 28, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, InventoryTabWithTooltip) {
    ui.sideTab = TAB_ITEMS;
    Rectangle slot = invSlot(PX, 0);
    Image img = shoot("inventory", {slot.x + 30, slot.y + 20});
    EXPECT_TRUE(anyIn(img, {slot.x - 200, slot.y + 34, 200, 50}, UI_TIP));
    EXPECT_TRUE(near(GetImageColor(img, (int)invSlot(PX, 27).x + 5, (int)invSlot(PX, 27).y + 5), UI_CELL));
    UnloadImage(img);
}

TEST_F(UiGallery, GearTabWorn) {
    ui.sideTab = TAB_GEAR;
    for (int s = (int)inv.size() - 1; s >= 0; s--)
        if (inv[s].kind == ITEM_ARMOUR) equipFromInv(s);
    equipFromInv(0);  // the dagger
    Rectangle box = gearBox(PX, SLOT_BODY);
    Image img = shoot("gear", {box.x + 20, box.y + 20});
    EXPECT_TRUE(anyIn(img, {box.x - 150, box.y + 34, 150, 22}, UI_TIP));
    UnloadImage(img);
}

TEST_F(UiGallery, SpellbookAutocastAndTooltip) {
    ui.sideTab = TAB_SPELLS;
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
    ui.sideTab = TAB_MUSIC;
    tracks.push_back({"Hunter's Moon", {}});
    tracks.push_back({"Caravanserai of the Endless Copper Dunes at Dusk", {}});
    tracks.push_back({"Tavern", {}});
    musicState.curTrack = 1;
    musicState.musAuto = true;
    Image img = shoot("music", {PX + 100.0f, 300 + 26 * 2 + 10});
    EXPECT_TRUE(near(GetImageColor(img, (int)trackRow(PX, 1).x + 2, (int)trackRow(PX, 1).y + 2), UI_CELL));
    EXPECT_TRUE(near(GetImageColor(img, (int)musicButton(PX, 0).x + 2, (int)musicButton(PX, 0).y + 2), UI_BUTTON_ON));
    tracks.clear();
    musicState.curTrack = -1;
    UnloadImage(img);
}

// Without tracks the tab names every kind of file the player reads, .wav too, within the panel.
TEST_F(UiGallery, MusicTabWithoutTracks) {
    ui.sideTab = TAB_MUSIC;
    tracks.clear();
    Image img = shoot("music_empty", {PX - 100.0f, 300});
    EXPECT_LE(PX + 20 + MeasureText("No tracks. Drop .mp3/.ogg/.wav files", 12), W - 3);
    EXPECT_TRUE(anyIn(img, {(float)PX + 20, 300, 210, 12}, UI_HINT, 10));
    UnloadImage(img);
}

TEST_F(UiGallery, IncantationsTabAndWard) {
    ui.sideTab = TAB_INCANTS;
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
    ui.sideTab = TAB_PRESETS;
    Rectangle warrior = presetRect(PX, PRESET_WARRIOR);
    Vector2 mouse = {PX + 100.0f, 340};
    ASSERT_TRUE(CheckCollisionPointRec(mouse, warrior));
    Image img = shoot("presets", mouse);
    // The hovered card outlined in its kit's colour, another card plain, the title in yellow.
    EXPECT_TRUE(near(GetImageColor(img, (int)warrior.x + 120, (int)warrior.y), PRESET_COLS[PRESET_WARRIOR]));
    Rectangle mage = presetRect(PX, PRESET_MAGE);
    EXPECT_TRUE(near(GetImageColor(img, (int)mage.x + 200, (int)mage.y + 55), UI_CELL));
    EXPECT_TRUE(anyIn(img, {(float)PX + 14, 258, 116, 18}, UI_YELLOW));
    UnloadImage(img);
}

TEST_F(UiGallery, QuestJournal) {
    ui.sideTab = TAB_QUESTS;
    quests.qIgor = 1;
    quests.batKills = 3;
    quests.qMort = 2;
    quests.qDemon = 2;
    quests.keyIgor = true;
    quests.questPoints = 1;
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
    windows.bank = true;
    settleWindows();  // the bag tab is forced open
    Rectangle cell = tradeCell(PX, 1);
    Image img = shoot("bank", {cell.x + 20, cell.y + 20});
    EXPECT_EQ(ui.sideTab, TAB_ITEMS);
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
    windows.smith = true;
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
    EXPECT_TRUE(windows.smith);
    EXPECT_TRUE(near(GetImageColor(img, (int)cell.x + 2, (int)cell.y + 2), {80, 66, 50, 255}));
    EXPECT_TRUE(
        near(GetImageColor(img, (int)smithCell(PX, 0, 0).x + 2, (int)smithCell(PX, 0, 0).y + 40), {55, 70, 45, 255}));
    UnloadImage(img);
}

TEST_F(UiGallery, CheatPanel) {
    mainMenu.adminAllowed = true;
    ui.adminOpen = true;
    godMode = true;
    Rectangle r = adminRect(PX);
    Image img = shoot("cheat", {r.x + 15 + 50 * 2 + 20, 85 + 42 + 20});
    EXPECT_TRUE(near(GetImageColor(img, (int)r.x + 1, (int)r.y + 1), {170, 90, 255, 255}));
    EXPECT_TRUE(anyIn(img, {r.x + 521, 84, 8, 40}, {170, 90, 255, 255}));  // the scroll thumb at the top
    // Every label stays inside its button: nothing white in the five-pixel gaps between them.
    for (int i = 0; i < ADMIN_BUTTON_COUNT; i++) {
        Rectangle b = adminBtnRect(r, i);
        EXPECT_FALSE(anyIn(img, {b.x + 84, b.y, 5, 26}, {255, 255, 255, 255}, 60)) << i;
        EXPECT_TRUE(anyIn(img, b, {255, 255, 255, 255}, 30)) << i;
    }
    // "teleports" below the last row of buttons, not over the Quarry button.
    Color caption = {150, 150, 200, 255};
    Rectangle quarry = adminBtnRect(r, 18);
    EXPECT_TRUE(anyIn(img, {r.x + 14, quarry.y + 27, 100, 14}, caption, 12));
    EXPECT_FALSE(anyIn(img, {r.x + 14, quarry.y - 8, 100, 34}, caption, 12));
    UnloadImage(img);
}

TEST_F(UiGallery, CheatPanelLabelsFitAtTheirDrawnSize) {
    for (bool god : {false, true})
        for (int day : {0, 300}) {
            godMode = god;
            dayTick = day;
            for (const AdminBtn& b : adminButtons()) {
                int size = adminLabelSize(b.label);
                EXPECT_LE(labelWidth(b.label.c_str(), size), ADMIN_LABEL_W) << b.label;
                EXPECT_GE(size, 10) << b.label;  // none needs to shrink below the simple call's least
            }
        }
    EXPECT_GT(MeasureText("Replay tutorial", 12), 84);  // at size 12 it would not fit
    EXPECT_EQ(adminLabelSize("Replay tutorial"), 10);
    Rectangle r = adminRect(PX);
    Rectangle caption = {r.x + 16, (float)ADMIN_TELEPORTS_Y, (float)labelWidth("teleports", 9), 9};
    for (int i = 0; i < ADMIN_BUTTON_COUNT; i++) EXPECT_FALSE(CheckCollisionRecs(caption, adminBtnRect(r, i))) << i;
    EXPECT_LE(caption.y + caption.height, r.y + r.height);
}

// A label alone on black, to measure how wide it is drawn.
int drawnWidth(RenderTexture2D t, const char* label, int size) {
    BeginTextureMode(t);
    ClearBackground({0, 0, 0, 255});
    drawLabel(label, 10, 5, size, {255, 255, 255, 255}, false);
    EndTextureMode();
    Image img = LoadImageFromTexture(t.texture);
    int lo = img.width, hi = -1;
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++)
            if (GetImageColor(img, x, y).r > 40) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    UnloadImage(img);
    return hi - lo + 1;
}

TEST_F(UiGallery, LabelsAreMeasuredAtTheSizeTheyAreDrawn) {
    RenderTexture2D t = LoadRenderTexture(200, 30);
    for (const char* label : {"Skills", "Combat", "Items", "Quests", "teleports", "Replay tutorial"})
        for (int size : {8, 9, 10, 12}) {
            int w = labelWidth(label, size);
            EXPECT_NEAR(drawnWidth(t, label, size), w, 1) << label << " at " << size;
        }
    UnloadRenderTexture(t);
    // The simple call draws and measures size 8 as 10.
    EXPECT_GT(MeasureText("Combat", 8), 30);
    // Every tab's label at the font's own size 10, crisp, inside its button with a pixel to spare.
    for (int tab = 0; tab < 4; tab++) {
        int size = tabLabelSize(tab);
        EXPECT_LE(labelWidth(TAB_LABELS[tab], size), tabRect(0, tab).width - 2) << TAB_LABELS[tab];
        EXPECT_EQ(size, 10) << TAB_LABELS[tab];
    }
}

TEST_F(UiGallery, TabBar) {
    ui.sideTab = TAB_ITEMS;
    tutorial.tut = 3;  // the gear tab flashes
    Image img = shoot("tabs", {PX - 200.0f, 300});
    // The labels stay inside their buttons, in the button's first and last pixel columns neither:
    // none of their colour in the gap right of each nor at the button's edges.
    for (int t = 0; t < 4; t++) {
        Rectangle r = tabRect(PX, t);
        EXPECT_TRUE(anyIn(img, {r.x, 226, r.width, 20}, UI_LABEL, 40)) << t;
        EXPECT_FALSE(anyIn(img, {r.x + r.width - 1, 222, 2, 28}, UI_LABEL, 60)) << t;
        EXPECT_FALSE(anyIn(img, {r.x - 1, 222, 2, 28}, UI_LABEL, 60)) << t;
    }
    // The icons too: none of their colours in the gap right of each icon tab.
    for (int t : {TAB_GEAR, TAB_SPELLS, TAB_INCANTS, TAB_PRESETS}) {
        Rectangle r = tabRect(PX, t);
        EXPECT_TRUE(near(GetImageColor(img, (int)(r.x + r.width), 248), {62, 53, 41, 255}, 10)) << t;
    }
    // The bar three times larger, to look at.
    Image bar = ImageFromImage(img, {(float)PX, 216, 250, 40});
    ImageResizeNN(&bar, 750, 120);
    save(bar, "tabbar");
    UnloadImage(bar);
    UnloadImage(img);
}

TEST_F(UiGallery, MusicTabWithTwelveTracks) {
    ui.sideTab = TAB_MUSIC;
    for (int i = 0; i < 12; i++) tracks.push_back({TextFormat("Night song %d of the long list", i + 1), {}});
    musicState.curTrack = 7;
    musicState.musAuto = false;
    ui.musicScroll = 4;  // tracks 5 to 10 show, the playing eighth among them
    Image img = shoot("music_12", {PX + 100.0f, 300 + 26 * 1 + 10});
    Color trackRed = {220, 60, 50, 255};
    EXPECT_TRUE(near(GetImageColor(img, (int)trackRow(PX, 3).x + 2, (int)trackRow(PX, 3).y + 2), UI_CELL));
    EXPECT_FALSE(anyIn(img, {(float)PX + 15, 457, 220, 200}, trackRed, 10));  // nothing below the list's area
    ScrollBar bar = trackBar(PX);
    EXPECT_TRUE(anyIn(img, scrollThumb(bar, 4), UI_LABEL, 4));
    EXPECT_TRUE(near(GetImageColor(img, (int)musicButton(PX, 0).x + 2, (int)musicButton(PX, 0).y + 2), UI_BUTTON));
    tracks.clear();
    musicState.curTrack = -1;
    UnloadImage(img);
}

TEST_F(UiGallery, ShopWindowScrolledToItsLastRow) {
    openShop(SHOP_MARLO);
    ASSERT_EQ(shopStock.size(), 73u);
    settleWindows();  // the frame sees the shop open, at the top of its stock
    windows.shopScroll = 1;
    int last = (int)shopStock.size() - 1 - TRADE_COLS;  // its slot once scrolled
    Rectangle cell = tradeCell(PX, last);
    Image img = shoot("shop_scrolled", {cell.x + 20, cell.y + 20});
    EXPECT_TRUE(near(GetImageColor(img, (int)cell.x + 3, (int)cell.y + 3), {70, 60, 45, 255}));  // hovered
    Rectangle past = tradeCell(PX, last + 1);  // no ware there: the window's own colour
    EXPECT_TRUE(near(GetImageColor(img, (int)past.x + 3, (int)past.y + 3), {62, 53, 41, 255}, 8));
    Rectangle track = tradeBar(PX, 73).track;
    EXPECT_TRUE(anyIn(img, {track.x, track.y + track.height - 20, track.width, 20}, UI_LABEL));  // thumb at the foot
    // Between the last row and the coins line only the window shows.
    Rectangle win = tradeWindowRect(PX);
    EXPECT_FALSE(anyIn(img, {win.x + 20, 92 + 42 * 7 + 1, 480, 20}, UI_CELL, 2));
    UnloadImage(img);
}

TEST_F(UiGallery, BankWindowScrolled) {
    mainMenu.adminAllowed = true;
    giveDevKit();
    ASSERT_GT(bank.size(), 70u);
    windows.bank = true;
    settleWindows();
    windows.bankScroll = 99;  // kept to the last rows
    ASSERT_EQ(bankFirstRow(), scrollMax(tradeBar(PX, (int)bank.size())));
    Rectangle cell = tradeCell(PX, 41);
    Image img = shoot("bank_scrolled", {cell.x + 20, cell.y + 20});
    Rectangle track = tradeBar(PX, (int)bank.size()).track;
    EXPECT_TRUE(anyIn(img, {track.x, track.y + track.height - 20, track.width, 20}, UI_LABEL));
    EXPECT_FALSE(anyIn(img, {track.x, track.y, track.width, 20}, UI_LABEL));
    EXPECT_TRUE(anyIn(img, {cell.x + 12, cell.y + 32, 40, 22}, UI_TIP));  // the tooltip of that entry
    UnloadImage(img);
}

TEST_F(UiGallery, TheSmallestWindow) {
    const int w = MIN_SCREEN_W, h = MIN_SCREEN_H, px = w - 250;
    skXp[SKILL_SMITHING] = xpTable[40];
    for (int i = 0; i < 8; i++) inv.push_back({ITEM_MISC, barItem[1], 0});
    for (int x = 0; x < 248; x++)
        for (int z = 0; z < 96; z++)
            if (objT[x * 96 + z] == OBJ_ANVIL) {
                P.tileX = x + 1;
                P.tileZ = z;
            }
    windows.smith = true;
    ui.sideTab = TAB_ITEMS;
    tutorial.tut = 2;
    loop.panelX = px;
    Rectangle smith = smithRect(px);
    Image img = shootAt("min_size_smithing", {smith.x + 30, smith.y + 100}, w, h);
    EXPECT_TRUE(windows.smith);
    EXPECT_TRUE(near(GetImageColor(img, (int)(smith.x + smith.width) - 2, 200), {25, 20, 15, 255}));  // its outline
    Rectangle slot = invSlot(px, BAG_SIZE - 1);
    EXPECT_TRUE(near(GetImageColor(img, (int)slot.x + 5, (int)(slot.y + slot.height) - 4), UI_CELL));  // last bag row
    UnloadImage(img);
    windows.smith = false;
    mainMenu.adminAllowed = true;
    ui.adminOpen = true;
    Image cheat = shootAt("min_size_cheat", {px - 100.0f, 300}, w, h);
    Rectangle r = adminRect(px);
    EXPECT_TRUE(near(GetImageColor(cheat, (int)r.x + 1, (int)(r.y + r.height) - 2), {170, 90, 255, 255}));
    UnloadImage(cheat);
}

// Pixels near a colour inside a rectangle, counted.
int countIn(const Image& img, Rectangle r, Color c, int tol = 4) {
    int n = 0;
    for (int y = (int)r.y; y < (int)(r.y + r.height); y++)
        for (int x = (int)r.x; x < (int)(r.x + r.width); x++)
            if (x >= 0 && y >= 0 && x < img.width && y < img.height && near(GetImageColor(img, x, y), c, tol)) n++;
    return n;
}

// At the smallest window the journal of a new game (every description shown) runs past the
// bottom; scrolled from its first quest to its last page, every line is seen whole, and the bar
// shows where the list stands.
TEST_F(UiGallery, JournalAtTheSmallestWindowScrollsToEveryQuest) {
    const int w = MIN_SCREEN_W, h = MIN_SCREEN_H, px = w - 250;
    ui.sideTab = TAB_QUESTS;
    quests.qIgor = 1;
    quests.qHaul = 2;
    quests.qCharm = 1;
    quests.questPoints = 1;
    int last = journalLastFirst(px, h - 8);
    ASSERT_GT(last, 0);
    for (int first : {0, last / 2, last}) {
        ui.questScroll = first;
        Image img = shootAt("journal_min_" + std::to_string(first), {px - 100.0f, 300}, w, h);
        std::vector<JournalLine> page = journalPage(px, first, h - 8);
        ASSERT_GE(page.size(), 2u);
        EXPECT_EQ(page[1].quest, first);
        // The last line shown is drawn, in its colour, above the window's bottom.
        const JournalLine& end = page.back();
        EXPECT_LE(end.y + end.size, h - 8);
        EXPECT_TRUE(anyIn(img, {(float)end.x, (float)end.y, 200, (float)end.size}, end.col, 12)) << end.text;
        // The bar's thumb lies at the top, the middle or the foot of its track.
        ScrollBar bar = questBar(px, h);
        Rectangle thumb = scrollThumb(bar, first);
        EXPECT_TRUE(near(GetImageColor(img, (int)thumb.x + 2, (int)(thumb.y + thumb.height / 2)), UI_LABEL));
        // Nothing of the journal reaches below its bottom edge.
        EXPECT_EQ(countIn(img, {(float)px + 20, (float)h - 7, 214, 4}, {210, 190, 150, 255}, 12), 0);
        UnloadImage(img);
    }
    std::vector<JournalLine> end = journalPage(px, last, h - 8);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back().text, journalLayout(px).back().text);  // the last status is reached
    ui.questScroll = 0;
}

// The welcome back of a load, the tutorial's last line and the developer kit's line each run
// wider than the 600-pixel box: they wrap at their words inside it, and nothing of them is
// drawn over the world to the right of the box.
TEST_F(UiGallery, LongChatLinesWrapInsideTheBox) {
    const int w = MIN_SCREEN_W, h = MIN_SCREEN_H;
    chat.clear();
    say("Welcome back to Umbravale.", {0, 0, 0, 255});
    say("Your progress was loaded. The game autosaves every minute and when you quit.", {0, 110, 0, 255});
    say("TUTORIAL COMPLETE! The night is yours. Talk to Igor for your first real job.", {0, 110, 0, 255});
    say("(dev) Spec weapons + 300 essence in your bag. Armour, potions and staves are in your bank. Def + "
        "Bloodbending 30.",
        {170, 0, 170, 255});
    std::vector<ChatRow> rows = chatBoxRows();
    EXPECT_GT(rows.size(), chat.size());  // at least one line took two rows
    for (const ChatRow& r : rows) EXPECT_LE(MeasureText(r.text.c_str(), CHAT_FONT), CHAT_TEXT_W) << r.text;
    Image img = shootAt("chat_wrapped", {300, 300}, w, h);
    const Color back = {40, 60, 45, 255};
    int stray = 0;
    for (int y = h - 160; y < h; y++)
        for (int x = 601; x < w - 250; x++)
            if (!near(GetImageColor(img, x, y), back, 2)) stray++;
    EXPECT_EQ(stray, 0) << "chat text drawn past the box";
    EXPECT_TRUE(anyIn(img, {10, (float)h - 152 + 18 * ((int)rows.size() - 1), 300, 16}, {170, 0, 170, 255}, 8));
    UnloadImage(img);
}

// Ten short lines in the log, each in its own colour: the box shows the newest eight, one a row
// from the top row down to the newest at the bottom, and nothing of the two before them.
TEST_F(UiGallery, TheChatBoxShowsExactlyItsEightNewestRows) {
    const Color cols[10] = {{0, 0, 255, 255},   {0, 200, 0, 255},  {200, 0, 0, 255},  {160, 0, 160, 255},
                            {0, 120, 120, 255}, {140, 90, 0, 255}, {255, 90, 0, 255}, {90, 0, 200, 255},
                            {0, 90, 40, 255},   {200, 0, 100, 255}};
    chat.clear();
    for (int i = 0; i < 10; i++) say("Line " + std::to_string(i) + " of the log, WWWW MMMM", cols[i]);
    Image img = shootAt("chat_eight_rows", {700, 300}, W, H);
    const Rectangle box = {3, (float)H - 157, 594, 154};
    for (int i = 0; i < 2; i++) EXPECT_EQ(countIn(img, box, cols[i], 24), 0) << "line " << i << " is shown";
    for (int i = 2; i < 10; i++) {
        Rectangle row = {10, (float)H - 152 + 18 * (i - 2), 580, 16};
        EXPECT_GT(countIn(img, row, cols[i], 8), 20) << "line " << i << " is not in row " << i - 2;
    }
    UnloadImage(img);
}

// A damaged save's load report, the welcome and a little play after it: the first load message
// has left the box. Scrolled back with the wheel, the box shows it from its first row, in its red,
// with the scroll bar's thumb at the top; a new line brings the newest rows back.
TEST_F(UiGallery, ChatScrolledBackToTheFirstLoadMessage) {
    const int w = MIN_SCREEN_W, h = MIN_SCREEN_H;
    chat.clear();
    std::istringstream save("umbravale 1\ninv W 0 - Vanished blade\ninv X 1 - Nothing\nplayer 8 x\n");
    LoadReport report;
    ASSERT_TRUE(readSave(save, report));
    ASSERT_TRUE(report.cut);
    say("Welcome back to Umbravale.", BLACK_TEXT);
    say("Your progress was loaded. The game autosaves every minute and when you quit.", GREEN_TEXT);
    for (const char* s : {"You swing your axe at the tree.", "You get some logs.", "You get some logs."})
        say(s, BLACK_TEXT);
    const Vector2 over = {300, h - 80.0f};
    Image newest = shootAt("chat_load_newest", over, w, h);
    ASSERT_FALSE(chatBoxRows().empty());
    ASSERT_NE(chatBoxRows().front().line, 0);
    ASSERT_TRUE(chatWheel(100, over, h));
    std::vector<ChatRow> rows = chatBoxRows();
    ASSERT_EQ(rows.front().line, 0);
    ASSERT_EQ(rows.front().part, 0);
    Image first = shootAt("chat_load_first", over, w, h);
    Rectangle topRow = {10, (float)h - 152, 560, 16};
    EXPECT_TRUE(anyIn(first, topRow, RED_TEXT, 8)) << "the first load message's first row";
    ScrollBar bar = chatBar(h);
    Rectangle thumb = scrollThumb(bar, chatFirstRow());
    EXPECT_EQ(thumb.y, bar.track.y);
    EXPECT_TRUE(near(GetImageColor(first, (int)thumb.x + 2, (int)thumb.y + 2), {75, 62, 45, 255}));
    EXPECT_FALSE(near(GetImageColor(newest, (int)thumb.x + 2, (int)thumb.y + 2), {75, 62, 45, 255}));
    say("You get some logs.", BLACK_TEXT);
    ASSERT_FALSE(chatBoxRows().empty());
    EXPECT_NE(chatBoxRows().front().line, 0);
    UnloadImage(newest);
    UnloadImage(first);
}

// The longest hover line of the whole world at the smallest window: it stays left of the side
// panel, and the day and sun lines stand clear of it, by day and by night.
TEST_F(UiGallery, HoverAndDayLinesApartWithTheLongestHover) {
    const int w = MIN_SCREEN_W, h = MIN_SCREEN_H, px = w - 250;
    std::vector<Opt> longest;
    auto consider = [&](std::vector<Opt> o) {
        if (hoverLineEnd(o) > hoverLineEnd(longest)) longest = std::move(o);
    };
    for (int i = 0; i < (int)npcs.size(); i++) consider(buildOpts(i, npcs[i].tileX, npcs[i].tileZ));
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) consider(buildOpts(-1, x, z));
    ASSERT_FALSE(longest.empty());
    std::string text = longest[0].label + " " + longest[0].target + " / " + std::to_string(longest.size() - 1);
    std::cout << "[ INFO     ] longest hover line: " << text << " (" << hoverLineEnd(longest) << " px)\n";
    EXPECT_LE(hoverLineEnd(longest), px - 4);
    const Vector2 world = {300, 400};
    for (int tick : {0, 300}) {
        dayTick = tick;
        loop.opts = longest;
        Image img = shootAt(tick == 0 ? "hover_day_min" : "hover_night_min", world, w, h);
        ASSERT_FALSE(loop.overUi);
        int y = dayLineY(px, hoverLineEnd(longest));
        int dw = MeasureText(dayLineText(tick), 20);
        Rectangle day = {(float)(px - dw) / 2, (float)y, (float)dw, 20};
        Rectangle hover = {8, 8, (float)hoverLineEnd(longest) - 8, 20};
        EXPECT_FALSE(CheckCollisionRecs(day, hover));
        // The day line's colour stands in its lowered place and nowhere in the hover line's row.
        EXPECT_TRUE(anyIn(img, day, dayLineColour(tick), 8));
        EXPECT_EQ(countIn(img, {0, 8, (float)px, 21}, dayLineColour(tick), 8), 0);
        UnloadImage(img);
    }
    // A short hover line leaves the day line at the top.
    loop.opts = buildOpts(-1, P.tileX + 1, P.tileZ);
    EXPECT_EQ(dayLineY(px, hoverLineEnd(loop.opts)), 10);
    loop.opts.clear();
}

// Every spell and incantation label of the book and the tab fits its cell's 52 pixels, on one row
// or two, whole: its rows put together (a word's break undone) are the short name; the tabs are
// pictured with everything unlocked.
TEST_F(UiGallery, SpellAndIncantationLabelsAreWholeInTheirCells) {
    std::string shown;
    auto check = [&](const std::string& name, const char* full) {
        std::vector<std::string> rows = cellLabelRows(name, 52);
        std::string joined;
        bool broken = false;  // the row before ended in the hyphen of a broken word
        for (const std::string& r : rows) {
            EXPECT_LE(MeasureText(r.c_str(), 10), 52) << full;
            joined += (joined.empty() || broken ? "" : " ") + r;
            broken = !joined.empty() && joined.back() == '-';
            if (broken) joined.pop_back();
            shown += "\"" + r + "\" ";
        }
        EXPECT_EQ(joined, name) << full;
    };
    for (int s = 0; s < SPELL_COUNT; s++) check(spellShortName(spells[s].name), spells[s].name);
    for (int i = 0; i < INCANT_COUNT; i++) check(incantShortName(incants[i].name), incants[i].name);
    std::cout << "[ INFO     ] cell labels: " << shown << "\n";

    skXp[SKILL_BLOODBENDING] = xpTable[99];
    quests.qWiz = 3;
    ui.sideTab = TAB_SPELLS;
    Rectangle ex = spellCell(PX, 0);
    for (int k = 0; k < SPELL_COUNT; k++)
        if (std::string(spells[spellOrder()[k]].name) == "Exsanguinate") ex = spellCell(PX, k);
    Image img = shoot("spells_all", {PX - 100.0f, 300});
    EXPECT_TRUE(anyIn(img, {ex.x + 2, ex.y + 31, 52, 10}, UI_TEXT, 40));  // its label
    UnloadImage(img);
    skXp[SKILL_INCANTATIONS] = xpTable[99];
    incPts = 99;
    ui.sideTab = TAB_INCANTS;
    Rectangle stone = incantCell(PX, 3);
    img = shoot("incants_all", {PX - 100.0f, 300});
    EXPECT_TRUE(anyIn(img, {stone.x + 2, stone.y + 35, 52, 10}, UI_TEXT, 40));
    UnloadImage(img);
}

// Hovering the rightmost entry of each window at the smallest screen: its tooltip, drawn before
// the side panel, ends left of the panel instead of being covered by it.
TEST_F(UiGallery, WindowTooltipsEndLeftOfTheSidePanel) {
    const int w = MIN_SCREEN_W, h = MIN_SCREEN_H, px = w - 250;
    enum Window { BANK, SHOP, CHEAT, SMITH };
    for (int x = 0; x < 248; x++)
        for (int z = 0; z < 96; z++)
            if (objT[x * 96 + z] == OBJ_ANVIL) {
                P.tileX = x + 1;
                P.tileZ = z;
            }
    int longest = 0;  // the weapon of the longest name fills the bank's first row
    for (int i = 0; i < (int)weapons.size(); i++)
        if (weapons[i].name.size() > weapons[longest].name.size()) longest = i;
    bank.assign(TRADE_COLS, {ITEM_WEAPON, longest, 0, 1});
    for (int i = 0; i < 8; i++) inv.push_back({ITEM_MISC, barItem[1], 0});
    skXp[SKILL_SMITHING] = xpTable[40];
    mainMenu.adminAllowed = true;
    for (Window win : {BANK, SHOP, CHEAT, SMITH}) {
        windows.bank = win == BANK;
        if (win == SHOP) openShop(SHOP_MARLO);
        windows.shop = win == SHOP;
        ui.adminOpen = win == CHEAT;
        windows.smith = win == SMITH;
        Rectangle cell = win == CHEAT   ? Rectangle{adminRect(px).x + 15 + 50 * 9, 85, 50, 42}
                         : win == SMITH ? smithCell(px, 1, smithCols() - 1)
                                        : tradeCell(px, TRADE_COLS - 1);
        Vector2 m = {cell.x + cell.width - 6, cell.y + 20};
        Image img = shootAt(TextFormat("tip_edge_%d", (int)win), m, w, h);
        // The row just inside the box's top edge, above its text.
        int y = (int)m.y + 15, first = -1, last = -1;
        for (int x = 0; x < w; x++)
            if (near(GetImageColor(img, x, y), UI_TIP, 2)) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << "no tooltip for window " << (int)win;
        EXPECT_LT(last + 1, px) << "window " << (int)win << ": the panel covers the tooltip's end";
        EXPECT_LE(first, (int)m.x + 12) << (int)win;
        UnloadImage(img);
    }
}

// While the option menu is open it alone takes presses: what lies under it shows no hover.
TEST_F(UiGallery, NothingUnderTheOpenMenuLightsUp) {
    // A bag item's menu over its own slot: no tooltip of that slot beside the menu.
    ui.sideTab = TAB_ITEMS;
    Rectangle slot = invSlot(PX, 1);
    Vector2 onSlot = {slot.x + 30, slot.y + 20};
    ASSERT_TRUE(invRightClick(onSlot, PX, W, H));
    Image bag = shoot("menu_over_bag", onSlot);
    EXPECT_FALSE(anyIn(bag, {0, 0, (float)W, (float)H}, UI_TIP, 2));
    UnloadImage(bag);

    // A world menu over the first option row of a conversation: the row stays unlit.
    talk(0, {}, {{"Yes, a rather long answer to give.", {}}, {"No.", {}}}, {});
    Vector2 onRow = {300, H - 112.0f};
    menu.open = true;
    menu.items = {{"Walk here", "", {255, 255, 255, 255}, ACT_WALK, -1, 1, 1}};
    menu.pos = {onRow.x - 10, onRow.y - 22 - 9};
    Image box = shoot("menu_over_dialogue", onRow);
    EXPECT_FALSE(anyIn(box, {0, H - 120.0f, menu.pos.x - 1, 18}, {255, 255, 255, 255}, 10));
    EXPECT_TRUE(anyIn(box, {0, H - 120.0f, menu.pos.x - 1, 18}, {0, 0, 0, 255}, 10));  // drawn, in black
    UnloadImage(box);
    menu.open = false;
}

TEST_F(UiGallery, DialogueLineAndOptions) {
    int igor = npcOfType(NPC_IGOR);
    ASSERT_GE(igor, 0);
    // clang-format off
    talk(igor,
         {{1, "Masster! You're awake! A whole century in that coffin. The world has changed, and not all of it "
              "for the better, masster."},
          {0, "...How long did you say?"}},
         {{"Show me the ropes, Igor.", {}}, {"Skip the tutorial. I know what I'm doing.", {}}}, {});
    // clang-format on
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

namespace {

// The reward's ink in the pop-up alone, drawn over the plain background with the game's own font
// and read back: for each pixel row of the box, the leftmost and the rightmost of its pixels (-1
// where the row has none).
struct InkRow {
    int left = -1, right = -1;
};
std::vector<InkRow> rewardInk(RenderTexture2D& rt, Rectangle box) {
    BeginTextureMode(rt);
    ClearBackground({40, 60, 45, 255});
    drawQuestPopup(PX);
    EndTextureMode();
    Image img = LoadImageFromTexture(rt.texture);
    ImageFlipVertical(&img);
    std::vector<InkRow> ink((size_t)box.height);
    for (int y = 0; y < (int)box.height; y++)
        for (int x = (int)box.x; x < (int)(box.x + box.width); x++) {
            if (!near(GetImageColor(img, x, (int)box.y + y), {40, 30, 20, 255}, 10)) continue;
            if (ink[y].left < 0) ink[y].left = x;
            ink[y].right = x;
        }
    UnloadImage(img);
    return ink;
}

}  // namespace

// Every reward the hand-ins give, measured in the game's own font, shows whole inside the pop-up:
// each row at most the 384 pixels the reward wraps within, 4 pixels clear of the border and 16
// below the row above, as recorded and as drawn, its ink within its own row and clear of the
// border. Two rewards (385 and 392 pixels on one row) must wrap for that; one (382) fits a row
// and stays on it. A reward that needs two rows is broken at a comma where both rows fit so, at
// the most even such comma: The Demon Below's shield on the first row, its experience and coins
// on the second; Imp-ossible Errands' cape and staff on the first. The widest is pictured, its
// rows inside the box and nothing of it beside the box.
TEST_F(UiGallery, EveryRewardWholeInsideThePopup) {
    std::vector<ShownReward> rewards = everyRewardShown();
    ASSERT_EQ(rewards.size(), 21u);
    const ShownReward* widest = &rewards[0];
    int justPastTheWrap = 0;    // as wide on one row as the box inside its border holds, but past the wrap
    int justInsideTheWrap = 0;  // on one row within 4 pixels of the wrap
    const struct {
        const char* text;
        std::vector<std::string> rows;
    } pinned[] = {
        {"Sylvane spirit shield, 1500 Attack + Strength XP, 200 coins",
         {"Reward: Sylvane spirit shield,", "1500 Attack + Strength XP, 200 coins"}},
        {"Kharzul spirit shield, 1500 Attack + Strength XP, 200 coins",
         {"Reward: Kharzul spirit shield,", "1500 Attack + Strength XP, 200 coins"}},
        {"Aurelion spirit shield, 1500 Attack + Strength XP, 200 coins",
         {"Reward: Aurelion spirit shield,", "1500 Attack + Strength XP, 200 coins"}},
        // Broken after the cape, the second row would be the wider by far.
        {"Bloodmoon cape, Amethyst staff, 2500 Bloodbending XP, 200 coins",
         {"Reward: Bloodmoon cape, Amethyst staff,", "2500 Bloodbending XP, 200 coins"}},
    };
    int pinnedSeen = 0;
    for (const ShownReward& r : rewards) {
        SCOPED_TRACE(r.text);
        qPopup = {r.title, r.text, 6.0f};
        Draw2dRecord rec;
        beginDraw2dRecording(rec);
        drawQuestPopup(PX);
        endDraw2dRecording();
        DrawnPopup p = drawnPopup(rec);
        EXPECT_EQ(p.faults, std::vector<std::string>{});
        EXPECT_EQ(p.reward, "Reward: " + r.text);
        int oneRow = MeasureText(("Reward: " + r.text).c_str(), 14);
        justPastTheWrap += oneRow > REWARD_WRAP && oneRow <= 400 - 2 * POPUP_BORDER;
        justInsideTheWrap += oneRow > REWARD_WRAP - 4 && oneRow <= REWARD_WRAP;
        EXPECT_EQ(rewardBreakFaults("Reward: " + r.text, p.rewardTexts), std::vector<std::string>{});
        for (const auto& pin : pinned)
            if (r.text == pin.text) {
                EXPECT_EQ(p.rewardTexts, pin.rows);
                pinnedSeen++;
            }
        if (MeasureText(r.text.c_str(), 14) > MeasureText(widest->text.c_str(), 14)) widest = &r;

        // As drawn: every pixel row of ink lies in the place of one reward row, the first where it
        // was recorded and each next 16 pixels below it, as high as its text (so that two rows never
        // touch); every row has ink, and the ink's leftmost and rightmost pixels are at least 4
        // pixels clear of the border.
        ASSERT_FALSE(p.rewardRows.empty());
        std::vector<InkRow> ink = rewardInk(rt, p.box);
        std::vector<bool> inked(p.rewardRows.size());
        std::vector<int> outsideRows;
        int left = INT_MAX, right = INT_MIN;
        for (int y = 0; y < (int)ink.size(); y++) {
            if (ink[y].left < 0) continue;
            int at = (int)p.box.y + y, below = at - (int)p.rewardRows[0].y;
            int row =
                below >= 0 && below % REWARD_ROW_STEP < (int)p.rewardRows[0].height ? below / REWARD_ROW_STEP : -1;
            if (row >= (int)p.rewardRows.size()) row = -1;
            if (row < 0) outsideRows.push_back(at);
            else inked[row] = true;
            left = std::min(left, ink[y].left);
            right = std::max(right, ink[y].right);
        }
        EXPECT_EQ(outsideRows, std::vector<int>{}) << "the pixel rows of reward ink outside its rows";
        EXPECT_EQ(inked, std::vector<bool>(p.rewardRows.size(), true));
        EXPECT_GE(left - (p.box.x + POPUP_BORDER), REWARD_CLEAR) << "the ink's clearance of the left border";
        EXPECT_GE(p.box.x + p.box.width - POPUP_BORDER - 1 - right, REWARD_CLEAR)
            << "the ink's clearance of the right border";
    }
    EXPECT_GT(justPastTheWrap, 0) << "no reward is just past the wrap: the test shows nothing";
    EXPECT_GT(justInsideTheWrap, 0) << "no reward is just inside the wrap: the test shows nothing";
    EXPECT_EQ(pinnedSeen, 4) << "the rewards whose rows are pinned: The Demon Below's three, Imp-ossible Errands'";

    ShownReward shown = *widest;
    SetUp();  // the game the other pictures show, without the hand-ins' gains
    qPopup = {shown.title, shown.text, 6.0f};
    quests.questPoints = 19;
    Image img = shoot("quest_popup_widest", {500, 400});
    int x = (PX - 400) / 2;
    const Color ink = {40, 30, 20, 255};
    EXPECT_TRUE(near(GetImageColor(img, x + 200, 75), {215, 195, 150, 255}));
    EXPECT_TRUE(anyIn(img, {(float)x + 4, 150, 392, 36}, ink, 10)) << "the reward's two rows";
    EXPECT_TRUE(near(GetImageColor(img, x + 200, 70 + 166 - 8), {215, 195, 150, 255})) << "the box grown a row";
    for (float side : {(float)x - 120, (float)x + 400})
        EXPECT_FALSE(anyIn(img, {side, 150, 120, 36}, ink, 10)) << "the reward runs past the box at " << side;
    UnloadImage(img);
}

TEST_F(UiGallery, TutorialFlashAndOptionMenu) {
    tutorial.tut = 2;  // Gear up: the Items tab flashes
    ui.sideTab = TAB_SKILLS;
    loop.animClock = 0.2f;
    Rectangle slot = invSlot(PX, 0);
    ui.sideTab = TAB_ITEMS;
    invRightClick({slot.x + 30, slot.y + 20}, PX, W, H);
    ui.sideTab = TAB_SKILLS;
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

// The day line and the sunlight warning under it stand whole above every window over the world
// view, at the start size and at the smallest, with the mouse on the window and on the world
// (where the hover line names a walk): every pixel of the warning that the lines drawn alone
// show is in the picture.
TEST_F(UiGallery, TheSunLineIsWholeAboveEveryWindow) {
    enum Window { BANK, SHOP, CHEAT, SMITH };
    const char* const NAMES[] = {"bank", "shop", "cheat", "smith"};
    for (int x = 0; x < 248; x++)
        for (int z = 0; z < 96; z++)
            if (objT[x * 96 + z] == OBJ_ANVIL && !indoors(tileT[(x + 1) * 96 + z])) {
                P.tileX = x + 1;
                P.tileZ = z;
            }
    dayTick = 0;
    ASSERT_TRUE(sunWeak());
    const Color bg = {40, 60, 45, 255};
    Color warm = ColorAlphaBlend(bg, {255, 160, 40, (unsigned char)sunWarningAlpha(loop.animClock)}, WHITE);
    auto warning = [&](const Image& img, int px) { return countIn(img, {0, 0, (float)px, 80}, warm, 6); };
    for (Vector2 size : {Vector2{W, H}, Vector2{MIN_SCREEN_W, MIN_SCREEN_H}})
        for (int win : {BANK, SHOP, CHEAT, SMITH})
            for (bool overWorld : {false, true}) {
                const int w = (int)size.x, h = (int)size.y, px = w - 250;
                SCOPED_TRACE(std::string(NAMES[win]) + " at " + std::to_string(w) +
                             (overWorld ? ", the mouse on the world" : ""));
                windows = OpenWindows{};
                ui.adminOpen = false;
                if (win == BANK) windows.bank = true;
                if (win == SHOP) windows.shop = true;
                if (win == SMITH) windows.smith = true;
                if (win == CHEAT) mainMenu.adminAllowed = ui.adminOpen = true;
                Rectangle r = win == CHEAT ? adminRect(px) : win == SMITH ? smithRect(px) : tradeWindowRect(px);
                Vector2 m = overWorld ? Vector2{r.x + 40, (float)h - 200} : Vector2{r.x + 60, r.y + 200};
                if (overWorld) loop.opts = buildOpts(-1, P.tileX + 1, P.tileZ);
                std::string name = std::string("sun_") + NAMES[win] + (overWorld ? "_world_" : "_") + std::to_string(w);
                Image img = shootAt(name, m, w, h);
                // The lines alone, where the frame put them.
                TopLines top = topLinesLayout(px, overWorld ? hoverLineEnd(loop.opts) : 0, true);
                EXPECT_TRUE(top.hover);
                EXPECT_LE(top.sunY + 14 + 1, (int)r.y);  // its 14 pixels and the shadow's one
                RenderTexture2D alone = LoadRenderTexture(w, 80);
                BeginTextureMode(alone);
                ClearBackground(bg);
                drawDayLine(top, loop.animClock);
                EndTextureMode();
                Image ref = LoadImageFromTexture(alone.texture);
                ImageFlipVertical(&ref);
                UnloadRenderTexture(alone);
                EXPECT_GT(warning(ref, px), 100);
                EXPECT_EQ(warning(img, px), warning(ref, px)) << "a window covers part of the sunlight warning";
                loop.opts.clear();
                UnloadImage(ref);
                UnloadImage(img);
            }
}

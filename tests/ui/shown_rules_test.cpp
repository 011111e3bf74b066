// What a window or tab shows the player can do now and what a press on it does are one rule of
// the world's: each case moves the rule across its edge (a recipe needing one more bar or level,
// a price above the coins, a spell's level, the codex, an incantation's level, an armour's
// requirement, the depth of the Bloodwastes) and sees both the drawing and the action follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/metals.h"
#include "core/draw2d.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/incantation_tab.h"
#include "ui/inventory_tab.h"
#include "ui/smithing_window.h"
#include "ui/spellbook_tab.h"
#include "ui/wilderness_overlay.h"
#include "world/incantations.h"
#include "world/open_windows.h"
#include "world/quest_progress.h"
#include "world/regions.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/spells.h"

namespace {

using ShownRules = UiTest;

// Records every 2D draw call the callable makes into a fresh record. Recording begins before the
// draw and ends after it, so the record holds only this callable's calls, and the checks read that
// record rather than the screen.
template <class Draw>
Draw2dRecord recorded(Draw draw) {
    Draw2dRecord rec;
    beginDraw2dRecording(rec);
    draw();
    endDraw2dRecording();
    return rec;
}

// The colour of the last text drawn with these words at (x, y); fully clear when none was.
Color textColour(const Draw2dRecord& rec, const std::string& text, int x, int y) {
    // Later matches overwrite earlier ones, so if several texts with these words are drawn at (x,
    // y), the last one's colour wins.
    Color found = {0, 0, 0, 0};
    // c.text is an offset into rec.texts, and the comparison reads from there up to the next nul.
    // The words, x and y must all match exactly.
    for (const Draw2dCall& c : rec.calls)
        if (c.kind == D2_TEXT && c.i[0] == x && c.i[1] == y && text == rec.texts.c_str() + c.text) found = c.col;
    return found;
}

// True on the first text call with exactly these words, wherever it was drawn and in whatever
// colour.
bool drewText(const Draw2dRecord& rec, const std::string& text) {
    for (const Draw2dCall& c : rec.calls)
        if ((c.kind == D2_TEXT) && text == rec.texts.c_str() + c.text) return true;
    return false;
}

// The colour the rectangle was last filled with; fully clear when it was not.
Color fillColour(const Draw2dRecord& rec, Rectangle r) {
    Color found = {0, 0, 0, 0};
    // All four coordinates are compared as exact floats, so r must be the very rectangle the
    // drawing code works out, such as smithCell's result.
    for (const Draw2dCall& c : rec.calls)
        if (c.kind == D2_RECT_REC && c.f[0] == r.x && c.f[1] == r.y && c.f[2] == r.width && c.f[3] == r.height)
            found = c.col;
    return found;
}

void expectColour(Color got, Color want, const char* what) {
    // The drawn channels are printed as ints, because single-byte channels would otherwise stream
    // as characters.
    EXPECT_TRUE(sameColor(got, want)) << what << ": drawn in " << (int)got.r << "," << (int)got.g << "," << (int)got.b
                                      << "," << (int)got.a;
}

TEST_F(ShownRules, ASmithingCellAndItsPressFollowTheRecipe) {
    forgeAll();  // the seven metals' ores and bars
    forgeKinds.push_back(ForgeKind{});
    forgeKinds[0].name = "sword";
    int sword = addWeapon("Oxidite sword");
    weapons[sword].metal = 0;
    weapons[sword].forgeKind = 0;
    // The level is set exactly at the metal's smithing level, so lvlOff 1 puts the recipe one
    // level above what is held.
    setSkill(SKILL_SMITHING, METALS[0].smithLevel);
    // Two bars are held, so a recipe of 3 bars is one short and a recipe of 2 is just enough.
    for (int i = 0; i < 2; i++) inv.push_back({ITEM_MISC, barItem[0], 0});
    const struct {
        const char* what;
        int bars, lvlOff;
        bool level, bars_;
    } cases[] = {
        {"the bars and the level as held", 2, 0, true, true},
        {"one bar more", 3, 0, true, false},
        {"one level more", 2, 1, false, true},
    };
    Rectangle cell = smithCell(UI_PX, 0, SMITH_ARMOUR_COUNT);
    for (const auto& c : cases) {
        forgeKinds[0].bars = c.bars;
        forgeKinds[0].lvlOff = c.lvlOff;
        P.action = ACTION_IDLE;
        windows.smith = true;
        // Both the level and the bars are needed. For "one bar more", 3 bars against 2 held gives
        // makeable false: the cell has the dark fill, the count is drawn in the dim colour, and
        // the press leaves the player idle.
        bool makeable = c.level && c.bars_;
        Draw2dRecord rec = recorded([] { drawSmith({0, 0}, UI_PX); });
        expectColour(fillColour(rec, cell), makeable ? Color{55, 70, 45, 255} : Color{40, 34, 28, 255}, c.what);
        int level = METALS[0].smithLevel + c.lvlOff;
        // The level label sits at (x+2, y+33). The bar count, such as "3b", is centred on x+42
        // using halfSizeWidth at size 10.
        expectColour(textColour(rec, std::to_string(level), (int)cell.x + 2, (int)cell.y + 33),
                     c.level ? Color{150, 230, 120, 255} : Color{230, 90, 70, 255}, c.what);
        std::string bars = std::to_string(c.bars) + "b";
        expectColour(textColour(rec, bars, (int)cell.x + 42 - halfSizeWidth(bars.c_str(), 10), (int)cell.y + 33),
                     c.bars_ ? Color{255, 220, 90, 255} : Color{170, 140, 110, 255}, c.what);
        // The press is expected to be taken in every case, even when nothing can be made; only its
        // effect differs.
        EXPECT_TRUE(smithClick(centre(cell), UI_PX, false));
        EXPECT_EQ(P.action == ACTION_SMITH, makeable) << c.what;
        // The window closes exactly when smithing starts and stays open when the recipe is
        // refused.
        EXPECT_EQ(windows.smith, !makeable) << c.what;
    }
}

TEST_F(ShownRules, AShopsPriceAndItsPressFollowTheValueAndTheCoins) {
    int lantern = addMisc("Lantern", 50);
    shopStock = {{ITEM_MISC, lantern, 0}};
    windows.shop = true;
    const struct {
        int value, coins;
        const char* shown;
        bool affordable;
    } cases[] = {
        {50, 50, "50", true},
        {51, 50, "51", false},
        {-5, 1, "1", true},  // nothing is free: a value below nothing still costs a coin
        {-5, 0, "1", false},
    };
    Rectangle cell = tradeCell(UI_PX, 0);
    for (const auto& c : cases) {
        std::string what = std::string("a price of ") + c.shown + " and " + std::to_string(c.coins) + " coins";
        // The bag is emptied so that the coins come only from this case. With 0 coins no stack is
        // added at all.
        inv.clear();
        miscs[lantern].value = c.value;
        if (c.coins > 0) inv.push_back({ITEM_COINS, 0, c.coins});
        Draw2dRecord rec = recorded([] { drawShopWindow({0, 0}, UI_PX); });
        // The price label is centred on x+44 at y+30. For value -5 the shown price is "1", not the
        // value.
        expectColour(textColour(rec, c.shown, (int)cell.x + 44 - halfSizeWidth(c.shown, 10), (int)cell.y + 30),
                     c.affordable ? UI_COINS : Color{200, 80, 60, 255}, what.c_str());
        Vector2 on = centre(cell);
        // A second recording is made with the mouse on the cell's centre, so that the buy tip is
        // drawn.
        rec = recorded([on] { drawShopWindow(on, UI_PX); });
        std::string tip = std::string("Buy Lantern: ") + c.shown + " coins";
        // The tip's left edge comes from windowTipLeft, given the tip's width plus 12; the text
        // itself starts 6 pixels in and 16 below the mouse.
        int left = windowTipLeft(on.x, UI_PX, halfSizeWidth(tip.c_str(), 14) + 12);
        expectColour(textColour(rec, tip, left + 6, (int)on.y + 16), c.affordable ? BLACK_TEXT : RED_TEXT,
                     what.c_str());
        shopClick(on, UI_PX);
        EXPECT_EQ(countMisc("Lantern"), c.affordable ? 1 : 0) << what;
        // The charge is the shown price. For value -5 with 1 coin, 1 is paid and 0 remain; when
        // the buy is refused, the coins are untouched.
        EXPECT_EQ(stackHeld(ITEM_COINS, 0), c.affordable ? c.coins - std::stoi(c.shown) : c.coins) << what;
    }
}

// The first spell in the book above level 1 that a press sets to autocast, of a kind or of any
// but the barrage.
int autocastSpellAbove1(int kind = -1) {
    // Teleport and phantom spells are skipped because the code treats them as cast at once.
    // Without a kind, the barrage is excluded so that the plain cases do not hinge on the codex.
    // Returns -1 when nothing qualifies, which the test asserts against.
    for (int s : spellOrder()) {
        int k = spells[s].kind;
        bool castAtOnce = k == SPELL_TELEPORT || k == SPELL_PHANTOM;
        if (spells[s].level > 1 && !castAtOnce && (kind < 0 ? k != SPELL_BARRAGE : k == kind)) return s;
    }
    return -1;
}

int bookCell(int spell) {
    // A spell's position in spellOrder is the cell number given to spellCell; -1 if the spell is
    // not in the book.
    const std::vector<int>& order = spellOrder();
    for (int k = 0; k < (int)order.size(); k++)
        if (order[k] == spell) return k;
    return -1;
}

TEST_F(ShownRules, ASpellsCellAndItsPressFollowTheLevelAndTheCodex) {
    int spell = autocastSpellAbove1(), barrage = autocastSpellAbove1(SPELL_BARRAGE);
    ASSERT_GE(spell, 0);
    ASSERT_GE(barrage, 0);
    inv.push_back({ITEM_ESSENCE, 0, 1000});
    const int spellLevel = spells[spell].level;
    const struct {
        const char* what;
        int spell, level, boosted, codex;
        bool unlocked;
    } cases[] = {
        {"at the spell's level", spell, spellLevel, 0, QWIZ_NOT_STARTED, true},
        {"one level short", spell, spellLevel - 1, 0, QWIZ_NOT_STARTED, false},
        {"one level short and boosted by one", spell, spellLevel - 1, 1, QWIZ_NOT_STARTED, true},
        {"a barrage without the codex", barrage, 99, 0, QWIZ_PAGES_FOUND, false},
        {"a barrage with the codex", barrage, 99, 0, QWIZ_DONE, true},
    };
    for (const auto& c : cases) {
        setSkill(SKILL_BLOODBENDING, c.level);
        // A boost counts toward a spell's level here, so level-1 plus a boost of 1 unlocks it. The
        // incantation test shows that boosts do not count there.
        boost[SKILL_BLOODBENDING] = c.boosted;
        // The barrage cases use level 99, so only the codex state decides them.
        quests.qWiz = c.codex;
        // Autocast is cleared so that one case's success cannot carry into the next case's check.
        P.autocast = -1;
        Rectangle r = spellCell(UI_PX, bookCell(c.spell));
        Draw2dRecord rec = recorded([] { drawSpellbookTab(UI_PX, {0, 0}, 0); });
        // The level label "L<level>" is drawn at (x+3, y+2) of the cell.
        expectColour(textColour(rec, "L" + std::to_string(spells[c.spell].level), (int)r.x + 3, (int)r.y + 2),
                     c.unlocked ? UI_OPEN_LEVEL : UI_LOCKED_LEVEL, c.what);
        spellClick(centre(r), UI_PX);
        EXPECT_EQ(P.autocast == c.spell, c.unlocked) << c.what;
    }
}

TEST_F(ShownRules, AnIncantationsCellAndItsPressFollowItsLevel) {
    int in = -1;
    // The first incantation above level 1 is chosen so that needs - 1 is still a real level.
    for (int i = 0; i < INCANT_COUNT && in < 0; i++)
        if (incants[i].level > 1) in = i;
    ASSERT_GE(in, 0);
    const int needs = incants[in].level;
    const struct {
        const char* what;
        int level, boosted;
        bool unlocked;
    } cases[] = {
        {"at its level", needs, 0, true},
        {"one level short", needs - 1, 0, false},
        {"one level short and boosted", needs - 1, 5, false},  // the points pool is the base level
    };
    Rectangle r = incantCell(UI_PX, in);
    for (const auto& c : cases) {
        setSkill(SKILL_INCANTATIONS, c.level);
        boost[SKILL_INCANTATIONS] = c.boosted;
        // Points are refilled and every incantation switched off each case, so that only the level
        // decides whether the press turns it on.
        incPts = 10;
        incantsOff();
        Draw2dRecord rec = recorded([] { drawIncantTab(UI_PX, {0, 0}, 0, UI_W); });
        expectColour(textColour(rec, "L" + std::to_string(needs), (int)r.x + 3, (int)r.y + 2),
                     c.unlocked ? UI_OPEN_LEVEL : UI_LOCKED_LEVEL, c.what);
        incantClick(centre(r), UI_PX);
        EXPECT_EQ(incOn[in], c.unlocked) << c.what;
    }
}

// Plain armour asks for Defence; robes and tomes (carried in the shield hand) for Bloodbending.
TEST_F(ShownRules, AnArmoursRequirementAndPuttingItOnFollowItsLevel) {
    int body = addArmour("Iron platebody", SLOT_BODY, 1, 5);
    int tome = addArmour("Book of Leeches", SLOT_SHIELD, TIER_TOME, 1);
    armours[tome].tome = true;
    setSkill(SKILL_DEFENCE, 10);
    setSkill(SKILL_BLOODBENDING, 5);
    // clang-format off
    const struct {
        int armour;
        bool robe;
        int level;
        const char* needs;
        bool wearable;
    } cases[] = {
        {body, false, 10, "Requires 10 Defence", true},
        {body, false, 11, "Requires 11 Defence", false},
        {body, true, 5, "Requires 5 Bloodbending", true},
        {body, true, 6, "Requires 6 Bloodbending", false},
        {tome, false, 5, "Requires 5 Bloodbending", true},
        {tome, false, 6, "Requires 6 Bloodbending", false},
    };
    // clang-format on
    Rectangle slot = invSlot(UI_PX, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(armours[c.armour].name + (c.robe ? " as a robe" : "") + ": " + c.needs);
        // Equipment is cleared so that an armour worn in an earlier case cannot satisfy wornAt.
        resetEquipment();
        inv = {{ITEM_ARMOUR, c.armour, 0}};
        // The robe flag moves the body's requirement from Defence to Bloodbending. For example, as
        // a robe at level 6 against Bloodbending 5, the requirement is drawn red and the press
        // does not put it on.
        armours[c.armour].robe = c.robe;
        armours[c.armour].level = c.level;
        Vector2 on = centre(slot);
        // The mouse rests on the slot so that the hover text with the requirement is drawn.
        Draw2dRecord rec = recorded([on] { drawInventoryTab(UI_PX, on, UI_W); });
        bool found = false;
        for (const Draw2dCall& call : rec.calls) {
            // Every text with these words must be in the expected colour; found makes sure there
            // is at least one.
            if (call.kind != D2_TEXT || std::string(c.needs) != rec.texts.c_str() + call.text) continue;
            found = true;
            expectColour(call.col, c.wearable ? GREEN_TEXT : Color{180, 0, 0, 255}, c.needs);
        }
        EXPECT_TRUE(found) << c.needs;
        invLeftClick(on, UI_PX);
        EXPECT_EQ(wornAt(armours[c.armour].slot) != nullptr, c.wearable) << c.needs;
    }
}

TEST_F(ShownRules, TheWildernessBadgeAndATeleportFollowTheDepth) {
    setSkill(SKILL_BLOODBENDING, 99);
    inv.push_back({ITEM_ESSENCE, 0, 1000});
    const struct {
        int z, level;
        bool blocked;
    } cases[] = {{10, 19, false}, {9, 21, true}};
    for (const auto& c : cases) {
        placePlayer(170, c.z);
        // This guards the map: at x 170, z 10 is level 19 and z 9 is level 21, which brackets the
        // depth where the badge appears.
        ASSERT_EQ(wildLevel(170, c.z), c.level);
        // The cooldown and combat timer are cleared so that only the depth can block the teleport.
        P.coffinCallCd = 0;
        P.combatT = 0;
        Draw2dRecord rec = recorded([] { drawWildHud(UI_PX, UI_H, 0); });
        EXPECT_EQ(drewText(rec, "No teleports"), c.blocked) << "level " << c.level;
        castTeleport(SPELL_COFFIN_CALL);
        // A blocked teleport leaves the player on the starting tile; an allowed one moves them off
        // it.
        EXPECT_EQ(P.tileX == 170 && P.tileZ == c.z, c.blocked) << "level " << c.level;
    }
}

}  // namespace

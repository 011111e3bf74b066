// The shipped content with a window open: every icon becomes a texture, and a picture of all of
// them (enlarged three times, labelled, on the inventory's cell colour) is written beside the
// tests as icons_weapons.png, icons_armour.png and icons_items.png for looking at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "tests/content/content_fixtures.h"
#include "tests/window/render_gallery.h"

namespace {

// One sheet cell: the texture to draw and the name written under it; writeSheet draws the texture
// but never unloads it.
struct SheetEntry {
    Texture2D tex;
    std::string label;
};

// Each cell is 112 by 84 pixels, with 12 cells to a row, and every icon is drawn three times its
// size.
constexpr int CELL_W = 112, CELL_H = 84, COLS = 12, SCALE = 3;

// Draws the entries into a render texture and saves it as a PNG beside the tests.
void writeSheet(const std::vector<SheetEntry>& entries, const char* file) {
    // The row count rounds up: 25 entries give (25 + 11) / 12 = 3 rows, so the last row is partly
    // empty.
    int rows = ((int)entries.size() + COLS - 1) / COLS;
    RenderTexture2D rt = LoadRenderTexture(COLS * CELL_W, rows * CELL_H);
    BeginTextureMode(rt);
    ClearBackground(Color{30, 25, 20, 255});
    for (size_t i = 0; i < entries.size(); i++) {
        // Entries fill the grid row by row: entry 13 lands in column 1, row 1, at x = 112, y = 84.
        int x = (int)(i % COLS) * CELL_W, y = (int)(i / COLS) * CELL_H;
        // The fill and outline are inset 2 pixels on each side, which leaves a 4-pixel gap between
        // neighbouring cells.
        DrawRectangle(x + 2, y + 2, CELL_W - 4, CELL_H - 4, Color{48, 41, 32, 255});
        DrawRectangleLines(x + 2, y + 2, CELL_W - 4, CELL_H - 4, Color{25, 20, 15, 255});
        // The enlarged icon is centred across the cell and sits 6 pixels below its top.
        DrawTextureEx(entries[i].tex, Vector2{(float)x + (CELL_W - ICON_SIZE * SCALE) / 2.0f, (float)y + 6}, 0, SCALE,
                      WHITE);
        // The label is cut to 22 characters, then centred by its measured width 18 pixels above
        // the cell's bottom.
        std::string label = entries[i].label.substr(0, 22);
        int w = MeasureText(label.c_str(), 10);
        DrawText(label.c_str(), x + (CELL_W - w) / 2, y + CELL_H - 18, 10, Color{230, 215, 180, 255});
    }
    EndTextureMode();
    // The image exportOpaque returns is only needed for writing the file, so it is unloaded at
    // once.
    UnloadImage(exportOpaque(rt, std::string(GetApplicationDirectory()) + file));
    UnloadRenderTexture(rt);
}

class ContentIcons : public ::testing::Test {
protected:
    // This runs once for the whole suite. Both tests share the same tables, and clearing them
    // first keeps entries from earlier suites out.
    static void SetUpTestSuite() {
        clearItemTables();
        loadShippedContent();
    }
};

}  // namespace

TEST_F(ContentIcons, EveryIconIsATexture) {
    ASSERT_FALSE(weapons.empty());
    // An icon counts as uploaded when it has a texture id and is exactly ICON_SIZE square.
    auto is18 = [](Texture2D t) { return t.id != 0 && t.width == ICON_SIZE && t.height == ICON_SIZE; };
    for (const Weapon& w : weapons) EXPECT_TRUE(is18(w.tex)) << w.name;
    for (const Armour& a : armours) EXPECT_TRUE(is18(a.tex)) << a.name;
    for (const Misc& m : miscs) EXPECT_TRUE(is18(m.tex)) << m.name;
    for (const ArrowType& a : arrowTypes) EXPECT_TRUE(is18(a.tex)) << a.name;
    for (const Potion& p : potions) {
        EXPECT_EQ(p.doseTex[0].id, 0u) << p.name;
        for (int d = 1; d <= 4; d++) EXPECT_TRUE(is18(p.doseTex[d])) << p.name << " " << d;
        // An inventory potion whose third field is 0 shows the one-dose texture. &p - &potions[0]
        // is p's index in the list.
        EXPECT_EQ(itemTex({ITEM_POTION, (int)(&p - &potions[0]), 0}).id, p.doseTex[1].id);
    }
    EXPECT_TRUE(is18(coinTex));
    EXPECT_TRUE(is18(essenceTex));
    // The uploaded picture shows the outline opaque while the icon keeps 254 for it.
    Image img = LoadImageFromTexture(weapons[0].tex);
    int outlined = 0;
    for (int x = 0; x < ICON_SIZE; x++)
        for (int y = 0; y < ICON_SIZE; y++)
            if (weapons[0].icon.px[x][y].a == ICON_OUTLINE) {
                outlined++;
                EXPECT_EQ(GetImageColor(img, x, y).a, 255);
            }
    // This stops the loop above from passing with nothing checked when the first weapon has no
    // outline pixels.
    EXPECT_GT(outlined, 0);
    UnloadImage(img);
}

TEST_F(ContentIcons, SheetsOfEveryIcon) {
    std::vector<SheetEntry> sheet;
    for (size_t i = 0; i < weapons.size(); i++) sheet.push_back({weapons[i].tex, weapons[i].name});
    for (size_t i = 0; i < arrowTypes.size(); i++) sheet.push_back({arrowTypes[i].tex, arrowTypes[i].name});
    writeSheet(sheet, "icons_weapons.png");
    sheet.clear();
    for (size_t i = 0; i < armours.size(); i++) sheet.push_back({armours[i].tex, armours[i].name});
    writeSheet(sheet, "icons_armour.png");
    sheet.clear();
    for (size_t i = 0; i < miscs.size(); i++) sheet.push_back({miscs[i].tex, miscs[i].name});
    for (size_t i = 0; i < potions.size(); i++)
        for (int d = 1; d <= 4; d++) sheet.push_back({potions[i].doseTex[d], itemName({ITEM_POTION, (int)i, d})});
    sheet.push_back({coinTex, "Coins"});
    sheet.push_back({essenceTex, "Blood essence"});
    writeSheet(sheet, "icons_items.png");
    for (const char* f : {"icons_weapons.png", "icons_armour.png", "icons_items.png"})
        EXPECT_TRUE(FileExists((std::string(GetApplicationDirectory()) + f).c_str())) << f;
}

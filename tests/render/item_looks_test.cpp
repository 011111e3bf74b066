// Items that look alike must not: every metal tier has a colour of its own, and the icons a
// player is likely to confuse (two red scythes, two green arrows, three red capes, the Black and
// Obsidian pieces) differ in a patch of clearly different colour big enough to see at 36 px.
// Colour distance is the CIE 1976 difference in L*a*b*, where about 2 is just noticeable and
// 20 is plainly another colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "tests/content/content_fixtures.h"
#include "tests/render/render_item_fixtures.h"

namespace {

struct Lab {
    double L, a, b;
};

Lab toLab(Color c) {
    auto lin = [](int v) {
        double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    double r = lin(c.r), g = lin(c.g), b = lin(c.b);
    double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, Y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
           Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
}

double deltaE(Color p, Color q) {
    Lab a = toLab(p), b = toLab(q);
    return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// Of the icon cells that both icons fill, how many there are and how many differ plainly.
struct CellCount {
    int shared = 0;
    int different = 0;
};
CellCount compareCells(const Icon& x, const Icon& y) {
    CellCount n;
    for (int i = 0; i < ICON_SIZE; i++)
        for (int j = 0; j < ICON_SIZE; j++) {
            if (x.px[i][j].a != 255 || y.px[i][j].a != 255) continue;
            n.shared++;
            if (deltaE(x.px[i][j], y.px[i][j]) >= 20) n.different++;
        }
    return n;
}

class ItemLooks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        clearItemTables();
        loadShippedContent();
    }
    static const Icon& iconOf(const std::string& name) {
        static const Icon none;
        const Icon* icon = lookNamed(name).icon;
        if (!icon) ADD_FAILURE() << "no item " << name;
        return icon ? *icon : none;
    }
};

}  // namespace

TEST_F(ItemLooks, EveryMetalTierHasAColourOfItsOwn) {
    // The first piece of each metal tier carries the tier's colour.
    std::vector<const Armour*> tiers;
    for (const Armour& a : armours)
        if (a.tier >= 0 && a.tier < 200 && (tiers.empty() || tiers.back()->tier != a.tier)) tiers.push_back(&a);
    ASSERT_EQ(tiers.size(), 14u);
    for (size_t i = 0; i < tiers.size(); i++)
        for (size_t j = i + 1; j < tiers.size(); j++)
            EXPECT_GE(deltaE(tiers[i]->col, tiers[j]->col), 18.0) << tiers[i]->name << " and " << tiers[j]->name;
    // A smithing metal's armour wears the colour of its ore, bar and weapons.
    for (int m = 0; m < METAL_COUNT; m++) {
        int body = metalArmour(m, "platebody");
        ASSERT_GE(body, 0) << METALS[m].name;
        EXPECT_TRUE(sameColor(armours[body].col, METALS[m].col)) << METALS[m].name;
    }
}

TEST_F(ItemLooks, IconsThatLookedAlikeDifferInAVisiblePatch) {
    const char* pairs[][2] = {
        {"Black platebody", "Obsidian platebody"}, {"Black full helm", "Obsidian full helm"},
        {"Blood scythe", "Archon's Requiem"},      {"Adamant arrows", "Jade arrows"},
        {"Crimson cloak", "Bloodmoon cape"},       {"Crimson cloak", "Kharzul cape"},
        {"Bloodmoon cape", "Kharzul cape"},
    };
    // At 36 px a cell is 2 x 2 pixels: 9 cells make a patch of about 6 x 6 pixels, and a thin
    // trim line alone (a tenth of a cape) is not enough.
    for (auto& p : pairs) {
        CellCount n = compareCells(iconOf(p[0]), iconOf(p[1]));
        EXPECT_GE(n.different, 9) << p[0] << " and " << p[1];
        EXPECT_GE(n.different * 5, n.shared) << p[0] << " and " << p[1];
    }
}

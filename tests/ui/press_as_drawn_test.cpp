// A press acts on the interface as the last frames drew it, or not at all. In the generated world
// with the shipped content, an errand is chosen, two frames are drawn without a press (the two
// pictures a press read next may have been made on), and the press comes in the frame whose one
// 0.6 s tick ends the errand: arriving at Marlo, a banker, Igor or an anvil, or walking away from
// one. That tick opens or closes the bank, the shop, the smithing window or a conversation, and
// may switch the side panel to the Items tab, so that a press on the bag would sell, bank or use
// what the drawn frame did not offer that way, and a press on a window that is gone would reach
// the world. Such a press does nothing; once the new state is drawn in both pictures, the same
// press acts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "content/possessions.h"
#include "dialogue/dialog.h"
#include "tests/ui/ui_fixtures.h"
#include "tests/world/economy_fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/drawn_interface.h"
#include "ui/gear_tab.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/option_menu.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "ui/widgets.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/smithing.h"
#include "world/world_gen.h"

namespace {

enum Errand { TRADE_WITH_MARLO, TRADE_WITH_CORVINA, BANK_WITH_BANKER, TALK_TO_IGOR, USE_ANVIL, WALK_FROM_ANVIL };
const char* const ERRAND_NAMES[] = {"trade_with_Marlo", "trade_with_Corvina", "bank_with_a_banker",
                                    "talk_to_Igor",     "use_an_anvil",       "walk_from_the_anvil"};

enum Drawn { NOTHING, BANK, SHOP, FENNICK_SHOP, SMITH };  // the window open in the drawn frame
enum Spot { DUSKFANG, BREAD, BIG_BONES, WORN_HELM, BANK_CELL, SHOP_CELL, SMITH_CELL };

// The bag: 0 Duskfang, 1 Bread, 2 Big bones; the Bronze full helm is worn. The helmet's gear box
// lies over bag slot 1.
Vector2 spotAt(Spot s) {
    switch (s) {
        case DUSKFANG: return centre(invSlot(UI_PX, 0));
        case BREAD: return centre(invSlot(UI_PX, 1));
        case BIG_BONES: return centre(invSlot(UI_PX, 2));
        case WORN_HELM: return centre(gearBox(UI_PX, SLOT_HEAD));
        case BANK_CELL: return centre(tradeCell(UI_PX, TRADE_COLS * (TRADE_ROWS - 1)));
        case SHOP_CELL: return centre(tradeCell(UI_PX, 0));
        default: return centre(smithCell(UI_PX, METAL_COUNT - 1, 0));
    }
}

struct Case {
    Errand errand;
    Drawn window;
    int tab;
    Spot at;
    bool dropped = true;  // false where the press still means what the drawn frame offered
};

void PrintTo(const Case& c, std::ostream* os) { *os << ERRAND_NAMES[c.errand] << " at spot " << c.at; }

// What a press can change: the bag, the bank, the worn gear, and the world (a world option sets
// the click mark).
struct Possessions {
    std::vector<Item> bag;
    std::vector<BankEntry> banked;
    std::array<Item, ARMOUR_SLOT_COUNT> worn;
    Item wielded;
    bool worldPressed;
    bool operator==(const Possessions&) const = default;
};

std::vector<std::string> bagNames(const std::vector<Item>& bag) {
    std::vector<std::string> names;
    for (const Item& it : bag) names.push_back(itemName(it));
    return names;
}

void PrintTo(const Possessions& p, std::ostream* os) {
    *os << "bag {";
    for (const std::string& name : bagNames(p.bag)) *os << " " << name;
    *os << " }, " << p.banked.size() << " banked, helm " << (p.worn[SLOT_HEAD].kind >= 0 ? "worn" : "off")
        << (p.worldPressed ? ", the world pressed" : "");
}

Possessions possessions() {
    Possessions p{inv, bank, {}, eqItem, clickMark.life > 0};
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) p.worn[s] = wornItem[s];
    return p;
}

constexpr float DRAW_DT = 0.001f;  // no tick runs
constexpr float TICK_DT = 0.6f;    // the one tick that ends the errand

class PressWorld : public ShippedEconomy {
protected:
    void SetUp() override {
        ShippedEconomy::SetUp();
        textWidth = halfSizeWidth;
        genMap();
        spawnAll();
        quietLoot = true;
        giveWeapon("Duskfang");
        giveMiscNamed("Bread");
        giveMiscNamed("Big bones");
        giveArmourNamed("Bronze full helm");
        equipFromInv(3);
        giveCoins(100);
        ASSERT_EQ(inv.size(), 4u);
        ASSERT_EQ(itemName(inv[2]), "Big bones");
        ASSERT_TRUE(wornAt(SLOT_HEAD));
    }
    void TearDown() override {
        textWidth = MeasureText;
        ShippedEconomy::TearDown();
    }

    static void frame(Vector2 m, bool left, float dt) {
        FrameInput in;
        in.dt = dt;
        in.mouse = m;
        in.leftPressed = left;
        frameUpdate(in);
        frameEnd();
    }

    // Two pictures drawn without a press: the two a press read in the next frame may have been
    // made on.
    static void drawTwice(Vector2 m) {
        frame(m, false, DRAW_DT);
        frame(m, false, DRAW_DT);
    }

    static bool freeCell(int x, int z) {
        if (!onMap(x, z) || blocked[cellIdx(x, z)]) return false;
        for (const NPC& n : npcs)
            if (n.alive && n.tileX == x && n.tileZ == z) return false;
        return true;
    }

    // A side of (x, z) whose cells `near` to `far` away are all free, as a step; {0, 0} for none.
    struct Step {
        int dx = 0, dz = 0;
    };
    static Step freeSide(int x, int z, int near, int far) {
        for (Step d : {Step{1, 0}, Step{-1, 0}, Step{0, 1}, Step{0, -1}}) {
            bool free = true;
            for (int k = near; k <= far; k++) free = free && freeCell(x + d.dx * k, z + d.dz * k);
            if (free) return d;
        }
        return {};
    }

    static void standAt(int x, int z) {
        P.tileX = x;
        P.tileZ = z;
        P.pos = {x + 0.5f, 0, z + 0.5f};
        P.path.clear();
    }

    // An object of the code with a free side from `near` to `far` cells away.
    static bool findObject(int code, int near, int far, int& ax, int& az, Step& d) {
        for (int x = 0; x < MAP_W; x++)
            for (int z = 0; z < MAP_H; z++) {
                if (objT[cellIdx(x, z)] != code) continue;
                d = freeSide(x, z, near, far);
                if (d.dx == 0 && d.dz == 0) continue;
                ax = x;
                az = z;
                return true;
            }
        return false;
    }

    // The player one tick from the end of the errand, chosen as from the option menu (which
    // leaves the open window open): two cells from an anvil to use it, or one from it walking off
    // to three; one step from Marlo's or Igor's side, or from a banker's reach over the counter.
    static void chooseErrand(Errand e) {
        int ax = -1, az = -1;
        Step d;
        if (e == USE_ANVIL) {
            ASSERT_TRUE(findObject(OBJ_ANVIL, 1, 2, ax, az, d));
            standAt(ax + 2 * d.dx, az + 2 * d.dz);
            doOpt({"Smith", "Anvil", PURE_WHITE, ACT_OBJECT, OBJ_ANVIL, ax, az}, {});
        } else if (e == WALK_FROM_ANVIL) {
            ASSERT_TRUE(findObject(OBJ_ANVIL, 1, 3, ax, az, d));
            standAt(ax + d.dx, az + d.dz);
            doOpt({"Walk here", "", PURE_WHITE, ACT_WALK, -1, ax + 3 * d.dx, az + 3 * d.dz}, {});
        } else {
            int type = e == TRADE_WITH_MARLO     ? NPC_MARLO
                       : e == TRADE_WITH_CORVINA ? NPC_CORVINA
                       : e == BANK_WITH_BANKER   ? NPC_BANKER
                                                 : NPC_IGOR;
            int action = e == BANK_WITH_BANKER ? ACT_BANKER : e == TALK_TO_IGOR ? ACT_TALK : ACT_TRADE;
            int who = npcOfType(type);
            ASSERT_GE(who, 0);
            int reach = type == NPC_BANKER ? 2 : 1;
            const NPC& n = npcs[who];
            d = freeSide(n.tileX, n.tileZ, reach, reach + 1);
            ASSERT_TRUE(d.dx != 0 || d.dz != 0) << n.name;
            standAt(n.tileX + (reach + 1) * d.dx, n.tileZ + (reach + 1) * d.dz);
            doOpt({"Go", n.name, PURE_WHITE, action, who, 0, 0}, {});
        }
        clickMark.life = 0;
    }

    // The tick ended the errand: what it opens is open, what it closes is closed.
    static void expectErrandDone(Errand e) {
        switch (e) {
            case TRADE_WITH_MARLO: EXPECT_TRUE(windows.shop); break;
            case TRADE_WITH_CORVINA:
                EXPECT_TRUE(windows.shop);
                EXPECT_EQ(windows.shopShown, SHOP_CORVINA);
                break;
            case BANK_WITH_BANKER: EXPECT_TRUE(windows.bank); break;
            case TALK_TO_IGOR:
                EXPECT_TRUE(dlg.open);
                EXPECT_FALSE(windows.bank);
                break;
            case USE_ANVIL:
                EXPECT_TRUE(windows.smith);
                EXPECT_FALSE(windows.bank);
                break;
            case WALK_FROM_ANVIL: EXPECT_FALSE(windows.smith); break;
        }
        if (windows.bank || windows.shop) {
            EXPECT_EQ(ui.sideTab, TAB_ITEMS);
        }
    }
};

class PressAsDrawn : public PressWorld, public ::testing::WithParamInterface<Case> {};

TEST_P(PressAsDrawn, InTheFrameWhoseTickEndsAnErrand) {
    const Case& c = GetParam();
    if (c.window == BANK) openBank();
    if (c.window == SHOP) openShop(SHOP_MARLO);
    if (c.window == FENNICK_SHOP) openShop(SHOP_FENNICK);
    if (c.window == SMITH) windows.smith = true;
    ASSERT_NO_FATAL_FAILURE(chooseErrand(c.errand));
    bankAdd({ITEM_MISC, findMisc("Bread"), 0});
    ui.sideTab = c.tab;
    Vector2 at = spotAt(c.at);
    drawTwice(at);
    ASSERT_EQ(ui.sideTab, c.tab);
    ASSERT_EQ(windows.bank, c.window == BANK);
    ASSERT_EQ(windows.shop, c.window == SHOP || c.window == FENNICK_SHOP);
    ASSERT_EQ(windows.smith, c.window == SMITH);
    Possessions before = possessions();

    frame(at, true, TICK_DT);
    expectErrandDone(c.errand);
    if (c.dropped) {
        EXPECT_EQ(possessions(), before) << "the press acted on what the drawn frame did not show";
        // Drawn now in both pictures, the same press acts on what they show.
        frame(at, false, DRAW_DT);
        frame(at, true, DRAW_DT);
    }
    EXPECT_NE(possessions(), before) << "the press did nothing on the drawn interface";
}

const Case CASES[] = {
    // Items tab, "Wield" offered on the Duskfang: arriving at Marlo would sell it, at a banker
    // bank it.
    {TRADE_WITH_MARLO, NOTHING, TAB_ITEMS, DUSKFANG},
    {BANK_WITH_BANKER, NOTHING, TAB_ITEMS, DUSKFANG},
    // Marlo's shop drawn, "Sell" offered: the bank opening in its place would bank it.
    {BANK_WITH_BANKER, SHOP, TAB_ITEMS, DUSKFANG},
    // Gear tab, "Remove" offered on the helmet: the shop switches to the Items tab, whose slot
    // under the press holds the Bread.
    {TRADE_WITH_MARLO, NOTHING, TAB_GEAR, WORN_HELM},
    // The bank drawn, the bones offered for deposit: Igor's conversation closes the bank, and a
    // bag press would bury them; the smithing window closes it as well.
    {TALK_TO_IGOR, BANK, TAB_ITEMS, BIG_BONES},
    {USE_ANVIL, BANK, TAB_ITEMS, BIG_BONES},
    // A window the tick closed: a press on it would reach the world, closing the conversation
    // that just opened or walking off.
    {TALK_TO_IGOR, BANK, TAB_ITEMS, BANK_CELL},
    {WALK_FROM_ANVIL, SMITH, TAB_ITEMS, SMITH_CELL},
    // The option menu left a shop window open on the way to another trader: Old Fennick's wares
    // drawn, Mistress Corvina's put in the window by the arrival. The press on the first cell,
    // drawn with his Oxidite pickaxe, must not buy her Bread; drawn, her wares sell. So too from
    // Marlo's.
    {TRADE_WITH_CORVINA, FENNICK_SHOP, TAB_ITEMS, SHOP_CELL},
    {TRADE_WITH_CORVINA, SHOP, TAB_ITEMS, SHOP_CELL},
    // The conversation changes nothing of the bag: the Bread is eaten as the drawn frame offered.
    {TALK_TO_IGOR, NOTHING, TAB_ITEMS, BREAD, false},
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(ERRAND_NAMES[info.param.errand]) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Errands, PressAsDrawn, ::testing::ValuesIn(CASES), caseName);

// The first bones of the bag offered at an altar, the Bread after them moves up into their slot:
// the same kind of item (both misc), another item. A press in that tick's frame on the slot drawn
// with the bones does not eat the Bread; drawn again, it does.
TEST_F(PressWorld, ABagPressOnASlotWhoseItemChangedWithinItsKindIsDropped) {
    int ax = -1, az = -1;
    Step d;
    ASSERT_TRUE(findObject(OBJ_BLOOD_ALTAR, 1, 1, ax, az, d));
    standAt(ax + d.dx, az + d.dz);
    inv = {inv[2], inv[1], inv[0], inv[3]};  // Big bones, Bread, Duskfang, Coins
    ASSERT_EQ(inv[0].kind, inv[1].kind);
    ui.sideTab = TAB_ITEMS;
    Vector2 bones = centre(invSlot(UI_PX, 0));
    drawTwice(bones);
    frame(bones, true, DRAW_DT);
    ASSERT_EQ(P.action, ACTION_OFFER);
    frame(bones, false, TICK_DT);  // the first tick offers nothing yet
    ASSERT_EQ(itemName(inv[0]), "Big bones");

    frame(bones, true, TICK_DT);
    EXPECT_EQ(bagNames(inv), (std::vector<std::string>{"Bread", "Duskfang", "Coins"}))
        << "the bones were offered and the Bread, moved into their slot, was not eaten";
    frame(bones, true, DRAW_DT);
    EXPECT_EQ(bagNames(inv), (std::vector<std::string>{"Bread", "Duskfang", "Coins"}))
        << "the picture before this frame's showed the bones in the slot";
    frame(bones, true, DRAW_DT);
    EXPECT_EQ(bagNames(inv), (std::vector<std::string>{"Duskfang", "Coins"}));
}

// A tick puts a new item into the first free bag slot, which the drawn frame showed empty: a
// press there in that frame does nothing, not even using the new item; drawn again, it uses it.
struct Arrival {
    const char* name;
    int object;     // stood beside, at work
    int option;     // the option chosen on it
    int action;     // the work it starts
    int ticksToIt;  // the tick that brings the item, counted from the start of the work
    const char* gives;
    const char* said;  // what the tick says of it
};

void PrintTo(const Arrival& a, std::ostream* os) { *os << a.name; }

class ArrivalInAnEmptySlot : public PressWorld, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ArrivalInAnEmptySlot, IsNotUsedByAPressOnTheSlotDrawnEmpty) {
    const Arrival& a = GetParam();
    int ax = -1, az = -1;
    Step d;
    ASSERT_TRUE(findObject(a.object, 1, 1, ax, az, d));
    int c = cellIdx(ax, az);
    spotKind[c] = SPOT_SHRIMP;  // the net's fish
    oreKind[c] = 0;             // Oxidite, mined from level 1
    depleteT[c] = 0;
    giveMiscNamed("Small net");
    giveWeapon("Oxidite pickaxe");
    standAt(ax + d.dx, az + d.dz);
    doOpt({"Work", "", PURE_WHITE, a.option, a.object, ax, az}, {});
    clickMark.life = 0;
    ui.sideTab = TAB_ITEMS;
    const int slot = (int)inv.size();
    Vector2 empty = centre(invSlot(UI_PX, slot));
    for (int t = 1; t < a.ticksToIt; t++) frame(empty, false, TICK_DT);
    ASSERT_EQ((int)inv.size(), slot);

    rndScript({1, 1});  // the catch roll, and a rock that holds more ore
    frame(empty, true, TICK_DT);
    rndScriptClear();
    ASSERT_EQ((int)inv.size(), slot + 1);
    EXPECT_EQ(itemName(inv[slot]), a.gives);
    EXPECT_EQ(lastChat().text, a.said) << "the press on the slot drawn empty used the new item";
    EXPECT_EQ(P.action, a.action);
    frame(empty, false, DRAW_DT);
    frame(empty, true, DRAW_DT);
    EXPECT_NE(lastChat().text, a.said) << "drawn in both pictures, the press uses the item in the slot";
}

const Arrival ARRIVALS[] = {
    {"a_fish", OBJ_FISHING_SPOT, ACT_FISH, ACTION_FISH, 4, "Raw shrimp", "You catch some shrimp."},
    {"ore", OBJ_ORE_ROCK, ACT_MINE, ACTION_MINE, 3, "Oxidite ore", "You mine some Oxidite ore."},
};

INSTANTIATE_TEST_SUITE_P(Bag, ArrivalInAnEmptySlot, ::testing::ValuesIn(ARRIVALS),
                         [](const ::testing::TestParamInfo<Arrival>& info) { return std::string(info.param.name); });

// Offering at a blood altar takes the bones out of the bag on every second tick, and the items
// after them move up a slot. A press in that tick's frame on the slot drawn with the Duskfang,
// which now holds the Bread, neither eats the Bread nor wields anything; drawn again, the slot's
// Bread is eaten.
TEST_F(PressWorld, ABagPressActsOnTheItemDrawnInItsSlot) {
    int ax = -1, az = -1;
    Step d;
    ASSERT_TRUE(findObject(OBJ_BLOOD_ALTAR, 1, 1, ax, az, d));
    standAt(ax + d.dx, az + d.dz);
    std::rotate(inv.begin(), inv.begin() + 2, inv.begin() + 3);  // Big bones, Duskfang, Bread, Coins
    ui.sideTab = TAB_ITEMS;
    Vector2 bones = centre(invSlot(UI_PX, 0)), slot1 = centre(invSlot(UI_PX, 1));
    drawTwice(bones);
    frame(bones, true, DRAW_DT);
    ASSERT_EQ(P.action, ACTION_OFFER);
    frame(slot1, false, TICK_DT);  // the first tick offers nothing yet
    ASSERT_EQ(itemName(inv[1]), "Duskfang");
    std::vector<Item> moved = inv;
    moved.erase(moved.begin());

    frame(slot1, true, TICK_DT);
    EXPECT_EQ(bagNames(inv), bagNames(moved)) << "the bones were offered and nothing else changed";
    EXPECT_EQ(eqItem.kind, -1);
    frame(slot1, false, DRAW_DT);
    frame(slot1, true, DRAW_DT);
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(itemName(inv[0]), "Duskfang");
}

// A shop window left open on the way to another trader is filled with the new wares at the
// arrival: it shows them from their top, whatever row of the last shop's it was scrolled to.
TEST_F(PressWorld, AnotherTradersWaresShowFromTheirTop) {
    openShop(SHOP_MARLO);
    ASSERT_GT(scrollMax(tradeBar(UI_PX, (int)shopStock.size())), 0) << "Marlo's wares fill more rows than shown";
    ASSERT_NO_FATAL_FAILURE(chooseErrand(TRADE_WITH_CORVINA));
    Vector2 world = {300, 300};
    frame(world, false, DRAW_DT);
    windows.shopScroll = scrollMax(tradeBar(UI_PX, (int)shopStock.size()));
    frame(world, false, DRAW_DT);
    ASSERT_GT(shopFirstRow(), 0);
    frame(world, false, TICK_DT);
    ASSERT_EQ(windows.shopShown, SHOP_CORVINA);
    EXPECT_EQ(windows.shopScroll, 0);
}

// With the bank or a shop open the Items tab stays open: a press on another tab's button shows no
// frame of that tab, so the press after it, on the bag the player sees, deposits or sells.
TEST_F(PressWorld, BesideTheBankOrAShopNoFrameShowsAnotherTab) {
    for (bool bankWindow : {true, false}) {
        for (int t : {TAB_SKILLS, TAB_COMBAT, TAB_QUESTS, TAB_MUSIC, TAB_GEAR, TAB_SPELLS, TAB_PRESETS, TAB_INCANTS}) {
            SCOPED_TRACE(std::string(bankWindow ? "bank" : "shop") + ", tab " + std::to_string(t));
            if (bankWindow) openBank();
            else openShop(SHOP_MARLO);
            Vector2 tab = centre(tabRect(UI_PX, t)), bread = spotAt(BREAD);
            frame(tab, false, DRAW_DT);
            ASSERT_EQ(ui.sideTab, TAB_ITEMS);
            frame(tab, true, DRAW_DT);
            EXPECT_EQ(ui.sideTab, TAB_ITEMS) << "the frame after the press would show another tab";
            std::vector<Item> bag = inv;
            frame(bread, true, DRAW_DT);
            EXPECT_NE(inv.size(), bag.size()) << "the press on the bag as drawn was dropped";
            closeTradeWindows();
            frame(tab, false, DRAW_DT);
            inv = bag;
        }
    }
}

// A picture keeps exactly the bank's or the shop's cells it drew with an entry: the list is cut at
// the bank's or the stock's end and at the grid's seven rows, a cell one past the last entry reads
// as drawn empty, and so does every cell of a picture that is not kept.
using DrawnCells = UiTest;

TEST_F(DrawnCells, APictureKeepsTheCellsItDrewAndNothingPastThem) {
    int rope = addMisc("Rope"), bread = addMisc("Bread");
    const int grid = TRADE_COLS * TRADE_ROWS;
    const struct {
        const char* what;
        bool shop;
        int entries;
        int scroll;  // rows
        int first;   // the list's entry in the first shown cell
        int drawn;   // cells drawn with an entry
    } cases[] = {
        {"an empty bank", false, 0, 0, 0, 0},
        {"a bank of three", false, 3, 0, 0, 3},
        {"a bank of one row and a half", false, 15, 0, 0, 15},
        {"a full grid", false, grid, 0, 0, grid},
        {"a bank of one more than the grid", false, grid + 1, 0, 0, grid},
        {"the same scrolled to its last row", false, grid + 1, 1, TRADE_COLS, grid + 1 - TRADE_COLS},
        {"a bank of 137 scrolled to its last row", false, 137, 7, 70, 67},
        {"an empty shop", true, 0, 0, 0, 0},
        {"a shop of five wares", true, 5, 0, 0, 5},
        {"a shop of 75 scrolled a row", true, 75, 1, TRADE_COLS, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windows = OpenWindows{};
        bank.clear();
        shopStock.clear();
        // Room behind the lists: a picture that read past a list's end would show as cells drawn
        // where it drew none, not end the run.
        bank.reserve(2 * grid);
        shopStock.reserve(2 * grid);
        // Every entry another item from its neighbours, so that a cell read from the wrong entry shows.
        for (int i = 0; i < c.entries; i++) {
            Item it = {ITEM_MISC, i % 2 ? bread : rope, 0};
            if (c.shop) shopStock.push_back({it.kind, it.id, 1 + i});
            else bank.push_back({it.kind, it.id, 1 + i, 1});
        }
        (c.shop ? windows.shop : windows.bank) = true;
        (c.shop ? windows.shopScroll : windows.bankScroll) = c.scroll;
        forgetDrawn();
        rememberDrawn(UI_PX, UI_H);
        EXPECT_EQ(drawnCellCount(0), c.drawn);
        for (int k = 0; k < c.drawn; k++) {
            const Item* cell = drawnCell(0, k);
            ASSERT_NE(cell, nullptr) << "cell " << k;
            int e = c.first + k;
            EXPECT_EQ(cell->id, e % 2 ? bread : rope) << "cell " << k;
            EXPECT_EQ(cell->count, 1 + e) << "cell " << k;
        }
        EXPECT_EQ(drawnCell(0, c.drawn), nullptr) << "the cell one past the last drawn";
        EXPECT_EQ(drawnCell(0, -1), nullptr);
        EXPECT_EQ(drawnCell(1, 0), nullptr) << "a picture before the first";
        EXPECT_EQ(drawnCellCount(1), 0);
    }
    windows = OpenWindows{};
    forgetDrawn();
}

}  // namespace

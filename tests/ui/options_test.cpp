// What buildOpts offers for the things under the mouse: characters of each kind, the objects
// with a verb, the plain ground, the sky and the interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "ui/options.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/player.h"
#include "world/world_objects.h"

namespace {

class OptionsTest : public GameTest {};

std::vector<std::string> verbs(const std::vector<Opt>& opts) {
    std::vector<std::string> out;
    for (const Opt& o : opts) out.push_back(o.label);
    return out;
}

using Verbs = std::vector<std::string>;

void put(int x, int z, int code, bool block = true) {
    objT[cellIdx(x, z)] = code;
    blocked[cellIdx(x, z)] = block;
}

TEST_F(OptionsTest, CharactersByKind) {
    struct Case {
        int type;
        int faint;
        Verbs expected;
        bool level;  // the target names the level
    };
    const Case cases[] = {
        {NPC_GOBLIN, 0, {"Attack", "Examine", "Walk here", "Cancel"}, true},
        {NPC_VILLAGER, 0, {"Feed-on", "Attack", "Examine", "Walk here", "Cancel"}, true},
        {NPC_VILLAGER, 5, {"Examine", "Walk here", "Cancel"}, false},  // fainted
        {NPC_SENTINEL, 0, {"Attack", "Examine", "Walk here", "Cancel"}, true},
        {NPC_IGOR, 0, {"Talk-to", "Examine", "Walk here", "Cancel"}, false},
        {NPC_BANKER, 0, {"Talk-to", "Bank", "Examine", "Walk here", "Cancel"}, false},
        {NPC_MARLO, 0, {"Talk-to", "Trade", "Examine", "Walk here", "Cancel"}, false},
        {NPC_ZAYNAB, 0, {"Talk-to", "Trade", "Examine", "Walk here", "Cancel"}, false},
        {NPC_SANGUINA, 0, {"Talk-to", "Trade", "Examine", "Walk here", "Cancel"}, false},
        {NPC_CORVINA, 0, {"Talk-to", "Trade", "Examine", "Walk here", "Cancel"}, false},
        {NPC_FENNICK, 0, {"Talk-to", "Trade", "Examine", "Walk here", "Cancel"}, false},
        {NPC_GREVANE, 0, {"Talk-to", "Trade", "Examine", "Walk here", "Cancel"}, false},
        {NPC_VELKOR, 0, {"Talk-to", "Examine", "Walk here", "Cancel"}, false},
    };
    for (const Case& c : cases) {
        npcs.clear();
        spawn(NPC_CHICKEN, 1, 1);  // so the picked character is not index 0
        int i = spawn(c.type, 10, 10);
        npcs[i].faintT = c.faint;
        std::vector<Opt> o = buildOpts(i, 10, 11);
        EXPECT_EQ(verbs(o), c.expected) << "type " << c.type;
        std::string withLevel = npcs[i].name + "  (level-" + std::to_string(npcs[i].level) + ")";
        ASSERT_FALSE(o.empty());
        EXPECT_EQ(o[0].target, c.level ? withLevel : npcs[i].name) << "type " << c.type;
        for (size_t k = 0; k + 2 < o.size(); k++) {  // the character's own options
            EXPECT_EQ(o[k].arg, i);
            EXPECT_TRUE(sameColor(o[k].targetCol, UI_YELLOW));
            EXPECT_EQ(o[k].x, 0);
        }
    }
}

TEST_F(OptionsTest, ActionCodesOfCharacterOptions) {
    int v = spawn(NPC_VILLAGER, 4, 4);
    std::vector<Opt> o = buildOpts(v, -1, -1);
    ASSERT_EQ(verbs(o), (Verbs{"Feed-on", "Attack", "Examine", "Cancel"}));
    EXPECT_EQ(o[0].action, ACT_FEED);
    EXPECT_EQ(o[1].action, ACT_ATTACK);
    EXPECT_EQ(o[2].action, ACT_EXAMINE_NPC);
    int b = spawn(NPC_BANKER, 5, 5);
    o = buildOpts(b, -1, -1);
    ASSERT_GT(o.size(), 1u);
    EXPECT_EQ(o[0].action, ACT_TALK);
    EXPECT_EQ(o[1].action, ACT_BANKER);
    o = buildOpts(spawn(NPC_MARLO, 6, 6), -1, -1);
    ASSERT_GT(o.size(), 1u);
    EXPECT_EQ(o[1].action, ACT_TRADE);
}

TEST_F(OptionsTest, ObjectVerbs) {
    struct Case {
        int code;
        int spot;          // spotKind of the cell
        int deplete;       // depleteT of the cell
        const char* verb;  // nullptr: no object verb
        int action;
        int arg;
    };
    const Case cases[] = {
        {OBJ_COFFIN, 0, 0, "Rest-in", ACT_REST, -1},
        {OBJ_BANK_BOOTH, 0, 0, "Bank", ACT_BANK_BOOTH, -1},
        {OBJ_BLOODTHORN_BUSH, 0, 50, "Harvest", ACT_HARVEST, -1},  // whatever its timer
        {OBJ_BLOOD_GEYSER, 0, 0, "Harvest", ACT_HARVEST, -1},
        {OBJ_TREE, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_TREE, 0, 20, nullptr, 0, 0},  // felled
        {OBJ_DEAD_TREE, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_OAK, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_WILLOW, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_BLOODWOOD_TREE, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_FROSTPINE, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_VINEWOOD_TREE, 0, 0, "Chop down", ACT_CHOP, -1},
        {OBJ_PALM_TREE, 0, 0, nullptr, 0, 0},
        {OBJ_FISHING_SPOT, SPOT_SHRIMP, 0, "Net", ACT_FISH, -1},
        {OBJ_FISHING_SPOT, SPOT_TROUT, 0, "Lure", ACT_FISH, -1},
        {OBJ_FISHING_SPOT, SPOT_LOBSTER, 0, "Cage", ACT_FISH, -1},
        {OBJ_FISHING_SPOT, SPOT_RAINBOW, 0, "Lure", ACT_FISH, -1},
        {OBJ_FISHING_SPOT, SPOT_KOI, 90, "Lure", ACT_FISH, -1},
        {OBJ_BOOKSHELF, 0, 0, "Search", ACT_OBJECT, OBJ_BOOKSHELF},
        {OBJ_DESK, 0, 0, "Search", ACT_OBJECT, OBJ_DESK},
        {OBJ_CRATE, 0, 0, "Search", ACT_OBJECT, OBJ_CRATE},
        {OBJ_CAVE_MOUTH, 0, 0, "Enter", ACT_OBJECT, OBJ_CAVE_MOUTH},
        {OBJ_ROPE_LADDER, 0, 0, "Climb-up", ACT_OBJECT, OBJ_ROPE_LADDER},
        {OBJ_ORE_ROCK, 0, 0, "Mine", ACT_MINE, -1},
        {OBJ_ORE_ROCK, 0, 30, nullptr, 0, 0},  // mined out
        {OBJ_FURNACE, 0, 0, "Smelt", ACT_OBJECT, OBJ_FURNACE},
        {OBJ_ANVIL, 0, 0, "Smith", ACT_OBJECT, OBJ_ANVIL},
        {OBJ_BLOOD_ALTAR, 0, 0, "Pray-at", ACT_OBJECT, OBJ_BLOOD_ALTAR},
        {OBJ_GRAVESTONE, 0, 0, nullptr, 0, 0},
        {OBJ_FOUNTAIN, 0, 0, nullptr, 0, 0},  // western fountains offer no drink
    };
    for (const Case& c : cases) {
        resetMap();
        int x = 40, z = 30;
        put(x, z, c.code);
        spotKind[cellIdx(x, z)] = c.spot;
        depleteT[cellIdx(x, z)] = c.deplete;
        std::vector<Opt> o = buildOpts(-1, x, z);
        std::string label = objLabel(x, z);
        if (c.verb) {
            ASSERT_EQ(o.size(), 4u) << c.code;
            EXPECT_EQ(o[0].label, c.verb) << c.code;
            EXPECT_EQ(o[0].action, c.action) << c.code;
            EXPECT_EQ(o[0].arg, c.arg) << c.code;
            EXPECT_EQ(o[0].x, x);
            EXPECT_EQ(o[0].y, z);
            EXPECT_TRUE(sameColor(o[0].targetCol, UI_CYAN));
        } else {
            EXPECT_EQ(verbs(o), (Verbs{"Walk here", "Examine", "Cancel"})) << c.code;
        }
        const Opt& examine = o[o.size() - 2];
        EXPECT_EQ(examine.action, ACT_EXAMINE_OBJ);
        EXPECT_EQ(examine.target, label);
    }
}

// Every object code on a standing cell of the eastern lands, where the fountain offers its drink:
// the option menu's verbs in their order, and what the object's own option names. A code not in
// the table offers only the walk, the look and the cancel.
TEST_F(OptionsTest, EveryObjectOffersItsVerbsInOrder) {
    struct Offer {
        int code;
        const char* verb;
        const char* target;
    };
    // clang-format off
    const Offer offers[] = {
        {OBJ_COFFIN,          "Rest-in",    "Coffin"},
        {OBJ_BANK_BOOTH,      "Bank",       "Bank booth"},
        {OBJ_BLOODTHORN_BUSH, "Harvest",    "Bloodthorn bush"},
        {OBJ_BLOOD_GEYSER,    "Harvest",    "Blood geyser"},
        {OBJ_FISHING_SPOT,    "Cage",       "Fishing spot"},
        {OBJ_BOOKSHELF,       "Search",     "Bookshelf"},
        {OBJ_DESK,            "Search",     "Desk"},
        {OBJ_CRATE,           "Search",     "Crate"},
        {OBJ_CAVE_MOUTH,      "Enter",      "Cave mouth"},
        {OBJ_ROPE_LADDER,     "Climb-up",   "Rope ladder"},
        {OBJ_ORE_ROCK,        "Mine",       "Rubidian rock"},
        {OBJ_FURNACE,         "Smelt",      "Furnace"},
        {OBJ_ANVIL,           "Smith",      "Anvil"},
        {OBJ_BLOOD_ALTAR,     "Pray-at",    "Blood altar"},
        {OBJ_FOUNTAIN,        "Drink-from", "Blood fountain"},
        {OBJ_FOUNTAIN_FILL,   "Drink-from", "Blood fountain"},
        {OBJ_TREE,            "Chop down",  "Tree"},
        {OBJ_DEAD_TREE,       "Chop down",  "Dead tree"},
        {OBJ_OAK,             "Chop down",  "Oak"},
        {OBJ_WILLOW,          "Chop down",  "Willow"},
        {OBJ_BLOODWOOD_TREE,  "Chop down",  "Bloodwood tree"},
        {OBJ_FROSTPINE,       "Chop down",  "Frostpine"},
        {OBJ_VINEWOOD_TREE,   "Chop down",  "Vinewood tree"},
    };
    // clang-format on
    for (int code = OBJ_NONE; code < OBJ_CODE_COUNT; code++) {
        resetMap();
        int x = 200, z = 40;
        put(x, z, code);
        spotKind[cellIdx(x, z)] = SPOT_LOBSTER;
        oreKind[cellIdx(x, z)] = 3;
        const Offer* offer = nullptr;
        for (const Offer& f : offers)
            if (f.code == code) offer = &f;
        Verbs want = code == OBJ_NONE ? Verbs{"Walk here", "Cancel"} : Verbs{"Walk here", "Examine", "Cancel"};
        if (offer) want.insert(want.begin(), offer->verb);
        std::vector<Opt> o = buildOpts(-1, x, z);
        EXPECT_EQ(verbs(o), want) << "object " << code;
        if (offer) {
            ASSERT_FALSE(o.empty());
            EXPECT_EQ(o[0].target, offer->target) << "object " << code;
        }
    }
}

TEST_F(OptionsTest, TargetTexts) {
    put(5, 5, OBJ_COFFIN);
    EXPECT_EQ(buildOpts(-1, 5, 5)[0].target, "Coffin");
    put(6, 6, OBJ_BANK_BOOTH);
    EXPECT_EQ(buildOpts(-1, 6, 6)[0].target, "Bank booth");
    put(7, 7, OBJ_ORE_ROCK);
    oreKind[cellIdx(7, 7)] = 2;
    ASSERT_FALSE(buildOpts(-1, 7, 7).empty());
    EXPECT_EQ(buildOpts(-1, 7, 7)[0].target, objLabel(7, 7));
    depleteT[cellIdx(7, 7)] = 5;
    std::vector<Opt> o = buildOpts(-1, 7, 7);
    ASSERT_GT(o.size(), 1u);
    EXPECT_EQ(o[1].target, objLabel(7, 7));  // the empty rock is named by Examine
    EXPECT_NE(objLabel(7, 7).find("(empty)"), std::string::npos);
    put(8, 8, OBJ_TREE);
    ASSERT_FALSE(buildOpts(-1, 8, 8).empty());
    EXPECT_EQ(buildOpts(-1, 8, 8)[0].target, objName(OBJ_TREE));
}

TEST_F(OptionsTest, GroundSkyAndInterface) {
    std::vector<Opt> ground = buildOpts(-1, 12, 12);
    ASSERT_EQ(verbs(ground), (Verbs{"Walk here", "Cancel"}));
    EXPECT_EQ(ground[0].action, ACT_WALK);
    EXPECT_EQ(ground[0].target, "");
    EXPECT_EQ(ground[0].x, 12);
    EXPECT_EQ(ground[0].y, 12);
    EXPECT_EQ(ground[1].action, ACT_CANCEL);
    EXPECT_EQ(ground[1].x, 0);
    // The sky, or the mouse over the interface (the bag and the windows): "Cancel" alone.
    std::vector<Opt> none = buildOpts(-1, -1, -1);
    ASSERT_EQ(verbs(none), (Verbs{"Cancel"}));
    EXPECT_TRUE(sameColor(none[0].targetCol, PURE_WHITE));
    // The player himself is not a character: his cell is ground like any other.
    EXPECT_EQ(verbs(buildOpts(-1, P.tileX, P.tileZ)), (Verbs{"Walk here", "Cancel"}));
}

TEST_F(OptionsTest, EasternFountainDrinksAtItsAnchor) {
    // A 3 x 3 fountain anchored at (200, 40): every cell of it offers the drink at the anchor.
    for (int x = 199; x <= 201; x++)
        for (int z = 39; z <= 41; z++) put(x, z, OBJ_FOUNTAIN_FILL);
    put(200, 40, OBJ_FOUNTAIN);
    for (int x = 199; x <= 201; x++)
        for (int z = 39; z <= 41; z++) {
            std::vector<Opt> o = buildOpts(-1, x, z);
            ASSERT_EQ(verbs(o), (Verbs{"Drink-from", "Walk here", "Examine", "Cancel"}));
            EXPECT_EQ(o[0].target, "Blood fountain");
            EXPECT_EQ(o[0].arg, OBJ_FOUNTAIN);
            EXPECT_EQ(o[0].x, 200);
            EXPECT_EQ(o[0].y, 40);
            EXPECT_EQ(o[1].x, x);  // walking still aims at the pointed cell
        }
    // West of column 168 or north of row 21 there is no drink.
    put(167, 30, OBJ_FOUNTAIN);
    put(180, 20, OBJ_FOUNTAIN);
    EXPECT_EQ(buildOpts(-1, 167, 30)[0].label, "Walk here");
    EXPECT_EQ(buildOpts(-1, 180, 20)[0].label, "Walk here");
    EXPECT_EQ(buildOpts(-1, 168, 21)[0].label, "Walk here");  // plain ground at the corner
}

TEST_F(OptionsTest, CharacterInFrontOfAnObject) {
    put(20, 20, OBJ_TREE);
    int g = spawn(NPC_GOBLIN, 20, 21);
    EXPECT_EQ(verbs(buildOpts(g, 20, 20)), (Verbs{"Attack", "Examine", "Chop down", "Walk here", "Examine", "Cancel"}));
}

}  // namespace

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

// The object verbs, a row per object as the option menu offers them. An object is named as Examine
// names it (an ore rock by its metal, ORE below); an anchor and the fillers of one large object
// share a name, and the row says which it means. verb null: the fishing spot's own, by its kind.
enum Offered : int {
    ANY_TIME,     // always, spent or not
    UNSPENT,      // while the cell's depleteT is 0: a felled tree or a mined-out rock offers none
    SPOT_VERB,    // always, the verb being the fishing spot's own
    EAST_ANCHOR,  // only in the eastern lands, aimed at the fountain's anchor
};

enum Which : int {
    SOLE,    // the one object of that name
    ANCHOR,  // of a large object's two codes, the anchor's (the first)
    FILLER,  // of a large object's two codes, its fillers' (the second)
};

struct VerbRow {
    const char* object;
    Which which;
    const char* verb;
    const char* target;
    int action;
    int arg;
    Offered when;
};

// clang-format off
const VerbRow VERB_ROWS[] = {
    // object            which   verb          target             action          arg              when
    {"Coffin",           SOLE,   "Rest-in",    "Coffin",          ACT_REST,       -1,              ANY_TIME},
    {"Bank booth",       SOLE,   "Bank",       "Bank booth",      ACT_BANK_BOOTH, -1,              ANY_TIME},
    {"Bloodthorn bush",  SOLE,   "Harvest",    "Bloodthorn bush", ACT_HARVEST,    -1,              ANY_TIME},
    {"Blood geyser",     SOLE,   "Harvest",    "Blood geyser",    ACT_HARVEST,    -1,              ANY_TIME},
    {"Fishing spot",     SOLE,   nullptr,      "Fishing spot",    ACT_FISH,       -1,              SPOT_VERB},
    {"Bookshelf",        SOLE,   "Search",     "Bookshelf",       ACT_OBJECT,     OBJ_BOOKSHELF,   ANY_TIME},
    {"Desk",             SOLE,   "Search",     "Desk",            ACT_OBJECT,     OBJ_DESK,        ANY_TIME},
    {"Crate",            SOLE,   "Search",     "Crate",           ACT_OBJECT,     OBJ_CRATE,       ANY_TIME},
    {"Cave mouth",       SOLE,   "Enter",      "Cave mouth",      ACT_OBJECT,     OBJ_CAVE_MOUTH,  ANY_TIME},
    {"Rope ladder",      SOLE,   "Climb-up",   "Rope ladder",     ACT_OBJECT,     OBJ_ROPE_LADDER, ANY_TIME},
    {"Rubidian rock",    SOLE,   "Mine",       "Rubidian rock",   ACT_MINE,       -1,              UNSPENT},
    {"Furnace",          SOLE,   "Smelt",      "Furnace",         ACT_OBJECT,     OBJ_FURNACE,     ANY_TIME},
    {"Anvil",            SOLE,   "Smith",      "Anvil",           ACT_OBJECT,     OBJ_ANVIL,       ANY_TIME},
    {"Blood altar",      SOLE,   "Pray-at",    "Blood altar",     ACT_OBJECT,     OBJ_BLOOD_ALTAR, ANY_TIME},
    {"Fountain",         ANCHOR, "Drink-from", "Blood fountain",  ACT_OBJECT,     OBJ_FOUNTAIN,    EAST_ANCHOR},
    {"Fountain",         FILLER, "Drink-from", "Blood fountain",  ACT_OBJECT,     OBJ_FOUNTAIN,    EAST_ANCHOR},
    {"Tree",             SOLE,   "Chop down",  "Tree",            ACT_CHOP,       -1,              UNSPENT},
    {"Dead tree",        SOLE,   "Chop down",  "Dead tree",       ACT_CHOP,       -1,              UNSPENT},
    {"Oak",              SOLE,   "Chop down",  "Oak",             ACT_CHOP,       -1,              UNSPENT},
    {"Willow",           SOLE,   "Chop down",  "Willow",          ACT_CHOP,       -1,              UNSPENT},
    {"Bloodwood tree",   SOLE,   "Chop down",  "Bloodwood tree",  ACT_CHOP,       -1,              UNSPENT},
    {"Frostpine",        SOLE,   "Chop down",  "Frostpine",       ACT_CHOP,       -1,              UNSPENT},
    {"Vinewood tree",    SOLE,   "Chop down",  "Vinewood tree",   ACT_CHOP,       -1,              UNSPENT},
};

// The verb of each kind of fishing spot.
struct SpotVerb {
    int kind;
    const char* verb;
};
const SpotVerb SPOT_VERBS[] = {
    {SPOT_SHRIMP,  "Net"},
    {SPOT_TROUT,   "Lure"},
    {SPOT_LOBSTER, "Cage"},
    {SPOT_RAINBOW, "Lure"},
    {SPOT_KOI,     "Lure"},
};
// clang-format on

constexpr int ORE = 3;  // the metal of every ore rock laid here: a "Rubidian rock"

// The code of the object a row names, looked up over every code as Examine names it on a cell;
// -1, failing the test, unless the name names one code (two, for an anchor or a filler).
int codeNamed(const char* name, Which which) {
    const int c = cellIdx(1, 1);
    const int keptObj = objT[c], keptOre = oreKind[c], keptDeplete = depleteT[c];
    std::vector<int> codes;
    for (int code = OBJ_NONE; code < OBJ_CODE_COUNT; code++) {
        objT[c] = code;
        oreKind[c] = ORE;
        depleteT[c] = 0;
        if (objLabel(1, 1) == name) codes.push_back(code);
    }
    objT[c] = keptObj;
    oreKind[c] = keptOre;
    depleteT[c] = keptDeplete;
    size_t want = which == SOLE ? 1 : 2;
    if (codes.size() != want) {
        ADD_FAILURE() << "\"" << name << "\" names " << codes.size() << " object codes, not " << want;
        return -1;
    }
    return codes[which == FILLER ? 1 : 0];
}

// The table's rows by object code; fails the test where a row's name names no object or two
// rows name one.
struct RowsByCode {
    const VerbRow* row[OBJ_CODE_COUNT] = {};
    RowsByCode() {
        for (const VerbRow& r : VERB_ROWS) {
            int code = codeNamed(r.object, r.which);
            if (code < 0) continue;
            if (row[code]) ADD_FAILURE() << "two rows name \"" << r.object << "\" (object " << code << ")";
            row[code] = &r;
        }
    }
};

const char* verbOfSpot(int kind) {
    for (const SpotVerb& s : SPOT_VERBS)
        if (s.kind == kind) return s.verb;
    ADD_FAILURE() << "no verb for fishing spot kind " << kind;
    return "";
}

// A cell of the west and one of the eastern lands, where the fountain offers its drink.
struct Place {
    int x, z;
    bool east;
};
const Place WESTERN = {40, 30, false};
const Place EASTERN = {200, 40, true};

// Lays object code alone on the place's cell, with depleteT deplete; a fishing spot there is of
// kind spot, an ore rock of metal ORE.
void lay(const Place& p, int code, int spot, int deplete) {
    resetMap();
    put(p.x, p.z, code);
    spotKind[cellIdx(p.x, p.z)] = spot;
    oreKind[cellIdx(p.x, p.z)] = ORE;
    depleteT[cellIdx(p.x, p.z)] = deplete;
}

bool offered(const VerbRow& r, const Place& p, int deplete) {
    switch (r.when) {
        case UNSPENT: return deplete == 0;
        case EAST_ANCHOR: return p.east;
        default: return true;  // whatever the cell's timer
    }
}

// The menu of the cell laid by lay() as the row says (null: an object without a verb): its option
// first where offered, aimed at the cell (a lone fountain cell is its own anchor), then the walk,
// the look at the object (none on bare ground) and the cancel.
void expectMenu(const VerbRow* r, int code, const Place& p, int spot, int deplete) {
    std::vector<Opt> o = buildOpts(-1, p.x, p.z);
    Verbs want = code == OBJ_NONE ? Verbs{"Walk here", "Cancel"} : Verbs{"Walk here", "Examine", "Cancel"};
    bool verb = r && offered(*r, p, deplete);
    if (verb) want.insert(want.begin(), r->verb ? r->verb : verbOfSpot(spot));
    ASSERT_EQ(verbs(o), want);
    if (verb) {
        EXPECT_EQ(o[0].target, r->target);
        EXPECT_TRUE(sameColor(o[0].targetCol, UI_CYAN));
        EXPECT_EQ(o[0].action, r->action);
        EXPECT_EQ(o[0].arg, r->arg);
        EXPECT_EQ(o[0].x, p.x);
        EXPECT_EQ(o[0].y, p.z);
    }
    if (code == OBJ_NONE) return;
    const Opt& examine = o[o.size() - 2];
    EXPECT_EQ(examine.action, ACT_EXAMINE_OBJ);
    EXPECT_EQ(examine.target, objLabel(p.x, p.z));
}

// Every object code, west and east, on a fresh cell and on one just spent (depleteT 1): the menu in
// its order and the object's own option as the table has it. A code without a row offers only the
// walk, the look and the cancel; so does a spent felled tree or mined-out rock.
TEST_F(OptionsTest, EveryObjectOffersItsVerbsInOrder) {
    RowsByCode rows;
    ASSERT_FALSE(HasFailure());
    for (int code = OBJ_NONE; code < OBJ_CODE_COUNT; code++)
        for (const Place& p : {WESTERN, EASTERN})
            for (int deplete : {0, 1}) {
                const VerbRow* r = rows.row[code];
                SCOPED_TRACE(::testing::Message() << "object " << code << " \"" << (r ? r->object : objName(code))
                                                  << "\" at " << p.x << "," << p.z << ", depleteT " << deplete);
                lay(p, code, SPOT_LOBSTER, deplete);
                expectMenu(r, code, p, SPOT_LOBSTER, deplete);
            }
}

// A fishing spot of each kind offers that kind's verb, fresh or not.
TEST_F(OptionsTest, FishingSpotsOfferTheirKindsVerb) {
    RowsByCode rows;
    ASSERT_FALSE(HasFailure());
    for (int code = OBJ_NONE; code < OBJ_CODE_COUNT; code++) {
        const VerbRow* r = rows.row[code];
        if (!r || r->when != SPOT_VERB) continue;
        for (const SpotVerb& s : SPOT_VERBS)
            for (int deplete : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << r->object << " of kind " << s.kind << ", depleteT " << deplete);
                lay(WESTERN, code, s.kind, deplete);
                expectMenu(r, code, WESTERN, s.kind, deplete);
            }
    }
}

// An ore rock is named by the metal of its cell, and once mined out its look says so.
TEST_F(OptionsTest, TargetTexts) {
    put(7, 7, OBJ_ORE_ROCK);
    oreKind[cellIdx(7, 7)] = 2;
    ASSERT_FALSE(buildOpts(-1, 7, 7).empty());
    EXPECT_EQ(buildOpts(-1, 7, 7)[0].target, objLabel(7, 7));
    depleteT[cellIdx(7, 7)] = 5;
    std::vector<Opt> o = buildOpts(-1, 7, 7);
    ASSERT_GT(o.size(), 1u);
    EXPECT_EQ(o[o.size() - 2].target, objLabel(7, 7));  // the empty rock is named by Examine
    EXPECT_NE(objLabel(7, 7).find("(empty)"), std::string::npos);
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
    RowsByCode rows;
    ASSERT_FALSE(HasFailure());
    const VerbRow* anchor = rows.row[OBJ_FOUNTAIN];
    const VerbRow* filler = rows.row[OBJ_FOUNTAIN_FILL];
    ASSERT_TRUE(anchor && anchor->verb && filler && filler->verb);
    // A 3 x 3 fountain anchored at (200, 40): every cell of it offers the drink at the anchor.
    for (int x = 199; x <= 201; x++)
        for (int z = 39; z <= 41; z++) put(x, z, OBJ_FOUNTAIN_FILL);
    put(200, 40, OBJ_FOUNTAIN);
    for (int x = 199; x <= 201; x++)
        for (int z = 39; z <= 41; z++) {
            const VerbRow& r = x == 200 && z == 40 ? *anchor : *filler;
            std::vector<Opt> o = buildOpts(-1, x, z);
            ASSERT_EQ(verbs(o), (Verbs{r.verb, "Walk here", "Examine", "Cancel"}));
            EXPECT_EQ(o[0].target, r.target);
            EXPECT_EQ(o[0].arg, r.arg);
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
    RowsByCode rows;
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(rows.row[OBJ_TREE] && rows.row[OBJ_TREE]->verb);
    put(20, 20, OBJ_TREE);
    int g = spawn(NPC_GOBLIN, 20, 21);
    EXPECT_EQ(verbs(buildOpts(g, 20, 20)),
              (Verbs{"Attack", "Examine", rows.row[OBJ_TREE]->verb, "Walk here", "Examine", "Cancel"}));
}

}  // namespace

// options.cpp -- what buildOpts offers for characters, objects and ground cells.
#include "ui/options.h"

#include "world/gathering.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/shops.h"
#include "world/world_objects.h"

static void characterOpts(std::vector<Opt>& out, int i) {
    const NPC& n = npcs[i];
    bool townsfolk = n.type >= FIRST_TOWNSFOLK;
    bool fainted = n.faintT != 0;
    std::string target = n.name;
    if (!townsfolk && !fainted) target += "  (level-" + std::to_string(n.level) + ")";
    auto add = [&](const char* verb, int action) { out.push_back({verb, target, UI_YELLOW, action, i, 0, 0}); };
    if (townsfolk) {
        add("Talk-to", ACT_TALK);
        if (n.type == NPC_BANKER) add("Bank", ACT_BANKER);
        if (shopOf(n.type) >= 0) add("Trade", ACT_TRADE);
    } else if (!fainted) {
        if (n.type == NPC_VILLAGER) add("Feed-on", ACT_FEED);
        add("Attack", ACT_ATTACK);
    }
    add("Examine", ACT_EXAMINE_NPC);
}

void fountainAnchor(int x, int y, int& ax, int& ay) {
    ax = x;
    ay = y;
    for (int cx = x - 1; cx <= x + 1; cx++)
        for (int cy = y - 1; cy <= y + 1; cy++)
            if (onMap(cx, cy) && objT[cellIdx(cx, cy)] == OBJ_FOUNTAIN) {
                ax = cx;
                ay = cy;
            }
}

namespace {

// When an object's verb is offered, and what besides its row decides the option.
enum VerbRule : int {
    ANY_TIME,     // always
    UNSPENT,      // while the tree is not felled nor the rock mined out
    SPOT_VERB,    // always, the verb being the fishing spot's own ("Net", "Lure" or "Cage")
    EAST_ANCHOR,  // only in the eastern lands, and aimed at the fountain's anchor
};

// An object that offers a verb: what the option says, what it names (null: the object as Examine
// names it), what choosing it does and its argument.
struct ObjectVerb {
    int code;
    const char* verb;  // null for SPOT_VERB
    const char* target;
    int action;
    int arg;
    VerbRule rule;
};

// clang-format off
const ObjectVerb OBJECT_VERBS[] = {
    {OBJ_COFFIN,          "Rest-in",    "Coffin",         ACT_REST,       -1,              ANY_TIME},
    {OBJ_BANK_BOOTH,      "Bank",       "Bank booth",     ACT_BANK_BOOTH, -1,              ANY_TIME},
    {OBJ_BLOODTHORN_BUSH, "Harvest",    nullptr,          ACT_HARVEST,    -1,              ANY_TIME},
    {OBJ_BLOOD_GEYSER,    "Harvest",    nullptr,          ACT_HARVEST,    -1,              ANY_TIME},
    {OBJ_FISHING_SPOT,    nullptr,      nullptr,          ACT_FISH,       -1,              SPOT_VERB},
    {OBJ_BOOKSHELF,       "Search",     nullptr,          ACT_OBJECT,     OBJ_BOOKSHELF,   ANY_TIME},
    {OBJ_DESK,            "Search",     nullptr,          ACT_OBJECT,     OBJ_DESK,        ANY_TIME},
    {OBJ_CRATE,           "Search",     nullptr,          ACT_OBJECT,     OBJ_CRATE,       ANY_TIME},
    {OBJ_CAVE_MOUTH,      "Enter",      nullptr,          ACT_OBJECT,     OBJ_CAVE_MOUTH,  ANY_TIME},
    {OBJ_ROPE_LADDER,     "Climb-up",   nullptr,          ACT_OBJECT,     OBJ_ROPE_LADDER, ANY_TIME},
    {OBJ_ORE_ROCK,        "Mine",       nullptr,          ACT_MINE,       -1,              UNSPENT},
    {OBJ_FURNACE,         "Smelt",      nullptr,          ACT_OBJECT,     OBJ_FURNACE,     ANY_TIME},
    {OBJ_ANVIL,           "Smith",      nullptr,          ACT_OBJECT,     OBJ_ANVIL,       ANY_TIME},
    {OBJ_BLOOD_ALTAR,     "Pray-at",    nullptr,          ACT_OBJECT,     OBJ_BLOOD_ALTAR, ANY_TIME},
    {OBJ_FOUNTAIN,        "Drink-from", "Blood fountain", ACT_OBJECT,     OBJ_FOUNTAIN,    EAST_ANCHOR},
    {OBJ_FOUNTAIN_FILL,   "Drink-from", "Blood fountain", ACT_OBJECT,     OBJ_FOUNTAIN,    EAST_ANCHOR},
    {OBJ_TREE,            "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
    {OBJ_DEAD_TREE,       "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
    {OBJ_OAK,             "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
    {OBJ_WILLOW,          "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
    {OBJ_BLOODWOOD_TREE,  "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
    {OBJ_FROSTPINE,       "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
    {OBJ_VINEWOOD_TREE,   "Chop down",  nullptr,          ACT_CHOP,       -1,              UNSPENT},
};
// clang-format on

// The row of an object, or null when it offers no verb.
const ObjectVerb* verbOf(int code) {
    for (const ObjectVerb& v : OBJECT_VERBS)
        if (v.code == code) return &v;
    return nullptr;
}

}  // namespace

// The one object verb of a cell, if its object has one; false otherwise.
static bool objectVerb(int x, int y, Opt& o) {
    int i = cellIdx(x, y);
    const ObjectVerb* row = verbOf(objT[i]);
    if (!row) return false;
    if (row->rule == UNSPENT && depleteT[i] != 0) return false;
    if (row->rule == EAST_ANCHOR && !eastObj(x, y)) return false;
    const char* verb = row->rule == SPOT_VERB ? spotVerb(spotKind[i]) : row->verb;
    std::string target = row->target ? row->target : objLabel(x, y);
    o = Opt{verb, target, UI_CYAN, row->action, row->arg, x, y};
    if (row->rule == EAST_ANCHOR) fountainAnchor(x, y, o.x, o.y);
    return true;
}

std::vector<Opt> buildOpts(int npc, int x, int y) {
    std::vector<Opt> out;
    if (npc >= 0 && npc < (int)npcs.size()) characterOpts(out, npc);
    if (x != -1 && onMap(x, y)) {
        Opt verb;
        if (objectVerb(x, y, verb)) out.push_back(verb);
        out.push_back({"Walk here", "", PURE_WHITE, ACT_WALK, -1, x, y});
        if (objT[cellIdx(x, y)] != OBJ_NONE)
            out.push_back({"Examine", objLabel(x, y), UI_CYAN, ACT_EXAMINE_OBJ, -1, x, y});
    }
    out.push_back({"Cancel", "", PURE_WHITE, ACT_CANCEL, -1, 0, 0});
    return out;
}

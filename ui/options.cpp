// options.cpp -- what buildOpts offers for characters, objects and ground cells.
#include "ui/options.h"

#include "world/gathering.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/shops.h"
#include "world/world_objects.h"

static bool isTreeCode(int c) {
    return c == OBJ_TREE || c == OBJ_DEAD_TREE || c == OBJ_OAK || c == OBJ_WILLOW || c == OBJ_BLOODWOOD_TREE ||
           c == OBJ_FROSTPINE || c == OBJ_VINEWOOD_TREE;
}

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

// The one object verb of a cell, if its object has one; false otherwise.
static bool objectVerb(int x, int y, Opt& o) {
    int i = cellIdx(x, y);
    int c = objT[i];
    o = Opt{"", objName(c), UI_CYAN, ACT_OBJECT, -1, x, y};
    switch (c) {
        case OBJ_COFFIN:
            o.label = "Rest-in";
            o.target = "Coffin";
            o.action = ACT_REST;
            return true;
        case OBJ_BANK_BOOTH:
            o.label = "Bank";
            o.target = "Bank booth";
            o.action = ACT_BANK_BOOTH;
            return true;
        case OBJ_BLOODTHORN_BUSH:
        case OBJ_BLOOD_GEYSER:
            o.label = "Harvest";
            o.action = ACT_HARVEST;
            return true;
        case OBJ_FISHING_SPOT:
            o.label = spotVerb(spotKind[i]);
            o.action = ACT_FISH;
            return true;
        case OBJ_BOOKSHELF:
        case OBJ_DESK:
        case OBJ_CRATE:
            o.label = "Search";
            o.arg = c;
            return true;
        case OBJ_CAVE_MOUTH:
            o.label = "Enter";
            o.arg = c;
            return true;
        case OBJ_ROPE_LADDER:
            o.label = "Climb-up";
            o.arg = c;
            return true;
        case OBJ_ORE_ROCK:
            if (depleteT[i] != 0) return false;
            o.label = "Mine";
            o.target = objLabel(x, y);
            o.action = ACT_MINE;
            return true;
        case OBJ_FURNACE:
            o.label = "Smelt";
            o.arg = c;
            return true;
        case OBJ_ANVIL:
            o.label = "Smith";
            o.arg = c;
            return true;
        case OBJ_BLOOD_ALTAR:
            o.label = "Pray-at";
            o.arg = c;
            return true;
        case OBJ_FOUNTAIN:
        case OBJ_FOUNTAIN_FILL:
            if (x < 168 || y < 21) return false;
            o.label = "Drink-from";
            o.target = "Blood fountain";
            o.arg = OBJ_FOUNTAIN;
            fountainAnchor(x, y, o.x, o.y);
            return true;
        default:
            if (isTreeCode(c) && depleteT[i] == 0) {
                o.label = "Chop down";
                o.action = ACT_CHOP;
                return true;
            }
            return false;
    }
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

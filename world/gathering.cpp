// gathering.cpp -- tapping, woodcutting, fishing, cooking and firemaking.
//
// Each activity runs from its start (action set, skillTicks 0) until one of its stop conditions;
// rolls happen on multiples of the activity's cadence. Skill levels here are base levels.
#include "world/gathering.h"

#include <algorithm>
#include <cmath>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/experience.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/offerings.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/player_moves.h"
#include "world/regions.h"

// clang-format off
const FishDef FISH[FISH_COUNT] = {
    {"Raw shrimp", "Shrimp", 1, 10, 1, 30},
    {"Raw trout", "Trout", 20, 50, 15, 70},
    {"Raw salmon", "Salmon", 30, 70, 25, 90},
    {"Raw rainbow fish", "Rainbow fish", 35, 80, 35, 110},
    {"Raw lobster", "Lobster", 40, 90, 40, 120},
    {"Raw koi", "Koi", 70, 200, 70, 250},
};
// clang-format on

bool isTree(int code) {
    // clang-format off
    switch (code) {
        case OBJ_TREE: case OBJ_DEAD_TREE: case OBJ_OAK: case OBJ_WILLOW: case OBJ_BLOODWOOD_TREE:
        case OBJ_FROSTPINE: case OBJ_VINEWOOD_TREE: return true;
        default: return false;
    }
    // clang-format on
}

TreeInfo treeInfo(int code) {
    switch (code) {
        case OBJ_OAK: return {15, 38, 6, 60, "Oak logs"};
        case OBJ_WILLOW: return {30, 68, 7, 70, "Willow logs"};
        case OBJ_BLOODWOOD_TREE: return {45, 125, 10, 120, "Bloodwood logs"};
        case OBJ_FROSTPINE: return {35, 90, 8, 80, "Frostpine logs"};
        case OBJ_VINEWOOD_TREE: return {55, 160, 10, 110, "Vinewood logs"};
        // Every other code, the plain and dead trees included, gets the plain logs; chopStep calls
        // this before it checks isTree and then drops the result for a non-tree.
        default: return {1, 25, 1, 40, "Logs"};
    }
}

struct NamedLog {
    const char* name;
    LogInfo info;
};
// The order matters only for the fallback: logInfo returns the first entry for any name not listed
// here.
static const NamedLog LOGS[6] = {
    {"Logs", {1, 40, 60}},
    {"Oak logs", {15, 60, 70}},
    {"Willow logs", {30, 90, 80}},
    {"Frostpine logs", {35, 140, 90}},
    {"Bloodwood logs", {45, 200, 120}},
    {"Vinewood logs", {55, 250, 120}},
};

LogInfo logInfo(const std::string& name) {
    for (const NamedLog& l : LOGS)
        if (name == l.name) return l.info;
    // An unknown name gets the plain logs' values; callers that must tell the difference use
    // isLogName.
    return LOGS[0].info;
}

bool isLogName(const std::string& name) {
    return std::any_of(std::begin(LOGS), std::end(LOGS), [&](const NamedLog& l) { return name == l.name; });
}

int fishByRaw(const std::string& name) {
    for (int i = 0; i < FISH_COUNT; i++)
        if (name == FISH[i].raw) return i;
    // cookStep ends the action on -1, so only raw fish in this table can be cooked.
    return -1;
}

const char* spotTool(int kind) {
    switch (kind) {
        case SPOT_SHRIMP: return "Small net";
        case SPOT_LOBSTER: return "Lobster pot";
        default: return "Fishing rod";
    }
}

const char* spotVerb(int kind) {
    switch (kind) {
        case SPOT_SHRIMP: return "Net";
        case SPOT_LOBSTER: return "Cage";
        default: return "Lure";
    }
}

int spotBaseFish(int kind) {
    switch (kind) {
        case SPOT_SHRIMP: return 0;
        case SPOT_TROUT: return 1;
        case SPOT_LOBSTER: return 4;
        case SPOT_RAINBOW: return 3;
        // Any other spot kind, koi spots included, gives FISH index 5.
        default: return 5;
    }
}

static int actionCell() { return cellIdx(P.actionX, P.actionZ); }

// Appends a misc item straight into the bag, without a loot message; false when not defined.
static bool appendMisc(const std::string& name) {
    int m = findMisc(name);
    // False also when putInBag refuses the item.
    return m >= 0 && putInBag({ITEM_MISC, m, 0});
}

static void tapStep() {
    // Until the player stands at the action cell, nothing is checked and no ticks are counted.
    if (!atActionCell()) return;
    int c = actionCell();
    bool geyser = objT[c] == OBJ_BLOOD_GEYSER;
    // A geyser needs Bloodharvest 30; any other tapped object needs 1.
    int need = geyser ? 30 : 1;
    faceCell(P.actionX, P.actionZ);
    int level = lvl(SKILL_BLOODHARVEST);
    if (level < need) {
        say(TextFormat("You need a Bloodharvest level of %d to tap this.", need), BLACK_TEXT);
        endAction();
        return;
    }
    if (depleteT[c] > 0) {
        say("It's been drained dry. Give it time to refill.", BLACK_TEXT);
        endAction();
        return;
    }
    // The roll happens only on every third tick after the checks pass.
    if (++P.skillTicks % 3 != 0) return;
    startSwing(SWING_BLOW);
    // The success chance in percent is min(2*level + 35 - need, 90): level 1 on a bush gives 36,
    // level 30 on a geyser gives 65, and a bush reaches the cap of 90 at level 28.
    if (rnd(1, 100) > std::min(2 * level + 35 - need, 90)) return;
    if (geyser) {
        giveEssence(rnd(3, 6));
        giveXp(SKILL_BLOODHARVEST, 45);
    } else {
        giveEssence(rnd(1, 2));
        giveXp(SKILL_BLOODHARVEST, 18);
    }
    // The droplets move from the tapped cell toward the player's tile.
    for (int i = 0; i < 8; i++)
        parts.push_back({{P.actionX + 0.5f, 0.6f, P.actionZ + 0.5f},
                         {(P.tileX - P.actionX) * 1.4f, 1.6f, (P.tileZ - P.actionZ) * 1.4f},
                         0.7f,
                         {190, 10, 30, 255}});
    // After each success there is a 1 in 5 chance the source drains for 50 (geyser) or 30
    // depletion ticks, which depleteTick counts down.
    if (rnd(1, 5) == 1) {
        depleteT[c] = geyser ? 50 : 30;
        say(geyser ? "The geyser sputters and goes quiet." : "The bush is drained dry.", BLACK_TEXT);
        endAction();
    }
}

// Only axes carried in the bag count for woodcutting.
static int bagAxePower() {
    // The best chop power among weapons in the bag, or 0 when there is none.
    int best = 0;
    for (const Item& it : inv)
        if (it.kind == ITEM_WEAPON) best = std::max(best, weapons[it.id].chop);
    return best;
}

static void chopStep() {
    if (!atActionCell()) return;
    int c = actionCell();
    int axe = bagAxePower();
    faceCell(P.actionX, P.actionZ);
    TreeInfo t = treeInfo(objT[c]);
    if (!isTree(objT[c])) {
        endAction();
        return;
    }
    int level = lvl(SKILL_LUMBERJACKING);
    const char* refusal = nullptr;
    // The refusals are tested in this order (no axe, level, stump, full bag), and only the first
    // one that applies is said.
    if (axe == 0) refusal = "You need an axe to chop this tree. Marlo sells them in Grimrock.";
    else if (level < t.level) refusal = TextFormat("You need a Lumberjacking level of %d to chop this tree.", t.level);
    else if (depleteT[c] > 0) refusal = "There's nothing left but a stump.";
    else if (bagFull()) refusal = "Your inventory is too full to hold any more logs.";
    if (refusal) {
        say(refusal, BLACK_TEXT);
        endAction();
        return;
    }
    // gatherTick clears this flag every tick, so it stays on only while a chop passes every
    // refusal.
    playerLooks.chopping = true;
    if (++P.skillTicks % 3 != 0) return;
    // The chance is min(2*(level + 4*axe + 15) - tree level, 92)%; e.g. level 10 with axe power 2
    // at a tree needing 15 gives 2*33 - 15 = 51%.
    if (rnd(1, 100) > std::min(2 * (level + 4 * axe + 15) - t.level, 92)) return;
    // The message appears only when the log fits; the experience below is given either way.
    if (appendMisc(t.logs)) say(std::string("You get some ") + t.logs + ".", WOODCUTTING_TEXT);
    giveXp(SKILL_LUMBERJACKING, t.xp);
    // Each successful chop fells the tree with odds 1 in fellOdds, leaving a stump for stumpTicks
    // depletion ticks.
    if (rnd(1, t.fellOdds) == 1) {
        depleteT[c] = t.stumpTicks;
        say("TIMBER! The tree crashes down.", WOODCUTTING_TEXT);
        setCameraShake(0.15f);
        endAction();
    }
}

static bool hasMiscIndex(int m) {
    // A tool with no misc definition gives -1 here, which counts as not carried.
    return m >= 0 &&
           std::any_of(inv.begin(), inv.end(), [m](const Item& it) { return it.kind == ITEM_MISC && it.id == m; });
}

static void fishStep() {
    if (!atActionCell()) return;
    int c = actionCell();
    // Kind, base fish and tool are read before the spot check; for a cell that is not a fishing
    // spot they are dropped when the action ends.
    int k = spotKind[c];
    int b = spotBaseFish(k);
    const char* tool = spotTool(k);
    faceCell(P.actionX, P.actionZ);
    if (objT[c] != OBJ_FISHING_SPOT) {
        endAction();
        return;
    }
    int level = lvl(SKILL_FISHING);
    const char* refusal = nullptr;
    if (!hasMiscIndex(findMisc(tool))) refusal = TextFormat("You need a %s to fish here. Marlo sells them.", tool);
    else if (level < FISH[b].fishLevel)
        refusal = TextFormat("You need a Fishing level of %d to catch %s here.", FISH[b].fishLevel, FISH[b].cooked);
    else if (bagFull()) refusal = "Your inventory is too full to hold any more fish.";
    if (refusal) {
        say(refusal, BLACK_TEXT);
        endAction();
        return;
    }
    playerLooks.fishing = true;
    // Fishing rolls only on every fourth tick.
    if (++P.skillTicks % 4 != 0) return;
    int f = b;
    // At a trout spot with Fishing 30 or more, 45% of rolls try for salmon instead; this happens
    // before the success roll, so salmon's own level sets the chance.
    if (k == SPOT_TROUT && level >= 30 && rnd(1, 100) <= 45) f = 2;
    // The chance is min(2*level + 30 - fish level, 85)%; e.g. level 40 after a fish needing 20
    // gives 90, capped at 85.
    if (rnd(1, 100) > std::min(2 * level + 30 - FISH[f].fishLevel, 85)) return;
    appendMisc(FISH[f].raw);
    giveXp(SKILL_FISHING, FISH[f].fishXp);
    std::string what = f == 4   ? "a lobster!"
                       : f == 5 ? "a gleaming KOI!"
                       : f == 0 ? "some shrimp."
                                : std::string("a ") + FISH[f].cooked + ".";
    say("You catch " + what, FISHING_TEXT);
    for (int i = 0; i < 10; i++) {
        float vx = rnd(-100, 100) / 80.0f;
        float vy = rnd(100, 220) / 80.0f;
        float vz = rnd(-100, 100) / 80.0f;
        parts.push_back({{P.actionX + 0.5f, 0.0f, P.actionZ + 0.5f}, {vx, vy, vz}, 0.6f, {170, 210, 240, 255}});
    }
    // Only a koi catch shakes the camera.
    if (f == 5) setCameraShake(0.15f);
    sfx("splash", 0.08f);
}

static int firstSlotOf(int miscIdx) {
    // The lowest slot holding that misc item, or -1.
    for (int i = 0; i < (int)inv.size(); i++)
        if (inv[i].kind == ITEM_MISC && inv[i].id == miscIdx) return i;
    return -1;
}

static void cookStep() {
    // Cooking works through the bag from the lowest slot holding P.cookItem, one item per success,
    // and ends with a message once none is left.
    int s = firstSlotOf(P.cookItem);
    bool range = nextTo(OBJ_COOKING_RANGE);
    bool fire = nextTo(OBJ_FIRE);
    if (s < 0) {
        say("You've cooked everything.", BLACK_TEXT);
        endAction();
        return;
    }
    int f = fishByRaw(miscs[inv[s].id].name);
    if (f < 0) {
        endAction();
        return;
    }
    // Either an adjacent range or an adjacent fire will do; the range only lowers the burn chance.
    if (!fire && !range) {
        say("The fire's gone out.", BLACK_TEXT);
        endAction();
        return;
    }
    int level = lvl(SKILL_COOKING);
    if (level < FISH[f].cookLevel) {
        say(TextFormat("You need a Cooking level of %d to cook that.", FISH[f].cookLevel), BLACK_TEXT);
        endAction();
        return;
    }
    if (++P.skillTicks % 3 != 0) return;
    startSwing(SWING_BLOW);
    // The burn chance is clamp(2*(cook level + 30 - level) - 10 on a range, 0, 60)%: a fish
    // needing 1 at level 1 burns 60% over a fire and 50% on a range, and burning stops at cook
    // level + 30 over a fire or + 25 on a range.
    int burn = std::clamp(2 * (FISH[f].cookLevel + 30 - level) - (range ? 10 : 0), 0, 60);
    bool cooks = rnd(1, 100) > burn;
    // A content file without the result item leaves the raw fish where it is.
    int result = findMisc(cooks ? FISH[f].cooked : "Burnt fish");
    if (result < 0) {
        endAction();
        return;
    }
    // The result takes the raw fish's slot, so the next firstSlotOf finds the next raw one.
    replaceInBag(s, {ITEM_MISC, result, 0});
    if (cooks) {
        giveXp(SKILL_COOKING, FISH[f].cookXp);
        say(std::string("You cook the ") + FISH[f].cooked + ".", BROWN_TEXT);
    } else {
        say("Oops. You burn it.", {120, 60, 20, 255});
    }
    sfx("burn", 0.15f);
    for (int i = 0; i < 6; i++) {
        float vx = rnd(-20, 20) / 100.0f;
        float vz = rnd(-20, 20) / 100.0f;
        // The smoke rises just in front of the player, along the facing yaw.
        parts.push_back({{P.pos.x + 0.6f * std::sin(P.yaw), 0.6f, P.pos.z + 0.6f * std::cos(P.yaw)},
                         {vx, 0.8f, vz},
                         0.8f,
                         {220, 220, 220, 160}});
    }
}

static void stepOffFire() {
    // The four neighbours are tried in the order x-1, x+1, z+1, z-1, and the first one inside the
    // one-cell border that is not blocked wins; when none qualifies, the player stays on the
    // fire's cell.
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
        int x = P.tileX + s[0], z = P.tileZ + s[1];
        if (x >= 1 && x <= MAP_W - 2 && z >= 1 && z <= MAP_H - 2 && !blocked[cellIdx(x, z)]) {
            // Only the tile is moved; the position and path are left unchanged.
            P.tileX = x;
            P.tileZ = z;
            return;
        }
    }
}

static void firemakeStep() {
    // Lighting waits until the player has finished walking.
    if (!P.path.empty()) return;
    int s = firstSlotOf(P.logItem);
    if (s < 0) {
        endAction();
        return;
    }
    // The name is copied because the slot is removed before the closing message uses it.
    std::string name = miscs[inv[s].id].name;
    LogInfo g = logInfo(name);
    int c = cellIdx(P.tileX, P.tileZ);
    const char* refusal = nullptr;
    // Indoors is tested first, then planks or an occupied cell, then the level.
    if (indoors(tileT[c])) refusal = "You can't light a fire indoors. Igor would have a fit.";
    else if (tileT[c] == TILE_PLANKS || objT[c] != OBJ_NONE) refusal = "You can't light a fire here.";
    else if (lvl(SKILL_FIREMAKING) < g.level)
        refusal = TextFormat("You need a Firemaking level of %d to light these.", g.level);
    if (refusal) {
        say(refusal, BLACK_TEXT);
        endAction();
        return;
    }
    // Each attempt takes two ticks, and sparks fly on every attempt, whether it succeeds or not.
    if (++P.skillTicks % 2 != 0) return;
    startSwing(SWING_BLOW);
    for (int i = 0; i < 5; i++) {
        float vx = rnd(-60, 60) / 100.0f;
        float vy = rnd(60, 140) / 100.0f;
        float vz = rnd(-60, 60) / 100.0f;
        parts.push_back({{P.pos.x + 0.35f * std::sin(P.yaw), 0.15f, P.pos.z + 0.35f * std::cos(P.yaw)},
                         {vx, vy, vz},
                         0.35f,
                         {255, 210, 80, 255}});
    }
    // The chance is min(3*level + 45 - 2*log level, 95)%; e.g. level 20 with logs needing 15 gives
    // 60 + 45 - 30 = 75%.
    if (rnd(1, 100) > std::min(3 * lvl(SKILL_FIREMAKING) + 45 - 2 * g.level, 95)) return;
    removeInv(s);
    // The fire fills the player's own cell and blocks it, burning for the logs' burnTicks until
    // depleteTick removes it.
    objT[c] = OBJ_FIRE;
    depleteT[c] = g.burnTicks;
    blocked[c] = true;
    giveXp(SKILL_FIREMAKING, g.xp);
    say("The fire catches and the " + name + " begin to burn.", {200, 90, 0, 255});
    burst({P.tileX + 0.5f, 0.4f, P.tileZ + 0.5f}, {255, 140, 20, 255}, 14);
    stepOffFire();
    endAction();
}

void gatherTick() {
    // Both flags are cleared before the dispatch, so only a step that passes its checks in this
    // tick turns one back on.
    playerLooks.chopping = false;
    playerLooks.fishing = false;
    switch (P.action) {
        case ACTION_HARVEST: tapStep(); break;
        case ACTION_CHOP: chopStep(); break;
        case ACTION_FISH: fishStep(); break;
        case ACTION_COOK: cookStep(); break;
        case ACTION_FIREMAKE: firemakeStep(); break;
        default: break;
    }
}

void depleteTick() {
    // Every positive timer drops by one per call; drained sources and stumps become usable again
    // just by reaching 0, because the steps test depleteT[c] > 0.
    for (int c = 0; c < MAP_CELLS; c++) {
        if (depleteT[c] <= 0) continue;
        // Only a fire changes the map when its timer runs out: it disappears and its cell is
        // unblocked.
        if (--depleteT[c] == 0 && objT[c] == OBJ_FIRE) {
            objT[c] = OBJ_NONE;
            blocked[c] = false;
        }
    }
}

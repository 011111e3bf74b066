// selftest_harness.cpp -- the self-test's report and the operations the checks share (reaching,
// placing and walking the player, ticks, effect frames, the bag, talking and killing).
//
// The checks run on the live globals one after the other; a failed check never stops the run,
// and the next one starts from whatever state it left.
#include "devmodes/selftest_harness.h"

#include <algorithm>
#include <cstdarg>

#include "dialogue/conversations.h"
#include "dialogue/dialog.h"
#include "dialogue/quests.h"
#include "raylib.h"
#include "world/combat.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/tick.h"

SelfTestRun selfTest;

// Every field returns to its default, so out becomes null again and the report goes to standard
// output.
void resetSelfTest() { selfTest = SelfTestRun{}; }

FILE* stOut() { return selfTest.out ? selfTest.out : stdout; }

static std::string vfmt(const char* fmt, va_list ap) {
    va_list again;
    va_copy(again, ap);
    // The sizing pass runs on a copy because a va_list can be consumed only once. For "%d" of 42,
    // n is 2; the buffer of 3 takes the terminator, which resize then drops.
    int n = vsnprintf(nullptr, 0, fmt, again);
    va_end(again);
    // A formatting error (negative n) or empty output gives an empty string without the second
    // pass.
    if (n <= 0) return std::string();
    std::string s((size_t)n + 1, '\0');
    vsnprintf(s.data(), s.size(), fmt, ap);
    s.resize((size_t)n);
    return s;
}

std::string stFmt(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vfmt(fmt, ap);
    va_end(ap);
    return s;
}

bool stReport(bool ok, const std::string& label) {
    fprintf(stOut(), "[%s] %s\n", ok ? " OK " : "FAIL", label.c_str());
    selfTest.checks++;
    // Every line raises checks, but only FAIL lines raise failures.
    if (!ok) selfTest.failures++;
    return ok;
}

void stDetail(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vfmt(fmt, ap);
    va_end(ap);
    fputs(s.c_str(), stOut());
}

// ---- Reaching and placing ------------------------------------------------------------------

static std::vector<Cell> pathNear(int fx, int fz, int tx, int tz) {
    // The goal is any cell at Chebyshev distance exactly 1, so the path ends beside the target and
    // never on it.
    return findPath(fx, fz, [tx, tz](int x, int z) { return cheb(x, z, tx, tz) == 1; });
}

bool stPathNear(int fx, int fz, int tx, int tz) { return !pathNear(fx, fz, tx, tz).empty(); }

// Distance 0 or 1 counts as reached without any path search.
bool stReach(int fx, int fz, int tx, int tz) { return cheb(fx, fz, tx, tz) <= 1 || stPathNear(fx, fz, tx, tz); }

bool stReachFromCastle(int x, int z) { return stReach(CASTLE_X, CASTLE_Z, x, z); }

std::vector<Cell> stPathFromCastle(int x, int z) { return pathNear(CASTLE_X, CASTLE_Z, x, z); }

void stPlacePlayer(int x, int z) {
    P.tileX = x;
    P.tileZ = z;
    P.pos = {x + 0.5f, 0.0f, z + 0.5f};
    P.path.clear();
}

void stWalkNear(int x, int z) {
    std::vector<Cell> path = stPathFromCastle(x, z);
    // When no path exists, the player keeps the cell they were on but is still recentred and
    // cleared.
    if (!path.empty()) {
        P.tileX = path.back().x;
        P.tileZ = path.back().z;
    }
    P.path.clear();
    P.target = -1;
    P.pos = {P.tileX + 0.5f, 0.0f, P.tileZ + 0.5f};
}

// ---- Ticks and frames ----------------------------------------------------------------------

void stTicks(int n) {
    for (int i = 0; i < n; i++) gameTick();
}

void stTicksWhile(int action, int n) {
    // The action is tested before each tick, so no tick runs when it differs from the start.
    for (int i = 0; i < n && P.action == action; i++) gameTick();
}

void stTicksOneTo(int action, int n) {
    // Unlike stTicksWhile, one tick always runs before the action is tested.
    gameTick();
    for (int i = 1; i < n && P.action == action; i++) gameTick();
}

void stCalmCreatures(int ticks) {
    for (NPC& c : npcs) {
        c.aggressive = false;
        // max keeps any longer cooldown a creature already had.
        c.aggroCd = std::max(c.aggroCd, ticks);
    }
}

void stEffectFrames(int n, const std::function<void(float dt)>& update) {
    // A fixed step of 0.05 s, so n = 20 advances one second.
    const float dt = 0.05f;
    for (int i = 0; i < n; i++) update(dt);
}

// ---- The bag -------------------------------------------------------------------------------

void stEmptyBag() {
    quietLoot = true;
    while (!inv.empty()) removeInv((int)inv.size() - 1);
}

void stTrimBag(int n) {
    while ((int)inv.size() > n) removeInv((int)inv.size() - 1);
}

void stEquip(int slot) {
    // An out-of-range slot does nothing, including -1 from stEquipLast on an empty bag.
    if (slot < 0 || slot >= (int)inv.size()) return;
    if (inv[slot].kind == ITEM_WEAPON || inv[slot].kind == ITEM_ARMOUR) equipFromInv(slot);
}

void stEquipLast() { stEquip((int)inv.size() - 1); }

void stKeepBagAndWorn() {
    selfTest.keptBag = inv;
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) selfTest.keptWorn[s] = wornItem[s];
}

void stRestoreBagAndWorn() {
    restoreBag(selfTest.keptBag);
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) setGear(s, selfTest.keptWorn[s]);
}

std::string stWielded() { return eqItem.kind == ITEM_WEAPON ? weapons[eqItem.id].name : std::string(); }

std::string stWorn(int slot) {
    return wornItem[slot].kind == ITEM_ARMOUR ? armours[wornItem[slot].id].name : std::string();
}

// ---- People --------------------------------------------------------------------------------

bool stTalkTo(int type) {
    int i = npcOfType(type);
    if (i < 0) return false;
    startTalk(i);
    // The argument is -1 while unread lines remain and 0 once they are exhausted. The 40-step cap
    // ends the loop even if the dialog stays open.
    for (int step = 0; step < 40 && dlg.open; step++) dialogAdvance(dlg.line < dlg.lines.size() ? -1 : 0);
    return true;
}

bool stKill(int type, int dx, int dz) {
    int i = npcOfType(type);
    if (i < 0) return false;
    NPC& n = npcs[i];
    n.alive = true;
    // With 1 hp and 5 damage, a single hurtNpc is expected to kill; the player is moved beside the
    // character first.
    n.hp = 1;
    P.tileX = n.tileX + dx;
    P.tileZ = n.tileZ + dz;
    hurtNpc(n, i, 5);
    return true;
}

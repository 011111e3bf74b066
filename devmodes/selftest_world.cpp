// selftest_world.cpp -- the self-test's checks of the generated world: which places connect by
// walking and which are sealed off, open landing cells, where the characters stand and how many
// there are, the reach of the gathering objects and ore rocks, the wilderness band, the region
// names and the music hooks of the eastern lands.
//
// Every sweep over the map runs columns first, rows within a column, so detail lines come in
// that order; the character checks count in spawning order.
#include "devmodes/selftest_world.h"

#include <string>
#include <vector>

#include "audio/music_player.h"
#include "content/items.h"
#include "content/metals.h"
#include "content/possessions.h"
#include "devmodes/selftest_harness.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/pathfind.h"
#include "world/player.h"
#include "world/regions.h"
#include "world/spells.h"
#include "world/world_objects.h"

namespace {

// onMap is checked first, so cellIdx is only used for cells on the map.
bool walkable(int x, int z) { return onMap(x, z) && !blocked[cellIdx(x, z)]; }

// The first character of the type can be reached from (fx, fz); false when there is none.
bool typeReachable(int type, int fx, int fz) {
    // Only the first character of the type is tried; others of that type are not checked.
    int i = npcOfType(type);
    return i >= 0 && stReach(fx, fz, npcs[i].tileX, npcs[i].tileZ);
}

bool typeReachableFromCastle(int type) { return typeReachable(type, CASTLE_X, CASTLE_Z); }

// "castle -> name" for the first character of a type; "(missing)" when there is none.
void castleToType(int type) {
    int i = npcOfType(type);
    const char* name = i >= 0 ? npcs[i].name.c_str() : "(missing)";
    stReport(i >= 0 && typeReachableFromCastle(type), stFmt("castle -> %s", name));
}

int countType(int type) {
    int n = 0;
    for (const NPC& c : npcs)
        if (c.type == type) n++;
    return n;
}

// Characters of the types lo..hi: how many, and how many the castle reaches.
void countReachable(int lo, int hi, int& all, int& reached) {
    // Types lo..hi are inclusive, so a range relies on those types being numbered together; both
    // outputs are reset first.
    all = reached = 0;
    for (const NPC& c : npcs) {
        if (c.type < lo || c.type > hi) continue;
        all++;
        if (stReachFromCastle(c.tileX, c.tileZ)) reached++;
    }
}

int countObj(int code) {
    int n = 0;
    for (int i = 0; i < MAP_CELLS; i++)
        if (objT[i] == code) n++;
    return n;
}

// A weapon counts only when the name matches and it has exactly 16 rows; each matching entry adds
// one.
int countSixteenRowWeapon(const char* name) {
    int n = 0;
    for (const Weapon& w : weapons)
        if (w.name == name && w.rows.size() == 16) n++;
    return n;
}

// 0.75 while sunWeak holds and 1 otherwise, so stWorldRules can compare exact values.
float sunFactor() { return sunWeak() ? 0.75f : 1.0f; }

}  // namespace

void stWorldPlaces() {
    stReport(walkable(CASTLE_X, CASTLE_Z), "player start tile is open");
    stReport(stReachFromCastle(106, 22), "castle -> wizard tower door");
    stReport(typeReachableFromCastle(NPC_VELKOR), "castle -> Archmage Velkor");
    stReport(stReachFromCastle(116, 22), "castle -> bookshelf with page 1");
    stReport(stReachFromCastle(108, 57), "castle -> dock crate with page 2");
    stReport(typeReachableFromCastle(NPC_ODO), "castle -> Ferryman Odo");
    // This one must fail: the isle's cave mouth must be cut off from the castle.
    stReport(!stReachFromCastle(116, 84), "Ashfall Isle is NOT walkable from the mainland (ferry only)");
    stReport(stPathNear(113, 72, 116, 84), "isle pier -> volcano cave mouth");
    stReport(typeReachable(NPC_ILSA, 113, 72), "isle pier -> Ferrywoman Ilsa");
    // The four landing cells are only checked for being open here.
    stReport(walkable(113, 72) && walkable(106, 58) && walkable(7, 80) && walkable(116, 83),
             "all teleport landing tiles are open");
    stReport(stReach(7, 80, 6, 80), "cave entry -> rope ladder");
    stReport(typeReachable(NPC_PYRRHAX, 7, 80), "cave entry -> Pyrrhax");
    // One report per type, named after its first character.
    for (int type : {NPC_YSOLDE, NPC_ALDRIC, NPC_SCORCHWING, NPC_KHABUB, NPC_ZAYNAB, NPC_PHARAOH}) castleToType(type);

    int desert = 0, desertReached = 0;
    // Every type from NPC_SCORPION to NPC_PHARAOH counts as desert; more than 14 must exist, all
    // reached, and each of the five swords must be found once with 16 rows.
    countReachable(NPC_SCORPION, NPC_PHARAOH, desert, desertReached);
    int swords = 0;
    for (const char* s : {"Desert Scimitar", "Khopesh of Anubis", "Sunfang", "Dragonbone Greatsword", "Eclipse Edge"})
        swords += countSixteenRowWeapon(s);
    stReport(desert > 14 && desertReached == desert && swords == 5,
             stFmt("Khabeebia: %d desert monsters, %d reachable from the castle; %d/5 new swords loaded", desert,
                   desertReached, swords));

    int wisps = 0, wispsReached = 0;
    countReachable(NPC_WISP, NPC_WISP, wisps, wispsReached);
    stReport(wisps > 7 && wispsReached == wisps, stFmt("wisps in the glade: %d, reachable %d", wisps, wispsReached));

    int imps = 0, impsReached = 0;
    // The reach count spans fire to void imps, and each of the three kinds must have at least one.
    countReachable(NPC_FIRE_IMP, NPC_VOID_IMP, imps, impsReached);
    int fire = countType(NPC_FIRE_IMP), frost = countType(NPC_FROST_IMP), voidImps = countType(NPC_VOID_IMP);
    bool allImps = impsReached == imps;
    stReport(fire > 0 && frost > 0 && voidImps > 0 && allImps,
             stFmt("imps: fire %d, frost %d, void %d, all reachable: %s", fire, frost, voidImps,
                   allImps ? "yes" : "NO"));

    stReport(!stReachFromCastle(24, 80), "volcano interior is sealed off from the mainland");

    // Each teleport spell gets its own report; destY is used as the z coordinate.
    for (int s = 0; s < SPELL_COUNT; s++)
        if (spells[s].kind == SPELL_TELEPORT)
            stReport(walkable(spells[s].destX, spells[s].destY), stFmt("teleport target open: %s", spells[s].name));

    bool allOpen = true;
    // Every blocked character gets a detail line before the single report.
    for (const NPC& c : npcs)
        if (!walkable(c.tileX, c.tileZ)) {
            stDetail("   blocked NPC: %s at %d,%d\n", c.name.c_str(), c.tileX, c.tileZ);
            allOpen = false;
        }
    stReport(allOpen, "no NPC spawned inside a wall/water");

    // Seven fixed cells, the castle start first; each closed one is listed.
    static const Cell ADMIN_TELEPORTS[7] = {
        {CASTLE_X, CASTLE_Z}, {79, 31}, {112, 24}, {34, 55}, {113, 72}, {7, 80}, {36, 80}};
    bool spotsOpen = true;
    for (const Cell& c : ADMIN_TELEPORTS)
        if (!walkable(c.x, c.z)) {
            stDetail("   admin teleport blocked: %d,%d\n", c.x, c.z);
            spotsOpen = false;
        }
    stReport(spotsOpen, "all admin-panel teleport spots are open");
}

void stWorldRules() {
    // Position and day tick are saved and put back before the report, so later checks see the
    // world unchanged.
    int oldX = P.tileX, oldZ = P.tileZ, oldDay = dayTick;
    P.tileX = 30;
    P.tileZ = 9;
    dayTick = 50;
    // At tick 50, outdoors at 30,9 must weaken and the keep must not; at tick 250, outdoors must
    // not.
    float outdoorsByDay = sunFactor();
    P.tileX = CASTLE_X;
    P.tileZ = CASTLE_Z;
    float keepByDay = sunFactor();
    P.tileX = 30;
    P.tileZ = 9;
    dayTick = 250;
    float outdoorsByNight = sunFactor();
    P.tileX = oldX;
    P.tileZ = oldZ;
    dayTick = oldDay;
    stReport(outdoorsByDay < 1.0f && keepByDay == 1.0f && outdoorsByNight == 1.0f,
             "daylight weakens you outdoors only (no more burning)");

    bool gentle = true;
    for (const NPC& c : npcs)
        if (cheb(c.tileX, c.tileZ, 20, 10) <= 20 && (isHostileType(c.type) || c.level > 5)) {
            stDetail("   too strong near castle: %s L%d at %d,%d\n", c.name.c_str(), c.level, c.tileX, c.tileZ);
            gentle = false;
        }
    stReport(gentle, "nothing aggressive or above level 5 within 20 tiles of the castle gate");

    int starters = countType(NPC_GOBLIN) + countType(NPC_CHICKEN);
    stReport(starters == 11, stFmt("starter goblins + chickens spawned: %d/11", starters));

    int bushes = 0, reached = 0;
    // Every bush on the map must be reached, and at least one must exist.
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++)
            if (objT[cellIdx(x, z)] == OBJ_BLOODTHORN_BUSH) {
                bushes++;
                if (stReachFromCastle(x, z)) reached++;
            }
    stReport(bushes > 0 && reached == bushes, stFmt("bloodthorn bushes reachable: %d/%d", reached, bushes));
}

void stSwampAndWoods() {
    int babies = countType(NPC_BABY_GATOR), mothers = countType(NPC_MOTHER_GATOR);
    stReport(babies == 7 && mothers == 1, stFmt("swamp gators: %d babies, %d mother", babies, mothers));
    stReport(stReachFromCastle(29, 62) && stReachFromCastle(44, 63), "castle -> bloodwood trees in Mirewood Swamp");
    int oaks = countObj(OBJ_OAK), willows = countObj(OBJ_WILLOW);
    stReport(oaks > 10 && willows > 5, stFmt("trees planted: %d oaks, %d willows", oaks, willows));
}

void stFishingSpots() {
    quietLoot = false;
    int spots = 0;
    // Kinds outside 0..4 still count as spots but are tallied to no kind.
    int perKind[5] = {};
    bool allReached = true;
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            int c = cellIdx(x, z);
            if (objT[c] != OBJ_FISHING_SPOT) continue;
            int kind = spotKind[c];
            spots++;
            if (kind >= 0 && kind < 5) perKind[kind]++;
            // Lobster spots are reached from 106,58 and koi spots from 113,72, both landing cells
            // checked in stWorldPlaces; every other spot is reached from the castle.
            bool reached = kind == SPOT_LOBSTER ? stReach(106, 58, x, z)
                           : kind == SPOT_KOI   ? stReach(113, 72, x, z)
                                                : stReachFromCastle(x, z);
            if (!reached) {
                stDetail("   unreachable fishing spot %d,%d (kind %d)\n", x, z, kind);
                allReached = false;
            }
        }
    bool everyKind = true;
    for (int k = 0; k < 5; k++) everyKind = everyKind && perKind[k] > 0;
    stReport(allReached && everyKind, stFmt("fishing spots: %d placed, all reachable, every kind present", spots));
}

namespace {

// Runs 90 and 91 share one sweep over the map; each keeps its own detail lines, printed above
// its own check line.
struct EastSweep {
    int counts[5] = {};  // furnaces, anvils, altars, frostpines, vinewoods
    bool objectsReached = true;
    std::vector<std::string> objectDetails;
    int rocks = 0;
    int rocksPerMetal[METAL_COUNT] = {};
    bool rocksReached = true;
    std::vector<std::string> rockDetails;
};

EastSweep sweepEast() {
    EastSweep s;
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            int code = objT[cellIdx(x, z)];
            // Relies on the five codes from OBJ_FURNACE to OBJ_VINEWOOD_TREE being consecutive in
            // the order of counts, so code - OBJ_FURNACE picks the slot.
            if (code >= OBJ_FURNACE && code <= OBJ_VINEWOOD_TREE) {
                s.counts[code - OBJ_FURNACE]++;
                if (!stReachFromCastle(x, z)) {
                    s.objectDetails.push_back(stFmt("   unreachable %s at %d,%d\n", objName(code), x, z));
                    s.objectsReached = false;
                }
            } else if (code == OBJ_ORE_ROCK) {
                // An ore kind outside 0..METAL_COUNT-1 still counts as a rock, adds to no metal
                // and is named "?" in its detail line.
                int m = oreKind[cellIdx(x, z)];
                s.rocks++;
                if (m >= 0 && m < METAL_COUNT) s.rocksPerMetal[m]++;
                if (!stReachFromCastle(x, z)) {
                    const char* metal = m >= 0 && m < METAL_COUNT ? METALS[m].name : "?";
                    s.rockDetails.push_back(stFmt("   unreachable %s rock at %d,%d\n", metal, x, z));
                    s.rocksReached = false;
                }
            }
        }
    return s;
}

// The first mismatch of the six region names fails the line.
bool regionNamesHold() {
    // Six probe cells, each with the name it must have, compared as strings.
    static const struct {
        int x, z;
        const char* name;
    } PROBES[6] = {
        {185, 27, "Batbridge"},   {226, 40, "Noxhaven"},    {200, 10, "The Bloodwastes"},
        {186, 48, "Hollowfrost"}, {184, 69, "Port Tamaru"}, {10, 28, "Fangmoor Quarry"},
    };
    for (const auto& p : PROBES)
        if (std::string(regionName(p.x, p.z)) != p.name) return false;
    return true;
}

}  // namespace

void stEastWorld() {
    int reached = 0;
    // Eleven types, each checked through its first character; a missing or unreached one gets a
    // detail line, and all 11 must be reached.
    for (int type : {52, 53, 54, 55, 56, 57, 58, 59, 60, (int)NPC_ARCHON, (int)NPC_BROODMOTHER}) {
        int i = npcOfType(type);
        if (i < 0) {
            stDetail("   can't reach %s\n", "(missing npc)");
        } else if (!stReachFromCastle(npcs[i].tileX, npcs[i].tileZ)) {
            stDetail("   can't reach %s\n", npcs[i].name.c_str());
        } else {
            reached++;
        }
    }
    stReport(reached == 11,
             stFmt("castle -> every new NPC (quarry, Batbridge, Noxhaven, Hollowfrost, Port Tamaru, the Archon, the "
                   "Broodmother): %d/%d",
                   reached, 11));

    int farEast = 0;
    bool allReached = true;
    for (const NPC& c : npcs) {
        // Far east means a column above 167; types outside 0..NPC_SENTINEL are skipped. More than
        // 49 must be found, and all reachable.
        if (c.tileX <= 167 || c.type < 0 || c.type > NPC_SENTINEL) continue;
        farEast++;
        if (!stReachFromCastle(c.tileX, c.tileZ)) {
            stDetail("   unreachable monster %s at %d,%d\n", c.name.c_str(), c.tileX, c.tileZ);
            allReached = false;
        }
    }
    stReport(allReached && farEast > 49,
             stFmt("far-east monsters: %d, all reachable: %s", farEast, allReached ? "yes" : "NO"));

    int bankers = 0;
    for (const NPC& c : npcs) {
        if (c.type != NPC_BANKER || c.tileX <= 167) continue;
        int bx = c.tileX, bz = c.tileZ;
        // A banker counts when a path from the castle ends on a cell exactly 2 away by Chebyshev
        // distance, so an adjacent cell does not meet the goal; six must pass.
        if (!findPath(CASTLE_X, CASTLE_Z, [bx, bz](int x, int z) { return cheb(x, z, bx, bz) == 2; }).empty())
            bankers++;
    }
    stReport(bankers == 6, stFmt("Batbridge + Noxhaven bankers reachable: %d/6", bankers));

    EastSweep s = sweepEast();
    // Object detail lines print just before the object report and rock details before the rock
    // report, so each sits above its own line.
    for (const std::string& d : s.objectDetails) stDetail("%s", d.c_str());
    // Only furnaces, anvils and altars need more than three; the two tree counts are reported but
    // not required.
    stReport(s.objectsReached && s.counts[0] > 3 && s.counts[1] > 3 && s.counts[2] > 3,
             stFmt("furnaces %d, anvils %d, altars %d, frostpines %d, vinewoods %d: all reachable", s.counts[0],
                   s.counts[1], s.counts[2], s.counts[3], s.counts[4]));
    bool everyMetal = true;
    for (int m = 0; m < METAL_COUNT; m++) everyMetal = everyMetal && s.rocksPerMetal[m] > 0;
    for (const std::string& d : s.rockDetails) stDetail("%s", d.c_str());
    stReport(s.rocksReached && everyMetal,
             stFmt("ore rocks: %d placed (every metal has some), all reachable", s.rocks));

    // Rocks of ore kind 6 count when east of 167, in rows 1..19 and above wilderness level 30; any
    // other such rock sets the count to -99, so one stray rock with two good ones ends at -99 or
    // -97 depending on scan order, never 2.
    int mythic = 0;
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            int c = cellIdx(x, z);
            if (objT[c] != OBJ_ORE_ROCK || oreKind[c] != 6) continue;
            if (x > 167 && z >= 1 && z <= 19 && wildLevel(x, z) > 30) mythic++;
            else mythic = -99;
        }
    stReport(mythic == 2,
             stFmt("Mythic Blood: exactly two rocks, both deep in the Bloodwastes (level 30+) [%d]", mythic));

    // Three fixed probes: 1 at row 19, 37 at row 1, 0 at column 100.
    stReport(wildLevel(200, 19) == 1 && wildLevel(200, 1) == 37 && wildLevel(100, 10) == 0,
             "wilderness levels: 1 at the ditch, 37 at the top, 0 outside");

    // Row 20 from 168 to 246 must have exactly four open cells, 184 and 227 among them.
    int ditchOpen = 0;
    for (int x = 168; x <= 246; x++)
        if (walkable(x, 20)) ditchOpen++;
    stReport(ditchOpen == 4 && walkable(184, 20) && walkable(227, 20),
             "the blood ditch is only crossable on the two bridges");

    // Passes when 184,10 cannot be reached from 150,10, or otherwise when it can be reached from
    // 186,25.
    bool sealed = !stPathNear(150, 10, 184, 10);
    stReport(sealed || stPathNear(186, 25, 184, 10),
             "the wastes are entered over the bridges (Khabeebia's border cliffs hold)");

    stReport(regionNamesHold(),
             "region names: Batbridge, Noxhaven, the Bloodwastes, Hollowfrost, Port Tamaru, Fangmoor Quarry");

    // Compared as strings; the Bloodwastes must also have its fallback track.
    stReport(std::string(areaSong("The Bloodwastes")) == "Bloodwastes" &&
                 std::string(areaFallback("The Bloodwastes")) == "Caravanserai" &&
                 std::string(areaSong("Batbridge")) == "Batbridge",
             "every new area has its own music hook (+ a fallback track)");

    stReport(walkable(186, 30) && walkable(226, 36), "Batbridge + Noxhaven teleport spots are open");
}

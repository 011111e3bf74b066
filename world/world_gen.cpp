// world_gen.cpp -- genMap, the western lands from Castle Fangmoor to the desert of Khabeebia.
// Loops run column by column (x outer, z inner), which fixes the order of the random draws.
#include "world/world_gen.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/random.h"
#include "world/map.h"
#include "world/map_placing.h"
#include "world/pathfind.h"
#include "world/quarry_east.h"

// A plain lookup: the listed codes count as scattered anew and every other code does not.
// Bloodwood trees and bloodthorn bushes are left out because genMap sets them on fixed cells. The
// codes given to setFixedBlock below (volcanic rock, palm tree, tree) are in the list, so
// scatteredAt separates those cells through fixedObj.
bool scatteredAnew(int code) {
    switch (code) {
        case OBJ_TREE:
        case OBJ_DEAD_TREE:
        case OBJ_OAK:
        case OBJ_WILLOW:
        case OBJ_REEDS:
        case OBJ_GRAVESTONE:  // the cemetery's rows have gaps drawn anew
        case OBJ_GLOWCAP_MUSHROOMS:
        case OBJ_VOLCANIC_ROCK:
        case OBJ_CACTUS:
        case OBJ_PALM_TREE:
        case OBJ_ORE_ROCK:
        case OBJ_SKULL_POST:
        case OBJ_ICE_BOULDER:
        case OBJ_FROSTPINE:
        case OBJ_VINEWOOD_TREE: return true;
        default: return false;
    }
}

// Both tests read the same cell index. A border tree or a Mount Cinder wall rock is of a listed
// kind, but it stands where it always stood, so the fixedObj flag on its cell makes it read as not
// scattered.
bool scatteredAt(int x, int z) {
    int i = cellIdx(x, z);
    return scatteredAnew(objT[i]) && !fixedObj[i];
}

// Shorthand used for the river, the sea, the oasis and the koi pool.
static void waterCell(int x, int z) { impassable(x, z, TILE_WATER); }

// A fixed spot is placed only where the ground is still water or bog.
static void fishingSpotOnWater(int x, int z, int kind) {
    // Example: (100, 33) lies inside the river box 100–102 × 1–61 and outside the bridge rows
    // 27–28, so it is still water and gets its trout spot.
    int t = tileT[cellIdx(x, z)];
    if (t == TILE_WATER || t == TILE_BOG) fishingSpot(x, z, kind);
}

// The outer ring 2–20 is broken only at the gate cells (20, 9) and (20, 10), where genMap's road
// on rows 9–10 starts at column 21. The keep's doorway at x = 12, rows 8–9, opens onto the path
// filled on rows 8–10 from column 13. So coffin, keep and gate form one walkable line.
static void castleFangmoor() {
    ringOf(2, 20, 2, 20, OBJ_CASTLE_WALL);
    openCell(20, 9, TILE_PATH);
    openCell(20, 10, TILE_PATH);

    fillTile(4, 12, 4, 12, TILE_STONE_FLOOR);
    ringOf(4, 12, 4, 12, OBJ_CASTLE_WALL);
    openCell(12, 8, -1);
    openCell(12, 9, -1);
    // The coffin at (7, 7) is where a loaded player wakes when his saved cell is lost.
    setBlock(7, 7, OBJ_COFFIN);
    setBlocks(OBJ_TORCH, {{5, 5}, {11, 5}, {5, 11}, {11, 11}});

    fillTile(13, 19, 8, 10, TILE_PATH);
    fillTile(4, 11, 15, 18, TILE_DARK_GRASS);
    fillTile(14, 19, 3, 5, TILE_DARK_GRASS);

    // One gap is left in each hedge, at x = 7 in row 14 and at z = 16 in column 13, so the garden
    // behind them stays reachable.
    for (int x = 3; x <= 11; x++)
        if (x != 7) setBlock(x, 14, OBJ_HEDGE);
    for (int z = 13; z <= 19; z++)
        if (z != 16) setBlock(13, z, OBJ_HEDGE);
    // Six rose bushes on rows 7 and 11 flank the path rows 8–10 without standing on them.
    for (int x : {14, 16, 18})
        for (int z : {7, 11}) setBlock(x, z, OBJ_ROSE_BUSH);
    bigObject(OBJ_FOUNTAIN, 16, 16, 1);
    setBlocks(OBJ_GARGOYLE, {{19, 7}, {19, 12}});
    setBlocks(OBJ_BENCH, {{14, 19}, {19, 14}, {8, 19}});
}

static void garlicfordAndCemetery() {
    // The tile test comes first, so only grass cells draw from rnd. Each such cell turns to dirt
    // with three chances in four, and the number of draws depends on what was laid before.
    for (int x = 33; x <= 51; x++)
        for (int z = 17; z <= 33; z++)
            if (tileT[cellIdx(x, z)] == TILE_GRASS && rnd(0, 3) != 0) tileT[cellIdx(x, z)] = TILE_DIRT;
    for (auto [cx, cz] : {std::pair{36, 20}, {48, 20}, {36, 30}, {48, 30}, {45, 25}}) bigObject(OBJ_HUT, cx, cz, 1);

    fillTile(18, 30, 38, 50, TILE_DIRT);
    // Candidate graves sit on six columns (19, 21, …, 29) and four rows, 24 in all, and each is
    // kept with three chances in four. That is why the cemetery counts as scattered anew.
    for (int x = 19; x <= 29; x += 2)
        for (int z : {39, 42, 45, 48})
            if (rnd(0, 3) != 0) setBlock(x, z, OBJ_GRAVESTONE);
    // Row 40 runs from the cemetery to column 41, where the north–south road filled by genMap ends
    // at z = 40.
    fillTile(30, 41, 40, 40, TILE_PATH);
}

// One draw for every cell of the map, also far from the lake. The division is a whole-number
// one: the radius is 7, or 8 on a draw of 10, so the shore is ragged by one cell at most.
void genLake() {
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            // Example: a grass cell 7.5 from (52, 48) becomes water only when the draw is 10,
            // giving r = 8. A cell 6.9 away is always water.
            int r = 7 + rnd(0, 10) / 10;
            if ((float)r > cellDist(x, z, 52, 48) && tileT[cellIdx(x, z)] == TILE_GRASS) waterCell(x, z);
        }
}

static void grimrock() {
    // The path on rows 27–28 leaves the road at column 42 and runs east to the paving at column
    // 64.
    fillTile(42, 42, 27, 28, TILE_PATH);
    fillTile(43, 64, 27, 28, TILE_PATH);
    fillTile(64, 93, 18, 36, TILE_PAVING);
    // The one-row strip at x 74–76, z 17 joins the paving to the bank's doorway, opened at the
    // same columns on row 16.
    fillTile(74, 76, 17, 17, TILE_PAVING);

    fillTile(68, 82, 5, 16, TILE_FLOOR);
    ringOf(68, 82, 5, 16, OBJ_BANK_WALL);
    for (int x = 74; x <= 76; x++) openCell(x, 16, -1);
    // The booths fill row 9 from wall to wall: columns 69–81 are exactly the inside of the ring
    // 68–82.
    for (int x = 69; x <= 81; x++) setBlock(x, 9, OBJ_BANK_BOOTH);

    bigObject(OBJ_FOUNTAIN, 79, 27, 1);
    setBlocks(OBJ_MARKET_STALL, {{70, 22}, {72, 22}, {87, 22}, {89, 22}, {70, 32}, {88, 32}});
    for (auto [cx, cz] : {std::pair{69, 40}, {76, 40}, {83, 40}, {90, 40}, {89, 9}, {89, 14}, {63, 12}})
        bigObject(OBJ_HOUSE, cx, cz, 1);
    setBlocks(OBJ_LAMP_POST, {{65, 19}, {93, 19}, {65, 35}, {93, 35}, {73, 18}, {77, 18}, {56, 26}, {48, 26}});
}

static void stoneCircle() {
    for (int x = 70; x <= 82; x++)
        for (int z = 48; z <= 60; z++)
            if ((x - 76) * (x - 76) + (z - 54) * (z - 54) <= 30) tileT[cellIdx(x, z)] = TILE_DIRT;
    fillTile(79, 80, 37, 49, TILE_PATH);
    // The eight stones stand 4 to about 4.2 cells from the centre, e.g. (80, 54) at 4 and (79, 57)
    // at √18.
    setBlocks(OBJ_STANDING_STONE, {{80, 54}, {72, 54}, {76, 58}, {76, 50}, {79, 57}, {79, 51}, {73, 57}, {73, 51}});
}

static void riverAndSea() {
    for (int x = 100; x <= 102; x++)
        for (int z = 1; z <= 61; z++) waterCell(x, z);
    // The bridge spans rows 27–28 from column 94 to 105. Planks cover the river columns 100–102
    // and path covers both banks. blocked is cleared on every cell because the river cells were
    // just laid by waterCell.
    for (int x = 94; x <= 105; x++)
        for (int z = 27; z <= 28; z++) {
            tileT[cellIdx(x, z)] = (x >= 100 && x <= 102) ? TILE_PLANKS : TILE_PATH;
            blocked[cellIdx(x, z)] = false;
        }

    for (int x = 88; x <= 246; x++)
        for (int z = 62; z <= 94; z++) waterCell(x, z);
    // Grass rows 58–61 above the sea become a rock shore. In 123–166 khabeebia later turns that
    // rock to sand.
    for (int x = 86; x <= 246; x++)
        for (int z = 58; z <= 61; z++)
            if (tileT[cellIdx(x, z)] == TILE_GRASS) tileT[cellIdx(x, z)] = TILE_ROCK;
}

static void wizardsTower() {
    for (int x = 105; x <= 119; x++)
        for (int z = 15; z <= 29; z++) {
            // Cells closer than 6 to (112, 22) get floor, and the band 5 ≤ d < 6 also gets tower
            // wall, so the wall stands on floor tiles.
            float d = cellDist(x, z, 112, 22);
            if (d < 6.0f) tileT[cellIdx(x, z)] = TILE_FLOOR;
            if (d >= 5.0f && d < 6.0f) setBlock(x, z, OBJ_TOWER_WALL);
        }
    // The doorway at x = 107 is the wall band's west edge (d = 5 on row 22). The path from it runs
    // down columns 104–105 to z = 56, where the riverside dock begins, crossing the bridge rows on
    // the way.
    for (int z = 21; z <= 23; z++) openCell(107, z, -1);
    fillTile(106, 106, 21, 23, TILE_PATH);
    fillTile(104, 105, 21, 56, TILE_PATH);
    // The shelf at (116, 22) is the one that holds the first Codex page in bookshelf().
    setBlocks(OBJ_BOOKSHELF, {{110, 18}, {114, 18}, {116, 22}});
    setBlock(112, 25, OBJ_DESK);
    setBlocks(OBJ_TORCH, {{109, 25}, {115, 25}});
}

// Planks laid over whatever was there and left open (docks and piers reach into the sea).
static void planks(int x0, int x1, int z0, int z1) {
    for (int x = x0; x <= x1; x++)
        for (int z = z0; z <= z1; z++) {
            tileT[cellIdx(x, z)] = TILE_PLANKS;
            blocked[cellIdx(x, z)] = false;
        }
}

static void riversideDock() {
    openBox(103, 108, 56, 58, TILE_PLANKS);
    // The crate at (108, 57) holds the second Codex page in crate().
    setBlocks(OBJ_CRATE, {{103, 58}, {108, 56}, {108, 57}});
    // The pier on columns 106–107 runs from the dock over the sea rows that start at 62. The ferry
    // sits two cells beyond its end, at z = 66.
    planks(106, 107, 59, 64);
    setBlock(106, 66, OBJ_FERRY);
}

static void ashfallIsle() {
    for (int x = 96; x <= 246; x++)
        for (int z = 66; z <= 94; z++) {
            float d = cellDist(x, z, 114, 83);
            // The shore radius swings between 8.9 and 10.1 with the sine, so cells about 9–10 from
            // (114, 83) are land or sea depending on where they lie. Clearing blocked turns sea
            // cells back into walkable land.
            if (9.5f + 0.6f * std::sin(0.9f * x + 0.5f * z) > d) {
                tileT[cellIdx(x, z)] = d < 7.0f ? TILE_ASH : TILE_ROCK;
                blocked[cellIdx(x, z)] = false;
            }
        }
    // The pier on columns 113–114 runs from the isle's north shore, rows 70–74; the ferry lies two
    // rows beyond at z = 68.
    planks(113, 114, 74, 74);
    planks(113, 114, 70, 73);
    setBlock(113, 68, OBJ_FERRY);
    bigObject(OBJ_MOUNT_CINDER, 116, 87, 2);
    // The cave mouth lies just north of Mount Cinder's centre. The rope ladder inside returns the
    // player to (116, 83), one cell north of it.
    setBlock(116, 84, OBJ_CAVE_MOUTH);
    setBlocks(OBJ_BLOOD_GEYSER, {{109, 80}, {121, 79}, {110, 88}});
}

static void insideMountCinder() {
    for (int x = 2; x <= 46; x++)
        for (int z = 66; z <= 94; z++) {
            tileT[cellIdx(x, z)] = TILE_CAVE_FLOOR;
            float dx = (x - 24) / 19.0f, dz = (z - 80) / 11.0f;
            // Inside a wobbling ellipse round (24, 80) with half-axes 19 and 11 the cave floor is
            // open. Everything else in the box becomes volcanic rock placed with setFixedBlock, so
            // these walls never read as scattered anew.
            if (dx * dx + dz * dz < 1.0f + 0.08f * std::sin(0.7f * x) + 0.08f * std::cos(0.9f * z)) openCell(x, z, -1);
            else setFixedBlock(x, z, OBJ_VOLCANIC_ROCK);
        }
    struct Pool {
        int cx, cz, r;
    };
    for (Pool p : {Pool{16, 76, 2}, {30, 85, 2}, {36, 74, 2}, {22, 87, 1}})
        for (int x = p.cx - p.r - 1; x <= p.cx + p.r + 1; x++)
            for (int z = p.cz - p.r - 1; z <= p.cz + p.r + 1; z++)
                if ((x - p.cx) * (x - p.cx) + (z - p.cz) * (z - p.cz) <= p.r * p.r + 1) impassable(x, z, TILE_LAVA);
    // The ladder at (6, 80) sits one cell west of (7, 80), where enterMountCinder sets the player
    // down.
    setBlock(6, 80, OBJ_ROPE_LADDER);
    setBlocks(OBJ_BLOOD_GEYSER, {{20, 84}, {34, 79}});
}

static void mirewoodSwamp() {
    for (int x = 27; x <= 46; x++)
        for (int z = 53; z <= 64; z++) {
            int i = cellIdx(x, z);
            if (tileT[i] != TILE_GRASS) continue;
            // Only grass cells are touched. Where the product of the two waves exceeds 0.45 the
            // cell becomes bog through impassable; otherwise it becomes swamp, the only ground the
            // scatters below accept.
            if (std::sin(0.55f * x + 0.2f * z) * std::cos(0.48f * z - 0.15f * x) > 0.45f) impassable(x, z, TILE_BOG);
            else tileT[i] = TILE_SWAMP;
        }
    openBox(34, 35, 41, 55, TILE_PATH);

    auto swampCell = [](int x, int z) {
        int i = cellIdx(x, z);
        return tileT[i] == TILE_SWAMP && objT[i] == OBJ_NONE && !nearKind(x, z, 1, TILE_PATH);
    };
    scatterWhere(27, 46, 53, 64, 400, 12, swampCell, [](int x, int z, int) { setBlock(x, z, OBJ_WILLOW); });
    for (auto [x, z] : {std::pair{29, 62}, {44, 63}, {39, 64}}) {
        // The three bloodwood trees are set after the willow scatter and overwrite whatever stands
        // there. The tile is forced to swamp in case the wave pattern had made the cell bog.
        setBlock(x, z, OBJ_BLOODWOOD_TREE);
        tileT[cellIdx(x, z)] = TILE_SWAMP;
    }
    // Reeds run after the willows and require an empty cell, so they never take a willow's place.
    // They also need bog within one cell.
    scatterWhere(
        27, 46, 53, 64, 400, 16, [&](int x, int z) { return swampCell(x, z) && nearKind(x, z, 1, TILE_BOG); },
        [](int x, int z, int) { setBlock(x, z, OBJ_REEDS); });
}

static void wispwoodGlade() {
    for (int x = 49; x <= 66; x++)
        for (int z = 65; z <= 81; z++) {
            // An ellipse round (58, 73) with half-axes 8.5 in x and 8 in z (0.125 = 1/8); only
            // grass inside it darkens.
            float ex = (x - 58) / 8.5f, ez = (z - 73) * 0.125f;
            if (tileT[cellIdx(x, z)] == TILE_GRASS && ex * ex + ez * ez < 1.0f) tileT[cellIdx(x, z)] = TILE_DARK_GRASS;
        }
    scatterWhere(
        50, 65, 66, 80, 600, 22,
        [](int x, int z) {
            int i = cellIdx(x, z);
            return tileT[i] == TILE_DARK_GRASS && objT[i] == OBJ_NONE && !nearKind(x, z, 1, TILE_PATH);
        },
        [](int x, int z, int) { setBlock(x, z, OBJ_GLOWCAP_MUSHROOMS); });
}

static void dragonsRoost() {
    for (int x = 68; x <= 86; x++)
        for (int z = 77; z <= 94; z++) {
            float d = cellDist(x, z, 77, 86);
            if (d < 7.5f) {
                openCell(x, z, TILE_ASH);
            } else if (d < 8.6f && !(z <= 81 && std::abs(x - 77) <= 1)) {
                tileT[cellIdx(x, z)] = TILE_ASH;
                setFixedBlock(x, z, OBJ_VOLCANIC_ROCK);
            }
        }
    setFixedBlocks(OBJ_VOLCANIC_ROCK, {{72, 84}, {74, 91}, {81, 82}, {82, 89}});
}

static void khabeebia() {
    for (int x = 123; x <= 166; x++)
        for (int z = 1; z <= 61; z++) {
            int& t = tileT[cellIdx(x, z)];
            // Only grass and rock become sand, so the shore rock on rows 58–61 inside 123–166
            // turns to sand as well. Water and tiles laid before are kept.
            if (t == TILE_GRASS || t == TILE_ROCK) t = TILE_SAND;
        }
    openBox(104, 122, 31, 32, TILE_PATH);
    openBox(123, 140, 31, 32, TILE_SANDSTONE);
    openBox(136, 154, 24, 37, TILE_SANDSTONE);
    openBox(144, 146, 37, 42, TILE_SANDSTONE);
    openBox(155, 157, 4, 24, TILE_SANDSTONE);
    openBox(148, 164, 2, 21, TILE_SANDSTONE);

    for (auto [cx, cz] : {std::pair{139, 26}, {151, 26}, {139, 35}, {151, 35}})
        bigObject(OBJ_SANDSTONE_HOUSE, cx, cz, 1);
    setBlocks(OBJ_MARKET_STALL, {{143, 27}, {147, 27}, {145, 34}});
    setFixedBlocks(OBJ_PALM_TREE, {{136, 24}, {154, 24}, {136, 37}, {154, 37}, {142, 31}, {148, 31}});

    for (int x = 140; x <= 150; x++)
        for (int z = 41; z <= 51; z++) {
            float d = cellDist(x, z, 145, 46);
            if (d < 3.3f) {
                waterCell(x, z);
                // The oasis water holds no object afterwards, whatever was placed on those cells
                // before.
                objT[cellIdx(x, z)] = OBJ_NONE;
            } else if (d < 4.6f && (x + z) % 3 == 0 && !(z <= 45 && x >= 144 && x <= 146)) {
                setFixedBlock(x, z, OBJ_PALM_TREE);
            }
        }
    fishingSpot(145, 43, SPOT_TROUT);

    bigObject(OBJ_SUN_PYRAMID, 156, 11, 3);
    setBlocks(OBJ_OBELISK, {{152, 17}, {160, 17}, {152, 6}, {160, 6}});

    // Every fifth desert object, the first included, is a rock; the rest are cacti.
    scatterWhere(
        124, 165, 2, 60, 2000, 55,
        [](int x, int z) {
            int i = cellIdx(x, z);
            // Desert objects keep off any sandstone within two cells and out of the cells next to
            // water, so roads, the town and the oasis shore stay clear.
            return tileT[i] == TILE_SAND && objT[i] == OBJ_NONE && !nearKind(x, z, 2, TILE_SANDSTONE) &&
                   !nearKind(x, z, 1, TILE_WATER);
        },
        [](int x, int z, int placed) { setBlock(x, z, placed % 5 == 0 ? OBJ_VOLCANIC_ROCK : OBJ_CACTUS); });
}

// A water (or bog) cell beside open dry ground where the player can stand to fish: ground that
// can be walked to (walkable, one flag per cell), so that no scattered willow or reed bed
// leaves the spot's only shore shut in.
static bool shoreCell(int x, int z, const std::vector<char>& walkable) {
    // All eight neighbours are checked, and one standing cell suffices.
    for (int dx = -1; dx <= 1; dx++)
        for (int dz = -1; dz <= 1; dz++) {
            if (dx == 0 && dz == 0) continue;
            int i = cellIdx(x + dx, z + dz);
            if (!blocked[i] && tileT[i] != TILE_WATER && tileT[i] != TILE_BOG && walkable[i]) return true;
        }
    return false;
}

// Two spots of the kind on the first qualifying shore cells of the box, the second east of
// column secondEastOf.
static void twoShoreSpots(int x0, int x1, int z0, int z1, int tile, int kind, int secondEastOf) {
    // Reachability is taken once, from the castle, before either spot is placed. The walk goes
    // column by column, so the first spot is the westernmost qualifying cell (northernmost within
    // its column).
    std::vector<char> walkable = reachableFrom(CASTLE_X, CASTLE_Z);
    int found = 0;
    for (int x = x0; x <= x1 && found < 2; x++)
        for (int z = z0; z <= z1 && found < 2; z++) {
            int i = cellIdx(x, z);
            if (tileT[i] != tile || objT[i] != OBJ_NONE || !shoreCell(x, z, walkable)) continue;
            // Example: in the lake box, if the first spot lands at x = 47, every qualifying cell
            // up to x = 52 is skipped and the second goes at x ≥ 53. If fewer than two cells
            // qualify, fewer spots are placed.
            if (found == 1 && x <= secondEastOf) continue;
            fishingSpot(x, z, kind);
            found++;
        }
}

static void fishingSpots() {
    fishingSpotOnWater(102, 15, SPOT_TROUT);
    fishingSpotOnWater(100, 33, SPOT_TROUT);
    fishingSpotOnWater(102, 48, SPOT_SHRIMP);
    fishingSpotOnWater(105, 63, SPOT_LOBSTER);
    fishingSpotOnWater(108, 63, SPOT_LOBSTER);
    fishingSpotOnWater(103, 62, SPOT_SHRIMP);

    // These run after the lake and the swamp exist, since they look for their water and bog tiles.
    twoShoreSpots(44, 60, 40, 56, TILE_WATER, SPOT_TROUT, 52);
    twoShoreSpots(27, 46, 53, 64, TILE_BOG, SPOT_RAINBOW, 35);

    // A small koi pool is dug on Ashfall Isle, west of the cave mouth: six cells become water with
    // any object cleared, and the spot goes on (107, 84).
    for (int x = 106; x <= 108; x++)
        for (int z = 84; z <= 85; z++) {
            waterCell(x, z);
            objT[cellIdx(x, z)] = OBJ_NONE;
        }
    fishingSpotOnWater(107, 84, SPOT_KOI);
}

static void theBorder() {
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            // Every cell is visited, but only the outermost ring is kept. It is called after
            // genEast so that sand anywhere on the edge gets rock instead of a tree. Placing it
            // with setFixedBlock keeps it from reading as scattered anew.
            if (x != 0 && x != MAP_W - 1 && z != 0 && z != MAP_H - 1) continue;
            setFixedBlock(x, z, tileT[cellIdx(x, z)] == TILE_SAND ? OBJ_VOLCANIC_ROCK : OBJ_TREE);
        }
}

// Grass far enough from every built-up ground for a tree.
static bool treeGround(int x, int z) {
    int i = cellIdx(x, z);
    if (tileT[i] != TILE_GRASS || objT[i] != OBJ_NONE) return false;
    // Rock is among these tiles, so the rocky shore and the isle's rock rim stay bare of trees.
    for (int k : {TILE_PLANKS, TILE_ROCK, TILE_PATH, TILE_STONE_FLOOR, TILE_DIRT, TILE_PAVING, TILE_FLOOR})
        if (nearKind(x, z, 1, k)) return false;
    if (nearKind(x, z, 2, TILE_PAVING)) return false;
    // A fishing spot's shore keeps clear: a tree there could leave the spot out of reach.
    if (objNear(x, z, 2, OBJ_FISHING_SPOT)) return false;
    // The whole castle square 2–20, garden included, is kept free of trees.
    return !(x >= 2 && x <= 20 && z >= 2 && z <= 20);
}

static void theTrees() {
    // 920 attempts, not 920 trees: each attempt draws x and z even when treeGround rejects the
    // cell. The bounds 1–246 and 1–94 keep the border ring out of reach.
    for (int a = 0; a < 920; a++) {
        int x = rnd(1, 246), z = rnd(1, 94);
        if (!treeGround(x, z)) continue;
        int code;
        // Outside that corner the draws give one dead tree in 7, then an oak in 1 of 5 of the rest
        // (6/35 overall), and a plain tree for the remaining 24/35. Inside the corner no species
        // draw is made.
        if (x <= 31 && z >= 33) code = OBJ_DEAD_TREE;  // the blighted woods around the cemetery and the hollow
        else if (rnd(0, 6) == 0) code = OBJ_DEAD_TREE;
        else if (rnd(0, 4) == 0) code = OBJ_OAK;
        else code = OBJ_TREE;
        setBlock(x, z, code);
    }
}

void genMap() {
    // Every grid is reset and one shade value is drawn per cell, in the same x-outer order, before
    // any feature. Every later step draws after these.
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) {
            int i = cellIdx(x, z);
            tileT[i] = TILE_GRASS;
            objT[i] = OBJ_NONE;
            blocked[i] = false;
            shadeV[i] = rnd(-10, 10);
        }
    castleFangmoor();
    // The road leaves the castle gate on rows 9–10 and turns south on columns 41–42 down to z =
    // 40.
    fillTile(21, 42, 9, 10, TILE_PATH);
    fillTile(41, 42, 9, 40, TILE_PATH);
    garlicfordAndCemetery();
    // The lake runs before Grimrock and the other features because it only floods grass; anything
    // laid earlier is kept.
    genLake();
    grimrock();
    stoneCircle();
    riverAndSea();
    wizardsTower();
    riversideDock();
    ashfallIsle();
    insideMountCinder();
    mirewoodSwamp();
    // These two paths join Grimrock's stone circle to the dragon's roost (columns 76–77) and run
    // west towards the glade (rows 70–71). Both are laid before the roost, whose wall leaves a gap
    // for them.
    openBox(76, 77, 60, 79, TILE_PATH);
    openBox(64, 75, 70, 71, TILE_PATH);
    wispwoodGlade();
    dragonsRoost();
    khabeebia();
    fishingSpots();

    setBlock(5, 8, OBJ_COOKING_RANGE);
    // A bush is set only where the cell is not blocked, so water or walls laid earlier are never
    // overwritten.
    for (auto [x, z] : {std::pair{24, 24}, {26, 36}, {32, 46}, {57, 40}, {62, 52}, {98, 40}, {97, 12}})
        if (!blocked[cellIdx(x, z)]) setBlock(x, z, OBJ_BLOODTHORN_BUSH);

    genQuarry();
    genEast();
    // The border and the trees come last: treeGround must see every built tile and every fishing
    // spot, and the border must see the eastern lands' sand.
    theBorder();
    theTrees();
}

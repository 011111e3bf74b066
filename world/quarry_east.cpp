// quarry_east.cpp -- Fangmoor Quarry and the eastern lands beyond the rock wall on column 167:
// the Bloodwastes and the blood river, Batbridge, Noxhaven with Castle Nox, Rimeveil Peaks with
// Hollowfrost, and the Verdance Coast with Port Tamaru.
#include "world/quarry_east.h"

#include <cmath>
#include <utility>

#include "core/random.h"
#include "world/map.h"
#include "world/map_placing.h"

// Metal rows of the ore rocks.
enum : int { ORE_OXIDITE, ORE_RAMPHOSE, ORE_ROCKCREEK, ORE_RUBIDIAN, ORE_OBSIDIAN, ORE_BLOODSTONE, ORE_MYTHIC };

// A rock goes only on a cell with no object, so whatever was placed earlier keeps its cell; call
// order decides.
static void oreRock(int x, int z, int metal) {
    if (objT[cellIdx(x, z)] != OBJ_NONE) return;
    setFixedBlock(x, z, OBJ_ORE_ROCK);
    oreKind[cellIdx(x, z)] = metal;
}

void genQuarry() {
    // Only the grass cells of columns 21-22, rows 11-28, turn to path; anything else there is left
    // alone.
    for (int x = 21; x <= 22; x++)
        for (int z = 11; z <= 28; z++)
            if (tileT[cellIdx(x, z)] == TILE_GRASS) tileT[cellIdx(x, z)] = TILE_PATH;
    openBox(18, 22, 27, 28, TILE_PATH);
    openBox(3, 17, 23, 34, TILE_GRAVEL);

    // Six oxidite, four ramphose and two rockcreek rocks make up the quarry's fixed ore.
    for (auto [x, z] : {std::pair{5, 27}, {5, 32}, {7, 30}, {9, 33}, {12, 24}, {14, 26}}) oreRock(x, z, ORE_OXIDITE);
    for (auto [x, z] : {std::pair{11, 30}, {13, 33}, {16, 30}, {16, 32}}) oreRock(x, z, ORE_RAMPHOSE);
    oreRock(16, 24, ORE_ROCKCREEK);
    oreRock(3, 33, ORE_ROCKCREEK);

    setBlock(5, 24, OBJ_FURNACE);
    setBlock(8, 25, OBJ_ANVIL);
    setBlocks(OBJ_LAMP_POST, {{3, 23}, {17, 23}});
    // The altar stands at row 6, north of the gravel quarry box.
    setBlock(10, 6, OBJ_BLOOD_ALTAR);
}

static void bloodwastes() {
    fillTile(168, 246, 1, 19, TILE_RED_EARTH);
    // The blood river fills all of row 20 across the east and blocks it. Only the plank cells
    // opened next give the two two-wide crossings, and paths lead north from each.
    for (int x = 168; x <= 246; x++) impassable(x, 20, TILE_BLOOD_RIVER);
    for (int x : {184, 185, 226, 227}) openCell(x, 20, TILE_PLANKS);
    fillTile(184, 185, 2, 19, TILE_PATH);
    fillTile(226, 227, 2, 19, TILE_PATH);

    scatter(169, 245, 2, 18, TILE_RED_EARTH, OBJ_DEAD_TREE, 70);
    scatter(169, 245, 2, 18, TILE_RED_EARTH, OBJ_SKULL_POST, 26);
    scatter(169, 245, 2, 18, TILE_RED_EARTH, OBJ_VOLCANIC_ROCK, 40);
    // The altar stands before the ore rocks are scattered: placed after them, it would erase a
    // rock drawn on its cell, and with it one of the only two Mythic Blood rocks.
    setBlock(206, 3, OBJ_BLOOD_ALTAR);
    // Obsidian goes in rows 13-18 and bloodstone in rows 6-13, so row 13 can hold either. Mythic
    // goes in rows 2-4, around the altar's cell.
    rocksIn(170, 244, 13, 18, TILE_RED_EARTH, ORE_OBSIDIAN, 4);
    rocksIn(170, 244, 6, 13, TILE_RED_EARTH, ORE_BLOODSTONE, 7);
    rocksIn(196, 222, 2, 4, TILE_RED_EARTH, ORE_MYTHIC, 2);
}

static void batbridge() {
    openBox(170, 200, 21, 33, TILE_DARK_COBBLE);
    openBox(168, 205, 31, 32, TILE_PATH);
    openBox(184, 185, 21, 33, TILE_PATH);

    // The bank's south wall on row 26 opens three cells wide; its booths stand in a row inside on
    // row 23.
    walledBuilding(172, 180, 21, 26);
    for (int x = 175; x <= 177; x++) openCell(x, 26, TILE_FLOOR);
    for (int x = 173; x <= 179; x++) setBlock(x, 23, OBJ_BANK_BOOTH);

    bigObject(OBJ_FOUNTAIN, 188, 27, 1);

    walledBuilding(192, 200, 21, 26);
    for (int x = 195; x <= 197; x++) openCell(x, 26, TILE_FLOOR);
    // Coffins stand on every other cell along row 22 inside the second building.
    for (int x : {194, 196, 198}) setBlock(x, 22, OBJ_COFFIN);
    setBlocks(OBJ_TORCH, {{193, 24}, {199, 24}});

    setBlock(174, 29, OBJ_FURNACE);
    setBlock(177, 29, OBJ_ANVIL);
    setBlock(197, 29, OBJ_BLOOD_ALTAR);
    setBlocks(OBJ_MARKET_STALL, {{190, 30}, {180, 30}});
    setBlocks(OBJ_LAMP_POST, {{182, 22}, {187, 22}, {182, 33}, {171, 28}, {200, 28}});
    setBlocks(OBJ_GARGOYLE, {{183, 21}, {186, 21}});
}

static void noxhaven() {
    // The town is a dark cobble box whose four edges are then lined with gothic wall.
    openBox(206, 245, 22, 54, TILE_DARK_COBBLE);
    for (int x = 206; x <= 245; x++) {
        setBlock(x, 22, OBJ_GOTHIC_WALL);
        setBlock(x, 54, OBJ_GOTHIC_WALL);
    }
    for (int z = 22; z <= 54; z++) {
        setBlock(206, z, OBJ_GOTHIC_WALL);
        setBlock(245, z, OBJ_GOTHIC_WALL);
    }
    // Gate cells are opened before the streets are laid: the west gate on rows 31-32, and the
    // north and south gates on columns 226-227.
    for (auto [x, z] : {std::pair{206, 31}, {206, 32}, {226, 22}, {227, 22}, {226, 54}, {227, 54}})
        openCell(x, z, TILE_PATH);

    // Paving skips blocked cells, so walls and objects on the street lines stay; the gates are
    // already open and get paved.
    for (int x = 206; x <= 244; x++)
        for (int z = 31; z <= 32; z++)
            if (!blocked[cellIdx(x, z)]) tileT[cellIdx(x, z)] = TILE_PATH;
    for (int x = 226; x <= 227; x++)
        for (int z = 22; z <= 54; z++)
            if (!blocked[cellIdx(x, z)]) tileT[cellIdx(x, z)] = TILE_PATH;

    openCell(226, 21, TILE_PATH);
    openCell(227, 21, TILE_PATH);
    // The north road runs from the gate through row 21 up to row 2, joining the plank crossing the
    // blood river opened on row 20.
    openBox(226, 227, 2, 19, TILE_PATH);

    // The castle straddles the north-south street. Columns 226-227 are reopened on its south wall
    // as path and on its north wall as floor.
    walledBuilding(219, 234, 23, 29);
    openCell(226, 29, TILE_PATH);
    openCell(227, 29, TILE_PATH);
    openCell(226, 23, TILE_FLOOR);
    openCell(227, 23, TILE_FLOOR);
    bigObject(OBJ_BLACK_SPIRE, 217, 25, 1);
    bigObject(OBJ_BLACK_SPIRE, 236, 25, 1);
    setBlocks(OBJ_TORCH, {{221, 25}, {232, 25}});
    setBlocks(OBJ_GARGOYLE, {{223, 24}, {230, 24}});

    for (int x = 211; x <= 219; x += 2) setBlock(x, 37, OBJ_MARKET_STALL);

    walledBuilding(236, 244, 34, 40);
    for (int x = 239; x <= 241; x++) openCell(x, 34, TILE_FLOOR);
    for (int x = 237; x <= 243; x++) setBlock(x, 37, OBJ_BANK_BOOTH);

    walledBuilding(229, 243, 42, 51);
    openCell(235, 42, TILE_FLOOR);
    openCell(236, 42, TILE_FLOOR);
    setBlock(236, 48, OBJ_BLOOD_ALTAR);
    setBlocks(OBJ_TORCH, {{232, 44}, {240, 44}});
    for (int z : {44, 46, 48}) {
        setBlock(233, z, OBJ_BENCH);
        setBlock(239, z, OBJ_BENCH);
    }

    setBlock(210, 46, OBJ_FURNACE);
    setBlock(213, 46, OBJ_ANVIL);
    bigObject(OBJ_HOUSE, 212, 51, 1);
    bigObject(OBJ_HOUSE, 219, 51, 1);
    for (auto [x, z] :
         {std::pair{208, 30}, {208, 33}, {224, 33}, {229, 33}, {224, 40}, {229, 40}, {243, 30}, {218, 44}})
        if (!blocked[cellIdx(x, z)]) setBlock(x, z, OBJ_LAMP_POST);
    bigObject(OBJ_FOUNTAIN, 215, 42, 1);
}

static void rimeveilPeaks() {
    openBox(169, 203, 36, 58, TILE_SNOW);
    openBox(185, 186, 34, 44, TILE_PATH);
    // Ice fills the cells within 4.5 of (176, 52), and the pond's 3x2 water is cut into it with a
    // trout spot.
    for (int x = 169; x <= 203; x++)
        for (int z = 36; z <= 58; z++)
            if (cellDist(x, z, 176, 52) < 4.5f) tileT[cellIdx(x, z)] = TILE_ICE;
    for (int x = 175; x <= 177; x++)
        for (int z = 51; z <= 52; z++) impassable(x, z, TILE_WATER);
    fishingSpot(176, 51, SPOT_TROUT);

    for (int x = 180; x <= 192; x++)
        for (int z = 44; z <= 52; z++)
            if (tileT[cellIdx(x, z)] == TILE_SNOW) tileT[cellIdx(x, z)] = TILE_DIRT;
    bigObject(OBJ_FUR_TENT, 182, 46, 1);
    bigObject(OBJ_FUR_TENT, 190, 46, 1);
    bigObject(OBJ_FUR_TENT, 182, 51, 1);
    // The camp fire's count stays 0, and only positive counts run down: it burns for ever.
    setBlock(189, 50, OBJ_FIRE);
    depleteT[cellIdx(189, 50)] = 0;

    scatter(170, 202, 37, 57, TILE_SNOW, OBJ_ICE_BOULDER, 26);
    scatter(170, 202, 37, 57, TILE_SNOW, OBJ_FROSTPINE, 30);
    rocksIn(170, 202, 37, 46, TILE_SNOW, ORE_ROCKCREEK, 6);
    rocksIn(194, 202, 46, 57, TILE_SNOW, ORE_RUBIDIAN, 5);
    openBox(202, 203, 33, 40, TILE_PATH);
}

static void verdanceCoast() {
    // West of column 172, only rows up to 61 open as sand. Columns 172-174 are beach sand and the
    // rest jungle; rows 62-94 of the west strip are turned to water below.
    for (int x = 168; x <= 246; x++)
        for (int z = 59; z <= 94; z++) {
            if (x <= 171) {
                if (z <= 61) openCell(x, z, TILE_SAND);
            } else {
                openCell(x, z, x <= 174 ? TILE_SAND : TILE_JUNGLE);
            }
        }
    openBox(226, 227, 55, 62, TILE_PATH);
    openBox(186, 227, 63, 64, TILE_PATH);

    openBox(175, 191, 65, 74, TILE_SAND);
    openBox(168, 174, 69, 70, TILE_PLANKS);
    // Water skips the pier's planks, so the pier stays walkable, and clears any object left on the
    // water cells.
    for (int x = 168; x <= 171; x++)
        for (int z = 62; z <= 94; z++) {
            int i = cellIdx(x, z);
            if (tileT[i] == TILE_PLANKS) continue;
            impassable(x, z, TILE_WATER);
            objT[i] = OBJ_NONE;
        }
    // Column 172 is forced to open sand for its whole length, including the pier's two cells on
    // it, so the shore beside the water is walkable.
    for (int z = 62; z <= 94; z++) {
        tileT[cellIdx(172, z)] = TILE_SAND;
        blocked[cellIdx(172, z)] = false;
    }
    fishingSpot(170, 68, SPOT_LOBSTER);
    fishingSpot(170, 71, SPOT_SHRIMP);
    fishingSpot(171, 76, SPOT_RAINBOW);

    bigObject(OBJ_HUT, 179, 67, 1);
    bigObject(OBJ_HUT, 187, 67, 1);
    bigObject(OBJ_HUT, 183, 72, 1);
    setBlock(176, 66, OBJ_MARKET_STALL);
    setBlocks(OBJ_TORCH, {{190, 71}, {176, 73}});
    setBlock(189, 73, OBJ_FURNACE);
    setBlock(191, 73, OBJ_ANVIL);

    // The clearing is dirt, and the scatters and rocks below are all given TILE_JUNGLE.
    for (int x = 228; x <= 244; x++)
        for (int z = 82; z <= 93; z++)
            if (cellDist(x, z, 236, 88) < 5.5f) openCell(x, z, TILE_DIRT);

    scatter(176, 245, 66, 93, TILE_JUNGLE, OBJ_VINEWOOD_TREE, 46);
    scatter(176, 245, 66, 93, TILE_JUNGLE, OBJ_PALM_TREE, 26);
    scatter(176, 245, 66, 93, TILE_JUNGLE, OBJ_TREE, 30);
    rocksIn(196, 240, 70, 92, TILE_JUNGLE, ORE_RUBIDIAN, 3);
    rocksIn(196, 240, 70, 92, TILE_JUNGLE, ORE_OBSIDIAN, 4);
}

// Dead trees on the grass between the towns; every grass cell draws, even beside a path.
static void deadTreesBetweenTowns() {
    for (int x = 168; x <= 246; x++)
        for (int z = 21; z <= 60; z++) {
            // The draw happens before the path test, so every grass cell in rows 21-60 draws once.
            // About one in fifteen gets a dead tree, unless a path lies within one cell.
            if (tileT[cellIdx(x, z)] != TILE_GRASS) continue;
            if (rnd(0, 14) == 0 && !nearKind(x, z, 1, TILE_PATH)) setBlock(x, z, OBJ_DEAD_TREE);
        }
}

void genEast() {
    openBox(155, 166, 31, 32, TILE_SANDSTONE);
    openBox(167, 169, 31, 32, TILE_PATH);
    // Column 167 becomes a rock wall for rows 1-60, with a gap only at rows 31-32 for the road.
    // Under each rock it copies sand from column 166, and lays grass otherwise.
    for (int z = 1; z <= 60; z++) {
        if (z == 31 || z == 32) continue;
        setFixedBlock(167, z, OBJ_VOLCANIC_ROCK);
        tileT[cellIdx(167, z)] = tileT[cellIdx(166, z)] == TILE_SAND ? TILE_SAND : TILE_GRASS;
    }
    // The whole east starts as grass, and the regions then paint over it in order. The dead trees
    // come last, so they land only on cells still grass after every region.
    openBox(168, 246, 1, 60, TILE_GRASS);

    bloodwastes();
    batbridge();
    noxhaven();
    rimeveilPeaks();
    verdanceCoast();
    deadTreesBetweenTowns();
}

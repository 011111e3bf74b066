// world_gen.h -- the world generator.
//
// genMap lays out the whole world once per program start: fixed features written cell by cell,
// plus trees, bushes, rocks and the like scattered by rules that draw on rnd, all with the
// placing operations of world/map_placing.h.
#pragma once

// Fills every grid: the western lands here, then the quarry and the eastern lands
// (world/quarry_east.h), then the map border and the tree scatter.
void genMap();
// The lake round (52, 48): grass within a radius of 7 or 8, drawn anew for every cell of the map,
// becomes water.
void genLake();

// Whether objects of the code are scattered anew at every start (trees, bushes, rocks, the
// desert's cacti and the like): where one stands now, the world may have had open ground when a
// game was saved. Walls, buildings and the other objects stand where they always stood.
bool scatteredAnew(int code);
// Whether the object on the cell was scattered anew at this start: of such a kind, and not one
// of the few of it that stand where they always stood (fixedObj).
bool scatteredAt(int x, int z);

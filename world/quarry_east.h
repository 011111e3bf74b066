// quarry_east.h -- the generator's second half: Fangmoor Quarry and the eastern lands beyond the
// rock wall on column 167. genMap (world/world_gen.h) runs both after the western lands; both are
// written with the placing operations of world/map_placing.h.
#pragma once

// Fangmoor Quarry south of the castle, and the keep's blood altar.
void genQuarry();
// Everything east of column 167: the Bloodwastes, Batbridge, Noxhaven, Rimeveil, the Verdance
// Coast.
void genEast();

// frame_step.h -- the world's frame-rate step: everything of the world that moves with the frame
// time between the 0.6 s ticks and that the 3D pass shows, run once a frame before anything is
// drawn, in this fixed order:
//
//   1. the gathering skills' strokes and the shakes of what they struck (world/skill_swings.h);
//   2. the cells of the window: the water's shimmer, spores and sparks (world/cell_looks.h);
//   3. the characters of the window: wisps, the dragon's fire, rot (world/character_looks.h);
//   4. the particles' move (world/particles.h);
//   5. what the player's figure sheds (world/player_looks.h);
//   6. the projectiles: flight, landing and their hits, the storm bolts' sparks;
//   7. the delayed hits and the effect records, the lightning's bends (world/effects_update.h);
//   8. the phantom ally (world/phantom.h).
//
// Each of them may take random draws, so their order is the order of every draw after them. The
// pass (render/world_pass.h) only reads what they leave: a frame that is culled, covered or never
// drawn plays exactly the same. The frame loop calls it last in its update (shell/frame_loop.h).
#pragma once

// Step 6: the projectiles' flight and landing (world/projectiles.h), then their sparks.
void stepProjectileFrame(float dt);

// Step 7: the delayed hits and the effect records (world/effects_update.h), then the lightning's
// bends.
void stepEffectFrame(float dt);

// The whole step; clock is the animation clock, cinematic widens the window as the pass does.
void stepWorldFrame(float dt, float clock, bool cinematic);

// lighting.h -- the world's light level, eased by the frame loop toward day or night.
#pragma once

extern float light;  // 0.42 at start (night); 1.0 in full day

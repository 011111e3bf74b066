// buildings.cpp -- walls, the coffin and graves, huts and houses, the fountain, market stalls,
// the bank, lamps and torches, the standing stones, furniture, the ferry, fires, the cooking range
// and the desert monuments.
//
// Buildings that cover several cells are drawn whole from their anchor cell (the middle one) and
// face +z: doors and windows sit on the side towards higher rows. Windows and lamps glow at night.
#include <algorithm>
#include <cmath>

#include "core/palette.h"
#include "render/figure_colours.h"
#include "render/object_shapes.h"
#include "render/world_objects_draw.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/quest_progress.h"

bool coversItsTile(int code) {
    // The wall blocks fill their cell; the buildings of 3 x 3 cells stand on their middle cell
    // with a body 2.4 or more wide.
    return code == OBJ_CASTLE_WALL || code == OBJ_BANK_WALL || code == OBJ_TOWER_WALL || code == OBJ_HEDGE ||
           code == OBJ_GOTHIC_WALL || code == OBJ_HUT || code == OBJ_HOUSE || code == OBJ_SANDSTONE_HOUSE ||
           code == OBJ_BLACK_SPIRE;
}

// A side face is drawn only where the neighbour cell is off the map or holds a different object
// code. A run of one wall type thus draws as one solid with no inner faces. For example, with the
// same wall only at x+1, sides is SIDE_X_NEG|SIDE_Z_POS|SIDE_Z_NEG. The flags in hidden are ORed
// into the same set.
void wallBlock(const CellAt& c, int x, int z, float h, Paint p, int hidden) {
    int code = objT[cellIdx(x, z)];
    auto open = [&](int nx, int nz) { return !onMap(nx, nz) || objT[cellIdx(nx, nz)] != code; };
    int sides = (open(x + 1, z) ? SIDE_X_POS : 0) | (open(x - 1, z) ? SIDE_X_NEG : 0) |
                (open(x, z + 1) ? SIDE_Z_POS : 0) | (open(x, z - 1) ? SIDE_Z_NEG : 0);
    // The block is centred at h/2, so its base rests on the ground at 0.
    drawTileFaces({c.X, h / 2, c.Z}, 1, h, 1, sides | hidden, p);
}

namespace {

void castleWall(const CellAt& c, int x, int z) {
    Paint wall = c.shaded(95, 90, 100);
    wallBlock(c, x, z, 2.2f, wall);
    c.wires(0, 1.1f, 0, 1, 2.2f, 1, litRgb(60, 56, 66));
    // Battlements go on cells where x+z is odd, so (3,4) gets one and (3,3) does not, giving a
    // checker pattern along the wall.
    if ((x + z) % 2 == 1) c.box(0, 2.35f, 0, 0.5f, 0.3f, 0.5f, wall);  // alternating battlements
}

void coffin(const CellAt& c) {
    c.box(0, 0.22f, 0, 0.6f, 0.44f, 1.1f, litRgb(60, 30, 25));
    // The lid is 0.04 wider and longer than the body, so it overhangs on all sides.
    c.box(0, 0.45f, 0, 0.64f, 0.04f, 1.14f, litRgb(90, 15, 20));
    Paint gold = litRgb(200, 170, 60);
    // The two gold strips form a cross: a long bar along z and a short crossbar set 0.12 towards
    // -z.
    c.box(0, 0.48f, 0, 0.08f, 0.02f, 0.6f, gold);
    c.box(0, 0.48f, -0.12f, 0.35f, 0.02f, 0.08f, gold);
}

void gravestone(const CellAt& c) {
    Paint stone = litRgb(120, 118, 125);
    c.box(0, 0.35f, 0, 0.5f, 0.7f, 0.15f, stone);
    c.box(0, 0.72f, 0, 0.3f, 0.1f, 0.15f, stone);
}

void hut(const CellAt& c) {
    c.box(0, 0.9f, 0, 2.9f, 1.8f, 2.9f, litRgb(150, 120, 85));
    c.wires(0, 0.9f, 0, 2.9f, 1.8f, 2.9f, litRgb(90, 70, 50));
    c.cyl(1.8f, 0, 2.3f, 1.3f, 4, litRgb(110, 45, 35));
    // The door's centre at z 1.46 sits 0.01 beyond the body's half-width of 1.45, on the +z face.
    c.box(0, 0.5f, 1.46f, 0.5f, 1.0f, 0.04f, litRgb(70, 45, 30));
}

void torch(const CellAt& c, int x, float t) {
    c.box(0, 0.6f, 0, 0.1f, 1.2f, 0.1f, litRgb(80, 60, 40));
    // The flame size s swings between 0.14 and 0.22. Adding x to the phase keeps neighbouring
    // torches from flickering in step.
    float s = 0.18f + 0.04f * std::sin(15 * t + x);
    c.box(0, 1.3f, 0, s, 1.6f * s, s, glowRgb(255, 140, 30));
    // The bright core rises out of the top of the outer flame, where it can be seen.
    c.box(0, 1.42f, 0, 0.5f * s, s, 0.5f * s, glow(FLAME_CORE));
}

void fountain(const CellAt& c, int x, float t) {
    Paint S = litRgb(165, 160, 150);
    // Columns 30 to 167 hold water; any other column gets red liquid and red drops.
    bool water = fountainHoldsWater(x);
    Paint liquid = water ? litRgb(60, 120, 190) : litRgb(150, 10, 25);
    Paint drop = water ? litRgb(150, 200, 240) : litRgb(190, 20, 35);
    // A base slab and four rim walls at ±1.35 form the basin.
    c.box(0, 0.06f, 0, 2.9f, 0.12f, 2.9f, S);
    c.box(-1.35f, 0.25f, 0, 0.2f, 0.5f, 2.9f, S);
    c.box(1.35f, 0.25f, 0, 0.2f, 0.5f, 2.9f, S);
    c.box(0, 0.25f, -1.35f, 2.9f, 0.5f, 0.2f, S);
    c.box(0, 0.25f, 1.35f, 2.9f, 0.5f, 0.2f, S);
    // The surface bobs by up to 0.015 over time.
    c.box(0, 0.32f + 0.015f * std::sin(2 * t), 0, 2.5f, 0.06f, 2.5f, liquid);
    c.box(0, 0.8f, 0, 0.35f, 1.2f, 0.35f, S);
    c.box(0, 1.42f, 0, 1.0f, 0.14f, 1.0f, S);
    c.box(0, 1.65f, 0, 0.18f, 0.35f, 0.18f, S);
    // Sixteen drops, 0.39 radians apart, spread nearly all the way round. Their phases are offset
    // by 0.37 each so they do not fall together.
    for (int i = 0; i < 16; i++) {
        float f = frac(1.1f * t + 0.37f * i);
        float a = 0.39f * i;
        float r = 0.5f + 0.45f * f;
        // As f rises from 0 towards 1, a drop falls from height 1.42 towards 0.32 while its radius
        // grows from 0.5 towards 0.95.
        c.box(r * std::cos(a), 1.42f - 1.1f * f, r * std::sin(a), 0.06f, 0.1f, 0.06f, drop);
    }
}

const Color STALL_AWNINGS[3] = {{170, 30, 35, 255}, {40, 90, 160, 255}, {60, 130, 60, 255}};
const Color STALL_GOODS[3] = {{200, 40, 40, 255}, {220, 180, 90, 255}, {240, 240, 220, 255}};

void marketStall(const CellAt& c, int x, int z) {
    Paint wood = litRgb(110, 75, 45);
    c.box(0, 0.45f, 0, 0.95f, 0.1f, 0.75f, wood);
    c.box(0, 0.22f, 0, 0.85f, 0.44f, 0.65f, litRgb(90, 60, 35));
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sz = -1; sz <= 1; sz += 2) c.box(0.44f * sx, 0.8f, 0.34f * sz, 0.06f, 1.6f, 0.06f, wood);
    // The awning colour comes from (7x+z)%3. At z 0, x 10 gives 70%3 = 1, blue, and x 11 gives
    // 77%3 = 2, green, so neighbours in a row differ.
    Paint awning = lit(STALL_AWNINGS[(7 * x + z) % 3]), cream = litRgb(235, 230, 215);
    // Four stripes 0.25 wide, centred from -0.375 to 0.375, cover exactly 1.0 and alternate
    // between the awning colour and cream.
    for (int i = 0; i < 4; i++) c.box(-0.375f + 0.25f * i, 1.6f, 0, 0.25f, 0.06f, 0.95f, i % 2 == 0 ? awning : cream);
    for (int i = 0; i < 4; i++)
        c.box(-0.3f + 0.2f * i, 0.56f, i % 2 == 1 ? 0.1f : -0.12f, 0.13f, 0.12f, 0.13f, lit(STALL_GOODS[(x + i) % 3]));
}

// A window that glows at night and is dark glass by day.
Paint windowPaint(Color nightGlow, Color dayGlass) { return isDay() ? Paint(lit(dayGlass)) : glow(nightGlow); }

void house(const CellAt& c) {
    c.box(0, 1.1f, 0, 2.9f, 2.2f, 2.9f, litRgb(150, 140, 125));
    c.wires(0, 1.1f, 0, 2.9f, 2.2f, 2.9f, litRgb(95, 88, 78));
    c.cyl(2.2f, 0, 2.3f, 1.4f, 4, litRgb(65, 70, 85));
    c.box(0, 0.55f, 1.46f, 0.55f, 1.1f, 0.04f, litRgb(70, 45, 30));
    // One paint serves both windows, chosen once per draw from the day clock.
    Paint win = windowPaint({255, 210, 110, 255}, {60, 70, 90, 255});
    c.box(-0.85f, 1.3f, 1.46f, 0.4f, 0.4f, 0.04f, win);
    c.box(0.85f, 1.3f, 1.46f, 0.4f, 0.4f, 0.04f, win);
}

void bankWall(const CellAt& c, int x, int z) {
    // The stone colour is shaded by half the cell's shade, lighter than the other walls' full
    // shading.
    wallBlock(c, x, z, 2.5f, lit(shadeC({175, 165, 145, 255}, c.shade / 2)));
    Paint trim = litRgb(120, 110, 95);
    // The trim bands are 1.04 wide, so they stand 0.02 proud of the block on every side.
    c.box(0, 2.45f, 0, 1.04f, 0.14f, 1.04f, trim);
    c.box(0, 0.1f, 0, 1.04f, 0.2f, 1.04f, trim);
    if (z == 16 && (x == 73 || x == 77))  // the two gold plaques beside the bank's door
        drawBox({c.X, 1.7f, 17.02f}, 0.45f, 0.45f, 0.04f, glow(GILT));
}

void bankBooth(const CellAt& c) {
    c.box(0, 0.5f, 0, 1.0f, 1.0f, 0.6f, litRgb(85, 52, 32));
    c.box(0, 1.02f, 0, 1.04f, 0.06f, 0.7f, litRgb(130, 90, 55));
    // The pane's alpha of 90 leaves the glass see-through.
    c.box(0, 1.4f, -0.2f, 0.92f, 0.7f, 0.03f, glowRgb(170, 210, 235, 90));
    c.box(0.48f, 1.4f, -0.2f, 0.05f, 0.75f, 0.06f, litRgb(90, 60, 35));
}

void lampPost(const CellAt& c, int x, float t) {
    Paint iron = litRgb(40, 40, 45);
    c.box(0, 1.0f, 0, 0.1f, 2.0f, 0.1f, iron);
    c.box(0, 2.05f, 0, 0.26f, 0.26f, 0.26f, iron);
    // By day the pane is plain lit glass. At night it glows, and its green channel swings between
    // 205 and 225 with a phase set by x.
    Paint pane = isDay() ? litRgb(200, 190, 150) : glowRgb(255, (int)(215 + 10 * std::sin(9 * t + x)), 120);
    c.box(0, 2.05f, 0, 0.2f, 0.2f, 0.28f, pane);
    c.box(0, 2.05f, 0, 0.28f, 0.2f, 0.2f, pane);
}

void standingStone(const CellAt& c, int x, int z, float t) {
    bool summoning = summoningActive();
    // The stone is drawn under its own transform, moved to the cell and tilted by
    // standingStoneTilt. The matPop below must pair with this push so the tilt does not carry over
    // to later drawing.
    matPush();
    matTranslate(c.X, 0, c.Z);
    matRotate((float)standingStoneTilt(x, z), 1, 0, 1);
    drawBox({0, 1.1f, 0}, 0.6f, 2.2f, 0.45f, c.shaded(110, 110, 115));
    Paint rune = summoning ? glowRgb(200, 80, 255, (int)(160 + 90 * std::sin(4 * t + x))) : litRgb(80, 80, 90);
    // The rune sits at z 0.231, just past the stone's half-depth of 0.225, so it shows on the +z
    // face.
    drawBox({0, 1.3f, 0.231f}, 0.12f, 0.5f, 0.01f, rune);
    drawBox({0, 1.4f, 0.231f}, 0.3f, 0.08f, 0.01f, rune);
    matPop();
    if (summoning && x == 80 && z == 54) {  // the Stone Circle's summoning rings round (76.5, 54.5)
        // The three rings have base radii 1.5, 2.1 and 2.7 and a shared wobble of 0.1. Each is
        // raised 0.01 above the last and turned about the x axis to lie on the ground.
        for (int i = 0; i < 3; i++)
            drawCircle3D({76.5f, 0.03f + 0.01f * i, 54.5f}, 1.5f + 0.6f * i + 0.1f * std::sin(2 * t), {1, 0, 0}, 90.0f,
                         glowRgb(200, 60, 255, 220));
    }
}

void gargoyle(const CellAt& c) {
    c.box(0, 0.4f, 0, 0.7f, 0.8f, 0.7f, litRgb(95, 92, 100));
    Paint G = litRgb(120, 118, 125);
    c.box(0, 1.05f, 0, 0.45f, 0.5f, 0.4f, G);
    c.box(0, 1.42f, 0.08f, 0.3f, 0.28f, 0.3f, G);
    c.box(-0.1f, 1.62f, 0.05f, 0.05f, 0.14f, 0.05f, G);
    c.box(0.1f, 1.62f, 0.05f, 0.05f, 0.14f, 0.05f, G);
    c.box(-0.33f, 1.2f, -0.1f, 0.3f, 0.45f, 0.04f, G);
    c.box(0.33f, 1.2f, -0.1f, 0.3f, 0.45f, 0.04f, G);
    Paint eye = glowRgb(255, 40, 40);
    // The eyes at z 0.235 sit just in front of the head's face at 0.23.
    c.box(-0.07f, 1.45f, 0.235f, 0.05f, 0.03f, 0.01f, eye);
    c.box(0.07f, 1.45f, 0.235f, 0.05f, 0.03f, 0.01f, eye);
}

void bench(const CellAt& c) {
    Paint wood = litRgb(95, 65, 40), iron = litRgb(40, 40, 45);
    c.box(0, 0.42f, 0, 0.95f, 0.07f, 0.4f, wood);
    c.box(0, 0.72f, -0.18f, 0.95f, 0.35f, 0.05f, wood);
    c.box(-0.4f, 0.2f, 0, 0.07f, 0.4f, 0.35f, iron);
    c.box(0.4f, 0.2f, 0, 0.07f, 0.4f, 0.35f, iron);
}

void towerWall(const CellAt& c, int x, int z) {
    Paint wall = c.shaded(105, 100, 120);
    // The tower wall is 4 high. The glowing band at 2.6 is 1.03 wide, so it shows round every
    // face. Battlements follow the same odd x+z pattern as the castle wall.
    wallBlock(c, x, z, 4, wall);
    c.box(0, 2.6f, 0, 1.03f, 0.12f, 1.03f, glowRgb(180, 40, 60));
    if ((x + z) % 2 == 1) c.box(0, 4.2f, 0, 0.5f, 0.4f, 0.5f, wall);
}

const Color BOOK_COLOURS[4] = {{150, 30, 30, 255}, {40, 60, 130, 255}, {40, 100, 50, 255}, {130, 100, 40, 255}};

void bookshelf(const CellAt& c, int x) {
    c.box(0, 0.9f, 0, 0.9f, 1.8f, 0.5f, litRgb(80, 50, 30));
    for (int r = 0; r < 3; r++)
        for (int b = 0; b < 6; b++)
            // Each book's spine stands 0.01 proud of the case's front, where it can be seen.
            c.box(-0.35f + 0.14f * b, 0.35f + 0.55f * r, 0.21f, 0.11f, 0.38f, 0.1f, lit(BOOK_COLOURS[(b + x + r) % 4]));
}

void desk(const CellAt& c) {
    c.box(0, 0.5f, 0, 1.0f, 0.08f, 0.6f, litRgb(95, 60, 35));
    c.box(0, 0.25f, 0, 0.9f, 0.5f, 0.5f, litRgb(75, 48, 28));
    c.box(-0.2f, 0.6f, 0, 0.3f, 0.12f, 0.22f, litRgb(150, 30, 40));
    c.box(0.3f, 0.65f, 0, 0.05f, 0.2f, 0.05f, glowRgb(255, 230, 150));
}

void crate(const CellAt& c) {
    c.box(0, 0.35f, 0, 0.7f, 0.7f, 0.7f, litRgb(130, 95, 55));
    c.wires(0, 0.35f, 0, 0.7f, 0.7f, 0.7f, litRgb(80, 55, 30));
}

void ferry(const CellAt& c, int x, float t) {
    // The bob of up to 0.06 is shared by every part of the ferry, with its phase offset by x.
    float b = 0.06f * std::sin(1.5f * t + x);
    c.box(0.5f, 0.05f + b, 0, 1.6f, 0.4f, 3.0f, litRgb(110, 70, 40));
    c.box(0.5f, 0.28f + b, 0, 1.3f, 0.06f, 2.7f, litRgb(140, 100, 60));
    c.box(0.5f, 1.4f + b, 0, 0.08f, 2.4f, 0.08f, litRgb(90, 60, 35));
    c.box(0.5f, 1.6f + b, 0.15f, 0.04f, 1.5f, 1.2f, litRgb(220, 210, 190));
}

void ropeLadder(const CellAt& c) {
    Paint rope = litRgb(140, 110, 70);
    c.box(-0.25f, 1.5f, 0, 0.05f, 3.0f, 0.05f, rope);
    c.box(0.25f, 1.5f, 0, 0.05f, 3.0f, 0.05f, rope);
    // Nine rungs run from height 0.2 up to 2.76, 0.32 apart.
    for (int i = 0; i < 9; i++) c.box(0, 0.2f + 0.32f * i, 0, 0.5f, 0.04f, 0.04f, rope);
}

const Color FLAME_COLOURS[3] = {FLAME_CORE, {255, 150, 30, 255}, {230, 70, 20, 255}};

void fire(const CellAt& c, int x, int z, float t) {
    // k is 0 for a spent fire and rises to 1. With k 0 the flames shrink to nothing and only the
    // crossed logs remain.
    float k = fireStrength(depleteT[cellIdx(x, z)]);
    c.box(0, 0.08f, 0, 0.7f, 0.12f, 0.16f, litRgb(90, 55, 30));
    c.box(0, 0.08f, 0, 0.16f, 0.12f, 0.7f, litRgb(80, 50, 28));
    for (int i = 0; i < 6; i++) {
        // Six flames step 1.05 radians apart, about a sixth of a turn, round a circle of radius
        // 0.12. x turns the whole ring, and the colours cycle core, orange, red.
        float a = 1.05f * i + x;
        float H = flameHeight(k, i, z, t);
        // Centring the flame at H+0.15 with height 2H puts its base at 0.15, on top of the logs.
        c.box(0.12f * std::cos(a), H + 0.15f, 0.12f * std::sin(a), 0.14f * k, 2 * H, 0.14f * k,
              glow(FLAME_COLOURS[i % 3]));
    }
    float f = frac(0.9f * t + 0.37f * x);
    // One spark rises from 0.4 to 1.8 as f runs up, its alpha fading from 255 towards 0.
    c.box(0.15f * std::sin(3 * t + z), 0.4f + 1.4f * f, 0, 0.04f, 0.04f, 0.04f,
          glowRgb(255, 180, 60, (int)(255 * (1 - f))));
}

void cookingRange(const CellAt& c, float t) {
    c.box(0, 0.45f, 0, 0.9f, 0.9f, 0.8f, litRgb(45, 42, 45));
    c.box(0, 0.92f, 0, 0.95f, 0.06f, 0.85f, litRgb(70, 66, 70));
    // The fire door's green channel swings between 80 and 160 over time.
    c.box(0.46f, 0.35f, 0, 0.02f, 0.3f, 0.5f, glowRgb(255, (int)(120 + 40 * std::sin(7 * t)), 20));
    c.box(-0.2f, 1.4f, -0.2f, 0.18f, 0.9f, 0.18f, litRgb(55, 50, 55));
}

void sunPyramid(const CellAt& c) {
    Paint light = litRgb(210, 175, 115), dark = litRgb(190, 155, 100);
    for (int i = 0; i < 7; i++) {
        // Seven steps shrink from 7 wide to 1.3 wide and are each 0.9 high. The colours alternate
        // light and dark.
        float s = 7 - 0.95f * i;
        c.box(0, 0.45f + 0.9f * i, 0, s, 0.9f, s, i % 2 == 1 ? light : dark);
    }
    c.box(0, 6.75f, 0, 0.9f, 0.6f, 0.9f, glowRgb(255, 215, 80));
    c.box(0, 7.15f, 0, 0.45f, 0.3f, 0.45f, glowRgb(255, 240, 160));
    // The door at z 3.52 sits just in front of the base's half-width of 3.5.
    c.box(0, 0.8f, 3.52f, 1.0f, 1.6f, 0.05f, litRgb(40, 28, 20));
    c.box(0, 1.75f, 3.53f, 1.3f, 0.2f, 0.05f, litRgb(230, 190, 70));
}

void sandstoneHouse(const CellAt& c) {
    // The walls; their top lies under the roof's slab, which covers it whole.
    drawTileFaces({c.X, 1.1f, c.Z}, 2.9f, 2.2f, 2.9f, SIDES_ALL | TOP_HIDDEN, litRgb(205, 168, 118));
    Paint R = litRgb(160, 125, 85);
    c.box(0, 2.28f, 0, 3.0f, 0.16f, 3.0f, R);
    c.box(-1.45f, 2.5f, 0, 0.1f, 0.3f, 3.0f, R);
    c.box(1.45f, 2.5f, 0, 0.1f, 0.3f, 3.0f, R);
    c.box(0, 2.5f, -1.45f, 3.0f, 0.3f, 0.1f, R);
    c.box(0, 2.5f, 1.45f, 3.0f, 0.3f, 0.1f, R);
    c.box(0, 0.6f, 1.46f, 0.7f, 1.2f, 0.05f, litRgb(55, 35, 25));
    Paint win = windowPaint({255, 190, 90, 255}, {50, 40, 35, 255});
    c.box(-0.95f, 1.5f, 1.46f, 0.35f, 0.35f, 0.05f, win);
    c.box(0.95f, 1.5f, 1.46f, 0.35f, 0.35f, 0.05f, win);
    Paint cream = litRgb(230, 225, 210), red = litRgb(180, 40, 50);
    // Six stripes alternating red and cream form an awning at z 1.75, out in front of the door.
    for (int i = 0; i < 6; i++) c.box(-0.75f + 0.3f * i, 1.35f, 1.75f, 0.3f, 0.06f, 0.6f, i % 2 == 1 ? cream : red);
}

void obelisk(const CellAt& c) {
    c.box(0, 1.8f, 0, 0.55f, 3.6f, 0.55f, litRgb(205, 170, 110));
    c.box(0, 3.7f, 0, 0.4f, 0.25f, 0.4f, glowRgb(240, 200, 80));
    Paint glyph = litRgb(120, 80, 40);
    // Five glyphs, 0.6 apart, sit at z 0.28, just past the shaft's half-width of 0.275.
    for (int i = 0; i < 5; i++) c.box(0, 0.6f + 0.6f * i, 0.28f, 0.18f, 0.12f, 0.02f, glyph);
}

}  // namespace

// Strength ramps linearly over 12: depleteT 6 gives 0.5. Values of 12 or more give 1, and values
// of 0 or less give 0.
float fireStrength(int depleteT) { return std::clamp(depleteT / 12.0f, 0.0f, 1.0f); }

// The height swings between 0.15k and 0.35k. The flame index i and row z shift its phase so flames
// do not move together.
float flameHeight(float k, int i, int z, float t) { return k * (0.25f + 0.1f * std::sin(13 * t + 1.7f * i + z)); }

bool fountainHoldsWater(int x) { return x >= 30 && x <= 167; }

// For a non-negative 13x+7z the tilt ranges from -4 to 4. At (80, 54): 1418%9 is 5, giving a tilt
// of 1.
int standingStoneTilt(int x, int z) { return (13 * x + 7 * z) % 9 - 4; }

// The stones glow and the rings show only in these two demon-quest states.
bool summoningActive() { return quests.qDemon == QDEMON_DUSKFANG_GIVEN || quests.qDemon == QDEMON_VEXMORA_RISEN; }

bool drawBuiltObject(int code, int x, int z, float X, float Z, float t) {
    // Every shape is drawn through a CellAt holding the cell's world position and its shade from
    // shadeV.
    CellAt c{X, Z, shadeV[cellIdx(x, z)]};
    switch (code) {
        case OBJ_CASTLE_WALL: castleWall(c, x, z); return true;
        case OBJ_COFFIN: coffin(c); return true;
        case OBJ_GRAVESTONE: gravestone(c); return true;
        case OBJ_HUT: hut(c); return true;
        case OBJ_TORCH: torch(c, x, t); return true;
        case OBJ_FOUNTAIN: fountain(c, x, t); return true;
        case OBJ_MARKET_STALL: marketStall(c, x, z); return true;
        case OBJ_HOUSE: house(c); return true;
        case OBJ_BANK_WALL: bankWall(c, x, z); return true;
        case OBJ_BANK_BOOTH: bankBooth(c); return true;
        case OBJ_LAMP_POST: lampPost(c, x, t); return true;
        case OBJ_STANDING_STONE: standingStone(c, x, z, t); return true;
        case OBJ_GARGOYLE: gargoyle(c); return true;
        case OBJ_BENCH: bench(c); return true;
        case OBJ_TOWER_WALL: towerWall(c, x, z); return true;
        case OBJ_BOOKSHELF: bookshelf(c, x); return true;
        case OBJ_DESK: desk(c); return true;
        case OBJ_CRATE: crate(c); return true;
        case OBJ_FERRY: ferry(c, x, t); return true;
        case OBJ_ROPE_LADDER: ropeLadder(c); return true;
        case OBJ_FIRE: fire(c, x, z, t); return true;
        case OBJ_COOKING_RANGE: cookingRange(c, t); return true;
        case OBJ_SUN_PYRAMID: sunPyramid(c); return true;
        case OBJ_SANDSTONE_HOUSE: sandstoneHouse(c); return true;
        case OBJ_OBELISK: obelisk(c); return true;
        // Codes not drawn here return false, and nothing is drawn for them.
        default: return false;
    }
}

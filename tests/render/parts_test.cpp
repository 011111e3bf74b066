// Parts that must show: measured on the recorded drawing, each stands at least partly outside
// every other part of its figure or object (snow caps, window bands, the spider's stripe, the
// torch's core, Morwen's eyes, Khabub's studs), the scorpion's legs reach the ground, and the tent's
// door flap lies on the wall instead of through it; and a sweep over every figure kind, character
// type and eastern object finds no part buried in the others, and so does one over every object the
// world pass draws by its own recipe (codes 1 to 48 and the stumps).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "render/creatures.h"
#include "render/eastern_objects.h"
#include "render/figure_kinds.h"
#include "render/humanoid.h"
#include "render/world_objects_draw.h"
#include "tests/render/render_geometry.h"
#include "tests/render/worldpass_fixtures.h"
#include "world/day_clock.h"
#include "world/quest_progress.h"

namespace {

// How far the most exposed point of prims[i] stands outside all the other solid primitives.
float exposed(const std::vector<Prim>& prims, size_t i) {
    float best = -1e9f;
    for (Vector3 v : primSamples(prims[i])) {
        float out = 1e9f;
        for (size_t j = 0; j < prims.size(); j++)
            if (j != i) out = std::min(out, outsideBy(prims[j], v));
        best = std::max(best, out);
    }
    return best;
}

std::vector<size_t> withColour(const std::vector<Prim>& prims, int r, int g, int b) {
    std::vector<size_t> out;
    for (size_t i = 0; i < prims.size(); i++)
        if (sameRgb(prims[i].col, r, g, b)) out.push_back(i);
    return out;
}

void person(int kind) {
    drawHumanoid({0, 0, 0}, 0.0f, WHITE, GRAY, BEIGE, 0.0f, kind, false, nullptr, 0.0f, nullptr, nullptr);
}

}  // namespace

TEST_F(WorldPassTest, PartsThatMustShowStandOutsideTheOthers) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        int r, g, b;  // the colour of the parts that must show
        size_t count;
        float margin;  // how far each must stand out at least
    };
    ObjCell cell;
    cell.night = true;
    // clang-format off
    const Case cases[] = {
        {"frostpine snow caps", [&] { drawObjEastAt(53, 190, 40, {190.5f, 0, 40.5f}, 1.0f, cell); }, 235, 240, 250, 3,
         0.04f},
        {"venom spider's stripe", [] { drawSpider({0, 0, 0}, 0, 0, 0, 1.0f, false); }, 150, 220, 60, 1, 0.01f},
        {"broodmother's stripe", [] { drawSpider({0, 0, 0}, 0, 0, 0, 2.4f, true); }, 220, 40, 60, 1, 0.02f},
        {"torch flame's core", [] { drawBuiltObject(OBJ_TORCH, 10, 10, 10.5f, 10.5f, 0.0f); }, 255, 230, 120, 1, 0.03f},
        {"torch flame's core, small", [] { drawBuiltObject(OBJ_TORCH, 10, 10, 10.5f, 10.5f, 0.314f); }, 255, 230, 120,
         1, 0.03f},
        {"Morwen's eyes", [] { person(FIG_MORWEN); }, 0, 0, 0, 2, 0.003f},
        {"Khabub's hat studs", [] { person(FIG_KHABUB); }, 90, 85, 80, 6, 0.02f},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto prims = recordDrawing(c.draw);
        auto parts = withColour(prims, c.r, c.g, c.b);
        ASSERT_EQ(parts.size(), c.count) << c.what;
        for (size_t i : parts) EXPECT_GE(exposed(prims, i), c.margin) << c.what;
    }
}

TEST_F(WorldPassTest, GothicWindowBandsShowOnEveryFaceOfTheWall) {
    ObjCell cell;
    cell.night = true;
    auto prims = recordDrawing([&] { drawObjEastAt(55, 7, 0, {7.5f, 0, 0.5f}, 1.0f, cell); });
    auto band = withColour(prims, 255, 70, 60);
    ASSERT_EQ(band.size(), 1u);
    const Prim& wall = prims[0];
    const Prim& b = prims[band[0]];
    // Walls stand in rows along x and along z: the band must come through all four side faces.
    EXPECT_GT(b.size.x - wall.size.x, 0.01f);
    EXPECT_GT(b.size.z - wall.size.z, 0.01f);
}

TEST_F(RenderTest, ScorpionLegsReachDownToTheGround) {
    for (float walk : {0.0f, 0.5f, 1.0f, 2.0f}) {
        auto prims = recordDrawing([&] { drawScorpion({0, 0, 0}, 0.7f, walk, 1.0f); });
        int legs = 0;
        for (const Prim& p : prims) {
            if (!(p.kind == PRIM_BOX && std::fabs(p.size.x - 0.36f) < 1e-6f)) continue;
            legs++;
            EXPECT_LT(bottomOf(p), 0.12f) << "walk " << walk;    // the foot near the ground
            Vector3 hip = Vector3Transform({0, 0, 0}, p.frame);  // the leg's frame turns at the hip
            EXPECT_LT(p.centre.y, hip.y) << "walk " << walk;     // so it slopes down, away from the body
        }
        EXPECT_EQ(legs, 8);
    }
}

TEST_F(RenderTest, TheTentsDoorFlapLiesOnTheWall) {
    ObjCell cell;
    auto prims = recordDrawing([&] { drawObjEastAt(60, 182, 46, {182.5f, 0, 46.5f}, 1.0f, cell); });
    ASSERT_EQ(prims.size(), 3u);
    const Prim& tent = prims[0];
    const Prim& door = prims[2];
    EXPECT_LE(sinksInBy(door, tent), 0.002f) << "no part of the flap is inside the tent";
    EXPECT_LE(pokesOutBy(door, tent), 0.25f) << "and it does not stand off the wall";
    EXPECT_EQ(drawRec.depth, 0);
}

namespace {

// The opaque parts of a drawing that nothing of stands out of the other opaque parts by at least
// 2 mm: wholly inside them, or level with their faces where the two fight for the same pixels.
// Lines, wires and translucent shells hide nothing and are not counted.
std::vector<size_t> buriedParts(const std::vector<Prim>& prims) {
    std::vector<Prim> solids;
    std::vector<size_t> index;
    for (size_t i = 0; i < prims.size(); i++)
        if (prims[i].col.a == 255 && (prims[i].kind == PRIM_BOX || prims[i].kind == PRIM_CYLINDER ||
                                      prims[i].kind == PRIM_SPHERE || prims[i].kind == PRIM_CYLINDER_EX)) {
            solids.push_back(prims[i]);
            index.push_back(i);
        }
    std::vector<size_t> out;
    for (size_t i = 0; i < solids.size(); i++)
        if (exposed(solids, i) < 0.002f) out.push_back(index[i]);
    return out;
}

// The figure's plain black eyes, which a kind's own eyes, mask or veil are drawn over.
bool plainEye(const Prim& p) {
    return p.kind == PRIM_BOX && sameRgb(p.col, 0, 0, 0) && std::fabs(p.size.x / p.size.z - 4.0f) < 1e-3f &&
           std::fabs(p.size.y / p.size.z - 4.0f) < 1e-3f;
}

// Fails for every buried part of the drawing that exempt does not allow.
void expectNoneBuried(const std::string& what, const std::vector<Prim>& prims,
                      const std::function<bool(const Prim&)>& exempt) {
    for (size_t i : buriedParts(prims)) {
        const Prim& p = prims[i];
        if (exempt(p)) continue;
        ADD_FAILURE() << what << ": part " << i << " in (" << (int)p.col.r << ", " << (int)p.col.g << ", "
                      << (int)p.col.b << ") at (" << p.centre.x << ", " << p.centre.y << ", " << p.centre.z
                      << ") is buried";
    }
}

}  // namespace

TEST_F(WorldPassTest, NoPartOfAFigureOrObjectIsBuriedInTheOthers) {
    auto check = [](const std::string& what, const std::vector<Prim>& prims) {
        expectNoneBuried(what, prims, plainEye);
    };
    for (float clock : {0.0f, 1.3f}) {
        recClock = clock;
        for (int kind = 0; kind < FIGURE_KIND_COUNT; kind++)
            check("kind " + std::to_string(kind), recordDrawing([&] { person(kind); }));
        for (int type = 0; type <= 60; type++) {
            FigureCall c;
            c.type = type;
            c.colour = {120, 100, 90, 255};
            check("type " + std::to_string(type), recordDrawing([&] { drawFigureOf(c, clock); }));
        }
        for (bool night : {false, true})
            for (int metal : {0, 6})
                for (int x = 0; x < 21; x++) {
                    ObjCell cell;
                    cell.night = night;
                    cell.metal = metal;
                    cell.metalCol = {100, 100, 110, 255};
                    cell.metalAccent = {200, 200, 220, 255};
                    for (int code = 49; code <= 60; code++)
                        check("object " + std::to_string(code) + " at x " + std::to_string(x),
                              recordDrawing([&] { drawObjEastAt(code, x, 7, {x + 0.5f, 0, 7.5f}, clock, cell); }));
                }
    }
}

namespace {

// What the world pass draws for a recipe object on cell (x, z).
std::vector<Prim> recipeDrawing(int code, int x, int z, float clock) {
    return recordDrawing([&] {
        if (!drawNaturalObject(code, x, z, x + 0.5f, z + 0.5f, clock))
            drawBuiltObject(code, x, z, x + 0.5f, z + 0.5f, clock);
    });
}

bool boxOfSize(const Prim& p, float w, float h, float l) {
    return p.kind == PRIM_BOX && std::fabs(p.size.x - w) < 1e-4f && std::fabs(p.size.y - h) < 1e-4f &&
           std::fabs(p.size.z - l) < 1e-4f;
}

// Moving parts that pass through another part for a moment of their cycle, as drawn: a
// fountain's drops start on the upper bowl's rim and end in the pool, and a fire's ember rises
// out of the flames it starts in. Elsewhere on their way they must show like any other part.
bool passingThrough(int code, const Prim& p) {
    if (code == OBJ_FOUNTAIN) return boxOfSize(p, 0.06f, 0.1f, 0.06f) && (p.centre.y >= 1.3f || p.centre.y <= 0.4f);
    if (code == OBJ_FIRE) return boxOfSize(p, 0.04f, 0.04f, 0.04f) && p.centre.y <= 0.85f;
    return false;
}

void expectNoneBuried(const std::string& what, const std::vector<Prim>& prims, int code = OBJ_NONE) {
    expectNoneBuried(what, prims, [code](const Prim& p) { return passingThrough(code, p); });
}

}  // namespace

TEST_F(WorldPassTest, NoPartOfARecipeObjectIsBuriedInTheOthers) {
    // Cells spread over columns (the roses and thorns turn with the column) and the few cells whose
    // objects have parts of their own: the bank's plaques, the Stone Circle, the blood fountains.
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 24; x++) cells.push_back({x, 7 + x % 5});
    for (auto c : {std::pair{100, 20}, {73, 16}, {77, 16}, {80, 54}, {170, 40}, {247, 95}}) cells.push_back(c);
    quests.qDemon = 3;  // the summoning runes and rings show
    for (float clock : {0.0f, 1.3f, 7.9f})
        for (bool night : {false, true}) {
            dayTick = night ? NIGHTFALL + 50 : 100;
            light = night ? 0.42f : 1.0f;
            recClock = clock;
            for (auto [x, z] : cells)
                for (int code = 1; code <= 48; code++) {
                    std::string what =
                        "object " + std::to_string(code) + " at (" + std::to_string(x) + ", " + std::to_string(z) + ")";
                    // Fires burn at full and half size; the bloodthorn bush and the geyser full and drained.
                    for (int deplete : code == OBJ_FIRE ? std::vector<int>{20, 6} : std::vector<int>{0, 30}) {
                        depleteT[cellIdx(x, z)] = deplete;
                        expectNoneBuried(what + " depleted " + std::to_string(deplete),
                                         recipeDrawing(code, x, z, clock), code);
                        if (code != OBJ_BLOODTHORN_BUSH && code != OBJ_BLOOD_GEYSER && code != OBJ_FIRE) break;
                    }
                    depleteT[cellIdx(x, z)] = 0;
                    if (showsStump(code, 1))
                        expectNoneBuried(what + " felled", recordDrawing([&] { drawStump(code, x + 0.5f, z + 0.5f); }));
                }
        }
}

TEST_F(WorldPassTest, TheGlowcapsGlowHangsUnderEachCapClearOfIt) {
    for (bool night : {false, true})
        for (int x : {0, 3, 64, 101}) {
            dayTick = night ? NIGHTFALL + 50 : 100;
            auto prims = recordDrawing([&] { drawNaturalObject(OBJ_GLOWCAP_MUSHROOMS, x, 71, x + 0.5f, 71.5f, 1.3f); });
            ASSERT_GE(prims.size(), 9u);
            for (int k = 0; k < 3; k++) {  // stem, cap, glow for each mushroom
                const Prim& cap = prims[3 * k + 1];
                const Prim& glow = prims[3 * k + 2];
                ASSERT_LT(glow.col.a, 255) << "the glow is translucent";
                std::string what = "mushroom " + std::to_string(k) + " at column " + std::to_string(x) +
                                   (night ? " by night" : " by day");
                // No face of the glow lies on or in the cap, where the two would fight for pixels.
                EXPECT_LE(sinksInBy(glow, cap), -0.002f) << what;
                EXPECT_LT(topOf({glow}), bottomOf(cap)) << what << ": the glow is under the cap";
                EXPECT_GT(bottomOf(glow), bottomOf(cap) - 0.03f) << what << ": and close beneath it";
                EXPECT_LE(glow.size.x, cap.size.x) << what;
            }
        }
}

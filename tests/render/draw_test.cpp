// The drawing layer's recorder: frames, matrix depth and vertex counts.
#include <cmath>
#include <functional>
#include <string>

#include "render/draw.h"
#include "render/view_culling.h"
#include "tests/render/render_fixtures.h"

TEST(DrawRecorder, PlacesPrimitivesThroughTheMatrixStack) {
    auto prims = recordDrawing([] {
        matPush();
        matTranslate(2, 0, 3);
        matRotate(90, 0, 1, 0);  // +z turns to +x
        matScale(2);
        drawBox({0, 1, 0.5f}, 1, 1, 1, BLACK);
        matPop();
        drawBox({1, 1, 1}, 1, 1, 1, BLACK);
    });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_NEAR(prims[0].centre.x, 3.0f, 1e-5);
    EXPECT_NEAR(prims[0].centre.y, 2.0f, 1e-5);
    EXPECT_NEAR(prims[0].centre.z, 3.0f, 1e-5);
    EXPECT_EQ(prims[0].depth, 1);
    EXPECT_NEAR(prims[1].centre.x, 1.0f, 1e-5);  // back in the world frame after the pop
    EXPECT_EQ(prims[1].depth, 0);
}

TEST(DrawRecorder, TracksDepthAndUnbalancedPops) {
    startRecording();
    matPush();
    matPush();
    EXPECT_EQ(drawRec.depth, 2);
    matPop();
    matPop();
    matPop();
    stopRecording();
    EXPECT_EQ(drawRec.depth, 0);
    EXPECT_EQ(drawRec.maxDepth, 2);
    EXPECT_EQ(drawRec.badPops, 1);
}

TEST(DrawRecorder, CountsTheLibrarysVertices) {
    startRecording(false);
    drawBox({0, 0, 0}, 1, 1, 1, BLACK);                          // 36
    drawCylinder({0, 0, 0}, 0.5f, 0.5f, 1, 8, BLACK);            // wall and two caps: 96
    drawCylinder({0, 0, 0}, 0.0f, 0.5f, 1, 8, BLACK);            // cone and base: 48
    drawCylinderEx({0, 0, 0}, {0, 1, 0}, 0.1f, 0.0f, 4, BLACK);  // 4 * (6 + 3)
    drawCylinderEx({0, 0, 0}, {0, 0, 0}, 0.1f, 0.1f, 4, BLACK);  // zero length: nothing
    drawSphere({0, 0, 0}, 1, 6, 8, BLACK);                       // 7 * 8 * 6
    drawLine3D({0, 0, 0}, {1, 1, 1}, BLACK);
    stopRecording();
    EXPECT_EQ(drawRec.count, 7);
    EXPECT_EQ(drawRec.verts, 36 + 96 + 48 + 36 + 0 + 336 + 2);
    EXPECT_TRUE(drawRec.prims.empty());  // counting only
}

TEST(DrawRecorder, GlowMarksUnlitPaint) {
    light = 0.42f;
    auto prims = recordDrawing([] {
        drawBox({0, 0, 0}, 1, 1, 1, litRgb(200, 100, 50));
        drawBox({0, 0, 0}, 1, 1, 1, glowRgb(200, 100, 50));
    });
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_FALSE(prims[0].glow);
    EXPECT_TRUE(sameRgb(prims[0].col, 84, 42, 28));
    EXPECT_TRUE(prims[1].glow);
    EXPECT_TRUE(sameRgb(prims[1].col, 200, 100, 50));
}

namespace {

// A camera at eye looking at target on a 1280 x 760 screen, as the recorder's view.
ViewFrustum viewFrom(Vector3 eye, Vector3 target) {
    Camera3D cam = {eye, target, {0, 1, 0}, 45.0f, CAMERA_PERSPECTIVE};
    return frustumOfCamera(cam, 1280, 760);
}

}  // namespace

TEST(ViewFrustum, KeepsWhatTheCameraFacesAndDropsTheRest) {
    ViewFrustum v = viewFrom({0, 5, 0}, {10, 5, 0});  // looking along +x
    struct Case {
        BoundingBox box;
        bool seen;
    };
    const Case cases[] = {
        {{{9, 4, -1}, {11, 6, 1}}, true},        // straight ahead
        {{{-11, 4, -1}, {-9, 6, 1}}, false},     // behind
        {{{9, 4, 8}, {11, 6, 10}}, false},       // far off to the side (half-width at 10 is about 7)
        {{{9, 4, 6}, {11, 6, 10}}, true},        // reaching into the side of the view
        {{{9, 10, -1}, {11, 11, 1}}, false},     // above the top (half-height at 10 is about 4.1)
        {{{-1, 4, -1}, {1, 6, 1}}, true},        // round the eye
        {{{5000, 4, -1}, {5001, 6, 1}}, false},  // past the far plane
    };
    for (const Case& c : cases) EXPECT_EQ(boxInView(v, c.box), c.seen) << c.box.min.x << " " << c.box.min.z;
    EXPECT_NEAR(v.eye.x, 0, 1e-4);
    EXPECT_NEAR(v.eye.y, 5, 1e-4);
    EXPECT_NEAR(v.pixelsPerUnit, 380.0f / std::tan(22.5f * DEG2RAD), 0.01f);
    EXPECT_TRUE(boxInView(ViewFrustum{}, {{-11, 4, -1}, {-9, 6, 1}}));  // no view: everything counts
}

TEST(ViewFrustum, WhatAPanelCoversWholeIsUnseen) {
    // Looking along +x on a 1280 x 760 screen; a box 10 ahead, as thin as a card, whose picture is
    // the pixel rectangle x0..x1, y0..y1 (from the top left).
    ViewFrustum v = viewFrom({0, 5, 0}, {10, 5, 0});
    const float t = std::tan(22.5f * DEG2RAD) * 10.0f;  // half the height seen at 10
    auto boxOver = [&](float x0, float y0, float x1, float y1) {
        auto side = [&](float px) { return (px - 640) / 640 * t * 1280 / 760; };
        auto up = [&](float py) { return 5 - (py - 380) / 380 * t; };
        return BoundingBox{{9.999f, up(y1), side(x0)}, {10.001f, up(y0), side(x1)}};
    };
    const Rectangle chat = {0, 600, 600, 160};  // the chat box, at the screen's bottom left
    const Rectangle middle = {400, 200, 400, 300};
    struct Case {
        Rectangle cover;
        BoundingBox box;
        bool seen;
        const char* what;
    };
    const Case cases[] = {
        {chat, boxOver(100, 620, 500, 740), false, "wholly behind the chat box"},
        {chat, boxOver(100, 560, 500, 740), true, "reaching above its top"},
        {chat, boxOver(100, 620, 640, 740), true, "reaching past its right side"},
        {chat, boxOver(-300, 620, 500, 740), false, "reaching off the screen's left edge"},
        {chat, boxOver(100, 620, 500, 900), false, "reaching off the screen's bottom"},
        {chat, boxOver(100, 600.8f, 500, 740), true, "within a pixel and a half of its top"},
        {chat, boxOver(100, 602, 500, 740), false, "two pixels below its top"},
        {middle, boxOver(450, 250, 750, 450), false, "wholly behind a panel in the middle"},
        {middle, boxOver(350, 250, 750, 450), true, "reaching out of that panel's left side"},
        {{0, 0, 0, 0}, boxOver(100, 620, 500, 740), true, "with nothing covering"},
    };
    for (const Case& c : cases) EXPECT_EQ(boxInView(coveredBy(v, c.cover, 1280, 760), c.box), c.seen) << c.what;
    // Behind the eye a box has no bounded picture: the cover never takes it, the planes do.
    ViewFrustum wide = coveredBy(v, {-10, -10, 1300, 780}, 1280, 760);
    EXPECT_TRUE(boxInView(wide, {{-1, 4, -1}, {1, 6, 1}}));  // round the eye
}

TEST(DrawBounds, GatherTheWorldBoxOfWhatIsDrawnHiddenOrNot) {
    startRecording();
    beginBounds();
    BoundingBox none;
    EXPECT_FALSE(endBounds(none));
    setDrawHidden(true);
    beginBounds();
    drawBox({1, 1, 1}, 2, 2, 2, BLACK);
    matPush();
    matTranslate(10, 0, 0);
    matRotate(90, 0, 1, 0);
    drawBox({0, 0, 1}, 0.2f, 0.2f, 4, BLACK);  // 4 long along local z, so along world x
    matPop();
    drawSphere({0, -3, 0}, 0.5f, 4, 4, glowRgb(1, 2, 3, 100));  // translucent: it would be queued
    BoundingBox b;
    ASSERT_TRUE(endBounds(b));
    setDrawHidden(false);
    stopRecording();
    EXPECT_TRUE(drawRec.prims.empty());  // hidden: nothing recorded
    EXPECT_EQ(drawRec.count, 0);
    EXPECT_NEAR(b.min.x, -0.5f, 1e-5);  // the sphere
    EXPECT_NEAR(b.max.x, 13.0f, 1e-5);  // the turned box runs from x 9 to 13
    EXPECT_NEAR(b.min.y, -3.5f, 1e-5);
    EXPECT_NEAR(b.max.y, 2.0f, 1e-5);
    EXPECT_NEAR(b.min.z, -0.5f, 1e-5);
    EXPECT_NEAR(b.max.z, 2.0f, 1e-5);
}

TEST(DrawRecorder, TileFacesAreTheTopAndTheNamedSides) {
    struct Case {
        int sides;
        int verts;
    };
    const Case cases[] = {{0, 6}, {SIDE_X_POS, 12}, {SIDE_X_NEG | SIDE_Z_POS, 18}, {SIDES_ALL, 30}};
    for (const Case& c : cases) {
        auto prims = recordDrawing([&] { drawTileFaces({0.5f, -0.05f, 0.5f}, 1, 0.1f, 1, c.sides, BLACK); });
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(prims[0].kind, PRIM_TILE);
        EXPECT_EQ(prims[0].sides, c.sides);
        EXPECT_EQ(prims[0].verts, c.verts) << c.sides;
    }
}

TEST(DrawRecorder, WithAViewFacesTurnedAwayAreNotSent) {
    // A unit box and a tile at the origin seen from a corner, from straight above and from inside.
    struct Case {
        Vector3 eye;
        int boxVerts, tileVerts, cylinderVerts;
    };
    const Case cases[] = {
        {{5, 6, 7}, 18, 18, 8 * 6 / 2 + 8 * 3},  // three faces; the top and the tile's two near sides
        {{0.001f, 9, 0.002f}, 6, 6, 8 * 3},      // the top alone; the cylinder's cap alone
        {{0, 0.2f, 0}, 0, 0, 0},                 // inside: every face is a back face
    };
    for (const Case& c : cases) {
        startRecording(false);
        setDrawView(viewFrom(c.eye, {0, 0, 0.01f}));
        drawBox({0, 0, 0}, 1, 1, 1, BLACK);
        long long box = drawRec.verts;
        drawTileFaces({0, 0, 0}, 1, 1, 1, SIDES_ALL, BLACK);
        long long tile = drawRec.verts - box;
        drawCylinder({0, -0.5f, 0}, 0.5f, 0.5f, 1, 8, BLACK);
        long long cyl = drawRec.verts - box - tile;
        stopRecording();
        EXPECT_EQ(box, c.boxVerts) << c.eye.x;
        EXPECT_EQ(tile, c.tileVerts) << c.eye.x;
        if (c.eye.y > 5) {  // the wall's share depends on the angle
            EXPECT_EQ(cyl, c.cylinderVerts) << c.eye.x;
        }
    }
    // A quarter turn of the frame turns which faces are seen with it; without a view all are sent.
    startRecording(false);
    setDrawView(viewFrom({9, 0, 0}, {0, 0, 0}));
    matPush();
    matRotate(90, 0, 1, 0);
    drawBox({0, 0, 0}, 1, 1, 1, BLACK);
    matPop();
    EXPECT_EQ(drawRec.verts, 6);  // one face, straight on
    setDrawView(ViewFrustum{});
    drawBox({0, 0, 0}, 1, 1, 1, BLACK);
    stopRecording();
    EXPECT_EQ(drawRec.verts, 6 + 36);
}

TEST(DrawRecorder, SmallFarSpheresGetFewerSegmentsNeverMore) {
    setDrawView(viewFrom({0, 0, 0}, {1, 0, 0}));
    struct Case {
        float radius, distance;
        int asked, rings, slices;
    };
    // 0.09 at 15 covers about 5.6 pixels: ten slices stray less than a third of a pixel.
    // clang-format off
    const Case cases[] = {
        {0.09f, 15, 16, 4, 10},
        {0.09f, 60, 16, 2, 6},   // the least it goes to
        {0.09f, 4, 16, 8, 16},   // close (21 pixels): all the slices, eight rings
        {0.75f, 15, 7, 5, 7},    // a crown keeps what it asked
        {0.09f, 0.1f, 16, 16, 16},  // the eye inside
    };
    // clang-format on
    for (const Case& c : cases) {
        int rings = c.asked == 7 ? 5 : c.asked, slices = c.asked;
        sphereDetail({c.distance, 0, 0}, c.radius, rings, slices);
        EXPECT_EQ(rings, c.rings) << c.radius << " at " << c.distance;
        EXPECT_EQ(slices, c.slices) << c.radius << " at " << c.distance;
    }
    int rings = 16, slices = 16;
    setDrawView(ViewFrustum{});
    sphereDetail({60, 0, 0}, 0.09f, rings, slices);  // no view: as asked
    EXPECT_EQ(rings, 16);
    EXPECT_EQ(slices, 16);
}

namespace {

// A view that sees every point p with n . p + w >= 0 and nothing else: one side of a plane.
ViewFrustum halfSpace(Vector3 n, float w) {
    ViewFrustum v;
    v.on = true;
    for (Vector4& p : v.planes) p = {0, 0, 0, 1};  // open on every other side
    v.planes[0] = {n.x, n.y, n.z, w};
    return v;
}

// One frame of a drawing kept under key in s: whether it was shown, with what draw() drew.
bool frameSeen(SeenBounds& s, const int (&key)[SEEN_KEY_LEN], Vector3 origin, bool square, const ViewFrustum& v,
               const std::function<void()>& draw) {
    startRecording();
    setDrawView(v);
    bool shown = drawSeen(s, key, origin, 0.0f, square, draw);
    bool sent = !drawRec.prims.empty();
    stopRecording();
    setDrawView(ViewFrustum{});
    EXPECT_EQ(shown, sent);
    return shown;
}

}  // namespace

// A figure's bounds are a square round where it stands, wide enough for any turn: drawn facing
// along the axes, a view whose edge lies just beyond the farthest a corner can reach leaves it
// out, and one whose edge lies just inside it shows it turned so that that corner points at the
// view, on every side.
TEST(ViewCulling, AFigureTurnedAtTheViewsEdgeKeepsItsCorners) {
    struct Case {
        float halfW, halfL;  // the figure: a box 2 halfW along x and 2 halfL along z,
        float offX, offZ;    // its middle this far from where it stands
        float reach;         // the farthest corner's distance from where it stands
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, 0.0f, 1.4142f},
        {1.0f, 0.5f, 0.0f, 0.0f, 1.1180f},
        {1.0f, 0.5f, -0.5f, 0.25f, 1.6771f},  // held out to one side
        {0.5f, 1.0f, 0.25f, -0.5f, 1.6771f},
    };
    const Vector3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};  // the view sees beyond an edge there
    const Vector3 at = {20.5f, 0, 30.5f};
    const int key[SEEN_KEY_LEN] = {7};
    for (const Case& c : cases)
        for (Vector3 n : sides) {
            SCOPED_TRACE(std::to_string(c.reach) + " toward " + std::to_string(n.x) + "," + std::to_string(n.z));
            auto figure = [&c, &at](float turn) {
                return [&c, &at, turn] {
                    matPush();
                    matTranslate(at.x, 0, at.z);
                    matRotate(turn, 0, 1, 0);
                    drawBox({c.offX, 1, c.offZ}, 2 * c.halfW, 2, 2 * c.halfL, BLACK);
                    matPop();
                };
            };
            // The farthest corner, and the turn about the vertical that points it along n.
            float cx = c.offX + (c.offX < 0 ? -c.halfW : c.halfW), cz = c.offZ + (c.offZ < 0 ? -c.halfL : c.halfL);
            ASSERT_NEAR(std::sqrt(cx * cx + cz * cz), c.reach, 1e-3f);
            float turn = (std::atan2(cz, cx) - std::atan2(n.z, n.x)) * RAD2DEG;
            auto edge = [&](float dist) { return halfSpace(n, -(n.x * at.x + n.z * at.z + dist)); };
            startRecording(false);
            beginBounds();
            figure(turn)();
            BoundingBox turned;
            endBounds(turned);
            stopRecording();
            ASSERT_TRUE(boxInView(edge(c.reach - 0.05f), turned)) << "turned, the corner reaches into the view";
            SeenBounds s;
            ASSERT_TRUE(frameSeen(s, key, at, true, ViewFrustum{}, figure(0)));
            EXPECT_FALSE(frameSeen(s, key, at, true, edge(c.reach + 0.05f), figure(0)));
            EXPECT_TRUE(frameSeen(s, key, at, true, edge(c.reach - 0.05f), figure(turn)))
                << "the corner past the view's edge was left out";
        }
}

// A cell's drawing that moves between two places under the same key (an animation) keeps the
// union of both: once it has been drawn in each, it is shown whenever the view sees either, in
// whichever direction it moved.
TEST(ViewCulling, ADrawingMovingUnderTheSameKeyKeepsTheUnionOfItsPlaces) {
    struct Case {
        const char* way;
        Vector3 d;
    };
    const Case cases[] = {
        {"west", {-1, 0, 0}}, {"down", {0, -1, 0}}, {"north", {0, 0, -1}},
        {"east", {1, 0, 0}},  {"up", {0, 1, 0}},    {"south", {0, 0, 1}},
    };
    const Vector3 c = {10.5f, 0.5f, 20.5f};
    const int key[SEEN_KEY_LEN] = {1, 2};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.way);
        const Vector3 moved = {c.x + k.d.x, c.y + k.d.y, c.z + k.d.z};
        auto at = [](Vector3 p) { return [p] { drawBox(p, 1, 1, 1, BLACK); }; };
        // The view sees only beyond the first place, in the direction of the move.
        float along = k.d.x * c.x + k.d.y * c.y + k.d.z * c.z;
        ViewFrustum beyond = halfSpace(k.d, -(along + 1.0f));
        SeenBounds s;
        ASSERT_TRUE(frameSeen(s, key, {0, 0, 0}, false, beyond, at(c)));  // nothing kept yet
        frameSeen(s, key, {0, 0, 0}, false, beyond, at(moved));
        EXPECT_TRUE(frameSeen(s, key, {0, 0, 0}, false, beyond, at(c)));
        EXPECT_TRUE(frameSeen(s, key, {0, 0, 0}, false, beyond, at(moved))) << "drawn there, it was left out";
        // Beyond both places it is left out.
        EXPECT_FALSE(frameSeen(s, key, {0, 0, 0}, false, halfSpace(k.d, -(along + 2.0f)), at(moved)));
    }
}

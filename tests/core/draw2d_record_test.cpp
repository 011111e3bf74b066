// The 2D recorder: the game's drawing calls kept with their arguments instead of drawn, and two
// records told apart by any argument; and the interface's sources drawing only through those
// calls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/draw2d.h"

namespace {

// A small interface: shapes, text from the library's reused buffer, a texture and a clip.
void drawSome(Color col, int x, const char* text, Texture2D tex) {
    drawRectangle(x, 10, 30, 5, col);
    drawText(TextFormat("%s", text), x, 20, 16, col);
    drawCircleV({(float)x, 40}, 12, col);
    drawLineEx({0, 0}, {(float)x, 50}, 3, col);
    drawTextureEx(tex, {(float)x, 60}, 0, 2, WHITE);
    beginScissorMode(0, 0, 100, 100);
    drawTriangle({0, 0}, {0, 10}, {10, 0}, col);
    endScissorMode();
}

Draw2dRecord recorded(Color col, int x, const char* text, Texture2D tex) {
    Draw2dRecord r;
    beginDraw2dRecording(r);
    drawSome(col, x, text, tex);
    endDraw2dRecording();
    return r;
}

TEST(Draw2dRecord, KeepsEveryCallWithItsArgumentsAndText) {
    Texture2D tex = {7, 16, 16, 1, 7};
    Draw2dRecord r = recorded({200, 30, 45, 255}, 12, "HP 10", tex);
    EXPECT_FALSE(draw2dRecording());
    ASSERT_EQ(r.calls.size(), 8u);
    const int kinds[] = {D2_RECT,       D2_TEXT,          D2_CIRCLE_V, D2_LINE_EX,
                         D2_TEXTURE_EX, D2_SCISSOR_BEGIN, D2_TRIANGLE, D2_SCISSOR_END};
    for (int k = 0; k < 8; k++) EXPECT_EQ(r.calls[k].kind, kinds[k]) << k;
    EXPECT_EQ(r.calls[0].i[0], 12);
    EXPECT_EQ(r.calls[0].i[2], 30);
    EXPECT_EQ(r.calls[0].col.g, 30);
    const Draw2dCall& text = r.calls[1];
    EXPECT_STREQ(r.texts.c_str() + text.text, "HP 10");  // copied out of the reused buffer
    EXPECT_EQ(text.i[2], 16);
    EXPECT_FLOAT_EQ(r.calls[2].f[2], 12.0f);
    EXPECT_EQ(r.calls[4].tex.id, 7u);
    EXPECT_FLOAT_EQ(r.calls[4].f[3], 2.0f);
    EXPECT_EQ(r.calls[5].i[2], 100);
}

TEST(Draw2dRecord, TwoRecordsDifferByAnyArgument) {
    Texture2D tex = {7, 16, 16, 1, 7};
    Color col = {200, 30, 45, 255};
    Draw2dRecord base = recorded(col, 12, "HP 10", tex);
    EXPECT_TRUE(sameDrawing(base, recorded(col, 12, "HP 10", tex)));
    EXPECT_FALSE(sameDrawing(base, recorded({200, 30, 45, 254}, 12, "HP 10", tex)));  // the colour
    EXPECT_FALSE(sameDrawing(base, recorded(col, 13, "HP 10", tex)));                 // a position
    EXPECT_FALSE(sameDrawing(base, recorded(col, 12, "HP 9", tex)));                  // the text
    EXPECT_FALSE(sameDrawing(base, recorded(col, 12, "HP 1", tex)));                  // ... of another length
    EXPECT_FALSE(sameDrawing(base, recorded(col, 12, "HP 10", {8, 16, 16, 1, 7})));   // the texture
    Draw2dRecord fewer;
    beginDraw2dRecording(fewer);
    drawRectangle(12, 10, 30, 5, col);
    endDraw2dRecording();
    EXPECT_FALSE(sameDrawing(base, fewer));
    // The same texture written in between: its contents are another picture.
    ASSERT_EQ(base.calls.size(), 8u);
    Draw2dCall& c = base.calls[4];
    Draw2dRecord later = base;
    later.calls[4].texGen = c.texGen + 1;
    EXPECT_FALSE(sameDrawing(base, later));
}

// A call's text is its own: two calls that differ only in their string are not the same call,
// while the same string is, wherever it lies among its record's texts.
TEST(Draw2dRecord, ACallsTextIsPartOfTheCall) {
    auto record = [](std::initializer_list<const char*> texts) {
        Draw2dRecord r;
        beginDraw2dRecording(r);
        for (const char* t : texts) drawText(t, 40, 12, 20, WHITE);
        endDraw2dRecording();
        return r;
    };
    Draw2dRecord a = record({"17"}), b = record({"18"}), longer = record({"170"}), c = record({"Hitpoints", "17"}),
                 none = record({""});
    EXPECT_FALSE(sameCall(a, a.calls[0], b, b.calls[0]));
    EXPECT_FALSE(sameCall(a, a.calls[0], longer, longer.calls[0]));
    EXPECT_TRUE(sameCall(a, a.calls[0], c, c.calls[1]));
    EXPECT_FALSE(sameCall(a, a.calls[0], c, c.calls[0]));
    EXPECT_FALSE(sameCall(a, a.calls[0], none, none.calls[0]));
}

// Code drawn under the recorder draws only through the game's own 2D calls: one of the library's
// drawing calls made straight from it would reach the screen while the panels are recorded, out
// of order, and its changes would not make them drawn anew. Read: the interface (ui/), the text
// helpers under it (core/), the dialogue, and the frame loop, which records the panels. Of the
// library's drawing calls only those pass that never draw into a recording: the talking head's
// 3D picture drawn into its own texture before the frame, the screens before play clearing
// theirs, the kept texture's own blending as it is drawn and laid, the frame opened and closed.
TEST(Draw2dRecord, TheInterfaceDrawsOnlyThroughTheGamesCalls) {
    const std::set<std::string> outsideRecording = {"BeginMode3D", "EndMode3D", "EndTextureMode", "ClearBackground"};
    const std::map<std::string, std::set<std::string>> alsoIn = {
        {"interface_layer.cpp",
         {"BeginBlendMode", "EndBlendMode", "rlSetBlendFactorsSeparate", "rlDisableColorBlend", "rlEnableColorBlend",
          "rlGetActiveFramebuffer"}},
        {"frame_loop.cpp", {"BeginDrawing", "EndDrawing"}},
    };
    std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::vector<std::filesystem::path> sources = {root / "shell" / "frame_loop.cpp"};
    for (const char* dir : {"ui", "core", "dialogue"})
        for (const auto& e : std::filesystem::directory_iterator(root / dir)) {
            std::string ext = e.path().extension().string();
            if ((ext == ".cpp" || ext == ".h") && e.path().stem() != "draw2d") sources.push_back(e.path());
        }
    std::regex call(R"(\b((Draw|Begin|End)[A-Z]\w*|rl[A-Z]\w*|ClearBackground|UpdateTexture\w*|SetTexture\w*)\s*\()");
    std::regex comment(R"(//[^\n]*)");
    int files = 0;
    for (const std::filesystem::path& path : sources) {
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        std::string src = std::regex_replace(text.str(), comment, "");
        auto also = alsoIn.find(path.filename().string());
        files++;
        for (std::sregex_iterator m(src.begin(), src.end(), call), end; m != end; ++m) {
            std::string name = (*m)[1];
            bool allowed = outsideRecording.count(name) || (also != alsoIn.end() && also->second.count(name));
            EXPECT_TRUE(allowed) << path.filename() << ": " << name;
        }
    }
    EXPECT_GT(files, 60);
}

}  // namespace

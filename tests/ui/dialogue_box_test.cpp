// The conversation's input and box: the typewriter reveal, clicks and the space bar in a line,
// number keys, clicks and the space bar among the options, and the rows the box shows while a
// line is typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/dialog.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/dialogue_box.h"
#include "ui/option_menu.h"
#include "world/npc.h"
#include "world/player.h"

namespace {

class DialogueBox : public UiTest {
protected:
    DialogueInput frame() {
        DialogueInput in;
        in.screenH = UI_H;
        in.mouse = inBox;
        return in;
    }
    // A frame of a sixtieth of a second as the frame loop runs it: the line typed on, then the
    // presses judged.
    static void step(const DialogueInput& in) {
        typeDialogue(1 / 60.0f);
        dialoguePresses(in);
    }
    void click() {
        DialogueInput in = frame();
        in.leftPressed = true;
        step(in);
    }
    const Vector2 inBox = {300, UI_H - 40.0f};
    const Vector2 outside = {300, 300};
};

TEST_F(DialogueBox, TheLineTypesOutAndClicksRevealThenAdvance) {
    std::string line(90, 'a');
    talk(0, {{1, line}, {0, "Next."}}, {{"One", {}}}, {});
    for (int i = 0; i < 119; i++) step(frame());
    EXPECT_LT(dlg.reveal, 90.0f);
    step(frame());  // two seconds at 45 characters a second
    EXPECT_GE(dlg.reveal, 89.99f);

    talk(0, {{1, line}, {0, "Next."}}, {{"One", {}}}, {});
    step(frame());
    click();  // during the reveal: the whole line shows, the line stays
    EXPECT_EQ(dlg.line, 0u);
    EXPECT_FLOAT_EQ(dlg.reveal, 90.0f);
    click();
    EXPECT_EQ(dlg.line, 1u);
    EXPECT_FLOAT_EQ(dlg.reveal, 0.0f);
}

TEST_F(DialogueBox, TheSpaceBarWorksAnywhereInALineButAClickOnlyInTheBox) {
    talk(0, {{1, "Hello."}}, {}, {});
    DialogueInput in = frame();
    in.mouse = outside;
    in.leftPressed = true;
    step(in);
    EXPECT_LT(dlg.reveal, 6.0f);  // a click outside the box does nothing here
    in.leftPressed = false;
    in.space = true;
    step(in);
    EXPECT_FLOAT_EQ(dlg.reveal, 6.0f);
}

TEST_F(DialogueBox, ThreeLinesThenTheEndActionOnce) {
    int ran = 0;
    talk(0, {{1, "One."}, {0, "Two."}, {1, "Three."}}, {}, [&] {
        ran++;
        talk(0, {{1, "And another."}}, {}, {});
    });
    for (int l = 0; l < 3; l++) {
        dlg.reveal = 100;
        click();
    }
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(dlg.open);  // the end action's new conversation
    ASSERT_FALSE(dlg.lines.empty());
    EXPECT_EQ(dlg.lines[0].text, "And another.");
}

TEST_F(DialogueBox, OptionsByKeyClickAndSpace) {
    int chosen = -1;
    auto options = [&] {
        std::vector<DOpt> o;
        for (int i = 0; i < 3; i++) o.push_back({"Option", [&chosen, i] { chosen = i; }});
        talk(0, {}, o, {});
    };
    options();
    ASSERT_TRUE(dialogInOptions());
    DialogueInput in = frame();
    in.mouse = outside;
    in.digit[1] = true;  // "2", wherever the mouse is
    step(in);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(dlg.open);

    options();
    chosen = -1;
    in = frame();
    in.mouse = {300, UI_H - 130.0f};  // in the box, above the first row
    in.leftPressed = true;
    step(in);
    EXPECT_EQ(chosen, -1);
    EXPECT_TRUE(dlg.open);

    in = frame();
    in.mouse = {300, UI_H - 124.0f + 48};  // the third row's band
    in.space = true;
    step(in);
    EXPECT_EQ(chosen, 2);

    options();
    chosen = -1;
    in = frame();
    in.mouse = outside;
    in.space = true;
    step(in);
    EXPECT_EQ(chosen, -1);  // the space bar outside the box does nothing among the options

    in.digit[5] = true;  // "6": no such option
    step(in);
    EXPECT_TRUE(dlg.open);
}

TEST_F(DialogueBox, OptionBands) {
    talk(0, {}, {{"A", {}}, {"B", {}}}, {});
    EXPECT_EQ(dialogueOptionAt({10, UI_H - 124.0f}, UI_H), 0);
    EXPECT_EQ(dialogueOptionAt({10, UI_H - 100.1f}, UI_H), 0);
    EXPECT_EQ(dialogueOptionAt({10, UI_H - 100.0f}, UI_H), 1);
    EXPECT_EQ(dialogueOptionAt({10, UI_H - 76.0f}, UI_H), -1);
    EXPECT_EQ(dialogueOptionAt({10, UI_H - 125.0f}, UI_H), -1);
    EXPECT_TRUE(mouseInDialogueBox({599, UI_H - 159.0f}, UI_H));
    EXPECT_FALSE(mouseInDialogueBox({600, UI_H - 100.0f}, UI_H));
    EXPECT_FALSE(mouseInDialogueBox({10, UI_H - 160.0f}, UI_H));
}

TEST_F(DialogueBox, RowsRevealAcrossTheWrap) {
    // 52 characters of 8 pixels a row at size 16: "aaaa bbbb" words wrap at 420 pixels.
    std::string text;
    for (int i = 0; i < 12; i++) text += (i ? " " : "") + std::string(4, (char)('a' + i));
    std::vector<DialogueRow> all = dialogueRows(text, 1000);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].full, all[0].shown);
    int first = (int)all[0].full.size();
    std::vector<DialogueRow> part = dialogueRows(text, (float)first + 3.9f);
    ASSERT_EQ(part.size(), 2u);
    EXPECT_EQ(part[0].shown, part[0].full);
    EXPECT_EQ(part[1].shown, part[1].full.substr(0, 2));  // the wrap's space counts once
    EXPECT_EQ(dialogueRows(text, 0)[0].shown, "");
    EXPECT_EQ(dialogueRows(text, 0)[1].shown, "");
}

TEST_F(DialogueBox, AWorldClickClosesItARightClickDoesNot) {
    talk(0, {{1, "Hello."}}, {}, {});
    clickBranch({{300, 300}, false, true}, {{"Walk here", "", PURE_WHITE, ACT_WALK, -1, 9, 9}}, false, UI_PX);
    EXPECT_TRUE(dlg.open);
    EXPECT_TRUE(menu.open);
    menu.open = false;
    clickBranch({{300, 300}, true, false}, {{"Walk here", "", PURE_WHITE, ACT_WALK, -1, 9, 9}}, false, UI_PX);
    EXPECT_FALSE(dlg.open);
}

TEST_F(DialogueBox, TheFrameLoopFeedsItBeforeTheClickBranch) {
    talk(0, {{1, "Hi."}, {1, "Bye."}}, {}, {});
    FrameInput in;
    in.dt = 1 / 60.0f;
    in.mouse = {300, UI_H - 40.0f};
    auto frame = [&](bool left, bool space) {
        in.leftPressed = left;
        in.keySpace = space;
        frameUpdate(in);
        frameEnd();
    };
    // Opened in this frame, not drawn yet: the press and the key do nothing, here or in the world;
    // nor in the next, whose press may have been made on the picture before the first.
    for (int k = 0; k < 2; k++) {
        frame(true, true);
        EXPECT_TRUE(dlg.open);
        EXPECT_EQ(dlg.line, 0u);
        EXPECT_LT(dlg.reveal, 3.0f) << k;
        EXPECT_TRUE(P.path.empty());
    }
    frame(true, false);  // the click reveals the line; over the box it never reaches the world
    EXPECT_TRUE(dlg.open);
    EXPECT_EQ(dlg.line, 0u);
    EXPECT_GE(dlg.reveal, 3.0f);
    EXPECT_TRUE(P.path.empty());
    frame(false, false);  // the line drawn whole in both pictures before the key
    frame(false, true);
    EXPECT_EQ(dlg.line, 1u);
    in.keySpace = false;
    in.digit[0] = true;
    dlg.line = 2;
    ASSERT_TRUE(dlg.opts.empty());
    frameUpdate(in);  // no options: the key does nothing
    EXPECT_TRUE(dlg.open);
}

}  // namespace

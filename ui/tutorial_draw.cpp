// tutorial_draw.cpp -- the tutorial on screen: the bobbing yellow arrow in the 3D world and the
// box above the chat with the step's heading, its hint and the skip button, and a press on it.
#include "ui/tutorial_draw.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "dialogue/tutorial.h"
#include "render/draw.h"

void tutorialDraw3D(float clock) {
    Vector3 at;
    if (!inTutorial() || !tutorialTarget(at)) return;
    float b = at.y + 0.25f + 0.15f * std::sin(4.0f * clock);
    // An arrow head that widens upward, then its shaft; it glows the same by day and night.
    for (int i = 0; i < 6; i++) {
        float w = 0.05f + 0.07f * i;
        drawBox({at.x, b + 0.06f * i, at.z}, w, 0.06f, w, glowRgb(255, 220 - 6 * i, 40));
    }
    drawBox({at.x, b + 0.62f, at.z}, 0.16f, 0.5f, 0.16f, glowRgb(255, 220, 40));
}

void tutorialDrawUI(Vector2 mouse, int h, float clock) {
    if (!inTutorial()) return;
    const TutStep& step = tutorialStep();
    Rectangle box = tutorialBox(h);
    int y = (int)box.y;
    drawRectangleRec(box, {30, 22, 18, 235});
    unsigned char a = (unsigned char)(int)(180 + 70 * std::sin(3.0f * clock));
    drawRectangleLinesEx(box, 2, {255, 200, 60, a});

    const char* head = TextFormat("TUTORIAL %d/%d - %s", tutorial.tut + 1, TUT_STEP_COUNT, step.title);
    drawText(head, 11, y + 8, 16, BLACK_TEXT);
    drawText(head, 10, y + 7, 16, {255, 200, 60, 255});

    std::vector<std::string> rows = wrapText(step.hint, 580, 13);
    for (size_t k = 0; k < rows.size() && k < 3; k++)
        drawText(rows[k].c_str(), 10, y + 28 + 15 * (int)k, 13, {235, 220, 190, 255});

    Rectangle skip = tutorialSkipBtn(h);
    bool over = CheckCollisionPointRec(mouse, skip);
    drawRectangleRec(skip, over ? UI_BUTTON_ON : Color{70, 50, 40, 255});
    drawText("Skip tutorial", 507, y + 11, 12, BLACK_TEXT);
    drawText("Skip tutorial", 506, y + 10, 12, PURE_WHITE);
}

Rectangle tutorialBox(int h) { return {0, (float)(h - 242), 600, 78}; }

Rectangle tutorialSkipBtn(int h) { return {496, (float)(h - 236), 96, 20}; }

bool tutorialClick(Vector2 m, int h) {
    if (!inTutorial()) return false;
    if (CheckCollisionPointRec(m, tutorialSkipBtn(h))) {
        finishTutorial(true);
        return true;
    }
    return CheckCollisionPointRec(m, tutorialBox(h));
}

// quest_overlays.cpp -- drawing the quest markers and the quest-complete pop-up.
#include "ui/quest_overlays.h"

#include <algorithm>
#include <cmath>

#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/quest_marks.h"
#include "dialogue/quests.h"
#include "ui/overlays.h"
#include "world/npc.h"

void drawQuestMarkers(const Camera3D& cam, int screenW, int screenH, float clock) {
    float h = 2.0f + 0.06f * std::sin(3 * clock);
    OverlayView view{cam, screenW, screenH};
    ScreenPt p;
    for (const NPC& n : npcs) {
        const char* m = questMark(n);
        if (!m || !drawnUnderOverlay(n) || !projectToScreen(view, {n.pos.x, h, n.pos.z}, p)) continue;
        txt(m, p.x - textWidth(m, 28) / 2, p.y - 14, 28, {255, 220, 40, 255});
    }
}

int questPopupX(int panelX) { return (panelX - 400) / 2; }

static void centred(const char* text, int x, int y, int size, Color col) {
    drawText(text, x + (400 - textWidth(text, size)) / 2, y, size, col);
}

void drawQuestPopup(int panelX) {
    if (qPopup.timer <= 0.0f) return;
    unsigned char a = (unsigned char)(int)(std::min(qPopup.timer, 1.0f) * 255);
    int x = questPopupX(panelX);
    Rectangle r = {(float)x, 70, 400, 150};
    drawRectangleRec(r, {215, 195, 150, a});
    drawRectangleLinesEx(r, 4, {90, 60, 30, a});
    centred("Quest complete!", x, 82, 26, {128, 0, 0, a});
    centred(qPopup.title.c_str(), x, 118, 20, {0, 0, 0, a});
    centred(("Reward: " + qPopup.text).c_str(), x, 152, 14, {40, 30, 20, a});
    centred(TextFormat("Quest points: %d", quests.questPoints), x, 182, 16, {0, 90, 0, a});
}

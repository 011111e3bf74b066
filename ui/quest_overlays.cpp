// quest_overlays.cpp -- drawing the quest markers and the quest-complete pop-up.
#include "ui/quest_overlays.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

// The pop-up's box is 400 pixels wide; its reward line, at size 14, wraps within 384 of them, clear
// of the border, onto rows 16 pixels apart.
constexpr int POPUP_W = 400, POPUP_TEXT_W = 384, REWARD_SIZE = 14, REWARD_ROW = 16;

int questPopupX(int panelX) { return (panelX - POPUP_W) / 2; }

static void centred(const char* text, int x, int y, int size, Color col) {
    drawText(text, x + (POPUP_W - textWidth(text, size)) / 2, y, size, col);
}

// The reward line in as few rows as fit the box, made as even as those rows allow: wrapped at the
// narrowest width that needs no more of them, so that no word is left alone on the last.
static std::vector<std::string> rewardRows(const std::string& line) {
    std::vector<std::string> rows = wrapText(line, POPUP_TEXT_W, REWARD_SIZE);
    int fits = POPUP_TEXT_W, tooNarrow = 0;
    while (rows.size() > 1 && fits - tooNarrow > 1) {
        int w = (fits + tooNarrow) / 2;
        std::vector<std::string> narrower = wrapText(line, w, REWARD_SIZE);
        if (narrower.size() > rows.size()) {
            tooNarrow = w;
        } else {
            fits = w;
            rows = std::move(narrower);
        }
    }
    return rows;
}

void drawQuestPopup(int panelX) {
    if (qPopup.timer <= 0.0f) return;
    unsigned char a = (unsigned char)(int)(std::min(qPopup.timer, 1.0f) * 255);
    int x = questPopupX(panelX);
    // A reward too wide for one row goes on as many as it needs: each one more makes the box
    // taller by a row and moves the quest points down with it.
    std::vector<std::string> reward = rewardRows("Reward: " + qPopup.text);
    int grown = REWARD_ROW * std::max(0, (int)reward.size() - 1);
    Rectangle r = {(float)x, 70, POPUP_W, (float)(150 + grown)};
    drawRectangleRec(r, {215, 195, 150, a});
    drawRectangleLinesEx(r, 4, {90, 60, 30, a});
    centred("Quest complete!", x, 82, 26, {128, 0, 0, a});
    centred(qPopup.title.c_str(), x, 118, 20, {0, 0, 0, a});
    for (int i = 0; i < (int)reward.size(); i++)
        centred(reward[i].c_str(), x, 152 + REWARD_ROW * i, REWARD_SIZE, {40, 30, 20, a});
    centred(TextFormat("Quest points: %d", quests.questPoints), x, 182 + grown, 16, {0, 90, 0, a});
}

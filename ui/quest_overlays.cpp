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
static std::vector<std::string> evenWordRows(const std::string& line) {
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

// The reward line in the given number of rows, each broken after one of its commas (which ends
// the row) and each within the box, the widest as narrow as can be; none where no such breaks fit.
// The line is short: every choice of its commas is tried.
static std::vector<std::string> commaRows(const std::string& line, size_t count) {
    std::vector<size_t> commas;
    for (size_t at = line.find(", "); at != std::string::npos; at = line.find(", ", at + 2)) commas.push_back(at);
    if (count < 2 || commas.size() < count - 1) return {};
    std::vector<bool> breaks(commas.size(), false);  // the first choice: the first count - 1 commas
    for (size_t k = 0; k + 1 < count; k++) breaks[k] = true;
    std::vector<std::string> best;
    int bestWidest = POPUP_TEXT_W + 1;
    do {
        std::vector<std::string> rows;
        size_t from = 0;
        for (size_t k = 0; k < commas.size(); k++) {
            if (!breaks[k]) continue;
            rows.push_back(line.substr(from, commas[k] + 1 - from));
            from = commas[k] + 2;
        }
        rows.push_back(line.substr(from));
        int widest = 0;
        for (const std::string& row : rows) widest = std::max(widest, textWidth(row.c_str(), REWARD_SIZE));
        if (widest < bestWidest) {
            bestWidest = widest;
            best = std::move(rows);
        }
    } while (std::prev_permutation(breaks.begin(), breaks.end()));
    return best;
}

// The reward line in as few rows as fit the box. Where that many rows fit broken at commas alone
// they are, so that no reward is parted between two rows (a number from what it counts);
// otherwise the line is wrapped evenly between words.
static std::vector<std::string> rewardRows(const std::string& line) {
    std::vector<std::string> rows = evenWordRows(line);
    std::vector<std::string> atCommas = commaRows(line, rows.size());
    return atCommas.empty() ? rows : atCommas;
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

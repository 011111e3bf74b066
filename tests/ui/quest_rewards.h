// quest_rewards.h -- every reward the quest pop-up can show, as the hand-ins themselves pass it to
// questComplete (tests/support/quest_hand_ins.h), what a drawn pop-up shows of it, and where its
// reward rows may break.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/chat.h"
#include "core/draw2d.h"
#include "dialogue/quests.h"
#include "raylib.h"
#include "tests/support/quest_hand_ins.h"

struct ShownReward {
    std::string title, text;  // as the pop-up holds them: the text with questComplete's coins
};

// Every hand-in's pop-up, in the order of questHandIns; a hand-in that does not complete its
// quest fails the test that asked.
inline std::vector<ShownReward> everyRewardShown() {
    std::vector<ShownReward> shown;
    for (const QuestHandIn& h : questHandIns()) {
        handIn(h);
        if (quests.questPoints != 1 || qPopup.title != h.title) {
            ADD_FAILURE() << h.title << " was not completed by its taker";
            continue;
        }
        shown.push_back({qPopup.title, qPopup.text});
    }
    return shown;
}

// A pop-up as recorded: its box, the texts that do not lie whole inside the box's 4-pixel border
// or that overlap the text above them, the reward rows that break what the pop-up promises of them
// (each row at most 384 pixels wide, at least 4 pixels clear of the border, 16 pixels below the row
// above), all measured with textWidth, as the game measures them, and its reward rows joined again
// by single blanks.
struct DrawnPopup {
    Rectangle box = {0, 0, 0, 0};
    std::vector<std::string> faults;
    std::string reward;
    std::vector<Rectangle> rewardRows;     // where each reward row stands, as wide as textWidth measures it
    std::vector<std::string> rewardTexts;  // each reward row's text
};

constexpr int POPUP_BORDER = 4, REWARD_WRAP = 384, REWARD_CLEAR = 4, REWARD_ROW_STEP = 16;

inline bool isRewardInk(Color c) { return c.r == 40 && c.g == 30 && c.b == 20; }

inline DrawnPopup drawnPopup(const Draw2dRecord& rec) {
    DrawnPopup p;
    int boxes = 0, lastBottom = 0;
    for (const Draw2dCall& c : rec.calls) {
        if (c.kind == D2_RECT_REC && boxes++ == 0) p.box = {c.f[0], c.f[1], c.f[2], c.f[3]};
        if (c.kind != D2_TEXT) continue;
        const char* text = rec.texts.c_str() + c.text;
        int x = c.i[0], y = c.i[1], size = c.i[2], w = textWidth(text, size);
        if (x < p.box.x + POPUP_BORDER || x + w > p.box.x + p.box.width - POPUP_BORDER || y < p.box.y + POPUP_BORDER ||
            y + size > p.box.y + p.box.height - POPUP_BORDER)
            p.faults.push_back(std::string("outside the box: \"") + text + "\"");
        if (y < lastBottom) p.faults.push_back(std::string("over the text above: \"") + text + "\"");
        lastBottom = y + size;
        if (!isRewardInk(c.col)) continue;
        const int clear = POPUP_BORDER + REWARD_CLEAR;
        if (w > REWARD_WRAP) p.faults.push_back("a reward row " + std::to_string(w) + " pixels wide: \"" + text + "\"");
        if (x < p.box.x + clear || x + w > p.box.x + p.box.width - clear)
            p.faults.push_back(std::string("a reward row less than 4 pixels clear of the border: \"") + text + "\"");
        if (!p.rewardRows.empty() && y != p.rewardRows.back().y + REWARD_ROW_STEP)
            p.faults.push_back(std::string("a reward row not 16 pixels below the row above: \"") + text + "\"");
        p.rewardRows.push_back({(float)x, (float)y, (float)w, (float)size});
        p.rewardTexts.push_back(text);
        p.reward += (p.reward.empty() ? "" : " ") + std::string(text);
    }
    if (boxes != 1) p.faults.push_back("boxes filled: " + std::to_string(boxes));
    return p;
}

// Whether the reward line from the given place fits the given number of rows, each broken right
// after a comma and at most 384 pixels wide at size 14 as textWidth measures it.
inline bool fitsBrokenAtCommas(const std::string& line, size_t from, size_t rows) {
    if (rows == 1) return textWidth(line.substr(from).c_str(), 14) <= REWARD_WRAP;
    for (size_t comma = line.find(", ", from); comma != std::string::npos; comma = line.find(", ", comma + 2))
        if (textWidth(line.substr(from, comma + 1 - from).c_str(), 14) <= REWARD_WRAP &&
            fitsBrokenAtCommas(line, comma + 2, rows - 1))
            return true;
    return false;
}

// The faults in where the rows a reward line was drawn in break: a line that fits one row (at most
// 384 pixels) stays on one, and where the line fits as many rows as were drawn broken at commas
// alone, every row but the last ends with its comma.
inline std::vector<std::string> rewardBreakFaults(const std::string& line, const std::vector<std::string>& rows) {
    std::vector<std::string> faults;
    int oneRow = textWidth(line.c_str(), 14);
    if (oneRow <= REWARD_WRAP && rows.size() != 1)
        faults.push_back("a reward " + std::to_string(oneRow) + " pixels wide in " + std::to_string(rows.size()) +
                         " rows");
    if (rows.size() < 2 || !fitsBrokenAtCommas(line, 0, rows.size())) return faults;
    for (size_t k = 0; k + 1 < rows.size(); k++)
        if (rows[k].empty() || rows[k].back() != ',')
            faults.push_back("a row broken off a reward that fits its rows broken at commas: \"" + rows[k] + "\"");
    return faults;
}

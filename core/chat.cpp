// chat.cpp -- the chat log, the text helpers and shadowed text.
#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"

#include <sstream>

std::vector<ChatLine> chat;
int chatSaid = 0;
int chatEmptied = 0;
int (*textWidth)(const char* text, int fontSize) = MeasureText;

void say(const std::string& text, Color col) {
    chat.push_back({text, col});
    chatSaid++;
    // The check comes after the push, so the log never holds more than 80 lines. Each say adds
    // exactly one line, so the 81st line drops exactly the oldest one.
    if ((int)chat.size() > CHAT_MAX_LINES) chat.erase(chat.begin());
}

void resetChat() {
    chat.clear();
    chatSaid = 0;
    // The count rises on every reset, even of a log that is already empty, so anyone holding the
    // old count sees that a new log began.
    chatEmptied++;
}

bool startsWith(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

std::vector<std::string> wrapText(const std::string& text, int width, int fontSize) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word starts a new line only when the current line already holds text. A first word too
        // wide for the width therefore stays whole here and is split by wrapWithin. For example,
        // if "aa bb" measures 120 against a width of 100, the result is "aa" and "bb".
        if (!line.empty() && textWidth(candidate.c_str(), fontSize) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::vector<std::string> wrapWithin(const std::string& text, int width, int fontSize) {
    std::vector<std::string> rows;
    for (const std::string& line : wrapText(text, width, fontSize)) {
        std::string rest = line;
        // Only a lone word can be too wide here; it gives up the most letters that fit.
        while (rest.size() > 1 && textWidth(rest.c_str(), fontSize) > width) {
            // Starts one letter short and drops letters until the start fits, but never below one
            // letter, so each pass moves forward even when one letter alone is too wide. If only
            // four letters of "abcdef" fit, the row is "abcd" and "ef" is tried next.
            size_t n = rest.size() - 1;
            while (n > 1 && textWidth(rest.substr(0, n).c_str(), fontSize) > width) n--;
            rows.push_back(rest.substr(0, n));
            rest = rest.substr(n);
        }
        rows.push_back(rest);
    }
    // This keeps chatRows giving every line of the log at least one row, even a line with empty
    // text.
    if (rows.empty()) rows.push_back("");
    return rows;
}

std::vector<ChatRow> chatRows() {
    std::vector<ChatRow> rows;
    for (int i = 0; i < (int)chat.size(); i++) {
        std::vector<std::string> parts = wrapWithin(chat[i].text, CHAT_TEXT_W, CHAT_FONT);
        // Each row carries its line's index and its place among that line's rows: a line wrapped
        // into three rows gives parts 0, 1 and 2, each with parts equal to 3.
        for (int k = 0; k < (int)parts.size(); k++) rows.push_back({parts[k], chat[i].col, i, k, (int)parts.size()});
    }
    return rows;
}

void txt(const char* text, int x, int y, int fontSize, Color col) {
    // The shadow goes first so the coloured text lands on top. Both go through drawText, so a
    // recording keeps them as two calls.
    drawText(text, x + 1, y + 1, fontSize, BLACK_TEXT);
    drawText(text, x, y, fontSize, col);
}

// chat.h -- the chat log, the game's one message channel to the player, and the text helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/palette.h"
#include "raylib.h"

struct ChatLine {
    std::string text;
    Color col = BLACK_TEXT;
};

constexpr int CHAT_MAX_LINES = 80;
extern std::vector<ChatLine> chat;  // oldest first; a line is one message, however long
extern int chatSaid;                // lines said since the log was last emptied
extern int chatEmptied;             // times the log was emptied, so a new log is told from an old one

// Appends a line; the oldest line goes once the log holds more than 80.
void say(const std::string& text, Color col);

// An empty log: the start of a game.
void resetChat();

// The chat box's text column: lines start 10 pixels into the 600-pixel box, at size 16.
constexpr int CHAT_TEXT_W = 580;
constexpr int CHAT_FONT = 16;

// Whether s begins with prefix (an empty prefix begins every text).
bool startsWith(const std::string& s, std::string_view prefix);

// Width in pixels of a text at the default font: MeasureText, which a test may replace to lay
// out texts without a window (where MeasureText gives 0).
extern int (*textWidth)(const char* text, int fontSize);

// Breaks a text at white space into lines no wider than width pixels at the default font and
// size; a single word wider than the width stands alone on its line.
std::vector<std::string> wrapText(const std::string& text, int width, int fontSize);

// As wrapText, but a word wider than the width is broken between its letters, so that every
// line fits (a single letter always stands). An empty text still gives one empty line.
std::vector<std::string> wrapWithin(const std::string& text, int width, int fontSize);

// One row of the chat box: a part of a line of the log wrapped within the text column.
struct ChatRow {
    std::string text;
    Color col = BLACK_TEXT;
    int line = 0;   // the line of the log it is part of
    int part = 0;   // its place among that line's rows, 0 the first
    int parts = 1;  // the rows of that line
};

// Every line of the log wrapped within the chat box's text column, as rows, oldest first.
std::vector<ChatRow> chatRows();

// Draws a text with a one-pixel opaque black shadow.
void txt(const char* text, int x, int y, int fontSize, Color col);

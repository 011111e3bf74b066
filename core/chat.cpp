// chat.cpp -- the chat log, text wrapping and shadowed text.
#include "core/chat.h"

#include <sstream>

std::vector<ChatLine> chat;
int (*textWidth)(const char* text, int fontSize) = MeasureText;

void say(const std::string& text, Color col) {
    chat.push_back({text, col});
    if ((int)chat.size() > CHAT_MAX_LINES) chat.erase(chat.begin());
}

void sayWrapped(const std::string& text, Color col) {
    // The box is 600 pixels wide and its lines start 10 pixels in, at size 16.
    for (const std::string& line : wrapText(text, 580, 16)) say(line, col);
}

std::vector<std::string> wrapText(const std::string& text, int width, int fontSize) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        std::string candidate = line.empty() ? word : line + " " + word;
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

void txt(const char* text, int x, int y, int fontSize, Color col) {
    DrawText(text, x + 1, y + 1, fontSize, Color{0, 0, 0, 255});
    DrawText(text, x, y, fontSize, col);
}

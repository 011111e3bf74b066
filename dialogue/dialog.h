// dialog.h -- the dialogue engine: one open conversation at a time, held in dlg.
//
// A conversation is a list of lines, each spoken by the person or by the player, followed by
// a short list of options or by an end action. Conversation code only builds the lists and
// hands them to talk; advancing, choosing and running the chosen action happen here.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct DLine {
    int who = 1;  // 1 the person speaks, 0 the player
    std::string text;
};

using DAction = std::function<void()>;

struct DOpt {
    std::string text;
    DAction act;  // may be empty: choosing it only closes the conversation
};

struct Dialog {
    bool open = false;
    int npc = -1;  // index in npcs of the person spoken to
    std::vector<DLine> lines;
    std::size_t line = 0;  // equals lines.size() once all were read: the options show
    float reveal = 0.0f;   // characters of the current line typed out so far
    std::vector<DOpt> opts;
    DAction onEnd;
};

extern Dialog dlg;

// No conversation: the start of a game.
void resetDialog();

// Opens a conversation, replacing any open one without running anything of it. The bank and
// shop windows close.
void talk(int who, std::vector<DLine> lines, std::vector<DOpt> opts, DAction onEnd);

// One step: shows the rest of a line being typed, moves to the next line, or chooses option
// choice (0-based; ignored unless the options show). The action runs after the conversation
// has closed, so it may open the next one at once.
void dialogAdvance(int choice);

// The conversation shows its options (every line read).
bool dialogInOptions();

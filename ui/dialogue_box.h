// dialogue_box.h -- what the player sees and does of a conversation: the typewriter reveal and
// the presses that advance it (space bar, number keys, clicks in the box), the talking head drawn
// into its own small picture, and the box over the chat with the line or the options.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

// The frame's presses for the conversation.
struct DialogueInput {
    int screenH = 760;
    Vector2 mouse = {0, 0};
    bool leftPressed = false;
    bool space = false;
    bool digit[9] = {};  // the keys 1 to 9 pressed this frame
};

// The mouse is over the dialogue box (the chat box's area).
bool mouseInDialogueBox(Vector2 m, int screenH);
// The option row whose band holds the mouse's y, -1 for none.
int dialogueOptionAt(Vector2 m, int screenH);

// Each frame, in this order: the line typed on by dt at 45 characters a second, before any press
// of the frame is judged; then the frame's presses on the conversation: the space bar or a click
// in the box on a line, a digit, the space bar or a click on an answer.
void typeDialogue(float dt);
void dialoguePresses(const DialogueInput& in);

// One wrapped row of the current line: the whole row (for centring) and the part typed so far.
struct DialogueRow {
    std::string full;
    std::string shown;
};
std::vector<DialogueRow> dialogueRows(const std::string& text, float reveal);

// The talking-head picture of conversations, 140 x 140, made once play begins.
extern RenderTexture2D talkHead;

// Makes the talking-head picture when a window is open and it is not made yet.
void makeTalkHead();

// The talking head of the current line into its picture (while a line shows).
void drawTalkHead(float clock);
// The dialogue box over the chat (while a conversation is open).
void drawDialogueBox(Vector2 mouse, int screenH);

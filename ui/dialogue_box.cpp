// dialogue_box.cpp -- the conversation's input, talking head and box.
#include "ui/dialogue_box.h"

#include <algorithm>

#include "core/chat.h"
#include "core/draw2d.h"
#include "core/palette.h"
#include "dialogue/dialog.h"
#include "render/chathead.h"
#include "ui/chat_box.h"
#include "world/npc.h"

// Stays zeroed until makeTalkHead creates it; drawTalkHead and drawDialogueBox both test id 0 and
// then skip the picture.
RenderTexture2D talkHead = {};

// The reveal counts characters, so at 45 a second a 90-character line is fully typed after 2
// seconds.
constexpr float REVEAL_PER_SECOND = 45.0f;
// The same width wraps the line's rows and centres the speaker's name and each row, so names and
// text share one column.
constexpr int TEXT_COLUMN_W = 420;

bool mouseInDialogueBox(Vector2 m, int screenH) { return overChatBox(m, screenH); }  // it covers the chat box

// The bands are 24 pixels high and start at screenH - 124, 4 pixels above each drawn row; with
// screenH 760, option 0 takes y 636 to 659 and option 1 takes 660 to 683. There is no band at all
// when there are no options.
int dialogueOptionAt(Vector2 m, int screenH) {
    for (int i = 0; i < (int)dlg.opts.size(); i++)
        if (m.y >= screenH - 124 + 24 * i && m.y < screenH - 100 + 24 * i) return i;
    return -1;
}

void typeDialogue(float dt) {
    // The reveal is not capped at the line's length; the checks elsewhere compare with >=, so any
    // overshoot reads as fully typed.
    if (dlg.open && !dialogInOptions()) dlg.reveal += REVEAL_PER_SECOND * dt;
}

void dialoguePresses(const DialogueInput& in) {
    if (!dlg.open) return;
    bool inBox = mouseInDialogueBox(in.mouse, in.screenH);
    if (!dialogInOptions()) {
        if ((inBox && in.leftPressed) || in.space) dialogAdvance(-1);
        return;
    }
    // Only the first nine options can be chosen by digit, matching the nine digit flags.
    for (int i = 0; i < (int)dlg.opts.size() && i < 9; i++)
        if (in.digit[i]) {
            dialogAdvance(i);
            return;  // the choice closed this conversation (and may have opened the next)
        }
    if (!inBox) return;
    // The row is -1 when the mouse is in the box but on no option band, and that -1 is still
    // passed on a press.
    int row = dialogueOptionAt(in.mouse, in.screenH);
    if (in.leftPressed || in.space) dialogAdvance(row);
}

// r holds the characters still to show as the rows are walked; for example, with reveal 15 and
// rows "Hello there" (11) and "friend", the first row is shown whole, r drops to 3, and "fri" of
// the second row shows.
std::vector<DialogueRow> dialogueRows(const std::string& text, float reveal) {
    std::vector<DialogueRow> rows;
    int r = (int)reveal;
    for (const std::string& row : wrapText(text, TEXT_COLUMN_W, 16)) {
        int n = std::max(0, std::min(r, (int)row.size()));
        rows.push_back({row, row.substr(0, n)});
        r -= (int)row.size() + 1;  // the space consumed at the wrap
    }
    return rows;
}

// The person spoken to, or null when the index names nobody.
static const NPC* speaker() { return dlg.npc >= 0 && dlg.npc < (int)npcs.size() ? &npcs[dlg.npc] : nullptr; }

// Creation waits for a ready window, and once id is nonzero further calls do nothing.
void makeTalkHead() {
    if (IsWindowReady() && talkHead.id == 0) talkHead = LoadRenderTexture(140, 140);
}

void drawTalkHead(float clock) {
    if (!dlg.open || dialogInOptions() || talkHead.id == 0) return;
    const DLine& line = dlg.lines[dlg.line];
    bool talking = (float)line.text.size() > dlg.reveal;
    beginTextureMode(talkHead);
    ClearBackground(NO_COLOUR);
    Camera3D cam = {{0, 0, 0.95f}, {0, -0.03f, 0}, {0, 1, 0}, 30, CAMERA_PERSPECTIVE};
    BeginMode3D(cam);
    const NPC* n = speaker();
    // who 0 is the player, drawn with a fixed colour at -0.45; anyone else uses the speaker's type
    // and colour, or type 0 in white when the index names nobody.
    if (line.who == 0) drawChathead(CHATHEAD_PLAYER, {55, 10, 22, 255}, talking, clock, -0.45f);
    else drawChathead(n ? n->type : 0, n ? n->colour : PURE_WHITE, talking, clock, 0.45f);
    EndMode3D();
    EndTextureMode();
}

static void centredIn(const char* text, int left, int width, int y, int size, Color col) {
    drawText(text, left + (width - textWidth(text, size)) / 2, y, size, col);
}

void drawDialogueBox(Vector2 mouse, int h) {
    if (!dlg.open) return;
    drawRectangle(3, h - 157, 594, 154, UI_PARCHMENT);
    if (!dialogInOptions()) {
        const DLine& line = dlg.lines[dlg.line];
        const NPC* n = speaker();
        bool person = line.who == 1;
        std::string name = person ? (n ? n->name : std::string()) : "You";
        // A line with who 1 puts the head on the left at x 10 and the text column at 160;
        // otherwise the head sits at x 450 and the column starts at 20.
        int headX = person ? 10 : 450, col = person ? 160 : 20;
        if (talkHead.id != 0)
            drawTextureRec(talkHead.texture, {0, 0, (float)talkHead.texture.width, -(float)talkHead.texture.height},
                           {(float)headX, (float)(h - 150)}, PURE_WHITE);
        centredIn(name.c_str(), col, TEXT_COLUMN_W, h - 148, 18, UI_DARK_RED);
        std::vector<DialogueRow> rows = dialogueRows(line.text, dlg.reveal);
        for (size_t k = 0; k < rows.size(); k++)
            drawText(rows[k].shown.c_str(), col + (TEXT_COLUMN_W - textWidth(rows[k].full.c_str(), 16)) / 2,
                     h - 120 + 20 * (int)k, 16, BLACK_TEXT);
        if (dlg.reveal >= (float)line.text.size())
            centredIn("Click here to continue", col, TEXT_COLUMN_W, h - 30, 16, {0, 0, 200, 255});
        return;
    }
    centredIn("Select an Option", 0, 600, h - 150, 18, UI_DARK_RED);
    for (int i = 0; i < (int)dlg.opts.size(); i++) {
        int y = h - 120 + 24 * i;
        // This hot band matches dialogueOptionAt's band for the row, y - 4 to y + 20, and is
        // limited to the box's 600-pixel width.
        bool hot = mouse.y >= y - 4 && mouse.y < y + 20 && mouse.x < 600;
        std::string t = TextFormat("%d. %s", i + 1, dlg.opts[i].text.c_str());
        centredIn(t.c_str(), 0, 600, y, 16, hot ? PURE_WHITE : BLACK_TEXT);
    }
}

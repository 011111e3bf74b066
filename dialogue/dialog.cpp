// dialog.cpp -- opening, advancing and closing conversations.
#include "dialogue/dialog.h"

#include <utility>

#include "audio/sounds.h"
#include "content/possessions.h"
#include "world/open_windows.h"
#include "world/shops.h"

Dialog dlg;

void resetDialog() { dlg = Dialog{}; }

void talk(int who, std::vector<DLine> lines, std::vector<DOpt> opts, DAction onEnd) {
    sfx("talk", 0.08f);
    // No bank or shop stays open beside a conversation: a hand-in's items could otherwise be
    // banked or sold while its lines show.
    closeTradeWindows();
    dlg = Dialog{};
    dlg.open = true;
    dlg.npc = who;
    dlg.lines = std::move(lines);
    dlg.opts = std::move(opts);
    dlg.onEnd = std::move(onEnd);
}

bool dialogInOptions() { return dlg.open && dlg.line >= dlg.lines.size(); }

// Closes the conversation and then runs a copy of the action: the action may call talk,
// which replaces everything dlg holds.
static void closeAndRun(const DAction& action) {
    DAction run = action;
    dlg.open = false;
    if (run) run();
}

void dialogAdvance(int choice) {
    if (!dlg.open) return;
    if (dlg.line < dlg.lines.size()) {
        float n = (float)dlg.lines[dlg.line].text.size();
        if (n > dlg.reveal) {
            dlg.reveal = n;
            return;
        }
        dlg.reveal = 0.0f;
        dlg.line++;
        if (dlg.line == dlg.lines.size() && dlg.opts.empty()) closeAndRun(dlg.onEnd);
        return;
    }
    if (choice < 0 || choice >= (int)dlg.opts.size()) return;
    closeAndRun(dlg.opts[choice].act);
}

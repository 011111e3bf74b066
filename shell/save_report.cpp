// save_report.cpp -- what a read of the save says in the chat, in as few lines as it can: each
// kind of fault once, the damaged and missing lines named (past a few, the rest counted).
#include "shell/save_report.h"

#include <algorithm>
#include <vector>

#include "content/item_text.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "shell/save_field_reader.h"

std::string firstWords(const std::string& line) {
    const size_t MAX_SHOWN = 24;
    std::string shown;
    for (char c : line) shown += isBlank(c) ? ' ' : (c >= 32 && c < 127) ? c : '?';
    if (shown.size() <= MAX_SHOWN) return shown;
    size_t cut = shown.rfind(' ', MAX_SHOWN);
    if (cut == std::string::npos || cut < MAX_SHOWN / 2) cut = MAX_SHOWN;
    return shown.substr(0, cut) + "...";
}

// "the A", "the A and the B", "the A, the B and the C"; past four names the rest are counted.
static std::string nameList(const std::vector<std::string>& names) {
    const size_t MAX_NAMED = 4;
    size_t named = names.size() > MAX_NAMED ? MAX_NAMED - 1 : names.size();
    std::string out;
    for (size_t i = 0; i < named; i++) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += "the " + names[i];
    }
    if (named < names.size()) out += TextFormat(" and %d more", (int)(names.size() - named));
    return out;
}

static void sayDisplaced(const LoadState& st) {
    if (st.displaced.empty()) return;
    std::string text = "Your save had two items worn in one place: ";
    // One thing is; more than one, or a name of more than one ("the Bronze boots"), are.
    auto isAre = [](const std::vector<std::string>& v) { return v.size() == 1 && !pluralName(v[0]) ? " is" : " are"; };
    if (!st.toBag.empty()) text += nameList(st.toBag) + isAre(st.toBag) + " in your bag now";
    if (!st.toBag.empty() && !st.toBank.empty()) text += ", " + nameList(st.toBank) + " in your bank";
    if (st.toBag.empty()) text += nameList(st.toBank) + isAre(st.toBank) + " in your bank now";
    say(text + ".", RED_TEXT);
}

// The hit points and the incantation points lowered to the levels of the skills as loaded, for
// the line that lost them: whose says whose levels they are ("a new game's").
static std::string loweredPoints(int hpToLevel, int incToLevel, const char* whose) {
    std::string text;
    if (hpToLevel > 0)
        text += TextFormat(", and your hit points were lowered to %d, %s Hitpoints level", hpToLevel, whose);
    if (incToLevel > 0)
        text += TextFormat(", and your incantation points%s to %d, %s Incantations level",
                           hpToLevel > 0 ? "" : " were lowered", incToLevel, whose);
    return text;
}

// The damaged lines by number and first words; past three lines the rest are counted. lowered is
// what the points lost for a damaged skills line.
static void sayDamaged(const std::vector<DamagedLine>& damaged, const std::string& lowered) {
    const size_t MAX_NAMED = 3;
    if (damaged.empty()) return;
    if (damaged.size() == 1) {
        say(TextFormat("Line %d of the save was damaged (\"%s\"); all that could be read of it was loaded",
                       damaged[0].number, damaged[0].words.c_str()) +
                lowered + ".",
            RED_TEXT);
        return;
    }
    std::string which;
    size_t named = std::min(damaged.size(), MAX_NAMED);
    for (size_t i = 0; i < named; i++)
        which += TextFormat("%sline %d \"%s\"", i > 0 ? ", " : "", damaged[i].number, damaged[i].words.c_str());
    if (named < damaged.size()) which += TextFormat(" and %d more", (int)(damaged.size() - named));
    say(TextFormat("%d lines of the save were damaged (%s); all that could be read of them was loaded",
                   (int)damaged.size(), which.c_str()) +
            lowered + ".",
        RED_TEXT);
}

// The plain lines every save holds that this one lacks, by keyword; past three the rest are
// counted. Their values stay as the game starts them; lowered is what the points lost for the
// want of the skills line.
static void sayMissing(const std::vector<std::string>& missing, const std::string& lowered) {
    const size_t MAX_NAMED = 3;
    if (missing.empty()) return;
    size_t named = missing.size() > MAX_NAMED ? MAX_NAMED - 1 : missing.size();
    std::string which;
    for (size_t i = 0; i < named; i++) {
        if (i > 0) which += i + 1 == missing.size() ? " and " : ", ";
        which += "\"" + missing[i] + "\"";
    }
    if (named < missing.size()) which += TextFormat(" and %d more", (int)(missing.size() - named));
    bool one = missing.size() == 1;
    say(TextFormat("Your save has no %s line%s, so what %s was not loaded", which.c_str(), one ? "" : "s",
                   one ? "it holds" : "they hold") +
            lowered + ".",
        RED_TEXT);
}

// Why the player does not wake where the save left him.
static void sayWake(const WakeCell& w) {
    std::string what = w.blocker.empty() ? "" : " (" + w.blocker + ")";
    switch (w.why) {
        case WAKE_CLOSE_BY:
            say("The place where you left off is taken now" + what + ", so you wake close by.", BLACK_TEXT);
            break;
        case WAKE_BLOCKED:
            say("The place where you left off cannot be stood on now" + what + ", so you wake in your coffin.",
                RED_TEXT);
            break;
        case WAKE_SHUT_IN:
            say("The place where you left off is taken now" + what +
                    " and no free place is close by, so you wake in your coffin.",
                RED_TEXT);
            break;
        case WAKE_OUT_OF_POCKET:
            say("The place where you left off is shut in now" + what + ", so you wake close by.", BLACK_TEXT);
            break;
        case WAKE_POCKET_SHUT_IN:
            say("The place where you left off is shut in now" + what +
                    " and no free place is close by, so you wake in your coffin.",
                RED_TEXT);
            break;
        default: break;  // where it left him, or off the map: a damaged line, named with the others
    }
}

void sayLoadReport(const LoadState& st) {
    const LoadReport& r = st.report;
    // A whole save on line 1 is one run straight into the piece of the cut one before it.
    if (r.wholeAfterCut == 1)
        say("Your save begins with a save that was cut short; the whole save run straight into it, on line 1, was "
            "loaded.",
            RED_TEXT);
    else if (r.wholeAfterCut > 0)
        say(TextFormat("Your save begins with a save that was cut short; the whole save after it, from line %d, "
                       "was loaded.",
                       r.wholeAfterCut),
            RED_TEXT);
    if (r.secondSave)
        say(TextFormat("A second save begins at line %d of your save: it was not read, and the first may be "
                       "incomplete.",
                       r.afterEnd),
            RED_TEXT);
    else if (r.afterEnd > 0)
        say(TextFormat("Your save has lines after its end (from line %d); they were not read.", r.afterEnd), RED_TEXT);
    else if (r.cut)
        say("Your save ends before its last line, so it may be incomplete: all that it holds was loaded.", RED_TEXT);
    if (r.skipped > 0) say(TextFormat("%d saved item(s) no longer exist and were skipped.", r.skipped), RED_TEXT);
    if (r.overflow > 0)
        say(TextFormat("Your bag holds %d items: the %d more your save had are in your bank now.", BAG_SIZE,
                       r.overflow),
            RED_TEXT);
    sayDisplaced(st);
    // The points the skills as loaded could not hold are told with the skills line: missing, a new
    // game's levels; damaged, the levels it was read with.
    bool noSkills = std::find(st.missing.begin(), st.missing.end(), "skills") != st.missing.end();
    std::string lowered = loweredPoints(st.hpToLevel, st.incToLevel, noSkills ? "a new game's" : "the loaded skills'");
    sayDamaged(st.damaged, noSkills ? "" : lowered);
    sayMissing(st.missing, noSkills ? lowered : "");
    sayWake(st.wake);
}

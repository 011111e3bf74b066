// save_read.cpp -- reading a save file: its lines in any order, each as far as it can be read,
// the bag, the gear and the bank put together once the last line is read.
//
// The writer writes "umbravale 1" alone on the first line, every plain line with all its fields,
// one blank between fields and every number in its plain decimal form, one bag stack of each
// stackable item, each bank line as the bank holds it, and the end mark last.
// What a reader finds otherwise was damaged, unless a version of the game wrote it so. The quest
// lines' first keywords were written by versions with and without the end mark; twelve skills,
// bank lines without copies, bag lines with worn flags and no settings, incant or music line only
// by versions without it, so in a file that ends with the mark these are damage. The damaged line
// is named in the chat, what can be read of it is loaded, and the file is copied before it is
// first saved over. Bank lines load as they were written, each a line of its own, as the writer
// writes them back; a repeated bag stack loads merged in any file, so that what is loaded is what
// the writer writes whole.
#include "shell/save_file.h"

#include <algorithm>
#include <climits>
#include <istream>
#include <iterator>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "content/possessions.h"
#include "dialogue/quests.h"
#include "shell/save_field_reader.h"
#include "shell/save_lines.h"
#include "shell/save_read_state.h"
#include "shell/save_report.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/player.h"
#include "world/quest_progress.h"
#include "world/wake_cell.h"

static const char* const UTF8_BOM = "\xEF\xBB\xBF";  // put before the first line by some editors

// Puts an item on its equipment slot; what a line before it put there is displaced.
static void wearSaved(const Item& item, LoadState& st) {
    Item off = swapGear(item);
    if (off.kind >= 0) st.displaced.push_back(off);
}

// A second bag stack of coins, essence or arrows that the bag holds already, as only a repeated
// line makes one: it joins the first, and what the first cannot hold waits for the bank. false,
// and nothing changes, for any other item.
static bool mergeBagStack(const Item& it, LoadState& st) {
    if (!stacks(it.kind)) return false;
    for (Item& b : st.bag) {
        if (b.kind != it.kind || b.id != it.id) continue;
        int moved = std::min(it.count, INT_MAX - b.count);
        b.count += moved;
        if (moved < it.count) st.spill.push_back({it.kind, it.id, it.count - moved});
        return true;
    }
    return false;
}

// An item line: letter, count, then the copies (bank) or the worn flag (bag and gear), then
// the name as the rest of the line. Lines naming what no longer exists are skipped and counted;
// a count the item cannot have is fitted to it, and the line is damaged.
static void readItem(FieldReader& r, const std::string& keyword, LoadState& st) {
    std::string letter = r.word();
    int kind = letter.size() == 1 ? kindOf(letter[0]) : -1;
    if (kind < 0) {
        st.report.skipped++;
        return;
    }
    int count = 0;
    r.count(count);  // a count that is missing or no number reads as 0
    bool isBank = keyword == BANK_KEYWORD;
    int copies = 1;
    char worn = '-';
    std::string next = r.peekWord();
    long long number = 0;
    if (isBank) {
        // Older saves wrote no copies: the name follows the count directly. This game writes
        // them on every line, so a stack's count that ran into its copies shows here.
        if (parseWhole(next, number)) r.count(copies);
        else if (st.endMarked) r.damaged = true;
        if (copies < 1) r.damaged = true;
        copies = std::max(copies, 1);
    } else if (next.size() == 1) {
        worn = next[0];
        r.word();
        if (worn != '-' && (st.endMarked || (worn != 'w' && worn != 'a'))) r.damaged = true;
    }
    std::string name = r.rest();
    int id = idByName(kind, name);
    if (id < 0) {
        if (name.empty()) r.damaged = true;  // the name is missing, not an item that no longer exists
        else st.report.skipped++;
        return;
    }

    if (keyword == EQUIP_KEYWORD) {
        int slot = kind == ITEM_ARMOUR ? armours[id].slot : -1;
        if (kind == ITEM_WEAPON || (slot >= 0 && slot < ARMOUR_SLOT_COUNT)) {
            if (count != 0) r.damaged = true;
            wearSaved({kind, id, 0}, st);
            return;
        }
        r.damaged = true;  // what cannot be worn goes to the bag (the bank once the bag is full)
    }

    if (stacks(kind)) {
        if (count < 1) {
            r.damaged = true;  // an empty stack holds nothing to load
            return;
        }
        if (copies != 1) r.damaged = true;
        copies = 1;  // a stack's amount is its count
    } else {
        int fitted = kind == ITEM_POTION ? std::clamp(count, 1, FULL_DOSES) : 0;
        if (fitted != count) r.damaged = true;
        count = fitted;
    }
    // A coins or essence line under another name tells of a lost line break: the next line ran
    // into this one.
    if ((kind == ITEM_COINS || kind == ITEM_ESSENCE) && name != baseName({kind, 0, count})) r.damaged = true;
    // A bank line is loaded as it was written, beside any other line of the same item.
    if (isBank) {
        st.bankLines.push_back({kind, id, count, copies});
        return;
    }
    // A repeated stack joins the one before it, as the game keeps them: in a file of this version
    // it is damage. (An older file says that it may be incomplete all the same.)
    if (mergeBagStack({kind, id, count}, st)) {
        if (st.endMarked) r.damaged = true;
        return;
    }
    st.bag.push_back({kind, id, count});
    if (keyword == INV_KEYWORD && ((worn == 'w' && kind == ITEM_WEAPON) || (worn == 'a' && kind == ITEM_ARMOUR)))
        st.worn.push_back({(int)st.bag.size() - 1, st.bag.back()});
}

// Gear that lost its slot to a later line goes to the bag, or to the bank when the bag is full.
static void storeDisplaced(LoadState& st) {
    for (const Item& it : st.displaced) {
        if (stowItem(it)) st.toBag.push_back(baseName(it));
        else st.toBank.push_back(baseName(it));
    }
}

// Reads one line (or what follows the magic word on the first): true when it is damaged.
static bool readLineDamaged(const std::string& line, int number, LoadState& st) {
    FieldReader r{line};
    std::string key = r.word();
    if (const SaveLine* plain = saveLineFor(key)) {
        if (!st.lineOf.emplace(plain, number).second) r.damaged = true;  // a second one: the later one is read
        st.lineOf[plain] = number;
        readFields(r, *plain, !st.endMarked, st.lost);
    } else if (key == INV_KEYWORD || key == EQUIP_KEYWORD || key == BANK_KEYWORD) {
        readItem(r, key, st);
    } else {
        r.damaged = true;  // a keyword no save has: a changed letter, or a line of noise
    }
    return r.damaged;
}

static void markDamaged(int number, const std::string& line, LoadState& st) {
    st.damaged.push_back({number, firstWords(line)});
}

// The file's lines: a line feed, a carriage return and the pair of them each end a line.
static std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') i++;
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// The first line of a save: the magic word, with anything after it.
static bool isMagicLine(const std::string& line) { return line.starts_with(MAGIC); }

// A first line cut short inside the magic word, as a copy cut within its first line leaves it:
// a piece of the word from its first letter on. An empty line is no piece of it.
static bool isCutMagicLine(const std::string& line) {
    return !line.empty() && line.size() < MAGIC.size() && MAGIC.starts_with(line);
}

// A first line that begins with such a piece run straight into a magic line, as a copy cut within
// its first line leaves it when the next copy follows with no line end between: the length of the
// piece, else 0.
static size_t cutPieceRunIn(const std::string& line) {
    for (size_t k = 1; k < MAGIC.size() && k < line.size(); k++)
        if (isCutMagicLine(line.substr(0, k)) && isMagicLine(line.substr(k))) return k;
    return 0;
}

static bool isBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Where reading of the copy that begins at start stops: the end mark, or a second magic line where
// that comes first (a second save after a cut one), or the end of the file. ended tells whether it
// is the end mark.
static size_t readingEnd(const std::vector<std::string>& lines, size_t start, bool& ended) {
    ended = false;
    for (size_t i = start + 1; i < lines.size(); i++) {
        if (lines[i] == END_MARK) {
            ended = true;
            return i;
        }
        if (isMagicLine(lines[i])) return i;
    }
    return lines.size();
}

// The copy of a save that is read: the first, unless it is cut short by a second magic line and a
// whole copy (one that reaches the end mark) follows; then that whole copy, the game as it was last
// written whole. A first line cut within the magic word is such a cut copy too.
static size_t copyToRead(const std::vector<std::string>& lines) {
    size_t start = 0;
    for (;;) {
        bool ended = false;
        size_t end = readingEnd(lines, start, ended);
        if (ended || end == lines.size()) return start;
        if (std::find(lines.begin() + end, lines.end(), END_MARK) == lines.end()) return start;
        start = end;
    }
}

// The first line as the writer writes it is the magic line alone. Anything after it is damage; a
// lost line feed runs the next line into it, so what follows the magic line is read as a line.
static void readMagicLine(const std::string& line, int number, LoadState& st) {
    if (line == MAGIC_LINE) return;
    if (line.starts_with(MAGIC_LINE)) readLineDamaged(line.substr(MAGIC_LINE.size()), number, st);
    markDamaged(number, line, st);
}

// Equips the bag entries an old save marked as worn, the last first: equipping may take an entry
// out of the bag, which moves the later ones. An entry that no longer holds what was read there
// stays in the bag.
static void equipMarked(LoadState& st) {
    for (auto it = st.worn.rbegin(); it != st.worn.rend(); ++it)
        if (it->slot >= 0 && it->slot < (int)st.bag.size() && st.bag[it->slot] == it->item) equipFrom(st.bag, it->slot);
}

// What is settled once every line is read, as lines come in any order: the Hitpoints level and
// the Incantations level are known now, so are the quests the points are weighed against, and
// where the player wakes. A value fitted here marks the
// line it came from.
static void settleAfterLines(const std::vector<std::string>& lines, LoadState& st) {
    auto lineOf = [&](const char* keyword) {
        auto it = st.lineOf.find(saveLineFor(keyword));
        return it == st.lineOf.end() ? 0 : it->second;
    };
    auto fitted = [&](int number) {
        if (number > 0) markDamaged(number, lines[number - 1], st);
    };
    // A level read as saved: the skills line holds its experience as written.
    const SaveLine* skills = saveLineFor("skills");
    auto levelAsSaved = [&](int skill) {
        return st.lineOf.count(skills) &&
               std::find(st.lost.begin(), st.lost.end(), &skills->fields[skill]) == st.lost.end();
    };
    int hpLevel = lvl(SKILL_HITPOINTS);
    if (P.hp < 1 || P.hp > hpLevel) {
        // Where the skills line is missing or lost the Hitpoints experience, the hit points the
        // level cannot hold are that line's doing, not the player line's.
        if (P.hp > hpLevel && !levelAsSaved(SKILL_HITPOINTS)) st.hpToLevel = hpLevel;
        else fitted(lineOf("player"));
        P.hp = hpLevel;
    }
    // The same for the incantation points, which the Incantations level holds.
    float most = (float)incMax();
    if (incPts > most) {
        if (!levelAsSaved(SKILL_INCANTATIONS)) st.incToLevel = (int)most;
        else fitted(lineOf("incant"));
        incPts = most;
    }
    // No more quest points than the quests as read can have paid: a point earned later then stays
    // within what the next start allows, and no count can be raised past the int's top.
    if (quests.questPoints > mostQuestPoints()) {
        fitted(lineOf("quests"));
        quests.questPoints = mostQuestPoints();
    }
    st.wake = wakeCell(P.tileX, P.tileZ);
    if (st.wake.why == WAKE_OFF_MAP) fitted(lineOf("player"));
    P.tileX = st.wake.x;
    P.tileZ = st.wake.z;
    P.pos = {P.tileX + 0.5f, 0.0f, P.tileZ + 0.5f};

    for (const SaveLine& l : saveLines())
        if ((st.endMarked || !l.olderSavesLack) && !st.lineOf.count(&l)) st.missing.push_back(l.keyword);
    // Each damaged line once, in file order.
    std::stable_sort(st.damaged.begin(), st.damaged.end());
    st.damaged.erase(std::unique(st.damaged.begin(), st.damaged.end(),
                                 [](const DamagedLine& a, const DamagedLine& b) { return a.number == b.number; }),
                     st.damaged.end());
}

// Every quest line was read as it was written: none is missing, and none is damaged, so nothing
// in them (a stage, a count, a mark) was fitted or left as a new game has it.
static bool stagesAsSaved(const LoadState& st) {
    for (const SaveLine& l : saveLines()) {
        if (!holdsStages(l)) continue;
        auto it = st.lineOf.find(&l);
        if (it == st.lineOf.end()) return false;
        for (const DamagedLine& d : st.damaged)
            if (d.number == it->second) return false;
    }
    return true;
}

bool readSave(std::istream& in, LoadReport& report) {
    report = LoadReport{};
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.compare(0, 3, UTF8_BOM) == 0) bytes.erase(0, 3);
    std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty()) return false;
    // A copy cut within its first line is a save only where a whole one begins on the next line, or
    // on the same line right after the piece of the magic word.
    size_t runIn = cutPieceRunIn(lines[0]);
    if (runIn > 0) lines[0].erase(0, runIn);
    size_t first = copyToRead(lines);
    bool cutInMagic = isCutMagicLine(lines[0]) && lines.size() > 1 && isMagicLine(lines[1]);
    if (!isMagicLine(lines[0]) && !(cutInMagic && first > 0)) return false;
    bool endMarked = false;
    size_t end = readingEnd(lines, first, endMarked);
    if (runIn > 0 && !endMarked) return false;

    emptyPossessions();
    LoadState st;
    if (first > 0 || runIn > 0) st.report.wholeAfterCut = (int)first + 1;
    // Whether the copy ends with the mark decides, before any line is read, which shapes are damage.
    st.endMarked = endMarked;
    readMagicLine(lines[first], (int)first + 1, st);
    for (size_t i = first + 1; i < end; i++)
        if (!isBlankLine(lines[i]) && readLineDamaged(lines[i], (int)i + 1, st)) markDamaged((int)i + 1, lines[i], st);
    // Past the end mark, or where a second save begins, nothing more is read: it would bring
    // every possession twice.
    size_t after = st.endMarked ? end + 1 : end;
    while (after < lines.size() && isBlankLine(lines[after])) after++;
    if (after < lines.size()) {
        st.report.afterEnd = (int)after + 1;
        st.report.secondSave = !st.endMarked;
    }
    st.report.cut = !st.endMarked;
    restoreBank(st.bankLines);
    equipMarked(st);
    st.report.overflow = restoreBag(st.bag);  // the lines past the bag's places go to the bank
    for (const Item& it : st.spill) bankAdd(it);
    storeDisplaced(st);
    settleAfterLines(lines, st);
    // Only versions older than the end mark kept a chosen shield as The Demon Below's stage 5.
    questsLoaded(!st.endMarked, stagesAsSaved(st));

    st.report.damaged = (int)st.damaged.size();
    st.report.displaced = (int)st.displaced.size();
    st.report.missing = (int)st.missing.size();
    sayLoadReport(st);
    report = st.report;
    return true;
}

bool readSave(std::istream& in, int* skipped) {
    LoadReport report;
    bool loaded = readSave(in, report);
    if (skipped) *skipped = report.skipped;
    return loaded;
}

// save_file.cpp -- writing and reading the save file, and keeping the player's progress safe
// while doing so.
//
// Format: one keyword line per group of values, fields separated by one blank, items by name.
// The writer always writes every line in one order; the reader accepts them in any order,
// ignores unknown keywords, and brings every value it reads into the range the game expects.
// The plain lines and their fields are one table for both (shell/save_lines.h).
#include "shell/save_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include <fcntl.h>
#if defined(_WIN32)
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "content/content_lines.h"
#include "content/item_text.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/file_write.h"
#include "core/palette.h"
#include "dialogue/quests.h"
#include "shell/save_lines.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/player.h"
#include "world/wake_cell.h"

namespace fs = std::filesystem;

const char* SAVE_FILE = "save.txt";
bool saveWarned = false;

static const char KIND_LETTERS[] = "WAFJPCER";
static const char* const MAGIC = "umbravale";
// The last line of every save: a file without it was cut short (or written before the mark).
static const char* const END_MARK = "end";

char kindChar(int kind) { return kind >= 0 && kind < ITEM_KIND_COUNT ? KIND_LETTERS[kind] : '?'; }

int kindOf(char letter) {
    for (int k = 0; k < ITEM_KIND_COUNT; k++)
        if (KIND_LETTERS[k] == letter) return k;
    return -1;
}

int idByName(int kind, const std::string& name) {
    switch (kind) {
        case ITEM_COINS:
        case ITEM_ESSENCE: return 0;
        case ITEM_WEAPON:
        case ITEM_ARMOUR:
        case ITEM_POTION:
        case ITEM_ARROWS: return itemNamed(kind, name);
        default: return findMisc(name);
    }
}

// ---- Writing -------------------------------------------------------------------------------

static void writeItem(std::ostream& o, const char* keyword, const Item& it) {
    o << keyword << ' ' << kindChar(it.kind) << ' ' << it.count << " - " << baseName(it) << '\n';
}

void writeSave(std::ostream& o) {
    o.imbue(std::locale::classic());
    o << MAGIC << " 1\n";
    for (const SaveLine& l : saveLines()) {
        o << l.keyword;
        for (const SaveField& f : l.fields) o << ' ' << f.get();
        o << '\n';
    }
    for (const Item& it : inv) writeItem(o, "inv", it);
    if (eqItem.kind >= 0) writeItem(o, "equip", eqItem);
    for (const Item& w : wornItem)
        if (w.kind >= 0) writeItem(o, "equip", w);
    for (const BankEntry& b : bank)
        o << "bank " << kindChar(b.kind) << ' ' << b.count << ' ' << b.copies << ' ' << baseName({b.kind, b.id, b.count})
          << '\n';
    o << END_MARK << '\n';
}

// ---- The files on disk ----------------------------------------------------------------------
//
// Every file the save writes (the temporary save, the backups) is created new: never an existing
// file and never through a link, so a link planted at one of its names cannot redirect a write.
// save.txt itself is only ever replaced by renaming a whole new file over it.

// A failure of one file: the system's error number and the file it concerns.
struct FileError {
    int err = 0;
    std::string path;
    bool reading = false;  // the file could not be read, rather than written
    explicit operator bool() const { return err != 0; }
};

static FileError failed(int err, const std::string& path, bool reading = false) {
    return FileError{err ? err : EIO, path, reading};
}

// Creates path as a new file and writes text into it, through to the disk. A file that was
// started but not finished is removed again.
static FileError writeNewFile(const std::string& path, const std::string& text) {
    int err = writeWholeFile(path, text, FILE_CREATE_NEW);
    return err ? failed(err, path) : FileError{};
}

// Clears the way for a new scratch file: a leftover of an interrupted save, or a link planted
// there, is removed (a link, never what it points to). A folder is left alone and reported.
static FileError clearScratch(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(path, ec);
    if (ec || !fs::exists(st)) return {};
    if (fs::is_directory(st)) return failed(EISDIR, path);
    if (!fs::remove(path, ec) && ec) return failed(ec.value(), path);
    return {};
}

// Writes text to scratch and renames it to path: path is either all old or all new.
static FileError replaceWhole(const std::string& scratch, const std::string& path, const std::string& text) {
    if (FileError e = clearScratch(scratch)) return e;
    if (FileError e = writeNewFile(scratch, text)) return e;
    std::error_code ec;
    fs::rename(scratch, path, ec);
    if (!ec) return {};
    std::remove(scratch.c_str());
    return failed(ec.value(), path);
}

static std::string fileNameOf(const std::string& path) { return fs::path(path).filename().string(); }

// Why a file could not be written or read, in the player's words.
static std::string causeOf(const FileError& e) {
    if (e.reading && (e.err == EACCES || e.err == EPERM))
        return "the game has no permission to read " + fileNameOf(e.path);
    return writeFailureText(e.err, e.path);
}

static bool isSaveFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// ---- Backups -----------------------------------------------------------------------------------
//
// A save the game could not use whole is copied before anything can write over it: to
// "save.txt.bak", or the first free of "save.txt.bak.1" to "save.txt.bak.9". An existing backup is
// never written over; with all ten names taken the oldest copy gives way to the new one. A file
// that a backup holds byte for byte already is not copied again.

constexpr int BACKUP_NAMES = 10;

static std::string backupName(const std::string& save, int i) {
    return save + ".bak" + (i > 0 ? "." + std::to_string(i) : std::string());
}

// The save whose copy is still owed (it could not be made at load), or empty. No save replaces
// that file until its copy exists.
static std::string backupOwed;

// Gives the scratch file the name of a backup, unless that name is taken (by anything, a link
// or a folder too): 0, EEXIST, or the system's error number.
static int nameBackup(const std::string& scratch, const std::string& name) {
#if defined(_WIN32)
    if (std::rename(scratch.c_str(), name.c_str()) == 0) return 0;  // never replaces a file here
    std::error_code ec;
    return fs::exists(fs::symlink_status(name, ec)) ? EEXIST : errno;
#else
    // A second name for the scratch file, made only where no name stands, then the scratch
    // name dropped.
    if (::link(scratch.c_str(), name.c_str()) == 0) {
        ::unlink(scratch.c_str());
        return 0;
    }
    int err = errno;
    if (err != EPERM && err != ENOTSUP && err != EOPNOTSUPP) return err;
    // A file system without hard links: the name is looked at first (the lock keeps other
    // games out of the folder meanwhile).
    struct stat st;
    if (::lstat(name.c_str(), &st) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::rename(scratch.c_str(), name.c_str()) == 0 ? 0 : errno;
#endif
}

// The oldest backup that is a plain file, or empty.
static std::string oldestBackup(const std::string& save) {
    std::error_code ec;
    fs::file_time_type oldest = fs::file_time_type::max();
    std::string name;
    for (int i = 0; i < BACKUP_NAMES; i++) {
        std::string n = backupName(save, i);
        if (!fs::is_regular_file(fs::symlink_status(n, ec))) continue;
        fs::file_time_type t = fs::last_write_time(n, ec);
        if (!ec && t < oldest) {
            oldest = t;
            name = n;
        }
    }
    return name;
}

// The backup that already holds exactly these bytes, or empty: a start that ended after its copy
// and before its first save meets the same file again at the next start.
static std::string sameBackup(const std::string& save, const std::string& bytes) {
    for (int i = 0; i < BACKUP_NAMES; i++) {
        std::string n = backupName(save, i), held;
        std::error_code ec;
        if (!fs::is_regular_file(fs::symlink_status(n, ec)) || fs::file_size(n, ec) != bytes.size() || ec) continue;
        if (readWholeFile(n, held) == 0 && held == bytes) return n;
    }
    return {};
}

// Keeps bytes (the save file as it was read) under a backup name; the name used, or the
// failure. Where a backup holds the same bytes already, that one is the copy. A new copy is
// written whole under a scratch name first, so that no backup name ever holds a part of a copy.
static FileError makeBackup(const std::string& bytes, std::string& name) {
    std::string save = SAVE_FILE, scratch = save + ".bak.tmp";
    name = sameBackup(save, bytes);
    if (!name.empty()) return {};
    if (FileError e = clearScratch(scratch)) return e;
    if (FileError e = writeNewFile(scratch, bytes)) return e;
    for (int i = 0; i < BACKUP_NAMES; i++) {
        name = backupName(save, i);
        int err = nameBackup(scratch, name);
        if (err == 0) return {};
        if (err != EEXIST) {
            std::remove(scratch.c_str());
            return failed(err, name);
        }
    }
    // Every name is taken: the oldest copy that is a plain file makes room.
    name = oldestBackup(save);
    std::error_code ec;
    if (!name.empty()) fs::rename(scratch, name, ec);
    if (!name.empty() && !ec) return {};
    std::remove(scratch.c_str());
    return name.empty() ? failed(EEXIST, backupName(save, 0)) : failed(ec.value(), name);
}

// The same for the save file as it is on disk now.
static FileError makeBackup(std::string& name) {
    std::string bytes;
    if (int err = readWholeFile(SAVE_FILE, bytes)) return failed(err, SAVE_FILE, true);
    return makeBackup(bytes, name);
}

// Keeps a copy of a save that was not used whole, and tells the player where it is. When no
// copy can be made the save is not written over until one can.
static void keepCopy(const std::string& bytes, const std::string& kept, const std::string& notKept) {
    std::string name;
    if (FileError e = makeBackup(bytes, name)) {
        backupOwed = SAVE_FILE;
        say(notKept + " (" + causeOf(e) + "), so the game will not save over it until one can.", RED_TEXT);
        return;
    }
    backupOwed.clear();
    say(kept + " " + name + ".", RED_TEXT);
}

void resetSaveFile() {
    saveWarned = false;
    backupOwed.clear();
}

static bool saveFailed(const std::string& why, std::string* cause) {
    if (cause) *cause = why;
    if (saveWarned) return false;
    saveWarned = true;
    std::string text = "The game could not be saved: " + why + ".";
    text += isSaveFile(SAVE_FILE) ? " Your last save is unchanged." : " There is no earlier save to fall back on.";
    say(text, RED_TEXT);
    return false;
}

bool saveGame(std::string* cause) {
    std::string path = SAVE_FILE;
    std::error_code ec;
    if (backupOwed == path && !fs::exists(fs::symlink_status(path, ec))) backupOwed.clear();  // gone: nothing to keep
    if (backupOwed == path) {
        std::string name;
        if (FileError e = makeBackup(name))
            return saveFailed(
                "a copy of the old save has to be kept first, and it could not be made (" + causeOf(e) + ")", cause);
        backupOwed.clear();
        say("A copy of the save as it was is kept as " + name + ".", RED_TEXT);
    }
    std::ostringstream text;
    writeSave(text);
    if (FileError e = replaceWhole(path + ".tmp", path, text.str())) return saveFailed(causeOf(e), cause);
    saveWarned = false;
    return true;
}

std::string saveFolder() {
    std::string folder = fs::path(SAVE_FILE).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool warnIfCannotSave() {
    std::string folder = saveFolder();
#if defined(_WIN32)
    bool writable = _access(folder.c_str(), 2) == 0;
#else
    bool writable = faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
#endif
    if (writable) return false;
    int err = errno;
    say("Your progress cannot be saved: " + causeOf(failed(err, folder)) +
            ". Until it can, nothing you do in this game is kept when you quit.",
        RED_TEXT);
    return true;
}

// ---- Reading -------------------------------------------------------------------------------
//
// The writer writes "umbravale 1" alone on the first line, every plain line with all its fields,
// one blank between fields and every number in its plain decimal form, one bag stack of each
// stackable item, one bank line of each item unless the first is full, and the end mark last.
// What a reader finds otherwise was damaged, unless an older version of the game wrote it so
// (twelve skills, the old quest keywords, bank lines without copies, bag lines with worn flags, no
// settings, incant or music line): those versions wrote no end mark, so in a file that ends with
// one these are damage too. The damaged line is named in the chat, what can be read of it is
// loaded, and the file is copied before it is first saved over. Repeated stack and bank lines
// load merged in any file, so that what is loaded is always what the writer writes whole.

static const char* const MAGIC_LINE = "umbravale 1";
static const char* const UTF8_BOM = "\xEF\xBB\xBF";  // put before the first line by some editors

static bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A whole decimal number with an optional sign; beyond the long long range it saturates.
static bool parseWhole(const std::string& w, long long& out) {
    size_t i = !w.empty() && (w[0] == '-' || w[0] == '+') ? 1 : 0;
    if (i == w.size()) return false;
    long long v = 0;
    for (; i < w.size(); i++) {
        if (w[i] < '0' || w[i] > '9') return false;
        if (v < LLONG_MAX / 10) v = v * 10 + (w[i] - '0');
    }
    out = w[0] == '-' ? -v : v;
    return true;
}

// Whether a whole number is written as the writer writes it: no "+", no leading zero, no "-0".
static bool writtenForm(const std::string& w) {
    size_t digits = w[0] == '-' || w[0] == '+' ? 1 : 0;
    return w[0] != '+' && (w[digits] != '0' || w == "0");
}

// An item count or copies field: a number, kept within the int range (a count never passes
// 2147483647). false for a word that is no number.
static bool parseCount(const std::string& w, int& out, bool& capped) {
    long long v = 0;
    if (!parseWhole(w, v)) return false;
    capped = v > INT_MAX || v < INT_MIN;
    out = (int)std::clamp(v, (long long)INT_MIN, (long long)INT_MAX);
    return true;
}

// Walks the fields of one line: the keyword at its start, then each field after one blank. A
// number field that is missing stops the line. One that is present but not a number the variable
// can hold, a number written otherwise than the writer writes it, blanks anywhere else than one
// between fields: the line is marked damaged, and the fields after it are still read.
struct FieldReader {
    enum Got { MISSING, READ, UNREADABLE };

    const std::string& s;
    size_t p = 0;
    bool stopped = false;
    bool damaged = false;

    // To the start of the next word: the keyword has no blank before it, a field one.
    void toWord() {
        size_t from = p;
        while (p < s.size() && isBlank(s[p])) p++;
        bool one = p == from + 1 && s[from] == ' ';
        if (p == s.size() ? p > from : (from == 0 ? p > 0 : !one)) damaged = true;
    }
    // The next blank-separated word, without consuming it.
    std::string peekWord() const {
        size_t b = p;
        while (b < s.size() && isBlank(s[b])) b++;
        size_t e = b;
        while (e < s.size() && !isBlank(s[e])) e++;
        return s.substr(b, e - b);
    }
    std::string word() {
        toWord();
        size_t e = p;
        while (e < s.size() && !isBlank(s[e])) e++;
        std::string w = s.substr(p, e - p);
        p = e;
        return w;
    }
    // The rest of the line after one blank: a name, which may hold blanks (or be empty).
    std::string rest() {
        size_t from = p;
        while (p < s.size() && isBlank(s[p])) p++;
        if (p != from + 1 || s[from] != ' ') damaged = true;
        std::string r = s.substr(p);
        p = s.size();
        return r;
    }
    // Something stands after what was read.
    bool more() const { return p < s.size(); }
    Got num(int& v) {
        if (stopped) return MISSING;
        std::string w = word();
        if (w.empty()) {
            stopped = true;
            return MISSING;
        }
        long long x = 0;
        if (!parseWhole(w, x) || x < INT_MIN || x > INT_MAX) {
            damaged = true;
            return UNREADABLE;
        }
        if (!writtenForm(w)) damaged = true;
        v = (int)x;
        return READ;
    }
    // An item's count or copies: false when it is missing or no number (out is left as it is).
    // One beyond the int range is kept within it.
    bool count(int& out) {
        std::string w = word();
        bool capped = false;
        if (w.empty() || !parseCount(w, out, capped)) {
            damaged = true;
            return false;
        }
        if (capped || !writtenForm(w)) damaged = true;
        return true;
    }
};

// A plain line's fields in their order, then what the line puts right. A damaged field keeps
// the value it had. More or fewer fields than the game writes (or, in an older file, than any
// version of it wrote), or a value that had to be brought into its range, also make the line
// damaged.
static void readFields(FieldReader& r, const SaveLine& line, bool older) {
    std::vector<std::pair<const SaveField*, int>> read;  // the fields read, with the number each had
    int present = 0;
    for (const SaveField& f : line.fields) {
        int v = f.get();
        FieldReader::Got got = r.num(v);
        if (got == FieldReader::MISSING) {
            if (!line.missingReadsZero) break;
            v = 0;
        } else {
            present++;
            if (got == FieldReader::READ) read.push_back({&f, v});
        }
        f.set(v);
    }
    if (line.fit) line.fit();
    bool allThere =
        present == (int)line.fields.size() || (older && line.olderFields > 0 && present == line.olderFields);
    if (!allThere || r.more()) r.damaged = true;
    for (const auto& [f, v] : read)
        if (f->get() != v) r.damaged = true;
}

// A bag entry an old save marked as worn: its slot and what stood there when it was read.
struct WornEntry {
    int slot;
    Item item;
};

// A line that could not be read as it was written: its number and its first words.
struct DamagedLine {
    int number;
    std::string words;
    bool operator<(const DamagedLine& o) const { return number < o.number; }
};

struct LoadState {
    LoadReport report;
    bool endMarked = false;           // the file ends with the end mark: this game wrote it, in no older shape
    std::vector<Item> bag;            // the bag lines in their order, put in the bag at the end
    std::vector<WornEntry> worn;      // old saves' worn gear in the bag, equipped at the end
    std::vector<Item> displaced;      // gear that a later line for the same slot took the place of
    std::vector<DamagedLine> damaged;
    std::vector<std::string> toBag, toBank;  // the names of the displaced gear, where each went
    std::map<const SaveLine*, int> lineOf;   // the number of each plain line read
    std::vector<std::string> missing;        // the keywords of the plain lines the file lacks
    int hpToLevel = 0;                       // the hit points were fitted to a new game's Hitpoints level
    std::vector<Item> spill;                 // what a merged bag stack could not hold, for the bank
    WakeCell wake;                           // where the player wakes
};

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
    bool isBank = keyword == "bank";
    int copies = 1;
    char worn = '-';
    std::string next = r.peekWord();
    long long number = 0;
    if (isBank) {
        // Older saves wrote no copies: the name follows the count directly. This game writes
        // them on every line, so a stack's count that ran into its copies shows here.
        if (parseWhole(next, number))
            r.count(copies);
        else if (st.endMarked)
            r.damaged = true;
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
        if (name.empty())
            r.damaged = true;  // the name is missing, not an item that no longer exists
        else
            st.report.skipped++;
        return;
    }

    if (keyword == "equip") {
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
    // A repeated line joins the one before it, as the game keeps them: in a file of this version
    // it is damage. (An older file says that it may be incomplete all the same.)
    if (isBank) {
        if (mergeBankLine({kind, id, count, copies}) && st.endMarked) r.damaged = true;
        return;
    }
    if (mergeBagStack({kind, id, count}, st)) {
        if (st.endMarked) r.damaged = true;
        return;
    }
    st.bag.push_back({kind, id, count});
    if (keyword == "inv" && ((worn == 'w' && kind == ITEM_WEAPON) || (worn == 'a' && kind == ITEM_ARMOUR)))
        st.worn.push_back({(int)st.bag.size() - 1, st.bag.back()});
}

// ---- What a read says ----------------------------------------------------------------------------

// The first words of a line as the chat can show them: at most 24 characters, cut at a blank
// where one is near, with anything that is no printable letter shown as "?".
static std::string firstWords(const std::string& line) {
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

// Gear that lost its slot to a later line goes to the bag, or to the bank when the bag is full.
static void storeDisplaced(LoadState& st) {
    for (const Item& it : st.displaced) {
        if (stowItem(it))
            st.toBag.push_back(baseName(it));
        else
            st.toBank.push_back(baseName(it));
    }
}

static void sayDisplaced(const LoadState& st) {
    if (st.displaced.empty()) return;
    std::string text = "Your save had two items worn in one place: ";
    auto isAre = [](const std::vector<std::string>& v) { return v.size() == 1 ? " is" : " are"; };
    if (!st.toBag.empty()) text += nameList(st.toBag) + isAre(st.toBag) + " in your bag now";
    if (!st.toBag.empty() && !st.toBank.empty()) text += ", " + nameList(st.toBank) + " in your bank";
    if (st.toBag.empty()) text += nameList(st.toBank) + isAre(st.toBank) + " in your bank now";
    say(text + ".", RED_TEXT);
}

// The damaged lines by number and first words; past three lines the rest are counted.
static void sayDamaged(const std::vector<DamagedLine>& damaged) {
    const size_t MAX_NAMED = 3;
    if (damaged.empty()) return;
    if (damaged.size() == 1) {
        say(TextFormat("Line %d of the save was damaged (\"%s\"); all that could be read of it was loaded.",
                       damaged[0].number, damaged[0].words.c_str()),
            RED_TEXT);
        return;
    }
    std::string which;
    size_t named = std::min(damaged.size(), MAX_NAMED);
    for (size_t i = 0; i < named; i++)
        which += TextFormat("%sline %d \"%s\"", i > 0 ? ", " : "", damaged[i].number, damaged[i].words.c_str());
    if (named < damaged.size()) which += TextFormat(" and %d more", (int)(damaged.size() - named));
    say(TextFormat("%d lines of the save were damaged (%s); all that could be read of them was loaded.",
                   (int)damaged.size(), which.c_str()),
        RED_TEXT);
}

// The plain lines every save holds that this one lacks, by keyword; past three the rest are
// counted. Their values stay as the game starts them; hpToLevel (when above 0) is the Hitpoints
// level of a new game that the hit points were lowered to, for want of the skills.
static void sayMissing(const std::vector<std::string>& missing, int hpToLevel) {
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
    std::string text = TextFormat("Your save has no %s line%s, so what %s was not loaded", which.c_str(),
                                  one ? "" : "s", one ? "it holds" : "they hold");
    // The hit points the lost skills held up, told with the line that lost them.
    if (hpToLevel > 0)
        text += TextFormat(", and your hit points were lowered to %d, a new game's Hitpoints level", hpToLevel);
    say(text + ".", RED_TEXT);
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

static void sayLoadReport(const LoadState& st) {
    const LoadReport& r = st.report;
    if (r.secondSave)
        say(TextFormat("A second save begins at line %d of your save: it was not read, and the first may be "
                       "incomplete.",
                       r.afterEnd),
            RED_TEXT);
    else if (r.afterEnd > 0)
        say(TextFormat("Your save has lines after its end (from line %d); they were not read.", r.afterEnd),
            RED_TEXT);
    else if (r.cut)
        say("Your save ends before its last line, so it may be incomplete: all that it holds was loaded.",
            RED_TEXT);
    if (r.skipped > 0)
        say(TextFormat("%d saved item(s) no longer exist and were skipped.", r.skipped), RED_TEXT);
    if (r.overflow > 0)
        say(TextFormat("Your bag holds %d items: the %d more your save had are in your bank now.", BAG_SIZE,
                       r.overflow),
            RED_TEXT);
    sayDisplaced(st);
    sayDamaged(st.damaged);
    sayMissing(st.missing, st.hpToLevel);
    sayWake(st.wake);
}

// Reads one line (or what follows the magic word on the first): true when it is damaged.
static bool readLineDamaged(const std::string& line, int number, LoadState& st) {
    FieldReader r{line};
    std::string key = r.word();
    if (const SaveLine* plain = saveLineFor(key)) {
        if (!st.lineOf.emplace(plain, number).second) r.damaged = true;  // a second one: the later one is read
        st.lineOf[plain] = number;
        if (st.endMarked && key != plain->keyword) r.damaged = true;  // this game writes no old keyword
        readFields(r, *plain, !st.endMarked);
    } else if (key == "inv" || key == "equip" || key == "bank") {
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
static bool isMagicLine(const std::string& line) { return line.size() > 8 && line.compare(0, 9, MAGIC) == 0; }

static bool isBlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Where reading stops: the end mark, or a second magic line where that comes first (a second
// save after a cut one), or the end of the file. ended tells whether it is the end mark.
static size_t readingEnd(const std::vector<std::string>& lines, bool& ended) {
    ended = false;
    for (size_t i = 1; i < lines.size(); i++) {
        if (lines[i] == END_MARK) {
            ended = true;
            return i;
        }
        if (isMagicLine(lines[i])) return i;
    }
    return lines.size();
}

// The first line as the writer writes it is the magic line alone. Anything after it is damage; a
// lost line feed runs the next line into it, so what follows the magic line is read as a line.
static void readMagicLine(const std::string& line, LoadState& st) {
    if (line == MAGIC_LINE) return;
    size_t n = std::strlen(MAGIC_LINE);
    if (line.size() > n && line.compare(0, n, MAGIC_LINE) == 0) readLineDamaged(line.substr(n), 1, st);
    markDamaged(1, line, st);
}

// Equips the bag entries an old save marked as worn, the last first: equipping may take an entry
// out of the bag, which moves the later ones. An entry that no longer holds what was read there
// stays in the bag.
static void equipMarked(LoadState& st) {
    for (auto it = st.worn.rbegin(); it != st.worn.rend(); ++it)
        if (it->slot >= 0 && it->slot < (int)st.bag.size() && st.bag[it->slot] == it->item) equipFrom(st.bag, it->slot);
}

// What is settled once every line is read, as lines come in any order: the Hitpoints level and
// the Incantations level are known now, and where the player wakes. A value fitted here marks the
// line it came from.
static void settleAfterLines(const std::vector<std::string>& lines, LoadState& st) {
    auto lineOf = [&](const char* keyword) {
        auto it = st.lineOf.find(saveLineFor(keyword));
        return it == st.lineOf.end() ? 0 : it->second;
    };
    auto fitted = [&](int number) {
        if (number > 0) markDamaged(number, lines[number - 1], st);
    };
    int hpLevel = lvl(SKILL_HITPOINTS);
    if (P.hp < 1 || P.hp > hpLevel) {
        // Without the skills line the level is a new game's: the hit points it cannot hold are
        // the missing line's doing, not the player line's.
        if (P.hp > hpLevel && !lineOf("skills"))
            st.hpToLevel = hpLevel;
        else
            fitted(lineOf("player"));
        P.hp = hpLevel;
    }
    float most = (float)incMax();
    if (incPts > most) {
        incPts = most;
        fitted(lineOf("incant"));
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

bool readSave(std::istream& in, LoadReport& report) {
    report = LoadReport{};
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.compare(0, 3, UTF8_BOM) == 0) bytes.erase(0, 3);
    std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty() || !isMagicLine(lines[0])) return false;

    emptyPossessions();
    LoadState st;
    // Whether the file ends with the mark decides, before any line is read, which shapes are damage.
    size_t end = readingEnd(lines, st.endMarked);
    readMagicLine(lines[0], st);
    for (size_t i = 1; i < end; i++)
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
    equipMarked(st);
    st.report.overflow = restoreBag(st.bag);  // the lines past the bag's places go to the bank
    for (const Item& it : st.spill) bankAdd(it);
    storeDisplaced(st);
    questsLoaded();
    settleAfterLines(lines, st);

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

bool loadGame(LoadPurpose purpose) {
    std::string path = SAVE_FILE;
    // Only a game that will save over the file keeps a copy of it; one that only shows the game
    // writes nothing beside it (and owes the copy, should it ever save).
    bool keeps = purpose == LOAD_FOR_PLAY;
    backupOwed.clear();
    // A copy whose scratch name a kill left beside its backup name: the copy is whole under that
    // name (or, cut short, not yet made, and the save it copies is still as it was).
    if (keeps) clearScratch(path + ".bak.tmp");
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (fs::is_directory(st)) {
        // Nothing could ever be saved: say so now, not at the first autosave.
        say("A folder named " + fileNameOf(path) +
                " stands where the game keeps its save, so your progress cannot be saved. Move or rename "
                "that folder to save.",
            RED_TEXT);
        return false;
    }
    if (!fs::is_regular_file(st)) return false;  // no save yet
    std::string bytes;
    if (int err = readWholeFile(path, bytes)) {
        backupOwed = path;  // it may hold a game: nothing is written over it unread
        say("Your save file could not be read (" + causeOf(failed(err, path, true)) +
                "), so a new game begins. The game will not save over it until it can keep a copy of it.",
            RED_TEXT);
        return false;
    }
    if (bytes.empty()) {  // it holds nothing to keep, but the player should know why all is new
        say("Your save file is empty, so a new game begins.", RED_TEXT);
        return false;
    }
    std::istringstream in(bytes);
    LoadReport report;
    if (!readSave(in, report)) {
        if (keeps) {
            keepCopy(bytes, "Your save file could not be read, so a new game begins. It was kept as",
                     "Your save file could not be read, so a new game begins. No copy of it could be made");
        } else {
            backupOwed = path;
            say("Your save file could not be read, so a new game begins.", RED_TEXT);
        }
        return false;
    }
    if (!report.whole()) {
        if (keeps)
            keepCopy(bytes, "A copy of the save as it was is kept as", "No copy of the save as it was could be made");
        else
            backupOwed = path;
    }
    return true;
}

// save_file.cpp -- writing and reading the save file, and keeping the player's progress safe
// while doing so.
//
// Format: one keyword line per group of values, fields separated by one blank, items by name.
// The writer always writes every line in one order; the reader accepts them in any order,
// ignores unknown keywords, and brings every value it reads into the range the game expects.
#include "content/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "audio/music_player.h"
#include "audio/retro_filter.h"
#include "content/item_text.h"
#include "content/possessions.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/chat.h"
#include "shell/settings.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/player.h"
#include "world/spells.h"

const char* SAVE_FILE = "save.txt";
bool saveWarned = false;

static const char KIND_LETTERS[] = "WAFJPCER";
static const char* const MAGIC = "umbravale";
static const Color WARNING = {170, 0, 0, 255};
static const int START_X = 8, START_Z = 9;  // the coffin, where a lost player wakes

char kindChar(int kind) { return kind >= 0 && kind < ITEM_KIND_COUNT ? KIND_LETTERS[kind] : '?'; }

int kindOf(char letter) {
    for (int k = 0; k < ITEM_KIND_COUNT; k++)
        if (KIND_LETTERS[k] == letter) return k;
    return -1;
}

template <typename T>
static int firstNamed(const std::vector<T>& table, const std::string& name) {
    for (size_t i = 0; i < table.size(); i++)
        if (table[i].name == name) return (int)i;
    return -1;
}

int idByName(int kind, const std::string& name) {
    switch (kind) {
        case ITEM_WEAPON: return firstNamed(weapons, name);
        case ITEM_ARMOUR: return firstNamed(armours, name);
        case ITEM_POTION: return firstNamed(potions, name);
        case ITEM_COINS:
        case ITEM_ESSENCE: return 0;
        case ITEM_ARROWS: return firstNamed(arrowTypes, name);
        default: return firstNamed(miscs, name);
    }
}

// ---- Writing -------------------------------------------------------------------------------

// A float meter written as a whole number, truncated toward zero; never undefined for odd values.
static long long truncated(float v) {
    if (!std::isfinite(v)) return 0;
    return (long long)std::clamp(v, -2.0e9f, 2.0e9f);
}

static void writeItem(std::ostream& o, const char* keyword, const Item& it) {
    o << keyword << ' ' << kindChar(it.kind) << ' ' << it.count << " - " << baseName(it) << '\n';
}

void writeSave(std::ostream& o) {
    o.imbue(std::locale::classic());
    o << MAGIC << " 1\n";
    o << "skills";
    for (int s = 0; s < SKILL_COUNT; s++) o << ' ' << skXp[s];
    o << '\n';
    o << "player " << P.tileX << ' ' << P.tileZ << ' ' << P.hp << ' ' << P.blood << ' ' << truncated(P.runEnergy) << ' '
      << P.specEnergy << ' ' << dayTick << '\n';
    // A demon fight in progress is saved as the stage before it: she is summoned again on return.
    o << "quests " << qIgor << ' ' << batKills << ' ' << qMort << ' ' << (int)priestSlain << ' ' << qBertha << ' '
      << (qDemon == 4 ? 3 : qDemon) << ' ' << (int)keyIgor << ' ' << (int)keyBank << ' ' << questPoints << '\n';
    o << "tutorial " << tut << '\n';
    o << "settings " << (int)tallBodies << '\n';
    o << "quests2 " << qWiz << ' ' << pageBits << ' ' << P.autocast << '\n';
    o << "quests3 " << qWisp << ' ' << qImp << ' ' << qDragon << '\n';
    o << "quests4 " << qKhab << '\n';
    o << "quests5 " << qRock << ' ' << qCount << ' ' << qCold << ' ' << qVenom << ' ' << qBat << ' ' << qGrave2 << ' '
      << batOffered << '\n';
    o << "quests6 " << qHaul << ' ' << qBounty << ' ' << bountyBits << ' ' << qForge << ' ' << qCharm << '\n';
    o << "incant " << truncated(incPts) << '\n';
    float vol = std::isfinite(musVol) ? std::clamp(musVol, 0.0f, 1.0f) : 0.0f;
    o << "music " << (int)musAuto << ' ' << std::lround(vol * 10.0f) << ' ' << (int)musRetro << '\n';
    for (const Item& it : inv) writeItem(o, "inv", it);
    if (eqItem.kind >= 0) writeItem(o, "equip", eqItem);
    for (const Item& w : wornItem)
        if (w.kind >= 0) writeItem(o, "equip", w);
    for (const BankEntry& b : bank)
        o << "bank " << kindChar(b.kind) << ' ' << b.count << ' ' << b.copies << ' ' << baseName({b.kind, b.id, b.count})
          << '\n';
}

// Writes the whole text to a new file and makes sure it reached the disk; a file that was
// started but not finished is removed again.
static bool writeWholeFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
#if defined(_WIN32)
    ok = ok && _commit(_fileno(f)) == 0;
#else
    ok = ok && fsync(fileno(f)) == 0;
#endif
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

// The new file replaces the old save in one step, so a save is either all old or all new.
static bool replaceFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) std::remove(from.c_str());
    return !ec;
}

void saveGame() {
    std::ostringstream text;
    writeSave(text);
    std::string path = SAVE_FILE, tmp = path + ".tmp";
    if (writeWholeFile(tmp, text.str()) && replaceFile(tmp, path)) {
        saveWarned = false;
        return;
    }
    if (!saveWarned)
        say("The game could not be saved. Your last save is unchanged; check that its folder can be written to.",
            WARNING);
    saveWarned = true;
}

// ---- Reading -------------------------------------------------------------------------------

static bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Walks the fields of one line. A number field that is missing stops the line; one that is
// present but not a whole decimal number reads as 0 and also stops it.
struct FieldReader {
    const std::string& s;
    size_t p = 0;
    bool stopped = false;

    void skipBlanks() {
        while (p < s.size() && isBlank(s[p])) p++;
    }
    // The next blank-separated word, without consuming it.
    std::string peekWord() {
        skipBlanks();
        size_t e = p;
        while (e < s.size() && !isBlank(s[e])) e++;
        return s.substr(p, e - p);
    }
    std::string word() {
        std::string w = peekWord();
        p += w.size();
        return w;
    }
    std::string rest() {
        skipBlanks();
        return s.substr(p);
    }
    bool num(int& v) {
        if (stopped) return false;
        std::string w = word();
        if (w.empty()) {
            stopped = true;
            return false;
        }
        if (!parseInt(w, v)) {
            v = 0;
            stopped = true;
        }
        return true;
    }
    bool flag(bool& b) {
        int v = 0;
        if (!num(v)) return false;
        b = v != 0;
        return true;
    }

    static bool parseInt(const std::string& w, int& out) {
        size_t i = (w[0] == '-' || w[0] == '+') ? 1 : 0;
        if (i == w.size()) return false;
        long long v = 0;
        for (; i < w.size(); i++) {
            if (w[i] < '0' || w[i] > '9') return false;
            v = v * 10 + (w[i] - '0');
            if (v > (long long)std::numeric_limits<int>::max() + 1) return false;
        }
        if (w[0] == '-') v = -v;
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = (int)v;
        return true;
    }
};

// One integer or flag variable of a plain line.
struct Field {
    int* i = nullptr;
    bool* b = nullptr;
    Field(int& v) : i(&v) {}
    Field(bool& v) : b(&v) {}
};

static void readFields(FieldReader& r, std::initializer_list<Field> fields) {
    for (const Field& f : fields)
        if (f.i ? !r.num(*f.i) : !r.flag(*f.b)) return;
}

struct LoadState {
    int skipped = 0;
    std::vector<int> wornSlots;  // bag slots of old saves' worn gear, equipped at the end
};

static void readSkills(FieldReader& r) {
    for (int s = 0; s < SKILL_COUNT; s++) {
        int v = 0;
        if (!r.num(v)) v = 0;
        skXp[s] = std::max(v, 0);
    }
}

static void readPlayer(FieldReader& r) {
    int run = 0;
    if (r.num(P.tileX) && r.num(P.tileZ) && r.num(P.hp) && r.num(P.blood) && r.num(run)) {
        P.runEnergy = (float)std::clamp(run, 0, 100);
        r.num(P.specEnergy) && r.num(dayTick);
    }
    if (!onMap(P.tileX, P.tileZ) || blocked[cellIdx(P.tileX, P.tileZ)]) {
        P.tileX = START_X;
        P.tileZ = START_Z;
    }
    P.pos = {P.tileX + 0.5f, 0.0f, P.tileZ + 0.5f};
    P.blood = std::clamp(P.blood, 0, 100);
    P.specEnergy = std::clamp(P.specEnergy, 0, 100);
    dayTick = std::clamp(dayTick, 0, DAY_LENGTH - 1);
}

static void readMusic(FieldReader& r) {
    int tenths = 0, retro = 0;
    if (!r.flag(musAuto) || !r.num(tenths)) return;
    musVol = std::clamp(tenths, 0, 10) / 10.0f;
    if (r.num(retro)) setRetro(retro != 0);
}

// An item line: letter, count, then the copies (bank) or the worn flag (bag and gear), then
// the name as the rest of the line. Lines naming what no longer exists, or that cannot be made
// valid, are skipped and counted.
static void readItem(FieldReader& r, const std::string& keyword, LoadState& st) {
    std::string letter = r.word();
    int kind = letter.size() == 1 ? kindOf(letter[0]) : -1;
    int count = 0;
    if (kind < 0 || !FieldReader::parseInt(r.peekWord(), count)) {
        st.skipped++;
        return;
    }
    r.word();
    bool isBank = keyword == "bank";
    int copies = 1;
    char worn = '-';
    std::string next = r.peekWord();
    if (isBank) {
        // Copies are optional: a name may follow the count directly.
        if (FieldReader::parseInt(next, copies))
            r.word();
        else
            copies = 1;
    } else if (next.size() == 1) {
        worn = next[0];
        r.word();
    }
    std::string name = r.rest();
    int id = idByName(kind, name);
    if (id < 0) {
        st.skipped++;
        return;
    }

    if (keyword == "equip") {
        if (kind == ITEM_WEAPON) {
            eqItem = {ITEM_WEAPON, id, 0};
        } else if (kind == ITEM_ARMOUR) {
            int slot = armours[id].slot;
            if (slot >= 0 && slot < ARMOUR_SLOT_COUNT) wornItem[slot] = {ITEM_ARMOUR, id, 0};
        }
        return;  // other kinds are never worn
    }

    if (stacks(kind)) {
        if (count < 1) {
            st.skipped++;
            return;
        }
        copies = 1;  // a stack's amount is its count
    } else if (kind == ITEM_POTION) {
        count = std::clamp(count, 1, 4);
    } else {
        count = 0;
    }
    if (isBank) {
        bank.push_back({kind, id, count, std::max(copies, 1)});
        return;
    }
    inv.push_back({kind, id, count});
    if ((worn == 'w' && kind == ITEM_WEAPON) || (worn == 'a' && kind == ITEM_ARMOUR))
        st.wornSlots.push_back((int)inv.size() - 1);
}

static void readLine(const std::string& line, LoadState& st) {
    FieldReader r{line};
    std::string key = r.word();
    if (key == "skills") {
        readSkills(r);
    } else if (key == "player") {
        readPlayer(r);
    } else if (key == "quests") {
        readFields(r, {qIgor, batKills, qMort, priestSlain, qBertha, qDemon, keyIgor, keyBank, questPoints});
        if (qDemon == 4) qDemon = 3;  // no demon is standing there after a load
    } else if (key == "tutorial") {
        readFields(r, {tut});
        // A step the tutorial does not have reads as finished.
        if (tut != TUT_FINISHED && (tut < 0 || tut >= TUT_STEP_COUNT)) tut = TUT_FINISHED;
    } else if (key == "settings") {
        readFields(r, {tallBodies});
    } else if (key == "quests2") {
        readFields(r, {qWiz, pageBits, P.autocast});
        if (P.autocast < -1 || P.autocast >= SPELL_COUNT) P.autocast = -1;
    } else if (key == "quests3") {
        readFields(r, {qWisp, qImp, qDragon});
    } else if (key == "quests4") {
        readFields(r, {qKhab});
    } else if (key == "quests5") {
        readFields(r, {qRock, qCount, qCold, qVenom, qBat, qGrave2, batOffered});
    } else if (key == "quests6") {
        readFields(r, {qHaul, qBounty, bountyBits, qForge, qCharm});
    } else if (key == "incant") {
        int points = 0;  // a missing value reads as none
        r.num(points);
        incPts = (float)std::max(points, 0);
    } else if (key == "music") {
        readMusic(r);
    } else if (key == "inv" || key == "equip" || key == "bank") {
        readItem(r, key, st);
    }
}

bool readSave(std::istream& in, int* skipped) {
    std::string line;
    if (!std::getline(in, line) || line.size() <= 8 || line.compare(0, 9, MAGIC) != 0) return false;

    inv.clear();
    bank.clear();
    resetEquipment();
    LoadState st;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        readLine(line, st);
    }
    // Going backwards keeps the earlier remembered slots right when equipping removes entries.
    for (auto it = st.wornSlots.rbegin(); it != st.wornSlots.rend(); ++it) equipFromInv(*it);
    questsLoaded();
    int hpLevel = lvl(SKILL_HITPOINTS);
    if (P.hp < 1 || P.hp > hpLevel) P.hp = hpLevel;

    if (st.skipped > 0) say(TextFormat("%d saved item(s) no longer exist and were skipped.", st.skipped), WARNING);
    if (skipped) *skipped = st.skipped;
    return true;
}

// Copies the save file aside as SAVE_FILE + ".bak"; when it cannot even be read, moves it there.
static bool keepBackup() {
    std::string path = SAVE_FILE, bak = path + ".bak";
    std::error_code ec;
    std::filesystem::copy_file(path, bak, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) return true;
    ec.clear();
    std::filesystem::rename(path, bak, ec);
    return !ec;
}

bool loadGame() {
    std::error_code ec;
    std::filesystem::path path(SAVE_FILE);
    if (!std::filesystem::is_regular_file(path, ec)) return false;  // no save (or not a file at all)
    bool empty = std::filesystem::file_size(path, ec) == 0 && !ec;
    std::ifstream in(path, std::ios::binary);
    int skipped = 0;
    bool loaded = in && readSave(in, &skipped);
    in.close();
    std::string bak = std::string(SAVE_FILE) + ".bak";
    if (!loaded) {
        // An empty file holds nothing to keep, and must not replace an earlier backup.
        if (empty) return false;
        if (keepBackup())
            say(TextFormat("Your save file could not be read, so a new game begins. It was kept as %s.", bak.c_str()),
                WARNING);
        else
            say(TextFormat("Your save file could not be read, and no copy of it could be made. Move %s away before "
                           "the game saves.",
                           SAVE_FILE),
                WARNING);
        return false;
    }
    if (skipped > 0) {
        if (keepBackup())
            say(TextFormat("A copy of the save as it was is kept as %s.", bak.c_str()), WARNING);
        else
            say(TextFormat("No copy of the save as it was could be made. Move %s away before the game saves.", SAVE_FILE),
                WARNING);
    }
    return true;
}

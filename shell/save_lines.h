// save_lines.h -- the save's lines as the writer and the reader both know them: the plain lines in
// one table, each line's keyword (and the keyword older saves wrote for it) with its fields in
// order, and what the reader puts right once the line is read; the keywords and the kind letters
// of the item lines; the magic line that opens a save and the end mark that closes it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One number of a line. An integer or a flag (written 0 or 1, read as a whole number: anything
// but 0 sets it) is read and written as it stands; a value the game keeps otherwise (a float
// meter, the volume in tenths, a stage saved as an earlier one) has its own reading and writing.
struct SaveField {
    std::function<int()> get;      // the number written, and kept when the field is damaged
    std::function<void(int)> set;  // takes the number read
    bool stage = false;            // a quest's stage: a number outside its stages is fitted to them
    SaveField(int& v);
    SaveField(bool& b);
    SaveField(std::function<int()> get, std::function<void(int)> set);
};

struct SaveLine {
    const char* keyword;
    const char* oldKeyword;  // what the quest lines were first called, or null (both are read)
    std::vector<SaveField> fields;
    bool missingReadsZero = false;  // a missing field reads as 0 (older saves had fewer); else it ends the line
    void (*fit)() = nullptr;        // run after the line: its values brought into the range the game expects
    int olderFields = 0;            // the fields older saves wrote, when they wrote fewer; 0: always all
    bool olderSavesLack = false;    // older saves may have no such line; every other line is in every save
};

// Every plain line, in the order the writer writes them.
const std::vector<SaveLine>& saveLines();

// The line that a keyword, readable or old, names; null for any other word.
const SaveLine* saveLineFor(const std::string& keyword);

// The line holds quest stages.
bool holdsStages(const SaveLine& line);

// The magic word that begins every save, and its first line as the writer writes it, alone: the
// word and the version.
inline constexpr std::string_view MAGIC = "umbravale";
inline constexpr std::string_view MAGIC_LINE = "umbravale 1";
// The last line of every save: a file without it was cut short (or written before the mark).
inline constexpr std::string_view END_MARK = "end";

// The item lines, which follow the plain lines: "inv" a bag stack, "equip" a worn item, "bank" a
// bank entry; each is "<keyword> <kind letter> <count> ..." with the item's name last.
inline constexpr std::string_view INV_KEYWORD = "inv";
inline constexpr std::string_view EQUIP_KEYWORD = "equip";
inline constexpr std::string_view BANK_KEYWORD = "bank";

// Save letters of the item kinds: "WAFJPCER"[kind], and back (-1 for any other letter).
char kindChar(int kind);
int kindOf(char letter);

// The first definition of a kind with exactly this name; coins and essence are 0 for any name.
int idByName(int kind, const std::string& name);

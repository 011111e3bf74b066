// save_lines.h -- the save's plain lines in one table that the writer and the reader share: each
// line's keyword (and the keyword older saves wrote for it) with its fields in order, and what
// the reader puts right once the line is read. The item lines and the end mark are the save
// file's own (shell/save_file.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

// One number of a line. An integer or a flag (written 0 or 1, read as a whole number: anything
// but 0 sets it) is read and written as it stands; a value the game keeps otherwise (a float
// meter, the volume in tenths, a stage saved as an earlier one) has its own reading and writing.
struct SaveField {
    std::function<int()> get;      // the number written, and kept when the field is damaged
    std::function<void(int)> set;  // takes the number read
    SaveField(int& v);
    SaveField(bool& b);
    SaveField(std::function<int()> get, std::function<void(int)> set);
};

struct SaveLine {
    const char* keyword;
    const char* oldKeyword;  // what saves before the readable keywords wrote, or null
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

// save_read_state.h -- what the reader keeps while it reads one save file: what waits to go in the
// bag and on the gear until every line is read, and what the chat is told once it is
// (shell/save_report.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/possessions.h"
#include "shell/save_file.h"
#include "shell/save_lines.h"
#include "world/wake_cell.h"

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
    bool endMarked = false;            // the copy ends with the end mark: shapes only older versions wrote are damage
    std::vector<Item> bag;             // the bag lines in their order, put in the bag at the end
    std::vector<BankEntry> bankLines;  // the bank lines as they were written, the bank at the end
    std::vector<WornEntry> worn;       // old saves' worn gear in the bag, equipped at the end
    std::vector<Item> displaced;       // gear that a later line for the same slot took the place of
    std::vector<DamagedLine> damaged;
    std::vector<std::string> toBag, toBank;  // the names of the displaced gear, where each went
    std::map<const SaveLine*, int> lineOf;   // the number of each plain line read
    std::vector<std::string> missing;        // the keywords of the plain lines the file lacks
    std::vector<const SaveField*> lost;      // the plain lines' fields that do not hold what was written
    int hpToLevel = 0;                       // the hit points were fitted to a level the skills line lost
    int incToLevel = 0;                      // the incantation points, to an Incantations level it lost
    std::vector<Item> spill;                 // what a merged bag stack could not hold, for the bank
    WakeCell wake;                           // where the player wakes
};

// save_field_reader.h -- reading the fields of one save line: the words between single blanks and
// the numbers in the form the writer writes them, with every departure from that form marked as
// damage.
#pragma once

#include <string>
#include <vector>

#include "shell/save_lines.h"

// A blank between fields: a space or a tab.
bool isBlank(char c);

// A whole decimal number with an optional sign; beyond the long long range it saturates.
bool parseWhole(const std::string& w, long long& out);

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
    void toWord();
    // The next blank-separated word, without consuming it.
    std::string peekWord() const;
    std::string word();
    // The rest of the line after one blank: a name, which may hold blanks (or be empty).
    std::string rest();
    // Something stands after what was read.
    bool more() const { return p < s.size(); }
    Got num(int& v);
    // An item's count or copies: false when it is missing or no number (out is left as it is).
    // One beyond the int range is kept within it.
    bool count(int& out);
};

// A plain line's fields in their order, then what the line puts right. A damaged field keeps
// the value it had. More or fewer fields than the game writes (or, in an older file, than any
// version of it wrote), or a value that had to be brought into its range, also make the line
// damaged. The fields that do not hold what was written (no number, fitted, or missing where no
// version wrote fewer) are added to lost.
void readFields(FieldReader& r, const SaveLine& line, bool older, std::vector<const SaveField*>& lost);

// save_field_reader.cpp -- the words and numbers of one save line, read as the writer writes them.
#include "shell/save_field_reader.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The word is an optional sign followed by digits only; an empty word or a sign alone is refused.
// Once the value passes LLONG_MAX / 10, further digits are dropped rather than overflowing, so a
// very long number still ends far outside the int range.
bool parseWhole(const std::string& w, long long& out) {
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
    // This is only called on a word parseWhole accepted, so w[digits] is a digit: "007" and "-0"
    // fail, and "0" passes.
    size_t digits = w[0] == '-' || w[0] == '+' ? 1 : 0;
    return w[0] != '+' && (w[digits] != '0' || w == "0");
}

// An item count or copies field: a number, kept within the int range (a count never passes
// 2147483647). false for a word that is no number.
static bool parseCount(const std::string& w, int& out, bool& capped) {
    long long v = 0;
    if (!parseWhole(w, v)) return false;
    // A word such as "3000000000" is read as 2147483647 with capped set.
    capped = v > INT_MAX || v < INT_MIN;
    out = (int)std::clamp(v, (long long)INT_MIN, (long long)INT_MAX);
    return true;
}

// The line is marked damaged unless words are separated by exactly one space: any blank before the
// line's first word, any blank at its end, or a tab or two spaces between words counts as damage.
// The word is still read.
void FieldReader::toWord() {
    size_t from = p;
    while (p < s.size() && isBlank(s[p])) p++;
    bool one = p == from + 1 && s[from] == ' ';
    if (p == s.size() ? p > from : (from == 0 ? p > 0 : !one)) damaged = true;
}

// This looks ahead without moving p or marking damage.
std::string FieldReader::peekWord() const {
    size_t b = p;
    while (b < s.size() && isBlank(s[b])) b++;
    size_t e = b;
    while (e < s.size() && !isBlank(s[e])) e++;
    return s.substr(b, e - b);
}

std::string FieldReader::word() {
    toWord();
    size_t e = p;
    while (e < s.size() && !isBlank(s[e])) e++;
    std::string w = s.substr(p, e - p);
    p = e;
    return w;
}

std::string FieldReader::rest() {
    size_t from = p;
    while (p < s.size() && isBlank(s[p])) p++;
    // The rest must follow exactly one space; an empty rest at the line's end also counts as
    // damage.
    if (p != from + 1 || s[from] != ' ') damaged = true;
    std::string r = s.substr(p);
    p = s.size();
    return r;
}

FieldReader::Got FieldReader::num(int& v) {
    // After the first missing word, every later field reads as missing, so no field is ever taken
    // from a word meant for another.
    if (stopped) return MISSING;
    std::string w = word();
    if (w.empty()) {
        stopped = true;
        return MISSING;
    }
    long long x = 0;
    // An unreadable word leaves v as it was; a number in a form the writer would not write is
    // still used, but marks damage.
    if (!parseWhole(w, x) || x < INT_MIN || x > INT_MAX) {
        damaged = true;
        return UNREADABLE;
    }
    if (!writtenForm(w)) damaged = true;
    v = (int)x;
    return READ;
}

bool FieldReader::count(int& out) {
    // Unlike num, a missing count is damage and does not stop the reader.
    std::string w = word();
    bool capped = false;
    if (w.empty() || !parseCount(w, out, capped)) {
        damaged = true;
        return false;
    }
    if (capped || !writtenForm(w)) damaged = true;
    return true;
}

void readFields(FieldReader& r, const SaveLine& line, bool older, std::vector<const SaveField*>& lost) {
    std::vector<std::pair<const SaveField*, int>> read;  // the fields read, with the number each had
    std::vector<const SaveField*> missing;
    int present = 0;
    for (const SaveField& f : line.fields) {
        // Each field starts from its own current value, so an unreadable field is set back to what
        // it already held.
        int v = f.get();
        FieldReader::Got got = r.num(v);
        if (got == FieldReader::MISSING) {
            missing.push_back(&f);
            // With missingReadsZero the loop goes on, and because num stays stopped, every later
            // field is zeroed too; otherwise the fields after the gap keep their values.
            if (!line.missingReadsZero) break;
            v = 0;
        } else {
            present++;
            if (got == FieldReader::READ) read.push_back({&f, v});
            if (got == FieldReader::UNREADABLE) lost.push_back(&f);
        }
        f.set(v);
    }
    if (line.fit) line.fit();
    bool allThere =
        present == (int)line.fields.size() || (older && line.olderFields > 0 && present == line.olderFields);
    if (!allThere || r.more()) r.damaged = true;
    // A value that fit changed from what was read counts as lost as well as damage.
    for (const auto& [f, v] : read)
        if (f->get() != v) {
            r.damaged = true;
            lost.push_back(f);  // fitted
        }
    if (!allThere) lost.insert(lost.end(), missing.begin(), missing.end());
}

// content_lines.cpp -- line and field helpers of the content-file readers.
#include "content/content_lines.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include "core/chat.h"
#include "core/log.h"
#include "core/palette.h"

bool contentLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    // Only one trailing carriage return is dropped, so a line ending in "\r\r" keeps one, which
    // savableName later reports in a name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// What the player and standard error are told about a content file.
static void tellContentProblem(const std::string& text) {
    warnOnStderr(text);
    say(text, RED_TEXT);
}

// Tells which content file the game runs without and why.
static void reportContentFile(const char* name, const char* holds, int err) {
    // ENOENT counts as a missing file; any other error number is written out with the system's
    // text for it, for example "could not be read (Permission denied)".
    std::string why = err == ENOENT ? "is missing" : std::string("could not be read (") + std::strerror(err) + ")";
    tellContentProblem(std::string("The content file ") + name + " " + why + ", so the game has no " + holds + ".");
}

void contentLineWarning(const char* file, int line, const std::string& what) {
    tellContentProblem(std::string(file) + " line " + std::to_string(line) + ": " + what);
}

// A name in quotes, its carriage returns and tabs written out so that they show.
static std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char c : name) {
        if (c == '\r') q += "\\r";
        else if (c == '\t') q += "\\t";
        else q += c;
    }
    return q + "\"";
}

std::string savableName(const std::string& name, const char* file, int line) {
    // An all-blank name has no non-blank, so find_first_not_of gives npos; min turns that into the
    // size, and kept becomes "". Only blanks and tabs count as leading; trailing blanks are not
    // touched.
    size_t from = std::min(name.find_first_not_of(" \t"), name.size());
    // For a name of carriage returns only, npos + 1 wraps to 0; "Axe\r\r" gives end 3 and is kept
    // as "Axe".
    size_t end = name.find_last_not_of('\r') + 1;  // 0 when it is carriage returns only
    if (from == 0 && end == name.size()) return name;
    // For "  \r", from is 2 and end is 2, so end > from fails and the kept name is empty rather
    // than a substr with a wrapped length.
    std::string kept = end > from ? name.substr(from, end - from) : "";
    // If end is still the full size, only leading blanks were cut; if from is 0, only carriage
    // returns were cut; otherwise both were.
    const char* why = end == name.size() ? "begins with a blank"
                      : from == 0        ? "ends in a carriage return"
                                         : "begins with a blank and ends in a carriage return";
    contentLineWarning(file, line,
                       "the name " + quoted(name) + " " + why + ", which a save would lose; it is read as " +
                           quoted(kept) + ".");
    return kept;
}

bool DefinedNames::claim(const std::string& name, int line) {
    // The set is seeded by the constructor with the table's names, so a name defined before this
    // reader began is refused too.
    if (taken.insert(name).second) return true;
    contentLineWarning(file, line,
                       std::string("another ") + what + " already has the name " + quoted(name) +
                           "; this one is left out.");
    return false;
}

int readWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    // A failed open that leaves errno at 0 is reported as EIO, so a failure never returns 0, which
    // callers take as success.
    if (!f) return errno ? errno : EIO;
    char buf[65536];
    // Reads 64 KiB at a time until fread returns 0, which happens both at end of file and on an
    // error; ferror then tells the two apart.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    int err = std::ferror(f) ? (errno ? errno : EIO) : 0;
    std::fclose(f);
    return err;
}

void loadContentFile(const char* name, const char* holds, void (*read)(std::istream&)) {
    std::string text;
    // Any nonzero error skips the reader, so the tables keep whatever they held.
    if (int err = readWholeFile(name, text)) {
        reportContentFile(name, holds, err);
        return;
    }
    std::istringstream in(text);
    read(in);
}

std::string firstWord(const std::string& line) {
    std::istringstream ss(line);
    std::string word;
    // Extraction skips leading white space and stops at the next blank; a blank line leaves the
    // word empty.
    ss >> word;
    return word;
}

std::string restOfLine(std::istringstream& fields) {
    std::string rest;
    // If std::ws fails, getline is skipped and the result is empty; if it only reaches the end,
    // getline reads nothing.
    if (fields >> std::ws) std::getline(fields, rest);
    return rest;
}

int leadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace((unsigned char)text[i])) i++;
    bool negative = false;
    // A sign counts only right after the blanks: "-12x" gives -12, while "- 12" gives 0 because no
    // digit follows the sign.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && std::isdigit((unsigned char)text[i]); i++) {
        v = v * 10 + (text[i] - '0');
        // Holding v at INT_MAX + 1 keeps a long run of digits from overflowing; contentNum then
        // cuts "99999999999999999999" to 10000.
        if (v > (long long)INT_MAX + 1) v = (long long)INT_MAX + 1;  // stays clamped from here
    }
    return contentNum(negative ? -v : v);
}

void readPaletteEntry(std::istringstream& fields, std::map<char, Color>& pal) {
    char c = 0;
    // With no character left on the line, the palette is left untouched.
    if (!(fields >> c)) return;
    int r = 0, g = 0, b = 0;
    // Missing numbers stay 0. byteColour keeps only the low 8 bits, so 300 becomes 44.
    fields >> r >> g >> b;
    // A later entry for the same character replaces the earlier one.
    pal[c] = byteColour(r, g, b);
}

int clampInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int)v;
}

// For example, 12345 becomes 10000 and -20000 becomes -10000.
int contentNum(long long v) { return (int)std::clamp(v, (long long)-CONTENT_NUM_MAX, (long long)CONTENT_NUM_MAX); }

std::istream& operator>>(std::istream& in, NumField f) {
    // The sentry skips white space and fails at the end of the stream. That is why a missing field
    // leaves f.v as it was instead of storing 0.
    std::istream::sentry fieldLeft(in);
    if (!fieldLeft) return in;  // nothing left on the line: the field keeps its value
    long long v = 0;
    in >> v;  // no number stores 0; a number past the long long range stores that limit
    f.v = contentNum(v);
    return in;
}

Color byteColour(int r, int g, int b) {
    // Masking wraps rather than clamps: 256 gives 0 and -1 gives 255.
    return Color{(unsigned char)(r & 0xff), (unsigned char)(g & 0xff), (unsigned char)(b & 0xff), 255};
}

// content_lines.h -- the line and field rules that the three content files share.
//
// The files are read once, line by line; one carriage return at a line's end is dropped.
// Fields are read as a standard input stream reads them: a missing field keeps its value, a
// field that holds no number becomes 0 and stops the reading of the line.
#pragma once

#include <istream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>

#include "raylib.h"

// Reads the next line without its '\n' and one trailing '\r'; false at the end of the stream.
bool contentLine(std::istream& in, std::string& line);

// Feeds every line of a stream to a reader's line(), then lets it finish(). The reader's lineNo
// holds the number of the line it is given, counted from 1, for its warnings.
template <class Reader>
void readContentLines(std::istream& in, Reader& reader) {
    std::string line;
    while (contentLine(in, line)) {
        reader.lineNo++;
        reader.line(line);
    }
    reader.finish();
}

// A problem with one line of a content file, named in the chat and on standard error with the
// file and the line: "weapons.txt line 12: ...".
void contentLineWarning(const char* file, int line, const std::string& what);

// A definition's name as the save file gives it back. The save keeps a name as the rest of its
// line, after the blanks and without a carriage return at the end, so blanks and tabs before a
// name and carriage returns after it go, with a warning.
std::string savableName(const std::string& name, const char* file, int line);

// The names one table's definitions have so far. A second definition of a name would load back
// from a save as the first one, so it is left out, with a warning.
struct DefinedNames {
    const char* file;
    const char* what;  // "weapon", "armour", ...
    std::unordered_set<std::string> taken;

    template <class Table>
    DefinedNames(const char* file, const char* what, const Table& table) : file(file), what(what) {
        for (const auto& d : table) taken.insert(d.name);
    }
    // True for a name no definition has yet, which is now taken.
    bool claim(const std::string& name, int line);
};

// Reads a whole file into bytes: 0, or the system's error number when it cannot be opened or read.
int readWholeFile(const std::string& path, std::string& bytes);

// Reads a content file of the working directory whole and hands it to its reader. A file that
// is missing or cannot be read leaves its tables as they are, and is named in the chat and on
// standard error with what the game lacks without it (holds: "weapons and arrows").
void loadContentFile(const char* name, const char* holds, void (*read)(std::istream&));

// The first blank-separated word of a line ("" for a blank line).
std::string firstWord(const std::string& line);

// What is left of a field stream after the white space that follows the last field read;
// empty when the stream has failed or is used up.
std::string restOfLine(std::istringstream& fields);

// A decimal integer prefix: leading white space, an optional sign, the digits up to the first
// other character; 0 without digits. Values beyond the content bound are clamped to it.
int leadingInt(const std::string& text);

// The armour and items files' "color c r g b": character c gets the colour once it is given;
// missing numbers read as 0.
void readPaletteEntry(std::istringstream& fields, std::map<char, Color>& pal);

// A computed value kept inside the int range.
int clampInt(long long v);

// Every number a content file gives (bonuses, levels, weights, multipliers, amounts, values) is
// kept within -CONTENT_NUM_MAX..CONTENT_NUM_MAX, and so is every bonus generated from them: then
// each value, price and combat sum the game computes from them stays far inside the int range.
// The shipped files stay below 1000. Colour numbers keep their own rule (the lowest 8 bits).
constexpr int CONTENT_NUM_MAX = 10000;
int contentNum(long long v);

// Reads one number field as a stream reads an int (a missing field keeps its value, a field that
// holds no number stores 0 and stops the line), kept within the content bound: ss >> num(x).
struct NumField {
    int& v;
};
inline NumField num(int& v) { return NumField{v}; }
std::istream& operator>>(std::istream& in, NumField f);

// A colour from three numbers, each kept to its lowest 8 bits, fully opaque.
Color byteColour(int r, int g, int b);

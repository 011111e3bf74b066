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

#include "raylib.h"

// Reads the next line without its '\n' and one trailing '\r'; false at the end of the stream.
bool contentLine(std::istream& in, std::string& line);

// Feeds every line of a stream to a reader's line(), then lets it finish().
template <class Reader>
void readContentLines(std::istream& in, Reader& reader) {
    std::string line;
    while (contentLine(in, line)) reader.line(line);
    reader.finish();
}

// Opens a content file in the working directory and hands it to its reader; a file that cannot
// be opened is skipped, leaving its tables as they are.
void loadContentFile(const char* name, void (*read)(std::istream&));

bool startsWith(const std::string& s, const char* prefix);

// The first blank-separated word of a line ("" for a blank line).
std::string firstWord(const std::string& line);

// What is left of a field stream after the white space that follows the last field read;
// empty when the stream has failed or is used up.
std::string restOfLine(std::istringstream& fields);

// A decimal integer prefix: leading white space, an optional sign, the digits up to the first
// other character; 0 without digits. Values beyond the int range are clamped.
int leadingInt(const std::string& text);

// The armour and items files' "color c r g b": character c gets the colour once it is given;
// missing numbers read as 0.
void readPaletteEntry(std::istringstream& fields, std::map<char, Color>& pal);

// A computed bonus kept inside the int range.
int clampInt(long long v);

// A colour from three numbers, each kept to its lowest 8 bits, fully opaque.
Color byteColour(int r, int g, int b);

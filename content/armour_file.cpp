// armour_file.cpp -- reading "armour.txt" and generating the armour table from it.
#include "content/armour_file.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_lines.h"
#include "content/items.h"
#include "content/sprites.h"
#include "content/weapons_file.h"
#include "core/chat.h"
#include "core/palette.h"

namespace {

// One metal tier. finish() crosses it with every Piece: col seeds the 'a', 'm' and 'd' shades,
// mult times the piece's weight gives defence, and the position in tiers becomes the armour's tier
// number.
struct TierDef {
    int line = 0;      // where the file defines it
    std::string name;  // '_' already shown as a blank
    Color col = NO_COLOUR;
    int mult = 0;
    int level = 0;
};

// A shape shared by all tiers. Its rows are the lines after its "piece" line that are not keyword
// lines, up to the next blank or '#' line.
struct Piece {
    int line = 0;  // where the file defines it
    std::string name;
    int slot = 0;
    int weight = 0;
    SpriteRows rows;
};

// A single armour with its stats taken as written. Its rows are the '.' lines that follow it.
struct JewelDef {
    int line = 0;  // where the file defines it
    std::string name;
    int slot = 0;
    int atk = 0, str = 0, def = 0;
    SpriteRows rows;
};

// Crossed with every RobePiece. col and col2 recolour the shared shapes, and power scales their
// magic bonus.
struct RobeSet {
    int line = 0;      // where the file defines it
    std::string name;  // kept as written, '_' included
    Color col = NO_COLOUR;
    Color col2 = NO_COLOUR;
    int power = 0;
    int level = 0;
};

// def is added to half the set's index to give the defence of each robe built from this piece.
struct RobePiece {
    int line = 0;  // where the file defines it
    std::string name;
    int slot = 0;
    int weight = 0;
    int def = 0;
    SpriteRows rows;
};

// A cape has no rows of its own: every cape bakes the one capeSprite, recoloured by col and col2.
struct CapeDef {
    int line = 0;  // where the file defines it
    std::string name;
    int atk = 0, str = 0, def = 0, mag = 0;
    int element = 0;
    Color col = NO_COLOUR;
    Color col2 = NO_COLOUR;
};

struct TomeDef {
    int line = 0;  // where the file defines it
    std::string name;
    int mag = 0, def = 0, level = 0;
    SpriteRows rows;
};

// A word's index here is the code stored as a slot. An unknown or missing word gives 0, the same
// as "head".
const char* const SLOT_WORDS[] = {"head", "body", "legs", "hands", "feet", "neck", "ring", "shield", "cape"};
// An unknown or missing element word gives 0, the same as "none".
const char* const ELEMENT_WORDS[] = {"none", "flame", "lava", "water", "void", "blood", "frost", "holy"};

// Returns the index of the first match, or 0 when nothing matches. That 0 cannot be told apart
// from a match on the first word.
template <size_t N>
int codeOf(const std::string& word, const char* const (&words)[N]) {
    for (size_t i = 0; i < N; i++)
        if (word == words[i]) return (int)i;
    return 0;
}

// Which sprite the next row belongs to. Jewel, robe-piece, tome and cape-sprite rows begin
// with '.'; piece rows are any line that is not a keyword line.
enum class Block { None, Piece, Jewel, RobePiece, Tome, CapeSprite };

const char* const FILE_NAME = "armour.txt";

// Gathers every definition line by line, recording lineNo into each one. Armours are generated
// only in finish(), once all the lists are filled.
struct ArmourReader {
    int lineNo = 0;
    // Claims made through admit, so a second armour with the same generated name is dropped.
    DefinedNames names{FILE_NAME, "armour", armours};
    std::vector<TierDef> tiers;
    std::vector<Piece> pieces;
    std::vector<JewelDef> jewels;
    std::vector<RobeSet> robeSets;
    std::vector<RobePiece> robePieces;
    std::vector<CapeDef> capes;
    std::vector<TomeDef> tomes;
    // Shared by all capes. A second "capesprite" line appends to these rows rather than replacing
    // them.
    SpriteRows capeSprite;
    // Filled by "color" lines. Baking reads it only in finish(), so a colour defined after a
    // sprite still applies to it.
    Palette pal;
    // The sprite that receives the rows that follow. Blank and '#' lines reset it to None.
    Block block = Block::None;

    // block is set to one of these cases only right after a push_back, so back() always has an
    // element.
    SpriteRows* dotRows() {
        switch (block) {
            case Block::Jewel: return &jewels.back().rows;
            case Block::RobePiece: return &robePieces.back().rows;
            case Block::Tome: return &tomes.back().rows;
            case Block::CapeSprite: return &capeSprite;
            default: return nullptr;
        }
    }

    static int slotWord(std::istringstream& ss) {
        std::string word;
        ss >> word;
        return codeOf(word, SLOT_WORDS);
    }

    // Numbers that are missing or unreadable stay 0.
    static Color readColour(std::istringstream& ss) {
        int r = 0, g = 0, b = 0;
        ss >> r >> g >> b;
        return byteColour(r, g, b);
    }

    void line(const std::string& line) {
        // Closing the block here stops later text from being taken as rows of the last piece.
        if (line.empty() || line[0] == '#') {
            block = Block::None;
            return;
        }
        // Tested before the '.' rule. substr(6) drops "jewel " together with its space.
        if (startsWith(line, "jewel ")) {
            JewelDef j;
            j.line = lineNo;
            std::istringstream ss(line.substr(6));
            j.slot = slotWord(ss);
            ss >> num(j.atk) >> num(j.str) >> num(j.def);
            j.name = restOfLine(ss);
            jewels.push_back(j);
            block = Block::Jewel;
            return;
        }
        // A '.' line with no jewel, robe-piece, tome or cape block open falls through. In a piece
        // block it becomes a piece row, since no keyword starts with '.'.
        if (line[0] == '.') {
            if (SpriteRows* rows = dotRows()) {
                rows->push_back(line);
                return;
            }
        }
        // The cape, robeset, tier and color keywords leave block unchanged, so rows after them
        // still go to the sprite that was open before.
        std::istringstream ss(line);
        std::string key;
        ss >> key;
        if (key == "cape") {
            CapeDef c;
            c.line = lineNo;
            std::string element;
            ss >> num(c.atk) >> num(c.str) >> num(c.def) >> num(c.mag) >> element;
            c.element = codeOf(element, ELEMENT_WORDS);
            c.col = readColour(ss);
            c.col2 = readColour(ss);
            c.name = restOfLine(ss);
            capes.push_back(c);
        } else if (key == "capesprite") {
            block = Block::CapeSprite;
        } else if (key == "robeset") {
            RobeSet s;
            s.line = lineNo;
            // The name is a single word, and unlike a tier name it is not passed through kindName.
            ss >> s.name;
            s.col = readColour(ss);
            s.col2 = readColour(ss);
            ss >> num(s.power) >> num(s.level);
            robeSets.push_back(s);
        } else if (key == "tome") {
            TomeDef t;
            t.line = lineNo;
            ss >> num(t.mag) >> num(t.def) >> num(t.level);
            t.name = restOfLine(ss);
            tomes.push_back(t);
            block = Block::Tome;
        } else if (key == "robepiece") {
            RobePiece p;
            p.line = lineNo;
            p.slot = slotWord(ss);
            ss >> num(p.weight) >> num(p.def);
            p.name = restOfLine(ss);
            robePieces.push_back(p);
            block = Block::RobePiece;
        } else if (key == "tier") {
            TierDef t;
            t.line = lineNo;
            ss >> t.name;
            t.name = kindName(t.name);
            t.col = readColour(ss);
            ss >> num(t.mult) >> num(t.level);
            tiers.push_back(t);
        } else if (key == "color") {
            // A palette entry added here is visible to every sprite, including sprites defined
            // earlier in the file.
            readPaletteEntry(ss, pal);
        } else if (key == "piece") {
            Piece p;
            p.line = lineNo;
            p.slot = slotWord(ss);
            ss >> num(p.weight);
            p.name = restOfLine(ss);
            pieces.push_back(p);
            block = Block::Piece;
        } else if (block == Block::Piece) {
            pieces.back().rows.push_back(line);
        }
    }

    // A character missing from the palette gives NO_COLOUR.
    static Color palColour(const Palette& pal, char c) {
        auto it = pal.find(c);
        return it != pal.end() ? it->second : NO_COLOUR;
    }

    // A defence or magic bonus scaled from a product: at least 1, else the product in hundredths,
    // within the content bound like the numbers it came from.
    static int scaled(long long product) { return product < 200 ? 1 : contentNum(product / 100); }

    // The jewel's colour: its most frequent palette character other than 'g', 'w' and '.', the
    // lower character code winning a tie; 'g' when nothing counts.
    Color jewelColour(const SpriteRows& rows) const {
        // Counts only characters the palette defines. For rows "rrbb" and "r.g", 'r' scores 3 and
        // 'b' scores 2, so 'r' is chosen.
        int count[256] = {};
        for (const std::string& row : rows)
            for (char c : row)
                if (c != 'g' && c != 'w' && c != '.' && pal.count(c)) count[(unsigned char)c]++;
        // The scan runs upward with a strict '>', so on a tie the lower character code stays best.
        int best = -1;
        for (int c = 0; c < 256; c++)
            if (count[c] > 0 && (best < 0 || count[c] > count[best])) best = c;
        return palColour(pal, best < 0 ? 'g' : (char)best);
    }

    // A tome's colour: 'g', then the first capital palette letter of each row that has one.
    Color tomeColour(const SpriteRows& rows) const {
        // Each row that holds a capital overwrites col, so the first capital of the last such row
        // wins. For rows "aB" and "Cx", the colour is 'C'.
        Color col = palColour(pal, 'g');
        for (const std::string& row : rows) {
            for (char c : row) {
                if (c >= 'A' && c <= 'Z' && pal.count(c)) {
                    col = pal.at(c);
                    break;
                }
            }
        }
        return col;
    }

    // A generated armour's name made savable; false when an earlier armour has it. The pieces of
    // a tier or robe set come from two lines: the later one is where the armour is complete.
    bool admit(std::string& name, int line) {
        // A rejected armour is neither baked nor added to the table.
        name = savableName(name, FILE_NAME, line);
        return names.claim(name, line);
    }

    // Generation order is tiers by pieces, jewels, robe sets by robe pieces, capes, then tomes.
    // This fixes the order of the armour table and means that, of two armours with the same name,
    // the one generated first is kept.
    void finish() {
        for (size_t ti = 0; ti < tiers.size(); ti++) {
            const TierDef& t = tiers[ti];
            // A fresh copy for each tier, so the shade letters 'a', 'm' and 'd' override the
            // file's palette only for this tier's pieces.
            Palette set = pal;
            set['a'] = ColorBrightness(t.col, 0.3f);
            set['m'] = t.col;
            set['d'] = ColorBrightness(t.col, -0.45f);
            for (const Piece& p : pieces) {
                Armour a;
                a.name = t.name + " " + p.name;
                a.slot = p.slot;
                a.tier = (int)ti;
                a.col = t.col;
                a.level = t.level;
                // With mult 5 and weight 30 the product is 150, giving defence 1. With mult 10 and
                // weight 30 it is 300, giving 3.
                a.def = scaled((long long)t.mult * p.weight);
                if (!admit(a.name, std::max(t.line, p.line))) continue;
                bakeSprite(p.rows, set, a.icon, a.tex);
                armours.push_back(a);
            }
        }
        for (const JewelDef& j : jewels) {
            Armour a;
            a.name = j.name;
            a.slot = j.slot;
            a.atk = j.atk;
            a.str = j.str;
            a.def = j.def;
            a.tier = j.slot == SLOT_SHIELD ? TIER_SHIELD_JEWEL : TIER_JEWEL;
            a.col = jewelColour(j.rows);
            if (!admit(a.name, j.line)) continue;
            bakeSprite(j.rows, pal, a.icon, a.tex);
            armours.push_back(a);
        }
        for (size_t si = 0; si < robeSets.size(); si++) {
            const RobeSet& s = robeSets[si];
            Palette set = pal;
            set['a'] = ColorBrightness(s.col, 0.35f);
            set['m'] = s.col;
            set['d'] = ColorBrightness(s.col, -0.4f);
            // For example, (40, 40, 60) sums to 140, which is dark enough to get the fixed greys
            // instead of brightness shades.
            if (s.col.r + s.col.g + s.col.b <= 149) {  // too dark to shade: fixed greys instead
                set['a'] = Color{60, 55, 65, 255};
                set['d'] = Color{10, 8, 12, 255};
            }
            set['t'] = s.col2;
            set['T'] = ColorBrightness(s.col2, -0.35f);
            for (const RobePiece& p : robePieces) {
                Armour a;
                a.name = s.name + " " + p.name;
                a.robe = true;
                a.slot = p.slot;
                a.tier = TIER_ROBE_BASE + (int)si;
                a.col = s.col;
                a.trim = s.col2;
                a.level = s.level;
                // Power 4 and weight 10 give 120, so magic is 1. Power 10 and weight 10 give 300,
                // so magic is 3.
                a.mag = scaled((long long)s.power * p.weight * 3);
                // Sets 0 and 1 add nothing, sets 2 and 3 add 1, and so on.
                a.def = contentNum((long long)si / 2 + p.def);
                if (!admit(a.name, std::max(s.line, p.line))) continue;
                bakeSprite(p.rows, set, a.icon, a.tex);
                armours.push_back(a);
            }
        }
        // Each cape bakes the same shared capeSprite rows with its own palette. Without any
        // "capesprite" lines those rows are empty.
        for (const CapeDef& c : capes) {
            Palette set = pal;
            set['a'] = ColorBrightness(c.col, 0.3f);
            set['m'] = c.col;
            set['d'] = ColorBrightness(c.col, -0.45f);
            set['t'] = c.col2;
            Armour a;
            a.name = c.name;
            a.slot = SLOT_CAPE;
            a.tier = TIER_CAPE;
            a.atk = c.atk;
            a.str = c.str;
            a.def = c.def;
            a.mag = c.mag;
            a.element = c.element;
            a.col = c.col;
            a.trim = c.col2;
            if (!admit(a.name, c.line)) continue;
            bakeSprite(capeSprite, set, a.icon, a.tex);
            armours.push_back(a);
        }
        // Tomes take the shield slot. Their rows bake with the file's palette unchanged.
        for (const TomeDef& t : tomes) {
            Armour a;
            a.name = t.name;
            a.slot = SLOT_SHIELD;
            a.tier = TIER_TOME;
            a.tome = true;
            a.mag = t.mag;
            a.def = t.def;
            a.level = t.level;
            a.col = tomeColour(t.rows);
            if (!admit(a.name, t.line)) continue;
            bakeSprite(t.rows, pal, a.icon, a.tex);
            armours.push_back(a);
        }
    }
};

}  // namespace

// The reader exists only for this call. readContentLines feeds it every line of the stream.
void readArmour(std::istream& in) {
    ArmourReader reader;
    readContentLines(in, reader);
}

// Loads from armour.txt under the name "armour", with readArmour as the parser.
void loadArmour() { loadContentFile(FILE_NAME, "armour", readArmour); }

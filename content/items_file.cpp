// items_file.cpp -- reading "items.txt" and baking the item, coin, essence and potion icons.
#include "content/items_file.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_lines.h"
#include "content/sprites.h"

namespace {

// Potion lines are kept as templates and built in finish, because the flask rows and the palette
// colours they use may come later in the file.
struct PotionTemplate {
    int line = 0;  // where the file defines it
    std::string name;
    std::string effect;
    int amount = 0;
    char c1 = 0;  // liquid colour, the 'x' cells and the potion's own colour
    char c2 = 0;  // second liquid colour, the 'X' cells
};

std::string trimBlanksRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string trimBlanksLeft(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') i++;
    return s.substr(i);
}

// The name and examine text of a food or junk line, split at the first '|'.
void nameAndExamine(const std::string& rest, Misc& m) {
    // Only the first '|' splits; later bars stay in the examine text. Without a bar, the examine
    // text stays empty.
    size_t bar = rest.find('|');
    if (bar == std::string::npos) {
        m.name = trimBlanksRight(rest);
        return;
    }
    m.name = trimBlanksRight(rest.substr(0, bar));
    m.examine = trimBlanksLeft(rest.substr(bar + 1));
}

const char* const FILE_NAME = "items.txt";

struct ItemsReader {
    int lineNo = 0;
    DefinedNames miscNames{FILE_NAME, "item", miscs};
    DefinedNames potionNames{FILE_NAME, "potion", potions};
    SpriteRows leftOutRows;  // the rows of an item left out for its name, forgotten
    SpriteRows flask, coins, essence;
    std::vector<PotionTemplate> templates;
    // finish bakes only the misc items this reader added, starting from this index.
    size_t firstMisc = miscs.size();
    // Where the next sprite row goes: a fixed sprite, or the rows of miscs[miscBlock].
    SpriteRows* block = nullptr;
    // An index rather than a pointer, because later push_backs into miscs can move its elements.
    int miscBlock = -1;

    void open(SpriteRows* rows) {
        block = rows;
        miscBlock = -1;
    }

    void openMisc(Misc m) {
        // The name is cleaned before it is claimed, so " Apple" and "Apple" count as the same
        // name.
        m.name = savableName(m.name, FILE_NAME, lineNo);
        if (!miscNames.claim(m.name, lineNo)) {
            // A refused item's rows still need a block, or they would be added to the previous
            // one; leftOutRows takes them and is never baked.
            open(&leftOutRows);
            return;
        }
        miscs.push_back(m);
        block = nullptr;
        miscBlock = (int)miscs.size() - 1;
    }

    SpriteRows* rowsOfBlock() { return miscBlock >= 0 ? &miscs[miscBlock].rows : block; }

    void foodLine(std::istringstream& ss) {
        Misc m;
        m.food = true;
        // If either number is missing or not a number, the stream fails, the name is never read,
        // and the item keeps an empty name.
        if (ss >> num(m.heal) >> num(m.blood)) nameAndExamine(restOfLine(ss), m);
        openMisc(m);
    }

    // The value is read only when a digit follows the keyword, so it is never negative.
    void junkLine(const std::string& line, std::istringstream& ss) {
        Misc m;
        // At the end of the stream tellg returns -1, so a bare "junk" line starts the scan at the
        // line's end. For "junk 25 Rusty nail | Old.", i lands on the blank before 25.
        size_t i = ss.eof() ? line.size() : (size_t)ss.tellg();  // just after "junk"
        while (i < line.size() && std::isspace((unsigned char)line[i])) i++;
        if (i < line.size() && std::isdigit((unsigned char)line[i])) {
            long long v = 0;
            for (; i < line.size() && std::isdigit((unsigned char)line[i]); i++)
                if (v <= CONTENT_NUM_MAX) v = v * 10 + (line[i] - '0');
            m.value = contentNum(v);
            while (i < line.size() && std::isspace((unsigned char)line[i])) i++;
        }
        // "junk 12abc" gives value 12 and the name "abc", since nothing needs to separate the
        // number from the name.
        nameAndExamine(line.substr(i), m);
        openMisc(m);
    }

    void potionLine(std::istringstream& ss) {
        PotionTemplate t;
        t.line = lineNo;
        // The fields are the effect, the amount, the two colour characters, and then the name as
        // the rest of the line.
        ss >> t.effect >> num(t.amount) >> t.c1 >> t.c2;
        t.name = restOfLine(ss);
        templates.push_back(t);
    }

    void line(const std::string& line) {
        if (line.empty() || line[0] == '#') {
            // A blank or comment line closes the open block; rows after it, until the next
            // keyword, find no block and are ignored.
            open(nullptr);
            return;
        }
        std::istringstream ss(line);
        std::string key;
        ss >> key;
        // Keywords are checked before sprite rows, so a row whose first word is a keyword is read
        // as that keyword's line.
        if (key == "color") {
            readPaletteEntry(ss, itemPal);
        } else if (key == "flask") {
            open(&flask);
        } else if (key == "coins") {
            open(&coins);
        } else if (key == "essence") {
            open(&essence);
        } else if (key == "oresprite") {
            open(&oreRows);
        } else if (key == "barsprite") {
            open(&barRows);
        } else if (key == "potion") {
            potionLine(ss);
        } else if (key == "food") {
            foodLine(ss);
        } else if (key == "junk") {
            junkLine(line, ss);
        } else if (SpriteRows* rows = rowsOfBlock()) {
            rows->push_back(line);
        }
    }

    void finish() {
        // Sprites are baked only after the whole file is read, so palette lines that come after a
        // sprite still colour it.
        for (size_t i = firstMisc; i < miscs.size(); i++)
            bakeSprite(miscs[i].rows, itemPal, miscs[i].icon, miscs[i].tex);
        bakeSprite(coins, itemPal, coinIcon, coinTex);
        bakeSprite(essence, itemPal, essenceIcon, essenceTex);
        for (const PotionTemplate& t : templates) {
            Potion p;
            // Warnings name the line of the potion line itself, which t.line kept, not the file's
            // last line.
            p.name = savableName(t.name, FILE_NAME, t.line);
            if (!potionNames.claim(p.name, t.line)) continue;
            p.effect = t.effect;
            p.amount = t.amount;
            auto it = itemPal.find(t.c1);
            // p.col stays NO_COLOUR when the liquid character has no palette entry.
            if (it != itemPal.end()) p.col = it->second;
            // Every dose bakes into the same p.icon, so the four-dose picture is left there, while
            // each dose keeps its own texture.
            for (int d = 1; d <= 4; d++) bakeSprite(fillFlask(flask, t.c1, t.c2, d), itemPal, p.icon, p.doseTex[d]);
            potions.push_back(p);
        }
    }
};

}  // namespace

SpriteRows fillFlask(const SpriteRows& flask, char c1, char c2, int doses) {
    SpriteRows rows = flask;
    // Doses are clamped to 1..4 before they index POTION_FILL_ROW.
    int fill = POTION_FILL_ROW[doses < 1 ? 1 : doses > 4 ? 4 : doses];
    for (int i = 0; i < (int)rows.size(); i++) {
        for (char& c : rows[i]) {
            // Only 'x' and 'X' cells change: in rows above the fill row they become 'z', and from
            // the fill row down they take the liquid colours.
            if (c == 'x') c = i < fill ? 'z' : c1;
            else if (c == 'X') c = i < fill ? 'z' : c2;
        }
    }
    return rows;
}

void readItems(std::istream& in) {
    // A fresh reader for each call, with its name sets seeded from the tables as they are now.
    ItemsReader reader;
    readContentLines(in, reader);
}

void loadItems() { loadContentFile(FILE_NAME, "food, potions and other items", readItems); }

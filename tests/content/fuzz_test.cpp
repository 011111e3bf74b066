// The readers against damaged files: random keyword soup and mutations of the shipped files.
// A fixed seed and a fixed number of rounds keep the run short and repeatable; run under the
// address sanitizer build these also show that no read leaves its buffers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/content/content_fixtures.h"

namespace {

// The generator is shared by every test in this file. The fixed seed makes a run repeatable, but
// the draws a test sees also depend on which tests drew before it in the same run.
std::mt19937 gen(20240611);

// A uniform draw from 0 to n - 1; n must be at least 1.
int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }

// Line starts for the readers, mostly keywords with their trailing blank. The bare "jewel", "#",
// ".", the empty string and lone whitespace probe the rules for exact line starts.
const char* const KEYWORDS[] = {"forge ",     "arrowtype ", "arrowsprite", "color ",     "weapon ",  "from ",
                                "mine ",      "stats ",     "chop ",       "anim ",      "bow ",     "spec ",
                                "jewel ",     "jewel",      "cape ",       "capesprite", "robeset ", "tome ",
                                "robepiece ", "tier ",      "piece ",      "flask",      "coins",    "essence",
                                "oresprite",  "barsprite",  "potion ",     "food ",      "junk ",    "#",
                                "",           ".",          " ",           "\t"};

const char* const WORDS[] = {"head", "body",  "shield", "cape", "ring",  "flame",   "holy",   "stab",
                             "lash", "shoot", "mine",   "chop", "staff", "pickaxe", "katana", "heal",
                             "sun",  "x",     "X",      "z",    "|",     "||",      "a|b",    "Mythic_Blood",
                             "T",    "m",     "a",      "d",    "t"};

// One of six number forms: a small number, a negative one, one too big even for 64 bits, INT_MIN,
// a digit followed by letters, or INT_MAX, which is the default branch.
std::string number() {
    switch (pick(6)) {
        case 0: return std::to_string(pick(300));
        case 1: return "-" + std::to_string(pick(300));
        case 2: return "99999999999999999999";
        case 3: return "-2147483648";
        case 4: return std::to_string(pick(10)) + "th";
        default: return "2147483647";
    }
}

// Up to 23 bytes of any value, so a field may hold a NUL, a carriage return or a newline that
// splits the line.
std::string junkBytes() {
    std::string s;
    int n = pick(24);
    for (int i = 0; i < n; i++) s += (char)pick(256);
    return s;
}

std::string spriteRow() {
    static const std::string chars = ".#1234xXzTmadtgwecRGB56";
    std::string s;
    int n = pick(40);
    for (int i = 0; i < n; i++) s += chars[pick((int)chars.size())];
    return s;
}

// A quarter of the lines are bare sprite rows. The rest are a line start plus up to 13 fields:
// half numbers, a quarter words and a quarter junk, each followed by one or two blanks. One line
// in six ends in a carriage return.
std::string randomLine() {
    if (pick(4) == 0) return spriteRow();
    std::string line = KEYWORDS[pick((int)std::size(KEYWORDS))];
    int fields = pick(14);
    for (int i = 0; i < fields; i++) {
        switch (pick(4)) {
            case 0: line += WORDS[pick((int)std::size(WORDS))]; break;
            case 1: line += junkBytes(); break;
            default: line += number(); break;
        }
        line += pick(5) == 0 ? "  " : " ";
    }
    if (pick(6) == 0) line += "\r";
    return line;
}

std::string randomFile() {
    std::string text;
    int lines = pick(120);
    // One line in 30 loses its newline and runs into the next, so the file may also end without
    // one.
    for (int i = 0; i < lines; i++) text += randomLine() + (pick(30) == 0 ? "" : "\n");
    return text;
}

// Applies 1 to 12 random edits and stops once the text is empty, since pick needs a positive size.
// An edit changes a byte, erases up to 39 bytes, inserts a random line, copies a slice of the text
// into itself, cuts the text short, or drops in a newline, '#', carriage return, blank, '0' or
// '|'.
std::string mutate(std::string text) {
    int edits = 1 + pick(12);
    for (int e = 0; e < edits && !text.empty(); e++) {
        size_t at = (size_t)pick((int)text.size());
        switch (pick(6)) {
            case 0: text[at] = (char)pick(256); break;
            case 1: text.erase(at, (size_t)pick(40)); break;
            case 2: text.insert(at, randomLine() + "\n"); break;
            // The start always lies inside the text, and substr clips the copied length at the
            // text's end.
            case 3: text.insert(at, text.substr((size_t)pick((int)text.size()), (size_t)pick(200))); break;
            case 4: text.resize(at); break;
            default: text[at] = "\n#\r 0|"[pick(6)]; break;
        }
    }
    return text;
}

// Icon cells may carry only the four alpha values checked here.
bool iconAlphasValid(const Icon& icon) {
    for (int x = 0; x < ICON_SIZE; x++)
        for (int y = 0; y < ICON_SIZE; y++) {
            unsigned char a = icon.px[x][y].a;
            if (a != 0 && a != ICON_SHADOW && a != ICON_OUTLINE && a != ICON_PIXEL) return false;
        }
    return true;
}

// Total of warnings over one test's rounds. Each test resets it and then requires it above zero,
// showing that the damaged input reached the warning paths.
long warningsTold = 0;

// Each warning a reader told is one line that names its file and a line the text has,
// "armour.txt line 12: ...", and the chat was told it too.
void expectWarningsPlaced(const char* file, const std::string& text, int chatBefore) {
    // Counts lines as a reader numbers them: the newlines, plus one for a last line with no
    // newline. So "a", a newline, then "b" counts 2.
    long lines = std::count(text.begin(), text.end(), '\n') + (!text.empty() && text.back() != '\n');
    const std::string start = std::string(file) + " line ";
    std::vector<std::string> told = takeWarnings();
    warningsTold += (long)told.size();
    // Every warning must also have reached the chat once, so the chat lines said since the reader
    // began must equal the warnings taken.
    ASSERT_EQ((int)told.size(), chatSaid - chatBefore) << file;
    for (const std::string& w : told) {
        ASSERT_TRUE(startsWith(w, start)) << w;
        size_t digits = w.find_first_not_of("0123456789", start.size());
        ASSERT_TRUE(digits != std::string::npos && digits > start.size() && w[start.size()] != '0') << w;
        long line = std::stol(w.substr(start.size(), digits - start.size()));
        ASSERT_LE(line, lines) << w;
        ASSERT_EQ(w.compare(digits, 2, ": "), 0) << w;
        ASSERT_GT(w.size(), digits + 2) << w;
        // A carriage return or newline from a damaged line must not leak into the message.
        ASSERT_EQ(w.find_first_of("\r\n"), std::string::npos) << w;
    }
}

// Reads the three texts as start-up reads the files, forges the metal gear, and checks that
// what came out is well formed, and so is each warning told.
void readAll(const std::string& weaponsText, const std::string& armourText, const std::string& itemsText) {
    // Starting from empty tables keeps one round's items out of the next.
    clearItemTables();
    // chatSaid is sampled before each reader, so each reader's warnings are checked only against
    // its own chat lines.
    int said = chatSaid;
    readWeaponsText(weaponsText);
    ASSERT_NO_FATAL_FAILURE(expectWarningsPlaced("weapons.txt", weaponsText, said));
    said = chatSaid;
    readArmourText(armourText);
    ASSERT_NO_FATAL_FAILURE(expectWarningsPlaced("armour.txt", armourText, said));
    said = chatSaid;
    readItemsText(itemsText);
    ASSERT_NO_FATAL_FAILURE(expectWarningsPlaced("items.txt", itemsText, said));
    forgeAll();
    ASSERT_EQ(takeWarnings(), std::vector<std::string>{});  // forging tells nothing
    ASSERT_EQ(miscs.size() >= 14, true);
    for (const Weapon& w : weapons) ASSERT_TRUE(iconAlphasValid(w.icon)) << w.name;
    for (const Armour& a : armours) ASSERT_TRUE(iconAlphasValid(a.icon)) << a.name;
    for (const Misc& m : miscs) ASSERT_TRUE(iconAlphasValid(m.icon)) << m.name;
    // Even from damaged files, each metal must end up with an ore item index.
    for (int m = 0; m < METAL_COUNT; m++) ASSERT_GE(oreItem[m], 0);
}

}  // namespace

using ContentFuzz = GameTest;

TEST_F(ContentFuzz, RandomKeywordSoup) {
    warningsTold = 0;
    for (int round = 0; round < 2500; round++) {
        readAll(randomFile(), randomFile(), randomFile());
        // A fatal failure inside readAll only returns from readAll, so the round loop checks for
        // one and stops at the first.
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(warningsTold, 0) << "no reader told of a fault in the soup";
}

TEST_F(ContentFuzz, MutatedShippedFiles) {
    std::string w = shippedText("weapons.txt"), a = shippedText("armour.txt"), i = shippedText("items.txt");
    ASSERT_FALSE(w.empty() || a.empty() || i.empty()) << "the shipped files are missing beside the tests";
    warningsTold = 0;
    for (int round = 0; round < 500; round++) {
        readAll(mutate(w), mutate(a), mutate(i));
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(warningsTold, 0) << "no reader told of a fault in the mutations";
}

TEST_F(ContentFuzz, OddEdgesOfTheLineRules) {
    // Lines with no ending, a lone carriage return, NUL bytes and very long rows.
    std::string longRow(100000, '#');
    // The armour text ends in three real NUL bytes, and the items text ends in a carriage return
    // with no newline. Each reader also gets a 100000-character row.
    readAll("weapon A\r\n" + longRow + "\nforge k\r\n\r\nweapon B\nfrom k 1 2 3\0stats 1\n",
            std::string("piece body 5 p\n") + longRow + "\n\r\njewel \n" + std::string(3, '\0'),
            "coins\n" + longRow + "\nfood 1 2 |\njunk |\npotion\r");
}

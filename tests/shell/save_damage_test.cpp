// No line of a save is dropped in silence: a table of damaged saves on disk, each with what loads,
// what the chat says, and a byte-identical copy that exists before the save is first written
// over; saves that are whole whatever their line ends, which keep no copy; saves as older versions
// wrote them (without the end mark), read as they always were, and the same shapes and repeated
// item lines in a file with the mark, which are damage; a copy that a kill cannot leave cut under
// a backup name, whose scratch name the next start clears, and that is not made twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "audio/music_player.h"
#include "core/chat.h"
#include "core/file_write.h"
#include "core/settings.h"
#include "dialogue/quest_rules.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/save_report.h"
#include "tests/shell/save_fixtures.h"
#include "tests/support/quest_hand_ins.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/offerings.h"
#include "world/player.h"
#include "world/quest_progress.h"

namespace {

std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += line;
    return out;
}

struct Damaged {
    const char* what;
    std::string bytes;
    std::function<void()> check;    // what the game holds after the load
    std::vector<std::string> said;  // the load's report, before the line naming the copy
    bool copied = true;             // false: the save is whole and keeps no copy
};

const char* const UTF8_MARK = "\xEF\xBB\xBF";

const std::string A_SAVE = "umbravale 1\ntutorial 4\ninv F 0 - Bread\nbank C 90 1 Coins\nend\n";

// Every shape of a line that older versions wrote, in a file of theirs: without the end mark.
const std::string OLD_SHAPES =
    "umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\nquests2 3 7 14\ninv A 0 a Bronze full helm\n"
    "inv W 0 w Shortbow\ninv J 0 - Bones\nbank W 0 Rune bow\nbank C 5001 Coins\n";

const char* const MAY_BE_INCOMPLETE =
    "Your save ends before its last line, so it may be incomplete: all that it holds was loaded.";

// The text without its line of the keyword.
std::string withoutLine(std::string text, const std::string& keyword) {
    size_t at = text.find("\n" + keyword + " ");
    return at == std::string::npos ? text : text.erase(at + 1, text.find('\n', at + 1) - at);
}

// A whole save under the keywords older games wrote for the quest lines.
std::string underOldKeywords(std::string text) {
    for (const SaveLine& l : saveLines()) {
        size_t at = l.oldKeyword ? text.find(std::string("\n") + l.keyword + " ") : std::string::npos;
        if (at != std::string::npos) text.replace(at + 1, std::string(l.keyword).size(), l.oldKeyword);
    }
    return text;
}

}  // namespace

class DamagedSaves : public SaveOnDisk {
protected:
    void TearDown() override {
        textWidth = MeasureText;
        SaveOnDisk::TearDown();
    }
    // What a load says of a file with at most one damaged line (its number and first words; none
    // for 0), with or without the end mark: a file without it may be incomplete, and either is
    // copied.
    std::vector<std::string> saidOf(bool marked, int number = 0, const std::string& words = "") const {
        std::vector<std::string> said;
        if (!marked) said.push_back(MAY_BE_INCOMPLETE);
        if (number > 0)
            said.push_back(
                TextFormat("Line %d of the save was damaged (\"%s\"); all that could be read of it was loaded.", number,
                           words.c_str()));
        if (!marked || number > 0) said.push_back("A copy of the save as it was is kept as " + bak().string() + ".");
        return said;
    }
};

// Each row is a save whole but for its damage (the plain lines it lacks put in as the writer
// writes them), unless the damage is a line missing.
TEST_F(DamagedSaves, EveryLineComesBackOrIsReportedAndCopiedFirst) {
    const int bread = findMisc("Bread"), lobster = findMisc("Lobster");
    ASSERT_GE(lobster, 0);
    const int plainLines = (int)saveLines().size();
    auto whole = [](const std::string& text) { return withPlainLines(text); };
    auto damagedLine = [](int number, const char* words) {
        return TextFormat("Line %d of the save was damaged (\"%s\"); all that could be read of it was loaded.", number,
                          words);
    };
    // clang-format off
    const std::vector<Damaged> rows = {
        {"a changed letter in a keyword", whole("umbravale 1\ntutorial 4\ninw F 0 - Bread\ninv F 0 - Lobster\nend\n"),
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, lobster, 0}})); },
         {"Line 3 of the save was damaged (\"inw F 0 - Bread\"); all that could be read of it was loaded."}},
        {"the bank's and the gear's keywords", whole("umbravale 1\nbamk W 0 1 Rune bow\nequlp W 0 - Shortbow\nend\n"),
         [] {
             EXPECT_TRUE(bank.empty());
             EXPECT_EQ(eqItem.kind, ITEM_NONE);
         },
         {"2 lines of the save were damaged (line 2 \"bamk W 0 1 Rune bow\", line 3 \"equlp W 0 - Shortbow\"); all "
          "that could be read of them was loaded."}},
        {"a line of NUL bytes", whole("umbravale 1\ntutorial 4\n" + std::string(10, '\0') + "\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, 4); },
         {"Line 3 of the save was damaged (\"??????????\"); all that could be read of it was loaded."}},
        {"five damaged lines", whole("umbravale 1\nxa\nxb\ninv F 0 - Bread\nxc\nskills 1 x\nxd\nend\n"),
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); },
         // The skills line's 0 Hitpoints experience also fits the player line's hit points to level 1:
         // told with the skills line, whose doing it is.
         {"5 lines of the save were damaged (line 2 \"xa\", line 3 \"xb\", line 5 \"xc\" and 2 more); all that could "
          "be read of them was loaded, and your hit points were lowered to 1, the loaded skills' Hitpoints level."}},
        {"coins that lost their line break",
         whole("umbravale 1\ninv C 250 - Coinsinv F 0 - Bread\ninv F 0 - Lobster\nend\n"),
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 250}, {ITEM_MISC, lobster, 0}})); },
         {"Line 2 of the save was damaged (\"inv C 250 - Coinsinv F 0...\"); all that could be read of it was "
          "loaded."}},
        {"blood essence that lost its line break",
         whole("umbravale 1\nbank E 40 1 Blood essencebank F 0 3 Bread\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ESSENCE, 0, 40, 1}})); },
         {"Line 2 of the save was damaged (\"bank E 40 1 Blood...\"); all that could be read of it was loaded."}},
        // The plain lines but the tutorial's go in before the end mark, at line 5.
        {"lines after the end", whole(A_SAVE) + "inv F 0 - Bread\n\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); },
         {TextFormat("Your save has lines after its end (from line %d); they were not read.", 6 + plainLines - 1)}},
        {"the whole save twice", whole(A_SAVE) + A_SAVE,
         [&] {
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 90, 1}}));
         },
         {TextFormat("Your save has lines after its end (from line %d); they were not read.", 6 + plainLines - 1)}},
        {"a second save after a cut one, cut too",
         whole("umbravale 1\ninv C 5 - Coins\numbravale 1\ninv C 7 - Coins\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 5}})); },
         {TextFormat("A second save begins at line %d of your save: it was not read, and the first may be "
                     "incomplete.",
                     3 + plainLines)}},
        // The game as it was last written whole, not the short one before it.
        {"a whole save after a cut one",
         "umbravale 1\ninv C 5 - Coins\n" + whole("umbravale 1\ninv C 7 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); },
         {"Your save begins with a save that was cut short; the whole save after it, from line 3, was loaded."}},
        // A copy cut within its first line, then a whole one: the whole one too.
        {"a whole save after a copy cut after its first letter", "u\n" + whole("umbravale 1\ninv C 7 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); },
         {"Your save begins with a save that was cut short; the whole save after it, from line 2, was loaded."}},
        {"a whole save after a copy cut after four letters", "umbr\n" + whole("umbravale 1\ninv C 7 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); },
         {"Your save begins with a save that was cut short; the whole save after it, from line 2, was loaded."}},
        {"a whole save after a copy cut after eight letters",
         "umbraval\r\n" + whole("umbravale 1\ninv C 7 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); },
         {"Your save begins with a save that was cut short; the whole save after it, from line 2, was loaded."}},
        // The whole save's own first line is named by its number in the file.
        {"a whole save after a cut one, with words after its magic line",
         "umbravale 1\ninv C 5 - Coins\n" + whole("umbravale 1 by hand\ninv C 7 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); },
         {"Your save begins with a save that was cut short; the whole save after it, from line 3, was loaded. " +
          std::string(damagedLine(3, "umbravale 1 by hand"))}},
        {"a whole save after two cut ones",
         "umbravale 1\ninv C 5 - Coins\numbravale 1\ninv F 0 - Bread\n" + whole("umbravale 1\ninv C 7 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 7}})); },
         {"Your save begins with a save that was cut short; the whole save after it, from line 5, was loaded."}},
        {"more than the bag holds", whole("umbravale 1\n" + repeated("inv F 0 - Bread\n", 26) +
                                          repeated("inv F 0 - Lobster\n", 14) + "bank F 0 1 Lobster\nend\n"),
         [&] {
             ASSERT_EQ(inv.size(), (size_t)BAG_SIZE);
             EXPECT_EQ(inv[25], (Item{ITEM_MISC, bread, 0}));
             EXPECT_EQ(inv[27], (Item{ITEM_MISC, lobster, 0}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_MISC, lobster, 0, 13}}));
         },
         {"Your bag holds 28 items: the 12 more your save had are in your bank now."}},
        // Worn flags are an older version's, which wrote no end mark.
        {"worn gear flagged in a bag of more than 28",
         whole("umbravale 1\ninv A 0 a Bronze full helm\n" + repeated("inv F 0 - Bread\n", 28)),
         [&] {  // the helm leaves the bag first, so everything else fits
             EXPECT_EQ(inv.size(), (size_t)BAG_SIZE);
             EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
             EXPECT_TRUE(bank.empty());
         },
         {MAY_BE_INCOMPLETE}},
        {"worn gear flagged past the bag's places",
         whole("umbravale 1\n" + repeated("inv F 0 - Bread\n", 29) + "inv A 0 a Bronze full helm\n"),
         [&] {  // the helm is put on before what has no place goes to the bank
             EXPECT_EQ(inv, std::vector<Item>(BAG_SIZE, Item{ITEM_MISC, bread, 0}));
             EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_MISC, bread, 0, 1}}));
         },
         {std::string(MAY_BE_INCOMPLETE) + " Your bag holds 28 items: the 1 more your save had are in your bank now."}},
        {"two helms worn at once",
         whole("umbravale 1\nequip A 0 - Bronze full helm\nequip A 0 - Iron full helm\nend\n"), [] {
             EXPECT_EQ(wornName(SLOT_HEAD), "Iron full helm");
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_ARMOUR, armourIdx("Bronze full helm"), 0}}));
         },
         {"Your save had two items worn in one place: the Bronze full helm is in your bag now."}},
        {"two pairs of boots worn at once",
         whole("umbravale 1\nequip A 0 - Bronze boots\nequip A 0 - Iron boots\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_ARMOUR, armourIdx("Bronze boots"), 0}})); },
         {"Your save had two items worn in one place: the Bronze boots are in your bag now."}},
        {"two helms worn at once past a full bag",
         whole("umbravale 1\n" + repeated("inv F 0 - Lobster\n", 28) +
               "equip A 0 - Bronze full helm\nequip A 0 - Iron full helm\nend\n"),
         [] {
             EXPECT_EQ(wornName(SLOT_HEAD), "Iron full helm");
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ARMOUR, armourIdx("Bronze full helm"), 0, 1}}));
         },
         {"Your save had two items worn in one place: the Bronze full helm is in your bank now."}},
        {"two pairs of boots worn at once past a full bag",
         whole("umbravale 1\n" + repeated("inv F 0 - Lobster\n", 28) +
               "equip A 0 - Bronze boots\nequip A 0 - Iron boots\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ARMOUR, armourIdx("Bronze boots"), 0, 1}})); },
         {"Your save had two items worn in one place: the Bronze boots are in your bank now."}},

        // What only damage makes: the first line, a missing line, the shape and the values of a line.
        {"a lost line feed after the magic line",
         whole("umbravale 1skills 5000 0 0 1154 0 0 0 0 0 0 0 0 0 0 700\ntutorial 4\nend\n"),
         [] {  // the skills it swallowed are read all the same
             EXPECT_EQ(skXp[SKILL_ATTACK], 5000);
             EXPECT_EQ(skXp[SKILL_INCANTATIONS], 700);
             EXPECT_EQ(tutorial.tut, 4);
         },
         {damagedLine(1, "umbravale 1skills 5000 0...")}},
        {"words after the magic line", whole("umbravale 1 saved by hand\ntutorial 4\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, 4); }, {damagedLine(1, "umbravale 1 saved by...")}},
        {"the quests line missing", withoutLine(whole("umbravale 1\nquests 2 0 1 0 0 0 0 0 3\nend\n"), "quests"),
         [] { EXPECT_EQ(quests.qIgor, 0); },
         {"Your save has no \"quests\" line, so what it holds was not loaded."}},
        {"the skills, the player and the tutorial missing",
         withoutLine(withoutLine(withoutLine(whole("umbravale 1\nend\n"), "skills"), "player"), "tutorial"),
         [] { EXPECT_EQ(skXp[SKILL_ATTACK], 0); },
         {"Your save has no \"skills\", \"player\" and \"tutorial\" lines, so what they hold was not loaded."}},
        {"every plain line missing", "umbravale 1\ninv F 0 - Bread\nend\n",
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); },
         {"Your save has no \"skills\", \"player\" and 10 more lines, so what they hold was not loaded."}},
        {"the skills missing under a player of many hit points",
         withoutLine(whole("umbravale 1\nplayer 30 12 60 50 60 70 100\nend\n"), "skills"),
         [] {  // the player line is whole: only the missing skills are named, with what they cost
             EXPECT_EQ(P.hp, 10);
             EXPECT_EQ(P.tileX, 30);
         },
         {"Your save has no \"skills\" line, so what it holds was not loaded, and your hit points were lowered to 10, "
          "a new game's Hitpoints level."}},
        // The incantation points the same: the incant line is whole, and is not named.
        {"the skills missing under many incantation points",
         withoutLine(whole("umbravale 1\nincant 12\nend\n"), "skills"),
         [] { EXPECT_FLOAT_EQ(incPts, 1.0f); },
         {"Your save has no \"skills\" line, so what it holds was not loaded, and your incantation points were "
          "lowered to 1, a new game's Incantations level."}},
        {"the skills missing under many hit points and incantation points",
         withoutLine(whole("umbravale 1\nplayer 30 12 60 50 60 70 100\nincant 12\nend\n"), "skills"),
         [] {
             EXPECT_EQ(P.hp, 10);
             EXPECT_FLOAT_EQ(incPts, 1.0f);
         },
         {"Your save has no \"skills\" line, so what it holds was not loaded, and your hit points were lowered to 10, "
          "a new game's Hitpoints level, and your incantation points to 1, a new game's Incantations level."}},
        // A skills line that lost the Hitpoints or the Incantations experience: the points that level
        // cannot hold are told with it, and the player and incant lines, whole, are not named.
        {"a letter in the Hitpoints experience",
         whole("umbravale 1\nskills 0 0 0 3727x 0 0 0 0 0 0 0 0 0 0 0\nplayer 30 12 35 50 60 70 100\nend\n"),
         [] {  // the experience stays as the game had it before the load: a new game's
             EXPECT_EQ(skXp[SKILL_HITPOINTS], 1154);
             EXPECT_EQ(P.hp, 10);
             EXPECT_EQ(P.tileX, 30);
         },
         {"Line 2 of the save was damaged (\"skills 0 0 0 3727x 0 0 0...\"); all that could be read of it was loaded, "
          "and your hit points were lowered to 10, the loaded skills' Hitpoints level."}},
        {"a letter in the Incantations experience",
         whole("umbravale 1\nskills 0 0 0 1154 0 0 0 0 0 0 0 0 0 0 3x4042\nincant 13\nend\n"),
         [] { EXPECT_FLOAT_EQ(incPts, 1.0f); },
         {"Line 2 of the save was damaged (\"skills 0 0 0 1154 0 0 0...\"); all that could be read of it was loaded, "
          "and your incantation points were lowered to 1, the loaded skills' Incantations level."}},
        // The same for an experience below 0, which is fitted to none: the level it leaves is not the
        // one saved.
        {"a Hitpoints experience below 0",
         whole("umbravale 1\nskills 0 0 0 -5 0 0 0 0 0 0 0 0 0 0 0\nplayer 30 12 35 50 60 70 100\nend\n"),
         [] {
             EXPECT_EQ(skXp[SKILL_HITPOINTS], 0);
             EXPECT_EQ(P.hp, 1);
         },
         {"Line 2 of the save was damaged (\"skills 0 0 0 -5 0 0 0 0...\"); all that could be read of it was loaded, "
          "and your hit points were lowered to 1, the loaded skills' Hitpoints level."}},
        {"an Incantations experience below 0",
         whole("umbravale 1\nskills 0 0 0 1154 0 0 0 0 0 0 0 0 0 0 -4042\nincant 13\nend\n"),
         [] {
             EXPECT_EQ(skXp[SKILL_INCANTATIONS], 0);
             EXPECT_FLOAT_EQ(incPts, 1.0f);
         },
         {"Line 2 of the save was damaged (\"skills 0 0 0 1154 0 0 0...\"); all that could be read of it was loaded, "
          "and your incantation points were lowered to 1, the loaded skills' Incantations level."}},
        {"the smallest int in both experiences",
         whole("umbravale 1\nskills 0 0 0 -2147483648 0 0 0 0 0 0 0 0 0 0 -2147483648\nplayer 30 12 35 50 60 70 "
               "100\nincant 13\nend\n"),
         [] {
             EXPECT_EQ(P.hp, 1);
             EXPECT_FLOAT_EQ(incPts, 1.0f);
         },
         {"Line 2 of the save was damaged (\"skills 0 0 0 -2147483648...\"); all that could be read of it was "
          "loaded, and your hit points were lowered to 1, the loaded skills' Hitpoints level, and your incantation "
          "points to 1, the loaded skills' Incantations level."}},
        // Another skill lost: the Hitpoints level is as saved, and the hit points past it are the
        // player line's own damage.
        {"a letter in another skill under too many hit points",
         whole("umbravale 1\nskills 5x 0 0 1154 0 0 0 0 0 0 0 0 0 0 0\nplayer 30 12 35 50 60 70 100\nend\n"),
         [] { EXPECT_EQ(P.hp, 10); },
         {"2 lines of the save were damaged (line 2 \"skills 5x 0 0 1154 0 0 0...\", line 3 \"player 30 12 35 50 60 "
          "70...\"); all that could be read of them was loaded."}},
        {"incantation points past the level", whole("umbravale 1\nincant 12\nend\n"),
         [] { EXPECT_FLOAT_EQ(incPts, 1.0f); }, {damagedLine(2, "incant 12")}},
        {"a blank lost among the skills",
         whole("umbravale 1\nskills 100 200 300 1154 500600 0 0 0 0 0 0 0 0 400\nend\n"),
         [] {  // every skill after it shifted onto its neighbour, the last read as 0
             EXPECT_EQ(skXp[SKILL_BLOODLUST], 500600);
             EXPECT_EQ(skXp[SKILL_SMITHING], 400);
             EXPECT_EQ(skXp[SKILL_INCANTATIONS], 0);
         },
         {damagedLine(2, "skills 100 200 300 1154...")}},
        {"a blank turned into a digit",
         whole("umbravale 1\ntutorial 4\nskills 0 0 0 1154 5007600 0 0 0 0 0 0 0 0 0\nend\n"),
         [] { EXPECT_EQ(skXp[SKILL_BLOODLUST], 5007600); }, {damagedLine(3, "skills 0 0 0 1154...")}},
        {"a field more", whole("umbravale 1\ntutorial 4 4\nkhab 2\nend\n"),
         [] {
             EXPECT_EQ(tutorial.tut, 4);
             EXPECT_EQ(quests.qKhab, 2);
         },
         {damagedLine(2, "tutorial 4 4")}},
        {"a blank after the last field", whole("umbravale 1\ntutorial 4 \nend\n"), [] { EXPECT_EQ(tutorial.tut, 4); },
         {damagedLine(2, "tutorial 4 ")}},
        {"the same line twice", whole("umbravale 1\ntutorial 4\ntutorial 5\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, 5); }, {damagedLine(3, "tutorial 5")}},
        {"negative experience", whole("umbravale 1\nskills -5 0 0 1154 0 0 0 0 0 0 0 0 0 0 0\nend\n"),
         [] { EXPECT_EQ(skXp[SKILL_ATTACK], 0); }, {damagedLine(2, "skills -5 0 0 1154 0 0 0...")}},
        {"a tutorial step out of range", whole("umbravale 1\ntutorial 31\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, TUT_FINISHED); }, {damagedLine(2, "tutorial 31")}},
        {"hit points past the level", whole("umbravale 1\nplayer 30 12 60 50 60 70 100\nend\n"),
         [] { EXPECT_EQ(P.hp, 10); }, {damagedLine(2, "player 30 12 60 50 60 70...")}},
        {"energy out of range", whole("umbravale 1\nplayer 30 12 10 50 160 70 100\nend\n"),
         [] { EXPECT_FLOAT_EQ(P.runEnergy, 100); }, {damagedLine(2, "player 30 12 10 50 160...")}},
        {"the day clock out of range", whole("umbravale 1\nplayer 30 12 10 50 60 70 400\nend\n"),
         [] { EXPECT_EQ(dayTick, 399); }, {damagedLine(2, "player 30 12 10 50 60 70...")}},
        {"the volume out of range", whole("umbravale 1\nmusic 1 11 0\nend\n"),
         [] { EXPECT_FLOAT_EQ(musicState.musVol, 1.0f); }, {damagedLine(2, "music 1 11 0")}},
        {"an autocast spell past the table", whole("umbravale 1\nwiz-autocast 0 0 25\nend\n"),
         [] { EXPECT_EQ(P.autocast, -1); }, {damagedLine(2, "wiz-autocast 0 0 25")}},
        {"a flag that is no flag", whole("umbravale 1\nsettings 2\nend\n"), [] { EXPECT_TRUE(tallBodies); },
         {damagedLine(2, "settings 2")}},
        // A plain line's number in a form the writer never writes loads all the same, and is named.
        {"a plain number with a leading zero", whole("umbravale 1\ntutorial 04\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, 4); }, {damagedLine(2, "tutorial 04")}},
        {"a plain number with a plus sign", whole("umbravale 1\ntutorial +4\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, 4); }, {damagedLine(2, "tutorial +4")}},
        {"a plain number written minus zero", whole("umbravale 1\nkhab -0\nend\n"),
         [] { EXPECT_EQ(quests.qKhab, 0); }, {damagedLine(2, "khab -0")}},
        // The bones offered are never below 0: the smallest int is fitted to 0, and one below it,
        // which no field can hold, is refused (the field stays as a new game has it), not wrapped.
        {"the smallest int in the bones offered",
         whole("umbravale 1\nrock-count-cold-venom-bat-grave2 0 0 0 0 0 0 -2147483648\nend\n"),
         [] { EXPECT_EQ(quests.batOffered, 0); }, {damagedLine(2, "rock-count-cold-venom-ba...")}},
        {"one below the smallest int",
         whole("umbravale 1\nrock-count-cold-venom-bat-grave2 0 0 0 0 0 0 -2147483649\nend\n"),
         [] { EXPECT_EQ(quests.batOffered, 0); }, {damagedLine(2, "rock-count-cold-venom-ba...")}},
        {"a number far below the int range",
         whole("umbravale 1\nrock-count-cold-venom-bat-grave2 0 0 0 0 0 0 -99999999999\nend\n"),
         [] { EXPECT_EQ(quests.batOffered, 0); }, {damagedLine(2, "rock-count-cold-venom-ba...")}},
        // A quest's stage outside its stages is fitted to the nearer end: the smallest int too.
        {"a quest stage past the quest's last", whole("umbravale 1\nwisp-imp-dragon 3 9 1\nend\n"),
         [] {
             EXPECT_EQ(quests.qWisp, QWISP_DONE);
             EXPECT_EQ(quests.qImp, QIMP_DONE);
             EXPECT_EQ(quests.qDragon, QDRAGON_HUNTING);
         },
         {damagedLine(2, "wisp-imp-dragon 3 9 1")}},
        {"a quest stage below not started", whole("umbravale 1\nkhab -2147483648\nend\n"),
         [] { EXPECT_EQ(quests.qKhab, QKHAB_NOT_STARTED); }, {damagedLine(2, "khab -2147483648")}},
        // The counts of the quest lines are never below 0, and the Codex pages and the bounty marks
        // are bits of their marks alone.
        {"counts below 0",
         whole("umbravale 1\nquests 1 -2 0 0 0 0 0 0 -1\nrock-count-cold-venom-bat-grave2 0 0 0 0 1 0 -7\nend\n"),
         [] {
             EXPECT_EQ(quests.qIgor, QIGOR_SQUASHING_BATS);
             EXPECT_EQ(quests.batKills, 0);
             EXPECT_EQ(quests.questPoints, 0);
             EXPECT_EQ(quests.qBat, QBAT_OFFERING);
             EXPECT_EQ(quests.batOffered, 0);
         },
         {"2 lines of the save were damaged (line 2 \"quests 1 -2 0 0 0 0 0 0...\", line 3 "
          "\"rock-count-cold-venom-ba...\"); all that could be read of them was loaded."}},
        {"bits past the marks", whole("umbravale 1\nwiz-autocast 1 13 -1\nhaul-bounty-forge-charm 0 1 17 0 0\nend\n"),
         [] {  // the stray bits dropped, the marks' own kept
             EXPECT_EQ(quests.pageBits, 5);
             EXPECT_EQ(quests.bountyBits, 1);
             EXPECT_EQ(quests.qBounty, QBOUNTY_HUNTING);
         },
         {"2 lines of the save were damaged (line 2 \"wiz-autocast 1 13 -1\", line 3 \"haul-bounty-forge-charm...\"); all that could be read of them was loaded."}},
        {"bits below 0", whole("umbravale 1\nhaul-bounty-forge-charm 0 1 -1 0 0\nend\n"),
         [] { EXPECT_EQ(quests.bountyBits, 0); }, {damagedLine(2, "haul-bounty-forge-charm...")}},
        // Every quest complete, with the point more that Vexmora's banishment may have paid.
        {"every mark and every count at its top",
         whole("umbravale 1\nquests 2 5 2 1 3 6 1 1 20\nwiz-autocast 3 7 -1\nwisp-imp-dragon 3 3 3\nkhab 3\n"
               "rock-count-cold-venom-bat-grave2 3 3 3 4 3 3 10\nhaul-bounty-forge-charm 4 3 15 3 3\nend\n"),
         [] {
             EXPECT_EQ(quests.pageBits, 7);
             EXPECT_EQ(quests.bountyBits, 15);
             EXPECT_EQ(quests.batKills, BATS_TO_SQUASH);
             EXPECT_EQ(quests.batOffered, BONES_TO_OFFER);
             EXPECT_EQ(quests.questPoints, QUEST_COUNT + 1);
         },
         {}, false},
        {"bank copies past the int range", whole("umbravale 1\nbank W 0 99999999999 Rune bow\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_WEAPON, weaponIdx("Rune bow"), 0, 2147483647}})); },
         {damagedLine(2, "bank W 0 99999999999...")}},
        {"bank copies that are not positive", whole("umbravale 1\nbank W 0 0 Rune bow\nbank W 0 -3 Shortbow\nend\n"),
         [] {
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_WEAPON, weaponIdx("Rune bow"), 0, 1},
                                                     {ITEM_WEAPON, weaponIdx("Shortbow"), 0, 1}}));
         },
         {"2 lines of the save were damaged (line 2 \"bank W 0 0 Rune bow\", line 3 \"bank W 0 -3 Shortbow\"); all "
          "that could be read of them was loaded."}},
        {"potion doses out of range", whole("umbravale 1\ninv P 5 - Healing potion\ninv P -1 - Healing potion\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_POTION, 0, 4}, {ITEM_POTION, 0, 1}})); },
         {"2 lines of the save were damaged (line 2 \"inv P 5 - Healing potion\", line 3 \"inv P -1 - "
          "Healing...\"); all that could be read of them was loaded."}},
        {"a count with a leading zero", whole("umbravale 1\ninv C 050 - Coins\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 50}})); }, {damagedLine(2, "inv C 050 - Coins")}},
        {"two blanks before a count", whole("umbravale 1\nbank C  50 1 Coins\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 50, 1}})); },
         {damagedLine(2, "bank C  50 1 Coins")}},
        {"a count missing", whole("umbravale 1\ninv R - Iron arrow\ninv F 0 - Bread\nend\n"),
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); }, {damagedLine(2, "inv R - Iron arrow")}},
        // The name lost, not an item that no longer exists.
        {"item lines without their name", whole("umbravale 1\ninv F 0 - \ninv F 0 - Bread\nbank W 0 1 \nend\n"),
         [&] {
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}}));
             EXPECT_TRUE(bank.empty());
         },
         {"2 lines of the save were damaged (line 2 \"inv F 0 - \", line 4 \"bank W 0 1 \"); all that could be read "
          "of them was loaded."}},
        {"an empty stack", whole("umbravale 1\ninv R 0 - Iron arrow\nend\n"), [] { EXPECT_TRUE(inv.empty()); },
         {damagedLine(2, "inv R 0 - Iron arrow")}},
        {"bread on a worn line goes to the bag", whole("umbravale 1\ninv F 0 - Lobster\nequip F 0 - Bread\nend\n"),
         [&] {
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, lobster, 0}, {ITEM_MISC, bread, 0}}));
             EXPECT_EQ(eqItem.kind, ITEM_NONE);
         },
         {damagedLine(3, "equip F 0 - Bread")}},
        {"a potion on a worn line goes to the bank past a full bag",
         whole("umbravale 1\n" + repeated("inv F 0 - Lobster\n", 28) + "equip P 2 - Blood potion\nend\n"),
         [&] {
             EXPECT_EQ(inv.size(), (size_t)BAG_SIZE);
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_POTION, 3, 2, 1}}));
         },
         {std::string("Your bag holds 28 items: the 1 more your save had are in your bank now. ") +
          damagedLine(30, "equip P 2 - Blood potion")}},

        // What older versions wrote, without the end mark: read as it always was, said only to be
        // perhaps incomplete, as every file without the mark.
        {"an older version's save", whole(OLD_SHAPES),
         [] {
             EXPECT_EQ(quests.qWiz, 3);
             EXPECT_EQ(P.autocast, 14);
             EXPECT_EQ(skXp[SKILL_STRENGTH], 200);
             EXPECT_EQ(skXp[SKILL_INCANTATIONS], 0);
             EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
             EXPECT_EQ(wieldedName(), "Shortbow");
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_JUNK, findMisc("Bones"), 0}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_WEAPON, weaponIdx("Rune bow"), 0, 1},
                                                     {ITEM_COINS, 0, 5001, 1}}));
         },
         {MAY_BE_INCOMPLETE}},
        {"no settings, incant or music line in an older version's save",
         withoutLine(withoutLine(withoutLine(whole("umbravale 1\ntutorial 4\n"), "settings"), "incant"), "music"),
         [] { EXPECT_EQ(tutorial.tut, 4); }, {MAY_BE_INCOMPLETE}},
        {"repeated lines in an older version's save",
         whole("umbravale 1\ninv C 500 - Coins\ninv C 500 - Coins\nbank R 40 1 Iron arrow\nbank R 2 1 Iron arrow\n"),
         [] {  // the stack merged as the game keeps it, so that the next save is read back whole
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 1000}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ARROWS, 1, 40, 1}, {ITEM_ARROWS, 1, 2, 1}}));
         },
         {MAY_BE_INCOMPLETE}},
        // Versions with the end mark wrote the quest lines under these keywords too.
        {"the quest lines under their first keywords",
         underOldKeywords(whole("umbravale 1\nwiz-autocast 3 7 14\nend\n")),
         [] {
             EXPECT_EQ(quests.qWiz, 3);
             EXPECT_EQ(P.autocast, 14);
         },
         {}, false},

        // The other shapes in a file with the end mark, which only versions without it wrote: damage.
        {"twelve skills", whole("umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\nend\n"),
         [] { EXPECT_EQ(skXp[SKILL_STRENGTH], 200); }, {damagedLine(2, "skills 100 200 300 1154...")}},
        {"worn flags in the bag", whole("umbravale 1\ninv A 0 a Bronze full helm\ninv W 0 w Shortbow\nend\n"),
         [] {  // worn all the same: nothing is lost either way
             EXPECT_EQ(wornName(SLOT_HEAD), "Bronze full helm");
             EXPECT_EQ(wieldedName(), "Shortbow");
             EXPECT_TRUE(inv.empty());
         },
         {"2 lines of the save were damaged (line 2 \"inv A 0 a Bronze full...\", line 3 \"inv W 0 w Shortbow\"); all "
          "that could be read of them was loaded."}},
        {"a bank line without copies", whole("umbravale 1\nbank W 0 Rune bow\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_WEAPON, weaponIdx("Rune bow"), 0, 1}})); },
         {damagedLine(2, "bank W 0 Rune bow")}},
        {"a stack's bank line that lost the blank before its copies", whole("umbravale 1\nbank C 5001 Coins\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 5001, 1}})); },
         {damagedLine(2, "bank C 5001 Coins")}},
        // "bank E 1000049 1 Blood essence" with one bit of its second blank flipped.
        {"a stack's blank before its copies turned into a digit",
         whole("umbravale 1\nbank E 100004901 Blood essence\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ESSENCE, 0, 100004901, 1}})); },
         {damagedLine(2, "bank E 100004901 Blood...")}},
        {"no settings, incant or music line",
         withoutLine(withoutLine(withoutLine(whole("umbravale 1\ntutorial 4\nend\n"), "settings"), "incant"), "music"),
         [] { EXPECT_EQ(tutorial.tut, 4); },
         {"Your save has no \"settings\", \"incant\" and \"music\" lines, so what they hold was not loaded."}},
        {"a junk line, as this version writes old junk", whole("umbravale 1\ninv J 0 - Bones\nend\n"),
         [] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_JUNK, findMisc("Bones"), 0}})); }, {}, false},

        // A line repeated: the writer merges a bag stack; bank lines load as they were written,
        // each a line of its own, without a word.
        {"the same coins twice in the bag",
         whole("umbravale 1\ninv C 500 - Coins\ninv F 0 - Bread\ninv C 500 - Coins\nend\n"),
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_COINS, 0, 1000}, {ITEM_MISC, bread, 0}})); },
         {damagedLine(4, "inv C 500 - Coins")}},
        {"arrows twice in the bag, more than one stack holds",
         whole("umbravale 1\ninv R 2147483000 - Iron arrow\ninv R 1000 - Iron arrow\nbank F 0 1 Bread\nend\n"),
         [&] {  // what the stack cannot hold goes to the bank, after the bank's own lines
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_ARROWS, 1, 2147483647}}));
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_MISC, bread, 0, 1}, {ITEM_ARROWS, 1, 353, 1}}));
         },
         {damagedLine(3, "inv R 1000 - Iron arrow")}},
        {"a bank line of a stack twice",
         whole("umbravale 1\nbank E 40 1 Blood essence\nbank E 40 1 Blood essence\nend\n"),
         [] { EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_ESSENCE, 0, 40, 1}, {ITEM_ESSENCE, 0, 40, 1}})); }, {},
         false},
        {"a bank line of copies twice",
         whole("umbravale 1\nbank W 0 2 Rune bow\nbank P 2 1 Blood potion\nbank W 0 2 Rune bow\nend\n"),
         [] {
             const int bow = weaponIdx("Rune bow");
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_WEAPON, bow, 0, 2}, {ITEM_POTION, 3, 2, 1},
                                                     {ITEM_WEAPON, bow, 0, 2}}));
         },
         {}, false},
        {"a second bank line where the first is full",
         whole("umbravale 1\nbank C 2147483647 1 Coins\nbank C 5 1 Coins\nbank P 2 1 Blood potion\nbank P 3 1 Blood "
               "potion\nend\n"),
         [] {  // no repeat: the writer writes them so (and potions of other doses are other items)
             EXPECT_EQ(bank, (std::vector<BankEntry>{{ITEM_COINS, 0, 2147483647, 1}, {ITEM_COINS, 0, 5, 1},
                                                     {ITEM_POTION, 3, 2, 1}, {ITEM_POTION, 3, 3, 1}}));
         },
         {}, false},

        // What editors add: no damage.
        {"a byte-order mark before the first line", std::string(UTF8_MARK) + whole("umbravale 1\ntutorial 4\nend\n"),
         [] { EXPECT_EQ(tutorial.tut, 4); }, {}, false},
        {"lone carriage returns", whole("umbravale 1\rtutorial 4\rinv F 0 - Bread\rend\r"),
         [&] {
             EXPECT_EQ(tutorial.tut, 4);
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}}));
         },
         {}, false},
        {"carriage returns and line feeds", whole("umbravale 1\r\ntutorial 4\r\ninv F 0 - Bread\r\nend\r\n"),
         [&] { EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}})); }, {}, false},
        {"all three line ends", whole("umbravale 1\rtutorial 4\r\ninv F 0 - Bread\ninv F 0 - Lobster\r\r\nend"),
         [&] {
             EXPECT_EQ(tutorial.tut, 4);
             EXPECT_EQ(inv, (std::vector<Item>{{ITEM_MISC, bread, 0}, {ITEM_MISC, lobster, 0}}));
         },
         {}, false},
    };
    // clang-format on
    // Texts laid out about as wide as the game's font draws them.
    textWidth = [](const char* text, int size) { return (int)std::strlen(text) * size * 9 / 16; };
    for (const Damaged& r : rows) {
        SCOPED_TRACE(r.what);
        startWith(r.bytes);
        ASSERT_TRUE(loadGame());
        r.check();

        // The report in as few rows as it needs: with the two welcome lines it fits the chat box.
        size_t rows = 0;
        while (rows < chat.size() && chat[rows].text.rfind("A copy of the save", 0) != 0) rows++;
        EXPECT_EQ(rows < chat.size(), r.copied);
        EXPECT_LE(rows + 2, 8u);
        std::string joined;
        std::vector<std::string> said;
        for (size_t i = 0; i < rows; i++) {
            joined += (joined.empty() ? "" : " ") + chat[i].text;
            EXPECT_TRUE(sameColor(chat[i].col, {170, 0, 0, 255}));
        }
        if (!joined.empty()) said.push_back(joined);
        EXPECT_EQ(said, r.said);
        if (r.copied) {
            std::string copyLine;
            for (size_t i = rows; i < chat.size(); i++) copyLine += (copyLine.empty() ? "" : " ") + chat[i].text;
            EXPECT_EQ(copyLine, "A copy of the save as it was is kept as " + bak().string() + ".");
            EXPECT_EQ(readFile(bak()), r.bytes);  // byte for byte
            EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
        } else {
            EXPECT_EQ(folderNames(dir), std::vector<std::string>{"save.txt"});
        }

        // The first save over it keeps the copy as it was, and is itself read back whole.
        ASSERT_TRUE(saveGame());
        if (r.copied) {
            EXPECT_EQ(readFile(bak()), r.bytes);
        }
        std::istringstream again(readFile(savePath));
        LoadReport report;
        chat.clear();
        ASSERT_TRUE(readSave(again, report));
        EXPECT_TRUE(report.whole());
        EXPECT_TRUE(chat.empty());
        r.check();
    }
}

// The Demon Below banished, its shield not chosen, with two quest points: Batty Business and
// Imp-ossible Errands. In a file without the end mark (an older game's, which may have kept a chosen
// shield as that stage) a quest point more than the quests completed closes it on loading (its
// shield was sold), but only when every stage came as saved: a stage outside its quest's stages is
// told, copied and fitted, and closes nothing. A file with the end mark is read as written.
TEST_F(DamagedSaves, AQuestStageOutsideItsStagesIsFittedAndClosesNothing) {
    struct Row {
        const char* imp;  // Imp-ossible Errands' stage as the file has it
        int impLoaded;
        int olderDemonLoaded;  // in a file without the end mark
        bool told;
    };
    const Row rows[] = {
        {"3", QIMP_DONE, QDEMON_BANISHED, false},               // two quests done for two points
        {"1", QIMP_HORNS_WANTED, QDEMON_SHIELD_CHOSEN, false},  // a point more: the shield was chosen
        {"9", QIMP_DONE, QDEMON_BANISHED, true},
        {"-1", QIMP_NOT_STARTED, QDEMON_BANISHED, true},
        {"x", QIMP_NOT_STARTED, QDEMON_BANISHED, true},  // no number: left as a new game has it
    };
    for (const Row& r : rows) {
        for (bool marked : {true, false}) {
            SCOPED_TRACE(std::string(r.imp) + (marked ? ", with the end mark" : ", without it"));
            const std::string line = std::string("wisp-imp-dragon 0 ") + r.imp + " 0";
            startWith(
                withPlainLines("umbravale 1\nquests 2 5 0 0 0 5 0 0 2\n" + line + "\n" + (marked ? "end\n" : "")));
            ASSERT_TRUE(loadGame());
            EXPECT_EQ(quests.qImp, r.impLoaded);
            EXPECT_EQ(quests.qDemon, marked ? QDEMON_BANISHED : r.olderDemonLoaded);
            EXPECT_EQ(quests.questPoints, 2);
            EXPECT_EQ(quests.qIgor, QIGOR_DONE);
            EXPECT_EQ(chatTexts(), saidOf(marked, r.told ? 3 : 0, line));
            EXPECT_EQ(fs::exists(bak()), r.told || !marked);
        }
    }
}

// Every quest's counter as a save holds it: its line, its place on the line, and the stages it
// takes there (The Demon Below's fight, stage 4, is saved as the stage before it).
struct SavedStages {
    const char* keyword;
    size_t field;
    int* counter;
    std::vector<int> taken;
};

const std::vector<SavedStages>& savedStages() {
    static const std::vector<SavedStages> rows = {
        {"quests", 0, &quests.qIgor, {0, 1, 2}},
        {"quests", 2, &quests.qMort, {0, 1, 2}},
        {"quests", 4, &quests.qBertha, {0, 1, 2, 3}},
        {"quests", 5, &quests.qDemon, {0, 1, 2, 3, 5, 6}},
        {"wiz-autocast", 0, &quests.qWiz, {0, 1, 2, 3}},
        {"wisp-imp-dragon", 0, &quests.qWisp, {0, 1, 3}},
        {"wisp-imp-dragon", 1, &quests.qImp, {0, 1, 3}},
        {"wisp-imp-dragon", 2, &quests.qDragon, {0, 1, 2, 3}},
        {"khab", 0, &quests.qKhab, {0, 1, 2, 3}},
        {"rock-count-cold-venom-bat-grave2", 0, &quests.qRock, {0, 1, 3}},
        {"rock-count-cold-venom-bat-grave2", 1, &quests.qCount, {0, 1, 3}},
        {"rock-count-cold-venom-bat-grave2", 2, &quests.qCold, {0, 1, 3}},
        {"rock-count-cold-venom-bat-grave2", 3, &quests.qVenom, {0, 1, 2, 3, 4}},
        {"rock-count-cold-venom-bat-grave2", 4, &quests.qBat, {0, 1, 2, 3}},
        {"rock-count-cold-venom-bat-grave2", 5, &quests.qGrave2, {0, 1, 3}},
        {"haul-bounty-forge-charm", 0, &quests.qHaul, {0, 1, 2, 3, 4}},
        {"haul-bounty-forge-charm", 1, &quests.qBounty, {0, 1, 2, 3}},
        {"haul-bounty-forge-charm", 3, &quests.qForge, {0, 1, 3}},
        {"haul-bounty-forge-charm", 4, &quests.qCharm, {0, 1, 3}},
    };
    return rows;
}

// The quest line of the keyword with every field 0 but one.
std::string questLine(const char* keyword, size_t field, const std::string& value) {
    std::string line = keyword;
    const SaveLine* l = saveLineFor(keyword);
    for (size_t f = 0; l && f < l->fields.size(); f++) line += " " + (f == field ? value : std::string("0"));
    return line;
}

// Each stage field of every quest line, at each number from one below not started to one past
// complete: a stage the quest takes loads as written, without a word; any other is told and
// fitted to one it takes, the stage below where the quest skips it.
TEST_F(DamagedSaves, EveryStageAQuestNeverTakesIsFittedToOneItTakes) {
    ASSERT_EQ(savedStages().size(), 19u);
    for (const SavedStages& q : savedStages()) {
        for (int v = -1; v <= q.taken.back() + 1; v++) {
            const std::string line = questLine(q.keyword, q.field, std::to_string(v));
            SCOPED_TRACE(line);
            int fitted = 0;
            for (int t : q.taken)
                if (t <= v) fitted = t;
            bool told = std::find(q.taken.begin(), q.taken.end(), v) == q.taken.end();
            resetGameState();
            LoadReport report;
            std::istringstream in(withPlainLines("umbravale 1\n" + line + "\nend\n"));
            ASSERT_TRUE(readSave(in, report));
            EXPECT_EQ(*q.counter, fitted);
            EXPECT_EQ(report.damaged, told ? 1 : 0);
            EXPECT_EQ(chatTexts(), told ? std::vector<std::string>{TextFormat(
                                              "Line 2 of the save was damaged (\"%s\"); all that could be read of "
                                              "it was loaded.",
                                              firstWords(line).c_str())}
                                        : std::vector<std::string>{});
        }
    }
}

// The eight quests that go from 1 to 3, each saved complete with The Demon Below banished and its
// shield not chosen, one quest point for the one quest done; their 3 changed to a 2 is told,
// copied and fitted to 1, so the quest can be finished again, and the quest point then left over
// does not close The Demon Below: its shield can still be chosen. In a file without the end mark
// (an older game's) a 1 with the same quest point counts the shield chosen, as before; a file with
// the mark is read as written.
TEST_F(DamagedSaves, AStageInAQuestsGapIsFittedBelowItAndClosesNothing) {
    int gaps = 0;
    for (const SavedStages& q : savedStages()) {
        if (q.taken.size() != 3 || q.taken.back() != 3) continue;
        gaps++;
        struct Row {
            const char* stage;
            int loaded;
            int olderDemon;  // in a file without the end mark
            bool told;
        };
        const Row rows[] = {
            {"3", 3, QDEMON_BANISHED, false},
            {"1", 1, QDEMON_SHIELD_CHOSEN, false},
            {"2", 1, QDEMON_BANISHED, true},
        };
        for (const Row& r : rows) {
            for (bool marked : {true, false}) {
                const std::string line = questLine(q.keyword, q.field, r.stage);
                SCOPED_TRACE(line + (marked ? ", with the end mark" : ", without it"));
                startWith(
                    withPlainLines("umbravale 1\nquests 0 0 0 0 0 5 0 0 1\n" + line + "\n" + (marked ? "end\n" : "")));
                ASSERT_TRUE(loadGame());
                EXPECT_EQ(*q.counter, r.loaded);
                EXPECT_EQ(quests.qDemon, marked ? QDEMON_BANISHED : r.olderDemon);
                EXPECT_EQ(quests.questPoints, 1);
                EXPECT_EQ(chatTexts(), saidOf(marked, r.told ? 3 : 0, firstWords(line)));
                if (r.told || !marked) EXPECT_EQ(readFile(bak()), readFile(savePath));
                else EXPECT_FALSE(fs::exists(bak()));
            }
        }
    }
    EXPECT_EQ(gaps, 8);
}

// The quest points are weighed against the quests only in a file without the end mark (an older
// game's, which may have kept a chosen shield as The Demon Below's stage 5), and only when every
// quest line came as saved: one lost leaves its quests as a new game has them, and the shield to
// choose. A line that holds no quest lost, or an older game's whole file (twelve skills, no
// settings, incant or music line), is weighed as before. A file with the mark is read as written.
TEST_F(DamagedSaves, TheShieldIsWeighedOnlyWhenEveryQuestLineCameAsSaved) {
    const std::string banished = withPlainLines("umbravale 1\nquests 0 0 0 0 0 5 0 0 1\nend\n");
    const std::string unmarked = banished.substr(0, banished.size() - 4);
    ASSERT_EQ(banished.substr(unmarked.size()), "end\n");
    int questLines = 0;
    for (const SaveLine& l : saveLines()) {
        if (!holdsStages(l) || std::string(l.keyword) == "quests") continue;
        questLines++;
        for (const std::string& text : {banished, unmarked}) {
            SCOPED_TRACE(std::string(l.keyword) + (text == banished ? ", with the end mark" : ", without it"));
            resetGameState();
            ASSERT_TRUE(loadText(withoutLine(text, l.keyword)));
            EXPECT_EQ(quests.qDemon, QDEMON_BANISHED);
            std::vector<std::string> said = chatTexts();
            EXPECT_NE(std::find(said.begin(), said.end(),
                                "Your save has no \"" + std::string(l.keyword) +
                                    "\" line, so what it holds was not loaded."),
                      said.end());
        }
    }
    EXPECT_EQ(questLines, 5);

    resetGameState();
    ASSERT_TRUE(loadText(withoutLine(banished, "tutorial")));
    EXPECT_EQ(quests.qDemon, QDEMON_BANISHED);
    resetGameState();
    ASSERT_TRUE(loadText(withoutLine(unmarked, "tutorial")));
    EXPECT_EQ(quests.qDemon, QDEMON_SHIELD_CHOSEN);

    const std::string older =
        "umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\nplayer 30 12 10 50 60 70 100\n"
        "quests 0 0 0 0 0 5 0 0 1\ntutorial 99\nquests2 0 0 -1\nquests3 0 0 0\nquests4 0\n"
        "quests5 0 0 0 0 0 0 0\nquests6 0 0 0 0 0\ninv F 0 - Bread\n";
    resetGameState();
    ASSERT_TRUE(loadText(older));
    EXPECT_EQ(quests.qDemon, QDEMON_SHIELD_CHOSEN);
    EXPECT_EQ(chatTexts(), std::vector<std::string>{MAY_BE_INCOMPLETE});
    resetGameState();
    ASSERT_TRUE(loadText(withoutLine(older, "quests4")));
    EXPECT_EQ(quests.qDemon, QDEMON_BANISHED);
}

// The Demon Below banished and its shield still to choose, in a save the game wrote, damaged so
// that a finished quest reads unfinished (or the quest points count more than the quests done):
// the first start tells the damage and keeps the shield to choose; the game then saves the state as
// loaded, a whole file, and every later start reads it as written, so the choice stays open.
TEST_F(DamagedSaves, TheShieldStaysToChooseOnEveryStartAfterADamagedSave) {
    const struct {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"Lights in the Wood's 3 turned to a 2",
         withPlainLines("umbravale 1\nquests 0 0 0 0 0 5 0 0 1\nwisp-imp-dragon 2 0 0\nend\n")},
        {"Batty Business's 2 turned to a -1", withPlainLines("umbravale 1\nquests -1 5 0 0 0 5 0 0 1\nend\n")},
        {"the line of a finished Lights in the Wood lost",
         withoutLine(withPlainLines("umbravale 1\nquests 0 0 0 0 0 5 0 0 1\nwisp-imp-dragon 3 0 0\nend\n"),
                     "wisp-imp-dragon")},
        {"the quest points raised above the quests done",
         withPlainLines("umbravale 1\nquests 0 0 0 0 0 5 0 0 3\nwisp-imp-dragon 3 0 0\nend\n")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        startWith(r.bytes);
        for (int start = 1; start <= 3; start++) {
            SCOPED_TRACE("start " + std::to_string(start));
            resetGameState();
            chat.clear();
            ASSERT_TRUE(loadGame());
            EXPECT_EQ(quests.qDemon, QDEMON_BANISHED);
            EXPECT_TRUE(shieldToChoose());
            if (start > 1) {
                EXPECT_TRUE(chat.empty()) << chat.front().text;
            }
            ASSERT_TRUE(saveGame());
        }
    }
}

// Seven quests done and Vexmora banished, the quest points damaged upward (or a whole-looking 20):
// the first start tells the quests line, keeps a copy and fits the points to the eight the quests
// can have paid. Then, three times over, a quest is handed in, the game saved and started again:
// every later start is silent, keeps each point and keeps no other copy.
TEST_F(DamagedSaves, QuestPointsFittedToTheQuestsDoneStayWithinTheFitAsQuestsAreFinished) {
    const std::string later = "wisp-imp-dragon 3 3 0\nkhab 3\nrock-count-cold-venom-bat-grave2 3 3 0 0 0 0 0\nend\n";
    for (const char* points : {"99", "20"}) {
        const std::string line = std::string("quests 2 5 2 1 1 5 1 1 ") + points;
        SCOPED_TRACE(line);
        startWith(withPlainLines("umbravale 1\n" + line + "\n" + later));
        const std::string damaged = readFile(savePath);
        ASSERT_TRUE(loadGame());
        EXPECT_EQ(quests.questPoints, 8);
        EXPECT_EQ(chatTexts(), saidOf(true, 2, firstWords(line)));
        ASSERT_TRUE(saveGame());
        int expected = 8;
        for (const char* title : {"Pie Dish Diplomacy", "Rites of the Bridge", "The Emberwing"}) {
            SCOPED_TRACE(title);
            const QuestHandIn& h = handInOf(title);
            h.ready();
            talkToTaker(h);
            EXPECT_EQ(quests.questPoints, ++expected);
            ASSERT_TRUE(saveGame());
            resetGameState();
            chat.clear();
            ASSERT_TRUE(loadGame());
            EXPECT_EQ(chatTexts(), std::vector<std::string>{});
            EXPECT_EQ(quests.questPoints, expected);
        }
        EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
        EXPECT_EQ(readFile(bak()), damaged);
    }
}

// A count past what its quest can hold (no game writes it: the tenth bone moves the rite on, the
// fifth bat is the last counted, a quest pays one point once) is told, copied and fitted, so the
// rule that counts on still moves the quest on, and no count is raised past the int's top. The
// counts a game writes load without a word.
TEST_F(DamagedSaves, NoQuestCountStrandsItsQuestOrWraps) {
    addMisc("Bones");
    const std::string rites = "rock-count-cold-venom-bat-grave2 0 0 0 0 ";
    struct Row {
        std::string line;
        int* count;
        int loaded;
        bool told;
    };
    const Row rows[] = {
        {rites + "1 0 44", &quests.batOffered, BONES_TO_OFFER - 1, true},
        {rites + "1 0 10", &quests.batOffered, BONES_TO_OFFER - 1, true},
        {rites + "1 0 2147483647", &quests.batOffered, BONES_TO_OFFER - 1, true},
        {rites + "1 0 9", &quests.batOffered, 9, false},
        {rites + "2 0 10", &quests.batOffered, BONES_TO_OFFER, false},
        {rites + "3 0 11", &quests.batOffered, BONES_TO_OFFER, true},
        {rites + "0 0 2147483647", &quests.batOffered, BONES_TO_OFFER, true},
        {"quests 1 6 0 0 0 0 0 0 0", &quests.batKills, BATS_TO_SQUASH, true},
        {"quests 1 5 0 0 0 0 0 0 0", &quests.batKills, BATS_TO_SQUASH, false},
        {"quests 1 2147483647 0 0 0 0 0 0 0", &quests.batKills, BATS_TO_SQUASH, true},
        // No more quest points than the quests done, and one more once Vexmora is banished.
        {"quests 0 0 0 0 0 0 0 0 2147483647", &quests.questPoints, 0, true},
        {"quests 0 0 0 0 0 0 0 0 1", &quests.questPoints, 0, true},
        {"quests 2 5 0 0 0 0 0 0 1", &quests.questPoints, 1, false},
        {"quests 2 5 0 0 0 0 0 0 2", &quests.questPoints, 1, true},
        {"quests 2 5 0 0 0 3 0 0 2", &quests.questPoints, 1, true},  // Vexmora not banished yet
        {"quests 2 5 0 0 0 5 0 0 2", &quests.questPoints, 2, false},
        {"quests 2 5 0 0 0 5 0 0 3", &quests.questPoints, 2, true},
        {"quests 2 5 0 0 0 6 0 0 3", &quests.questPoints, 3, false},
        {"quests 2 5 0 0 0 6 0 0 4", &quests.questPoints, 3, true},
        {"quests 2 5 2 1 3 6 1 1 21", &quests.questPoints, 5, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        startWith(withPlainLines("umbravale 1\n" + r.line + "\nend\n"));
        ASSERT_TRUE(loadGame());
        EXPECT_EQ(*r.count, r.loaded);
        EXPECT_EQ(chatTexts(), saidOf(true, r.told ? 2 : 0, firstWords(r.line)));
    }

    // Bones offered 44 with the rite under way (one doubled digit): the next offering is the tenth.
    startWith(withPlainLines("umbravale 1\n" + rites + "1 0 44\nend\n"));
    ASSERT_TRUE(loadGame());
    objT[cellIdx(P.tileX + 1, P.tileZ)] = OBJ_BLOOD_ALTAR;
    for (int i = 0; i < 3; i++) giveMiscNamed("Bones");
    ASSERT_TRUE(useBones((int)inv.size() - 1));
    for (int t = 0; t < 40 && P.action == ACTION_OFFER; t++) offerTick();
    EXPECT_EQ(quests.qBat, QBAT_TEN_OFFERED);
    EXPECT_EQ(quests.batOffered, BONES_TO_OFFER);
    EXPECT_EQ(lastChat().text, "You have nothing left to offer.");
    std::vector<std::string> said = chatTexts();
    EXPECT_NE(std::find(said.begin(), said.end(), "That's ten offerings. Sister Morwen will want to know."),
              said.end());

    // The most quest points a save can hold, then one more quest completed: the count goes on up.
    startWith(withPlainLines("umbravale 1\nquests 0 0 0 0 0 0 0 0 2147483647\nend\n"));
    ASSERT_TRUE(loadGame());
    questComplete("Batty Business", "a reward");
    EXPECT_EQ(quests.questPoints, 1);
}

// A rich save's item lines, each repeated, and each stack's bank line with the blank before its
// copies lost or turned into a digit: a repeated bag stack is told by its number and loads merged
// into the line before it; a repeated bag line of a plain item is a second item, and a repeated
// bank line a second bank line, without a word, as the writer writes them back byte for byte; a
// stack's count run into its copies is told and loads as read.
TEST_F(DamagedSaves, RepeatedAndRunTogetherItemLinesOfARichSaveAreTold) {
    const int bread = findMisc("Bread");
    inv = {{ITEM_COINS, 0, 1234567}, {ITEM_ESSENCE, 0, 40}, {ITEM_ARROWS, 1, 99}, {ITEM_ARROWS, 6, 20},
           {ITEM_MISC, bread, 0},    {ITEM_MISC, bread, 0}, {ITEM_POTION, 3, 2}};
    bank = {{ITEM_COINS, 0, 1000049, 1}, {ITEM_ESSENCE, 0, 777, 1},
            {ITEM_ARROWS, 0, 300, 1},    {ITEM_ARROWS, 1, 5, 1},
            {ITEM_ARROWS, 2, 12, 1},     {ITEM_ARROWS, 3, 1, 1},
            {ITEM_ARROWS, 4, 64, 1},     {ITEM_ARROWS, 5, 2000, 1},
            {ITEM_ARROWS, 6, 9, 1},      {ITEM_WEAPON, weaponIdx("Rune bow"), 0, 2},
            {ITEM_POTION, 0, 4, 5},      {ITEM_MISC, bread, 0, 3}};
    const std::vector<Item> bag = inv;
    const std::vector<BankEntry> banked = bank;
    std::vector<std::string> lines;
    {
        std::istringstream in(saveText());
        for (std::string l; std::getline(in, l);) lines.push_back(l);
    }
    auto joined = [](const std::vector<std::string>& with) {
        std::string text;
        for (const std::string& l : with) text += l + "\n";
        return text;
    };
    auto load = [&](const std::vector<std::string>& with, LoadReport& report) {
        std::string text = joined(with);
        resetGameState();
        std::istringstream in(text);
        return readSave(in, report);
    };
    auto toldLine = [](int number) {
        return !chat.empty() && chat.back().text.rfind(TextFormat("Line %d of the save was damaged", number), 0) == 0;
    };
    int bagAt = 0, bankAt = 0, stackLines = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        bool isBag = lines[i].rfind("inv ", 0) == 0, isBank = lines[i].rfind("bank ", 0) == 0;
        if (!isBag && !isBank) continue;
        SCOPED_TRACE(lines[i]);
        std::vector<std::string> twice = lines;
        twice.insert(twice.begin() + i + 1, lines[i]);
        LoadReport report;
        ASSERT_TRUE(load(twice, report));
        std::vector<Item> wantBag = bag;
        std::vector<BankEntry> wantBank = banked;
        bool merged = isBag && stacks(bag[bagAt].kind);
        if (isBank) wantBank.insert(wantBank.begin() + bankAt, banked[bankAt]);
        else if (merged) wantBag[bagAt].count *= 2;
        else wantBag.insert(wantBag.begin() + bagAt, bag[bagAt]);
        EXPECT_EQ(report.damaged, merged ? 1 : 0);
        if (merged) {
            EXPECT_TRUE(toldLine((int)i + 2)) << (chat.empty() ? "" : chat.back().text);
        } else {
            EXPECT_TRUE(report.whole());
            EXPECT_TRUE(chat.empty()) << chat.front().text;
            EXPECT_EQ(saveText(), joined(twice));
        }
        EXPECT_EQ(inv, wantBag);
        EXPECT_EQ(bank, wantBank);

        if (isBank && stacks(banked[bankAt].kind)) {
            stackLines++;
            const std::string count = std::to_string(banked[bankAt].count);
            for (const char* blank : {"", "0"}) {
                std::vector<std::string> run = lines;
                size_t at = run[i].find(" " + count + " 1 ");
                ASSERT_NE(at, std::string::npos);
                run[i].replace(at, count.size() + 4, " " + count + blank + "1 ");
                SCOPED_TRACE(run[i]);
                ASSERT_TRUE(load(run, report));
                EXPECT_EQ(report.damaged, 1);
                EXPECT_TRUE(toldLine((int)i + 1)) << (chat.empty() ? "" : chat.back().text);
                wantBank = banked;
                wantBank[bankAt].count = std::stoi(count + blank + "1");
                EXPECT_EQ(bank, wantBank);
            }
        }
        (isBag ? bagAt : bankAt)++;
    }
    EXPECT_EQ(bagAt, (int)bag.size());
    EXPECT_EQ(stackLines, 9);
}

// A kill in the middle of the copy leaves the backup names as they were: only the scratch file
// holds a part of the copy, and the next start makes the copy whole.
TEST_F(DamagedSaves, AKillDuringTheCopyLeavesNoCutBackup) {
    const std::string damaged = "umbravale 1\ninw F 0 - Bread\n" + repeated("inv F 0 - Bread\n", 20) + "end\n";
    writeFile(savePath, damaged);
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Half of the first write reaches the file, then the process is killed.
        fileWriteBytes = [](int fd, const void* data, size_t size) -> long {
            if (::write(fd, data, size / 2) > 0) raise(SIGKILL);
            _exit(3);
        };
        loadGame();
        _exit(4);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_FALSE(fs::exists(fs::symlink_status(bak())));
    EXPECT_EQ(readFile(savePath), damaged);

    ASSERT_TRUE(loadGame());
    EXPECT_EQ(readFile(bak()), damaged);
    EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
}

// A kill after the copy got its backup name and before its scratch name was dropped leaves both
// names on the copy: the next start for play drops the scratch name, whether or not the save it
// reads needs a copy; a start that only shows the game writes nothing beside the save.
TEST_F(DamagedSaves, TheScratchNameAKillLeftBesideABackupIsClearedAtTheNextStart) {
    const std::string copy = withPlainLines("umbravale 1\ninw F 0 - Bread\nend\n");
    const fs::path scratch = dir / "save.txt.bak.tmp";
    for (const std::string& save : {withPlainLines("umbravale 1\ntutorial 4\nend\n"), copy}) {
        for (LoadPurpose purpose : {LOAD_TO_SHOW, LOAD_FOR_PLAY}) {
            SCOPED_TRACE(std::string(save == copy ? "the same damaged save" : "a whole save") +
                         (purpose == LOAD_FOR_PLAY ? ", for play" : ", to show"));
            startWith(save);
            writeFile(bak(), copy);
            fs::create_hard_link(bak(), scratch);
            ASSERT_TRUE(loadGame(purpose));
            EXPECT_EQ(fs::exists(scratch), purpose == LOAD_TO_SHOW);
            EXPECT_EQ(readFile(bak()), copy);
            EXPECT_EQ(folderNames(dir).size(), purpose == LOAD_TO_SHOW ? 3u : 2u);
        }
    }
}

// A start that ends after its copy and before its first save meets the same damaged file at the
// next start: the copy it made is the copy, and no other is made, not even with every backup name
// taken (where a new copy would push out an older, different one).
TEST_F(DamagedSaves, TheSameDamagedFileIsCopiedOnce) {
    const std::string damaged = withPlainLines("umbravale 1\ninw F 0 - Bread\nend\n");
    const std::string foreign = "Umbravale save 2\nskills 1 2 3\n";
    for (const std::string& bytes : {damaged, foreign}) {
        SCOPED_TRACE(bytes.substr(0, 12));
        startWith(bytes);
        for (int start = 0; start < 3; start++) {
            chat.clear();
            EXPECT_EQ(loadGame(), bytes == damaged);
            EXPECT_NE(lastChat().text.find("kept as " + bak().string() + "."), std::string::npos) << lastChat().text;
            EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"}));
            EXPECT_EQ(readFile(bak()), bytes);
        }
    }

    // Ten backups, the newest of them this very file: none gives way.
    startWith(damaged);
    for (int i = 0; i < 10; i++) writeFile(i == 0 ? bak() : bak(i), i == 6 ? damaged : "copy " + std::to_string(i));
    std::map<std::string, std::string> before;
    for (const std::string& n : folderNames(dir)) before[n] = readFile(dir / n);
    ASSERT_TRUE(loadGame());
    EXPECT_EQ(lastChat().text, "A copy of the save as it was is kept as " + bak(6).string() + ".");
    std::map<std::string, std::string> after;
    for (const std::string& n : folderNames(dir)) after[n] = readFile(dir / n);
    EXPECT_EQ(after, before);

    // A copy owed at the first save (none could be made at the start) finds it too.
    fs::remove(bak(6));
    for (int i = 0; i < 10; i++)
        if (i != 6) fs::remove(i == 0 ? bak() : bak(i));
    fs::create_directory(bak());
    for (int i = 1; i < 10; i++) fs::create_directory(bak(i));
    ASSERT_TRUE(loadGame());  // every name a folder: the copy is owed
    fs::remove(bak(3));
    writeFile(bak(3), damaged);  // the player copied the file himself meanwhile
    chat.clear();
    ASSERT_TRUE(saveGame());
    EXPECT_EQ(lastChat().text, "A copy of the save as it was is kept as " + bak(3).string() + ".");
    EXPECT_EQ(readFile(bak(3)), damaged);
    EXPECT_FALSE(fs::exists(dir / "save.txt.bak.tmp"));
}

// A damaged save is copied once, at the start or at the first save that owed the copy: the saves
// after it make none, so the tenth of them cannot push the one true copy out.
TEST_F(DamagedSaves, TheSavesAfterTheCopyMakeNoOther) {
    const std::string damaged = withPlainLines("umbravale 1\ninw F 0 - Bread\nend\n");
    for (LoadPurpose purpose : {LOAD_FOR_PLAY, LOAD_TO_SHOW}) {
        SCOPED_TRACE(purpose == LOAD_FOR_PLAY ? "copied at the start" : "copied at the first save");
        startWith(damaged);
        ASSERT_TRUE(loadGame(purpose));
        for (int save = 1; save <= 12; save++) {
            skXp[SKILL_ATTACK] = 100 * save;  // each save a game of its own
            ASSERT_TRUE(saveGame());
            EXPECT_EQ(folderNames(dir), (std::vector<std::string>{"save.txt", "save.txt.bak"})) << save;
        }
        EXPECT_EQ(readFile(bak()), damaged);
    }
}

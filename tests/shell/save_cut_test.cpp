// A save cut short: the writer ends every save with its end mark; a file cut at any line end
// loads as far as it goes, says that it may be incomplete and is copied before it is first saved
// over. A game loaded only to be shown (the capture modes) writes nothing beside the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/chat.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "shell/save_lines.h"
#include "tests/shell/save_fixtures.h"
#include "world/experience.h"
#include "world/player.h"

namespace {

const std::string CUT_LINE =
    "Your save ends before its last line, so it may be incomplete: all that it holds was loaded.";

// A game with something on every kind of line: skills, the player, quests, settings, items.
void playSomeGame() {
    skXp[SKILL_ATTACK] = 5000;
    P.tileX = 30;
    P.tileZ = 12;
    quests.qIgor = 2;
    tutorial.tut = 4;
    inv = {{ITEM_COINS, 0, 250}, {ITEM_MISC, findMisc("Bread"), 0}};
    eqItem = {ITEM_WEAPON, weaponIdx("Rune bow"), 0};
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, armourIdx("Bronze full helm"), 0};
    bank = {{ITEM_MISC, findMisc("Bread"), 0, 3}, {ITEM_COINS, 0, 900, 1}};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace

TEST_F(SaveFile, EverySaveEndsWithItsEndMark) {
    playSomeGame();
    std::string text = saveText();
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text.substr(text.size() - 5), "\nend\n");
    EXPECT_EQ(linesOf(text).front(), "umbravale 1");  // the magic line stays as it was
    LoadReport report;
    std::istringstream in(text);
    ASSERT_TRUE(readSave(in, report));
    EXPECT_FALSE(report.cut);
    EXPECT_TRUE(chat.empty());

    // Blank lines after the mark and Windows line ends still end the file whole.
    for (const std::string& tail : {std::string("end\n\n \n"), std::string("end\r\n"), std::string("end")}) {
        SCOPED_TRACE(tail);
        chat.clear();
        std::istringstream whole(withPlainLines("umbravale 1\ntutorial 2\n" + tail));
        ASSERT_TRUE(readSave(whole, report));
        EXPECT_FALSE(report.cut);
        EXPECT_TRUE(chat.empty());
    }
}

// The file cut at each of its line ends in turn, the magic line always kept.
TEST_F(SaveOnDisk, ASaveCutAtAnyLineEndLoadsWhatItHoldsAndKeepsACopy) {
    playSomeGame();
    const std::string full = saveText();
    const std::vector<std::string> lines = linesOf(full);
    ASSERT_EQ(lines.back(), "end");
    for (size_t kept = 1; kept < lines.size(); kept++) {
        SCOPED_TRACE("lines kept: " + std::to_string(kept));
        std::string cut;
        for (size_t i = 0; i < kept; i++) cut += lines[i] + "\n";
        startWith(cut);

        ASSERT_TRUE(loadGame());
        // Whatever the lines kept hold has come back.
        auto holds = [&](const std::string& start) {
            for (size_t i = 1; i < kept; i++)
                if (lines[i].rfind(start, 0) == 0) return true;
            return false;
        };
        EXPECT_EQ(skXp[SKILL_ATTACK], holds("skills") ? 5000 : 0);
        EXPECT_EQ(tutorial.tut, holds("tutorial") ? 4 : TUT_FINISHED);
        EXPECT_EQ(bank.size(), holds("bank C") ? 2u : holds("bank F") ? 1u : 0u);
        // The plain lines cut off are named between the two.
        std::vector<std::string> said = {CUT_LINE, "A copy of the save as it was is kept as " + bak().string() + "."};
        std::string firstMissing;
        for (size_t i = kept; i < lines.size() && firstMissing.empty(); i++) {
            const SaveLine* l = saveLineFor(lines[i].substr(0, lines[i].find(' ')));
            if (l && !l->olderSavesLack) firstMissing = l->keyword;
        }
        if (!firstMissing.empty()) said.insert(said.begin() + 1, "Your save has no \"" + firstMissing + "\"");
        std::vector<std::string> got = chatTexts();
        if (got.size() == 3) got[1] = got[1].substr(0, said[1].size());
        EXPECT_EQ(got, said);
        EXPECT_EQ(readFile(bak()), cut);
        // The first save over it leaves the copy as it was, and the new save is whole.
        ASSERT_TRUE(saveGame());
        EXPECT_EQ(readFile(bak()), cut);
        EXPECT_EQ(linesOf(readFile(savePath)).back(), "end");
        // Cut just before the mark: the whole game came back, and still the copy was kept.
        if (kept + 1 == lines.size()) {
            EXPECT_EQ(readFile(savePath), full);
        }
    }
}

// A game loaded only to be shown writes nothing beside the save, whatever the save holds; should
// it ever save, the copy it owes comes first.
TEST_F(SaveOnDisk, AGameLoadedToBeShownWritesNothingBesideTheSave) {
    struct Row {
        const char* what;
        std::string text;
        bool loads;
    };
    const Row rows[] = {
        {"cut", "umbravale 1\ntutorial 3\ninv F 0 - Bread\n", true},
        {"damaged", "umbravale 1\nskills 5000 5O00 7000 1154\nend\n", true},
        {"skipping", "umbravale 1\ninv W 0 - Excalibur\nend\n", true},
        {"going on past its end", "umbravale 1\ninv F 0 - Bread\nend\ninv F 0 - Bread\n", true},
        {"foreign", "Umbravale save 2\nskills 1 2 3\n", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        startWith(r.text);
        EXPECT_EQ(loadGame(LOAD_TO_SHOW), r.loads);
        EXPECT_EQ(folderNames(dir), std::vector<std::string>{"save.txt"});
        EXPECT_EQ(readFile(savePath), r.text);
        for (const ChatLine& l : chat) EXPECT_EQ(l.text.find("copy"), std::string::npos) << l.text;

        ASSERT_TRUE(saveGame());
        EXPECT_EQ(readFile(bak()), r.text);
    }
}

// A copy cut within its first line, then a whole save, on the next line or run straight into the
// piece: the piece of the magic word from its first letter, one to eight letters of it, gives way
// to the whole save after it, told and copied. Anything else before a save, or a cut copy with no
// whole one after it, is a foreign file: a new game begins, and the file is kept.
TEST_F(SaveOnDisk, ACopyCutWithinItsFirstLineGivesWayToAWholeOneAfterIt) {
    const std::string wholeSave = withPlainLines("umbravale 1\ntutorial 4\nend\n");
    const std::string cutSave = "umbravale 1\ntutorial 5\n";
    struct Row {
        std::string before;  // what stands before the whole save
        int from;            // the line the whole save that is loaded begins on; 0: none is loaded
    };
    // clang-format off
    const Row rows[] = {
        {"u\n", 2},
        {"umbr\n", 2},
        {"umbraval\n", 2},
        {"umbra\r\n", 2},
        {"u\n" + cutSave, 4},  // the copy after the piece was cut too: the whole one after both
        {"\n", 0},             // an empty line is no piece of the magic word
        {"U\n", 0},
        {"mbravale\n", 0},
        {"umbrx\n", 0},
        {"save\n", 0},
        {"u\nskills 1\n", 0},  // a line between: not a copy cut in its first line
        // The piece run straight into the whole save's magic line, with no line end between.
        {"u", 1},
        {"umb", 1},
        {"umbraval", 1},
        {"umb" + cutSave, 3},  // and the copy it runs into cut too
        {"U", 0},
        {"umbrx", 0},
        {"mbravale", 0},
        {"save", 0},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        const std::string bytes = r.before + wholeSave;
        startWith(bytes);
        tutorial.tut = 7;
        EXPECT_EQ(loadGame(), r.from > 0);
        EXPECT_EQ(tutorial.tut, r.from > 0 ? 4 : 7);
        if (r.from > 0) {
            // A whole save on line 1 is run straight into the piece: it is on that line, not after it.
            const std::string told =
                r.from == 1 ? "Your save begins with a save that was cut short; the whole save run straight into "
                              "it, on line 1, was loaded."
                            : TextFormat(
                                  "Your save begins with a save that was cut short; the whole save after it, "
                                  "from line %d, was loaded.",
                                  r.from);
            EXPECT_EQ(chatTexts(), (std::vector<std::string>{told, "A copy of the save as it was is kept as " +
                                                                       bak().string() + "."}));
        } else {
            EXPECT_EQ(chatTexts(), std::vector<std::string>{"Your save file could not be read, so a new game "
                                                            "begins. It was kept as " +
                                                            bak().string() + "."});
        }
        EXPECT_EQ(readFile(bak()), bytes);
    }

    // The piece with only a cut copy after it holds no whole save, on the next line or on its own.
    for (const std::string& bytes : {"umbr\n" + cutSave, "umbr" + cutSave}) {
        SCOPED_TRACE(bytes);
        startWith(bytes);
        EXPECT_FALSE(loadGame());
        EXPECT_EQ(readFile(bak()), bytes);
    }
}

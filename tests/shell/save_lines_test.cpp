// The table of the save's plain lines: every field of it comes back from a save into its own
// variable and nowhere else, and the keywords older saves wrote still read as before.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "core/chat.h"
#include "shell/save_field_reader.h"
#include "shell/save_lines.h"
#include "tests/shell/save_fixtures.h"
#include "world/player.h"
#include "world/quest_progress.h"

namespace {

// Where a field stands in the table, for the messages.
std::string fieldName(const SaveLine& l, size_t f) { return std::string(l.keyword) + " field " + std::to_string(f); }

// Every field's value, line by line.
std::vector<int> tableValues() {
    std::vector<int> v;
    for (const SaveLine& l : saveLines())
        for (const SaveField& f : l.fields) v.push_back(f.get());
    return v;
}

}  // namespace

class SaveLines : public SaveFile {
protected:
    // A game where every field of the table holds a value one more than which the game still
    // keeps as it is: flags clear, stages one below a stage the quest takes (0 where the quest
    // goes from 1 to 3), meters inside their ranges, the player on open ground below the
    // Hitpoints level (13), incantation points below what the level holds (15), no quest point
    // yet where Vexmora's banishment allows one.
    void baseline() {
        resetGameState();
        ASSERT_TRUE(
            loadText("umbravale 1\n"
                     "skills 2000 2037 2074 2111 2148 2185 2222 2259 2296 2333 2370 2407 2444 2481 2518\n"
                     "player 100 40 12 33 64 90 200\n"
                     "quests 1 1 1 0 1 5 0 0 0\n"
                     "tutorial 5\n"
                     "settings 0\n"
                     "wiz-autocast 1 1 7\n"
                     "wisp-imp-dragon 0 0 1\n"
                     "khab 1\n"
                     "rock-count-cold-venom-bat-grave2 0 0 0 1 1 0 1\n"
                     "haul-bounty-forge-charm 1 1 1 0 0\n"
                     "incant 11\n"
                     "music 0 3 0\n"
                     "end\n"));
        ASSERT_TRUE(chat.empty());
    }
};

TEST_F(SaveLines, EveryFieldComesBackIntoItsOwnPlaceAlone) {
    baseline();
    const std::vector<int> base = tableValues();
    // The baseline itself comes back whole.
    std::string text = saveText();
    resetGameState();
    ASSERT_TRUE(loadText(text));
    ASSERT_EQ(tableValues(), base);

    size_t at = 0;
    for (const SaveLine& l : saveLines()) {
        for (size_t f = 0; f < l.fields.size(); f++, at++) {
            SCOPED_TRACE(fieldName(l, f));
            baseline();
            const SaveField& field = l.fields[f];
            int moved = field.get() + 1;
            field.set(moved);
            ASSERT_EQ(field.get(), moved);
            text = saveText();
            resetGameState();
            ASSERT_TRUE(loadText(text));
            EXPECT_TRUE(chat.empty()) << chat.front().text;
            std::vector<int> want = base;
            want[at] = moved;
            EXPECT_EQ(tableValues(), want) << text;
        }
    }
    EXPECT_EQ(at, base.size());
}

TEST_F(SaveLines, TheWriterWritesEveryLineUnderItsReadableKeyword) {
    baseline();
    std::istringstream text(saveText());
    std::vector<std::string> keywords;
    for (std::string line; std::getline(text, line);) keywords.push_back(line.substr(0, line.find(' ')));
    std::vector<std::string> want = {"umbravale"};
    for (const SaveLine& l : saveLines()) want.push_back(l.keyword);
    want.push_back("end");
    EXPECT_EQ(keywords, want);
    for (const std::string& k : keywords) EXPECT_EQ(k.rfind("quests", 0) == 0, k == "quests") << k;
}

// Every old keyword reads its numbers into the same fields as the readable one, without a word:
// versions wrote it with the end mark and before it.
TEST_F(SaveLines, OldKeywordsReadLikeTheReadableOnes) {
    int renamed = 0;
    for (const SaveLine& l : saveLines()) {
        if (!l.oldKeyword) continue;
        SCOPED_TRACE(l.keyword);
        renamed++;
        // 1, 3, 1, ...: neighbours differ, and every quest of these lines takes both stages.
        std::string numbers;
        for (size_t f = 0; f < l.fields.size(); f++) numbers += " " + std::to_string(f % 2 * 2 + 1);
        resetGameState();
        ASSERT_TRUE(loadText(withPlainLines(std::string("umbravale 1\n") + l.keyword + numbers + "\nend\n")));
        std::vector<int> readable = tableValues();
        for (bool endMarked : {false, true}) {
            SCOPED_TRACE(endMarked ? "with the end mark" : "without the end mark");
            resetGameState();
            LoadReport report;
            std::istringstream in(
                withPlainLines(std::string("umbravale 1\n") + l.oldKeyword + numbers + (endMarked ? "\nend\n" : "\n")));
            ASSERT_TRUE(readSave(in, report));
            EXPECT_EQ(report.cut, !endMarked);
            EXPECT_EQ(report.damaged, 0);
            EXPECT_EQ(report.whole(), endMarked);
            EXPECT_EQ(tableValues(), readable);
            for (size_t f = 0; f < l.fields.size(); f++) EXPECT_EQ(l.fields[f].get(), (int)f % 2 * 2 + 1) << f;
        }
    }
    EXPECT_EQ(renamed, 5);
}

// A save as the game wrote it before the quest lines had readable keywords (and before the end
// mark): each number lands where it always did, and the next save writes the same numbers under
// the new keywords.
TEST_F(SaveLines, AnOldSaveLoadsAsItAlwaysDid) {
    const std::string old =
        "umbravale 1\n"
        "skills 0 0 0 1154 0 0 0 0 0 0 0 0 0 0 0\n"
        "player 30 12 7 55 42 75 123\n"
        "quests 2 5 2 1 3 6 1 1 11\n"
        "tutorial 99\n"
        "settings 1\n"
        "quests2 3 7 14\n"
        "quests3 3 1 2\n"
        "quests4 2\n"
        "quests5 3 1 3 2 1 3 4\n"
        "quests6 3 1 5 1 3\n"
        "incant 0\n"
        "music 1 6 0\n";
    ASSERT_TRUE(loadText(old));
    EXPECT_EQ(chatTexts(),
              std::vector<std::string>{
                  "Your save ends before its last line, so it may be incomplete: all that it holds was loaded."});
    const QuestProgress& q = quests;
    EXPECT_EQ(q.qWiz, 3);
    EXPECT_EQ(q.pageBits, 7);
    EXPECT_EQ(P.autocast, 14);
    EXPECT_EQ(q.qWisp, 3);
    EXPECT_EQ(q.qImp, 1);
    EXPECT_EQ(q.qDragon, 2);
    EXPECT_EQ(q.qKhab, 2);
    EXPECT_EQ(q.qRock, 3);
    EXPECT_EQ(q.qCount, 1);
    EXPECT_EQ(q.qCold, 3);
    EXPECT_EQ(q.qVenom, 2);
    EXPECT_EQ(q.qBat, 1);
    EXPECT_EQ(q.qGrave2, 3);
    EXPECT_EQ(q.batOffered, 4);
    EXPECT_EQ(q.qHaul, 3);
    EXPECT_EQ(q.qBounty, 1);
    EXPECT_EQ(q.bountyBits, 5);
    EXPECT_EQ(q.qForge, 1);
    EXPECT_EQ(q.qCharm, 3);
    EXPECT_EQ(q.qDemon, QDEMON_SHIELD_CHOSEN);
    EXPECT_EQ(q.questPoints, 11);

    std::string renamed = old;
    for (const SaveLine& l : saveLines())
        if (l.oldKeyword) renamed.replace(renamed.find(l.oldKeyword), std::string(l.oldKeyword).size(), l.keyword);
    EXPECT_EQ(saveText(), renamed + "end\n");
}

// A plain number is read as far as an int holds it, both ends included; one past either end is no
// number the field can hold, and the field keeps what it had.
TEST(SaveFieldReader, ANumberIsReadToTheEndsOfTheIntRange) {
    struct Row {
        const char* word;
        FieldReader::Got got;
        int value;
    };
    // clang-format off
    const Row rows[] = {
        {"2147483647", FieldReader::READ, INT_MAX},         {"2147483648", FieldReader::UNREADABLE, 5},
        {"-2147483648", FieldReader::READ, INT_MIN},        {"-2147483649", FieldReader::UNREADABLE, 5},
        {"-99999999999999999999", FieldReader::UNREADABLE, 5}, {"", FieldReader::MISSING, 5},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        const std::string line = *r.word ? std::string("khab ") + r.word : "khab";
        FieldReader reader{line};
        reader.word();
        int v = 5;
        EXPECT_EQ(reader.num(v), r.got);
        EXPECT_EQ(v, r.value);
        EXPECT_EQ(reader.damaged, r.got == FieldReader::UNREADABLE);
    }
}

// Saves as the landed versions that end their saves with the end mark wrote them, each made by
// that version's own writer over the shipped content from a game played with its own operations
// (a kit, coins and arrows given, items deposited and one withdrawn, quests at the stages its
// conversations set). Each loads without a word, every value as written, and the next save
// writes the same game again. Then two bank lines of one item: they stay two, write back byte
// for byte, and deposits and withdrawals on them keep every coin and copy.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/item_text.h"
#include "core/chat.h"
#include "dialogue/tutorial.h"
#include "shell/save_file.h"
#include "shell/save_lines.h"
#include "tests/world/economy_fixtures.h"
#include "world/incantations.h"
#include "world/player.h"
#include "world/quest_progress.h"

namespace {

// The versions from the end mark's arrival up to the readable quest keywords (ec45307 to ef3362d,
// e792aba among them): the quest lines under their first keywords, "quests2" to "quests6". Written
// during the demon fight (saved as the stage before it), the tutorial finished.
const char* const FIRST_KEYWORDS_SAVE =
    "umbravale 1\n"
    "skills 4470 6308 8774 37275 16524 22491 30510 41290 55785 75280 101503 136781 184244 248107 334042\n"
    "player 30 12 35 73 57 40 321\n"
    "quests 2 5 2 1 1 3 1 1 7\n"
    "tutorial 99\n"
    "settings 0\n"
    "quests2 1 5 3\n"
    "quests3 3 1 2\n"
    "quests4 3\n"
    "quests5 1 3 1 2 1 3 7\n"
    "quests6 2 1 9 1 3\n"
    "incant 13\n"
    "music 0 7 1\n"
    "inv R 300 - Rune arrows\n"
    "inv F 0 - Koi\n"
    "inv F 0 - Koi\n"
    "inv F 0 - Koi\n"
    "inv F 0 - Koi\n"
    "inv P 4 - Healing draught\n"
    "inv P 4 - Greater healing draught\n"
    "inv P 4 - Attack tonic\n"
    "inv C 1234 - Coins\n"
    "inv E 250 - Blood essence\n"
    "inv R 40 - Iron arrows\n"
    "inv F 0 - Bread\n"
    "inv F 0 - Bread\n"
    "inv F 0 - Lobster\n"
    "inv F 0 - Bones\n"
    "inv P 4 - Healing draught\n"
    "inv A 0 - Black cloak\n"
    "equip W 0 - Rune bow\n"
    "equip A 0 - Mithril full helm\n"
    "equip A 0 - Mithril platebody\n"
    "equip A 0 - Mithril platelegs\n"
    "equip A 0 - Mithril gauntlets\n"
    "equip A 0 - Mithril boots\n"
    "equip A 0 - Amulet of the Night\n"
    "equip A 0 - Aquamirror cape\n"
    "bank A 0 1 Grimoire of Ash\n"
    "bank A 0 1 Amulet of the Night\n"
    "bank A 0 1 Mithril boots\n"
    "bank A 0 1 Mithril gauntlets\n"
    "bank A 0 1 Ashen robe bottom\n"
    "bank A 0 1 Ashen robe top\n"
    "bank A 0 1 Ashen hat\n"
    "bank W 0 1 Bloodwood staff\n"
    "bank P 4 1 Blood draught\n"
    "bank P 4 1 Greater healing draught\n"
    "bank P 4 1 Healing draught\n"
    "bank F 0 24 Koi\n"
    "bank R 200 1 Rune arrows\n"
    "bank W 0 1 Rune bow\n"
    "bank W 0 1 Fangsplitter\n"
    "bank E 1000 1 Blood essence\n"
    "bank C 5000 1 Coins\n"
    "bank W 0 2 Igor's cleaver\n"
    "bank F 0 1 Bones\n"
    "bank P 3 1 Healing draught\n"
    "end\n";

// The versions from the readable quest keywords (363e164) on: the same game with The Demon Below
// banished and its shield not yet chosen, the tutorial at its sixth step and tall bodies on.
const char* const READABLE_KEYWORDS_SAVE =
    "umbravale 1\n"
    "skills 4470 6308 8774 37275 16524 22491 30510 41290 55785 75280 101503 136781 184244 248107 334042\n"
    "player 30 12 35 73 57 40 321\n"
    "quests 2 5 2 1 1 5 1 1 7\n"
    "tutorial 5\n"
    "settings 1\n"
    "wiz-autocast 1 5 3\n"
    "wisp-imp-dragon 3 1 2\n"
    "khab 3\n"
    "rock-count-cold-venom-bat-grave2 1 3 1 2 1 3 7\n"
    "haul-bounty-forge-charm 2 1 9 1 3\n"
    "incant 13\n"
    "music 0 7 1\n"
    "inv R 300 - Rune arrows\n"
    "inv F 0 - Koi\n"
    "inv F 0 - Koi\n"
    "inv F 0 - Koi\n"
    "inv F 0 - Koi\n"
    "inv P 4 - Healing draught\n"
    "inv P 4 - Greater healing draught\n"
    "inv P 4 - Attack tonic\n"
    "inv C 1234 - Coins\n"
    "inv E 250 - Blood essence\n"
    "inv R 40 - Iron arrows\n"
    "inv F 0 - Bread\n"
    "inv F 0 - Bread\n"
    "inv F 0 - Lobster\n"
    "inv F 0 - Bones\n"
    "inv P 4 - Healing draught\n"
    "inv A 0 - Black cloak\n"
    "equip W 0 - Rune bow\n"
    "equip A 0 - Mithril full helm\n"
    "equip A 0 - Mithril platebody\n"
    "equip A 0 - Mithril platelegs\n"
    "equip A 0 - Mithril gauntlets\n"
    "equip A 0 - Mithril boots\n"
    "equip A 0 - Amulet of the Night\n"
    "equip A 0 - Aquamirror cape\n"
    "bank A 0 1 Grimoire of Ash\n"
    "bank A 0 1 Amulet of the Night\n"
    "bank A 0 1 Mithril boots\n"
    "bank A 0 1 Mithril gauntlets\n"
    "bank A 0 1 Ashen robe bottom\n"
    "bank A 0 1 Ashen robe top\n"
    "bank A 0 1 Ashen hat\n"
    "bank W 0 1 Bloodwood staff\n"
    "bank P 4 1 Blood draught\n"
    "bank P 4 1 Greater healing draught\n"
    "bank P 4 1 Healing draught\n"
    "bank F 0 24 Koi\n"
    "bank R 200 1 Rune arrows\n"
    "bank W 0 1 Rune bow\n"
    "bank W 0 1 Fangsplitter\n"
    "bank E 1000 1 Blood essence\n"
    "bank C 5000 1 Coins\n"
    "bank W 0 2 Igor's cleaver\n"
    "bank F 0 1 Bones\n"
    "bank P 3 1 Healing draught\n"
    "end\n";

// The text under the keywords the writer writes now.
std::string underReadableKeywords(std::string text) {
    for (const SaveLine& l : saveLines()) {
        size_t at = l.oldKeyword ? text.find(std::string("\n") + l.oldKeyword + " ") : std::string::npos;
        if (at != std::string::npos) text.replace(at + 1, std::string(l.oldKeyword).size(), l.keyword);
    }
    return text;
}

std::string writtenNow() {
    std::ostringstream out;
    writeSave(out);
    return out.str();
}

}  // namespace

using LandedSaves = ShippedEconomy;

TEST_F(LandedSaves, EachLandedShapeWithTheEndMarkLoadsWithoutAWord) {
    struct Landed {
        const char* what;
        const char* text;
        int demon;     // The Demon Below as loaded
        int tutorial;  // the tutorial's step
    };
    const Landed rows[] = {
        {"the quest lines under their first keywords", FIRST_KEYWORDS_SAVE, QDEMON_DUSKFANG_GIVEN, TUT_FINISHED},
        {"the quest lines under their readable keywords", READABLE_KEYWORDS_SAVE, QDEMON_BANISHED, 5},
    };
    for (const Landed& r : rows) {
        SCOPED_TRACE(r.what);
        resetGameState();
        std::istringstream in(r.text);
        LoadReport report;
        ASSERT_TRUE(readSave(in, report));
        EXPECT_TRUE(report.whole());
        EXPECT_TRUE(chat.empty()) << chat.front().text;
        EXPECT_EQ(quests.qDemon, r.demon);
        EXPECT_EQ(tutorial.tut, r.tutorial);
        EXPECT_EQ(quests.qImp, QIMP_HORNS_WANTED);
        EXPECT_EQ(quests.questPoints, 7);
        EXPECT_EQ(P.hp, 35);
        EXPECT_FLOAT_EQ(incPts, 13.0f);
        EXPECT_EQ(inv.size(), 17u);
        EXPECT_EQ(wieldedName(), "Rune bow");
        EXPECT_EQ(bank.size(), 20u);
        // What was read is the game as it was written: the next save writes it again.
        EXPECT_EQ(writtenNow(), underReadableKeywords(r.text));
    }
}

// A line the format allows: two bank lines of one item, a stack's and a weapon's. Loaded as
// written, without a word; written back byte for byte; a deposit joins the first line, a
// withdrawal takes the line chosen, and not a coin or a copy is lost.
TEST_F(LandedSaves, TwoBankLinesOfOneItemStayTwo) {
    std::string text = READABLE_KEYWORDS_SAVE;
    text.insert(text.rfind("end\n"), "bank C 300 1 Coins\nbank W 0 1 Igor's cleaver\n");
    std::istringstream in(text);
    LoadReport report;
    ASSERT_TRUE(readSave(in, report));
    EXPECT_TRUE(report.whole());
    EXPECT_TRUE(chat.empty()) << chat.front().text;
    EXPECT_EQ(writtenNow(), text);

    auto bankLinesOf = [](int kind, const std::string& name) {
        std::vector<BankEntry> lines;
        for (const BankEntry& b : bank)
            if (b.kind == kind && baseName({b.kind, b.id, b.count}) == name) lines.push_back(b);
        return lines;
    };
    auto indexOf = [](const BankEntry& line) {
        for (size_t i = bank.size(); i-- > 0;)
            if (bank[i] == line) return (int)i;
        return -1;
    };
    auto bagSlot = [](int kind, const std::string& name) {
        for (size_t i = 0; i < inv.size(); i++)
            if (inv[i].kind == kind && baseName(inv[i]) == name) return (int)i;
        return -1;
    };
    const int cleaver = weaponIdx("Igor's cleaver");
    ASSERT_EQ(bankLinesOf(ITEM_COINS, "Coins"),
              (std::vector<BankEntry>{{ITEM_COINS, 0, 5000, 1}, {ITEM_COINS, 0, 300, 1}}));
    ASSERT_EQ(bankLinesOf(ITEM_WEAPON, "Igor's cleaver"),
              (std::vector<BankEntry>{{ITEM_WEAPON, cleaver, 0, 2}, {ITEM_WEAPON, cleaver, 0, 1}}));
    ASSERT_EQ(inv[bagSlot(ITEM_COINS, "Coins")].count, 1234);

    // The second coin line comes out whole; the bag's coins go back onto the first.
    withdraw(indexOf({ITEM_COINS, 0, 300, 1}));
    EXPECT_EQ(inv[bagSlot(ITEM_COINS, "Coins")].count, 1534);
    ASSERT_TRUE(deposit(bagSlot(ITEM_COINS, "Coins")));
    EXPECT_EQ(bankLinesOf(ITEM_COINS, "Coins"), (std::vector<BankEntry>{{ITEM_COINS, 0, 6534, 1}}));
    EXPECT_EQ(bagSlot(ITEM_COINS, "Coins"), -1);

    // A cleaver out of the second line, then back: it joins the first.
    withdraw(indexOf({ITEM_WEAPON, cleaver, 0, 1}));
    ASSERT_GE(bagSlot(ITEM_WEAPON, "Igor's cleaver"), 0);
    EXPECT_EQ(bankLinesOf(ITEM_WEAPON, "Igor's cleaver"), (std::vector<BankEntry>{{ITEM_WEAPON, cleaver, 0, 2}}));
    ASSERT_TRUE(deposit(bagSlot(ITEM_WEAPON, "Igor's cleaver")));
    EXPECT_EQ(bankLinesOf(ITEM_WEAPON, "Igor's cleaver"), (std::vector<BankEntry>{{ITEM_WEAPON, cleaver, 0, 3}}));
}

// The save reader over random and mutated saves: it never crashes, never reads out of bounds
// (run under AddressSanitizer too), and whatever it accepts leaves a game in its ranges that
// saves and loads back to the same file.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/chat.h"
#include "shell/save_file.h"
#include "tests/world/economy_fixtures.h"
#include "world/day_clock.h"
#include "world/kits.h"
#include "world/map.h"
#include "world/player.h"

namespace {

std::string saveText() {
    std::ostringstream out;
    writeSave(out);
    return out.str();
}

bool loadText(const std::string& text) {
    std::istringstream in(text);
    return readSave(in);
}

bool validId(int kind, int id) {
    switch (kind) {
        case ITEM_WEAPON: return id >= 0 && id < (int)weapons.size();
        case ITEM_ARMOUR: return id >= 0 && id < (int)armours.size();
        case ITEM_MISC:
        case ITEM_JUNK: return id >= 0 && id < (int)miscs.size();
        case ITEM_POTION: return id >= 0 && id < (int)potions.size();
        case ITEM_COINS:
        case ITEM_ESSENCE: return id == 0;
        case ITEM_ARROWS: return id >= 0 && id < (int)arrowTypes.size();
        default: return false;
    }
}

bool validCount(int kind, int count) {
    if (stacks(kind)) return count >= 1;
    if (kind == ITEM_POTION) return count >= 1 && count <= 4;
    return count == 0;
}

// Everything a loaded game must hold, whatever the file said.
void expectSaneGame() {
    EXPECT_LE(inv.size(), (size_t)BAG_SIZE);
    for (const Item& it : inv) {
        ASSERT_TRUE(validId(it.kind, it.id)) << it.kind << " " << it.id;
        EXPECT_TRUE(validCount(it.kind, it.count)) << it.kind << " " << it.count;
    }
    for (const BankEntry& b : bank) {
        ASSERT_TRUE(validId(b.kind, b.id)) << b.kind << " " << b.id;
        EXPECT_TRUE(validCount(b.kind, b.count)) << b.kind << " " << b.count;
        EXPECT_GE(b.copies, 1);
    }
    if (eqItem.kind != ITEM_NONE) {
        ASSERT_EQ(eqItem.kind, ITEM_WEAPON);
        ASSERT_TRUE(validId(ITEM_WEAPON, eqItem.id));
    }
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) {
        if (wornItem[s].kind == ITEM_NONE) continue;
        ASSERT_EQ(wornItem[s].kind, ITEM_ARMOUR);
        ASSERT_TRUE(validId(ITEM_ARMOUR, wornItem[s].id));
        EXPECT_EQ(armours[wornItem[s].id].slot, s);
    }
    EXPECT_TRUE(onMap(P.tileX, P.tileZ));
    EXPECT_FALSE(blocked[cellIdx(P.tileX, P.tileZ)]);
    EXPECT_GE(P.hp, 1);
    EXPECT_LE(P.hp, lvl(SKILL_HITPOINTS));
    EXPECT_TRUE(P.blood >= 0 && P.blood <= 100) << P.blood;
    EXPECT_TRUE(P.specEnergy >= 0 && P.specEnergy <= 100) << P.specEnergy;
    EXPECT_TRUE(P.runEnergy >= 0 && P.runEnergy <= 100) << P.runEnergy;
    EXPECT_TRUE(P.autocast >= -1 && P.autocast <= 24) << P.autocast;
    EXPECT_TRUE(dayTick >= 0 && dayTick < DAY_LENGTH) << dayTick;
    for (int x : skXp) EXPECT_GE(x, 0);
}

// clang-format off
const std::string TOKENS[] = {"0", "-1", "1", "4", "5", "24", "25", "399", "400", "2147483647", "-2147483648",
                              "2147483648", "99999999999999999999", "+", "-", "--3", "x", "", " ", "\t", "\r",
                              std::string("\0", 1), "W", "A", "F", "J", "P", "C", "E", "R", "w", "a",
                              "inv", "equip", "bank", "player", "skills", "quests", "quests2", "music",
                              "umbravale", "Bread", "Rune bow", "Coins", "Healing potion", "Dragon arrow", "\n"};
// clang-format on

// One of a handful of changes: flip, insert or drop bytes, drop, repeat or swap lines, splice
// in a token, or cut the file short.
std::string mutate(std::string s, std::mt19937& g) {
    auto pick = [&](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(g); };
    int changes = 1 + (int)pick(4);
    for (int c = 0; c < changes; c++) {
        switch (pick(8)) {
            case 0:
                if (!s.empty()) s[pick(s.size())] = (char)pick(256);
                break;
            case 1: s.insert(pick(s.size() + 1), 1, (char)pick(256)); break;
            case 2:
                if (!s.empty()) {
                    size_t at = pick(s.size());
                    s.erase(at, pick(12) + 1);
                }
                break;
            case 3: {  // drop or repeat a line
                size_t at = pick(s.size() + 1), end = s.find('\n', at);
                if (end == std::string::npos) break;
                std::string line = s.substr(at, end - at + 1);
                if (pick(2)) s.erase(at, line.size());
                else s.insert(at, line);
                break;
            }
            case 4: {  // swap the first line with a later one
                size_t nl = s.find('\n');
                if (nl == std::string::npos) break;
                size_t at = s.find('\n', nl + 1 + pick(s.size() - nl));
                if (at == std::string::npos) break;
                s = s.substr(nl + 1, at - nl) + s.substr(0, nl + 1) + s.substr(at + 1);
                break;
            }
            case 5:
            case 6: {
                const std::string& t = TOKENS[pick(std::size(TOKENS))];
                s.insert(pick(s.size() + 1), " " + t);
                break;
            }
            default: s.resize(pick(s.size() + 1)); break;
        }
    }
    return s;
}

}  // namespace

class SaveFuzz : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        addKitTables();
    }
};

TEST_F(SaveFuzz, RandomAndMutatedSavesLoadSafely) {
    for (int x = 40; x < 60; x++) blocked[cellIdx(x, 50)] = true;
    // Seeds: a full game, and the older formats.
    setLevel(SKILL_DEFENCE, 50);
    setLevel(SKILL_BLOODBENDING, 40);
    applyPreset(PRESET_HYBRID);
    depositAll();
    applyPreset(PRESET_MAGE);
    P.autocast = 3;
    std::vector<std::string> seeds = {
        saveText(),
        "umbravale 1\ninv A 0 a Bronze full helm\ninv W 0 w Shortbow\ninv F 0 - Bread\n",
        "umbravale 1\nskills 100 200 300 1154 0 0 0 0 0 0 0 0\ninv F 0 - Bread\nbank W 0 Rune bow\n",
        "umbravale 1\r\nplayer 45 50 3 20 20 20 20\r\nquests 1 1 1 1 1 4 1 1 1\r\nmusic 1 10 1\r\n",
    };

    std::mt19937 g(20240611);
    int accepted = 0;
    const int rounds = 20000;
    for (int round = 0; round < rounds; round++) {
        std::string text;
        if (round % 10 == 9) {  // now and then pure noise behind the magic word
            text = "umbravale 1\n";
            size_t n = std::uniform_int_distribution<size_t>(0, 300)(g);
            for (size_t i = 0; i < n; i++) text += (char)std::uniform_int_distribution<int>(0, 255)(g);
        } else {
            text = mutate(seeds[round % seeds.size()], g);
        }
        resetGameState();
        for (int x = 40; x < 60; x++) blocked[cellIdx(x, 50)] = true;
        bool loaded = loadText(text);
        if (!loaded) continue;
        accepted++;
        SCOPED_TRACE(text);
        expectSaneGame();
        // What was accepted saves and reads back to the very same file, whole: the writer writes
        // nothing that its reader calls damaged.
        std::string once = saveText();
        chat.clear();
        LoadReport report;
        std::istringstream again(once);
        ASSERT_TRUE(readSave(again, report));
        ASSERT_TRUE(report.whole());
        ASSERT_TRUE(chat.empty()) << chat.front().text;
        ASSERT_EQ(saveText(), once);
        if (HasFailure()) return;
    }
    // Most mutations keep the magic line, so the reader's line handling got most of the work.
    EXPECT_GT(accepted, rounds / 2);
}

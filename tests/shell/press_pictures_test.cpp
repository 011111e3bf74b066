// A press acts only where it means the same on both pictures that may have been on the screen
// when it was made, and where that is still what it means. The presses come as the window gives
// them: through windowButton, where the frame reads the window's events (after its picture is
// swapped in, before the frame remembers what it showed), and each frame takes one, in the order
// the game's frames do (press_fixtures.h).
//
// Two tables. In the first, something changes in the frame whose end reads the press (as the
// ticks open a window or take an item out of the bag): the press is dropped, and the same press
// made once both pictures show the change acts. In the second, two quick presses come together,
// made on one picture: the first acts, and the second, taken a frame later, acts only where the
// first left its meaning as it was.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "dialogue/dialog.h"
#include "dialogue/tutorial.h"
#include "shell/press_queue.h"
#include "tests/shell/press_fixtures.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/bank_shop_windows.h"
#include "ui/chat_box.h"
#include "ui/cheat_panel.h"
#include "ui/dialogue_box.h"
#include "ui/drawn_interface.h"
#include "ui/gear_tab.h"
#include "ui/incantation_tab.h"
#include "ui/interface_state.h"
#include "ui/inventory_tab.h"
#include "ui/main_menu.h"
#include "ui/option_menu.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/skills_tab.h"
#include "ui/tutorial_draw.h"
#include "world/incantations.h"
#include "world/kits.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"
#include "world/spells.h"

namespace {

int bread = -1, duskfang = -1, rope = -1, pickaxe = -1;
int goblin = -1, bat = -1;  // characters whose option menus the menu rows draw

// Everything a press can change, to tell whether one acted.
struct Outcome {
    std::vector<Item> bag;
    std::vector<BankEntry> banked;
    Item wielded;
    bool worldPressed;  // a world option ran: the click mark shows
    bool bank, shop;
    bool talking;
    size_t line;
    bool lineWhole;
    bool menuOpen;
    int tab;
    int style, autocast;
    bool auto_, incantation;
    int track;
    size_t said;
    bool tutorial;
    int chatFirst;  // the chat box's first shown row: its scroll bar moves it
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.bag.size() << " in the bag, " << o.banked.size() << " banked, tab " << o.tab
        << (o.worldPressed ? ", the world pressed" : "") << (o.bank ? ", bank" : "") << (o.shop ? ", shop" : "")
        << (o.talking ? ", talking at line " + std::to_string(o.line) + (o.lineWhole ? " (whole)" : "") : "")
        << (o.menuOpen ? ", the option menu" : "") << ", style " << o.style << ", autocast " << o.autocast << ", "
        << o.said << " chat lines from row " << o.chatFirst << (o.tutorial ? ", the tutorial" : "");
}

Outcome outcome() {
    bool whole = dlg.open && !dialogInOptions() && dlg.reveal >= (float)dlg.lines[dlg.line].text.size();
    return {inv,           bank,
            eqItem,        clickMark.life > 0,
            windows.bank,  windows.shop,
            dlg.open,      dlg.line,
            whole,         menu.open,
            ui.sideTab,    P.attackStyle,
            P.autocast,    musicState.musAuto,
            incOn[0],      musicState.wantTrack,
            chat.size(),   inTutorial(),
            chatFirstRow()};
}

class PressPictures : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        bread = addMisc("Bread", 2, true, 2);
        duskfang = addWeapon("Duskfang");
        rope = addMisc("Rope", 30);
        pickaxe = addWeapon("Pickaxe");
        standMidMap();
        screenW = UI_W;
        screenH = UI_H;
    }

public:
    // The window's size in the frames to come: a case may resize it.
    static inline int screenW = UI_W, screenH = UI_H;
    // One frame of play in the game's order (press_fixtures.h), with the presses the window
    // delivers at its end. No tick runs.
    static void frame(Vector2 mouse = {600, 300}, const std::vector<WindowPress>& events = {}) {
        frameInGameOrder(mouse, 0.001f, events, screenW, screenH);
    }
    // Two pictures drawn with nothing pressed: the two a press read next may be made on.
    static void stillPictures() {
        frame();
        frame();
    }
};

// ---- Points -------------------------------------------------------------------------------------

Vector2 slot(int i) { return centre(invSlot(UI_PX, i)); }
Vector2 cellPoint(int k) { return centre(tradeCell(UI_PX, k)); }
Vector2 tabButton(int t) { return centre(tabRect(UI_PX, t)); }
Vector2 onTheBox() { return {300, UI_H - 60.0f}; }  // the conversation's box, on no answer's row
const Vector2 IN_WORLD = {600, 300};
// The top of the chat's scroll bar, under the conversation's box while one is open: a press there
// scrolls a long chat back to its first row.
Vector2 chatBarTop() { return {594, chatBar(UI_H).track.y + 4}; }
Vector2 skipButton() { return centre(tutorialSkipBtn(UI_H)); }

// Thirty lines said: the chat box scrolls.
void longChat() {
    for (int i = 0; i < 30; i++) say("Line " + std::to_string(i), BLACK_TEXT);
}

// A goblin and a bat beside the player, whose option menus have the same verbs.
void goblinAndBat() {
    goblin = spawn(NPC_GOBLIN, 124, 48);
    bat = spawn(NPC_BAT, 116, 48);
}
// The option menu of a character, open with its corner at `at`.
void menuOf(int npc, Vector2 at) { menu = {true, at, buildOpts(npc, -1, -1)}; }
// The menus' corner: the mouse, at IN_WORLD between the presses, stays within them and keeps them
// open.
const Vector2 MENU_AT = {IN_WORLD.x - 30, IN_WORLD.y - 10};
// The middle of a row of a menu with its corner at `at`: 0 "Attack", 1 "Examine", 2 "Cancel".
Vector2 menuRow(Vector2 at, int row) {
    return {at.x + 10, at.y + MENU_HEADER_H + MENU_ROW_H * row + MENU_ROW_H / 2.0f};
}

// ---- A change in the frame that reads the press --------------------------------------------------

struct Change {
    const char* name;
    std::function<void()> setup;   // before the two still pictures
    std::function<void()> change;  // in the frame whose end reads the press, before it is drawn
    WindowPress press;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class ChangeBetweenPictures : public PressPictures, public ::testing::WithParamInterface<Change> {};

TEST_P(ChangeBetweenPictures, DropsThePressUntilBothPicturesShowIt) {
    const Change& c = GetParam();
    c.setup();
    stillPictures();
    c.change();  // as the frame's ticks would, before its picture
    frame(IN_WORLD, {c.press});
    Outcome before = outcome();
    frame(IN_WORLD, {c.press});  // takes the first: made on the picture before the change, or after
    EXPECT_EQ(outcome(), before) << "the press acted on what one of its pictures did not show";
    frame();  // takes the second, made once both pictures showed the change
    EXPECT_NE(outcome(), before) << "the press did nothing where both pictures agree";
}

const Change CHANGES[] = {
    // The ticks bring the player to a banker: the Duskfang drawn for wielding would be banked,
    // and the place of a bank cell was the world's.
    {"a_window_opened_over_the_bag",
     [] {
         inv = {{ITEM_WEAPON, duskfang, 0}};
         ui.sideTab = TAB_ITEMS;
     },
     [] { openBank(); }, leftAtPoint(slot(0))},
    {"a_window_opened_over_the_world", [] { bank = {{ITEM_MISC, rope, 0, 1}}; }, [] { openBank(); },
     leftAtPoint(cellPoint(0))},
    // A conversation closes the shop: its first cell, drawn with wares for sale, is the world's now.
    {"a_window_closed",
     [] {
         shopStock = {{ITEM_MISC, rope, 0}};
         giveStack(ITEM_COINS, 100, 0);
         windows.shop = true;
     },
     [] { windows.shop = false; }, leftAtPoint(cellPoint(0))},
    // An offering takes the first bag entry: the Bread slides into the slot drawn with the bones.
    {"the_bag_shifted",
     [] {
         inv = {{ITEM_WEAPON, duskfang, 0}, {ITEM_MISC, bread, 0}};
         ui.sideTab = TAB_ITEMS;
     },
     [] { inv.erase(inv.begin()); }, leftAtPoint(slot(0))},
    // A ticking line typed out whole: the press made on it half typed would move on past it.
    {"a_conversation_line_typed_whole",
     [] {
         talk(0, {{1, "Good evening, masster."}, {1, "The coffin waits."}}, {}, {});
         dlg.reveal = 5;
     },
     [] { dlg.reveal = 100; }, leftAtPoint(onTheBox())},
    // The line read, the answers show: a digit made on the line chose no answer.
    {"a_conversation_line_moved_on_to_its_answers",
     [] {
         talk(0, {{1, "Well?"}}, {{"Yes.", {}}, {"No.", {}}}, {});
         dlg.reveal = 100;
     },
     [] { dialogAdvance(-1); }, keyPress(KEY_ONE)},
    // The wheel scrolls the music tab's tracks: the row drawn with one track now lists another.
    {"the_track_list_scrolled",
     [] {
         ui.sideTab = TAB_MUSIC;
         for (int i = 0; i < 12; i++) tracks.push_back({"Track " + std::to_string(i), {}});
     },
     [] { ui.musicScroll = 3; }, leftAtPoint(centre(trackRow(UI_PX, 0)))},
    // The wheel scrolls the cheat panel's items: the cell drawn with a rope now holds a pickaxe.
    {"the_cheat_panel_scrolled",
     [] {
         mainMenu.adminAllowed = ui.adminOpen = true;
         adminItems.assign(80, {ITEM_MISC, rope, 0});
         adminItems.push_back({ITEM_WEAPON, pickaxe, 0});
     },
     [] { ui.adminScroll = 1; }, leftAtPoint({adminRect(UI_PX).x + 15 + 25, 84 + 42 * 6 + 21})},
    // F1 opens the cheat panel over the world.
    {"the_cheat_panel_opened",
     [] {
         mainMenu.adminAllowed = true;
         adminItems.assign(80, {ITEM_MISC, rope, 0});
     },
     [] { ui.adminOpen = true; }, leftAtPoint({adminRect(UI_PX).x + 15 + 25, 84 + 21})},
    // The window resized: a press made on the old size waits for both pictures of the new one,
    // also where the height alone changed and the Gear tab's button stayed where it was.
    {"the_window_lower", [] {}, [] { PressPictures::screenH = UI_H - 40; }, leftAtPoint(tabButton(TAB_GEAR))},
    {"the_window_wider", [] {}, [] { PressPictures::screenW = UI_W + 40; },
     leftAtPoint(centre(tabRect(UI_PX + 40, TAB_GEAR)))},
    // The tutorial box drawn, finished since: its Skip button's place is the world's. And the
    // tutorial begun since the world was drawn there: the press made on the world does not skip.
    {"the_tutorial_box_gone", [] { startTutorial(); }, [] { finishTutorial(false); }, leftAtPoint(skipButton())},
    {"the_tutorial_box_come", [] {}, [] { startTutorial(); }, leftAtPoint(skipButton())},
    // The conversation's box drawn over a long chat, closed since: the press made on the box does
    // not scroll the chat. And the box come over the chat drawn without it: the press made on the
    // chat's scroll bar does not move the conversation on.
    {"the_conversation_box_gone_from_the_chat",
     [] {
         longChat();
         talk(0, {{1, "Good evening, masster."}}, {}, {});
         dlg.reveal = 100;
     },
     [] { dlg.open = false; }, leftAtPoint(chatBarTop())},
    {"the_conversation_box_come_over_the_chat", [] { longChat(); },
     [] {
         talk(0, {{1, "Good evening, masster."}}, {}, {});
         dlg.reveal = 100;
     },
     leftAtPoint(chatBarTop())},
    // The option menu opened again with the same rows a row higher: the press made on "Attack"
    // lies on "Examine" now.
    {"the_option_menu_moved",
     [] {
         goblinAndBat();
         menuOf(goblin, MENU_AT);
     },
     [] { menuOf(goblin, {MENU_AT.x, MENU_AT.y - MENU_ROW_H}); }, leftAtPoint(menuRow(MENU_AT, 0))},
    // In the same place for another character with the same verbs: "Attack Goblin" drawn, "Attack
    // Bat" there now.
    {"the_option_menu_for_another_target",
     [] {
         goblinAndBat();
         menuOf(goblin, MENU_AT);
     },
     [] { menuOf(bat, MENU_AT); }, leftAtPoint(menuRow(MENU_AT, 0))},
};

INSTANTIATE_TEST_SUITE_P(Presses, ChangeBetweenPictures, ::testing::ValuesIn(CHANGES),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// ---- Two quick presses on one picture ------------------------------------------------------------

struct TwoPresses {
    const char* name;
    std::function<void()> setup;  // then the two still pictures
    WindowPress first, second;
    bool secondActs;                                    // the first left the second's meaning as it was
    std::function<void(Outcome&)> firstDoes = nullptr;  // what the first changes, and nothing else
};

void PrintTo(const TwoPresses& t, std::ostream* os) { *os << t.name; }

class TwoQuickPresses : public PressPictures, public ::testing::WithParamInterface<TwoPresses> {};

TEST_P(TwoQuickPresses, TheSecondActsOnlyWhereTheFirstLeftItsMeaning) {
    const TwoPresses& t = GetParam();
    t.setup();
    stillPictures();
    frame(IN_WORLD, {t.first, t.second});  // both made on this picture or the one before
    Outcome start = outcome();
    frame();  // takes the first
    ASSERT_NE(outcome(), start) << "the first press did nothing";
    if (t.firstDoes) {
        Outcome expected = start;
        t.firstDoes(expected);
        EXPECT_EQ(outcome(), expected) << "the first press did more than its own";
    }
    Outcome before = outcome();
    frame();  // takes the second, judged by the same two pictures
    if (t.secondActs) {
        EXPECT_NE(outcome(), before) << "the second press was lost";
        return;
    }
    EXPECT_EQ(outcome(), before) << "the second press acted on what its pictures did not show";
    // The same press made on pictures that show what the first press did acts on it.
    frame(IN_WORLD, {t.second});
    frame();
    EXPECT_NE(outcome(), before) << "the press did nothing on the pictures that show it";
}

// The option menu opened by a right press at `at`, drawn in two pictures; its last row, "Cancel".
void menuOpenedAt(Vector2 at) {
    PressPictures::stillPictures();
    PressPictures::frame(at, {rightAtPoint(at)});
    PressPictures::frame(at);
    ASSERT_TRUE(menu.open);
}
// Near the right end of the row, where a menu opened beside a window reaches over it.
Vector2 cancelRow() {
    int w, h;
    menuSize(menu.items, w, h);
    return {menu.pos.x + w - 8,
            menu.pos.y + MENU_HEADER_H + MENU_ROW_H * ((int)menu.items.size() - 1) + MENU_ROW_H / 2.0f};
}

// A click on the Cancel row and a second one there: once the menu is closed, what lies beneath
// the row takes nothing. The point beneath is computed from the menu once it is open.
struct UnderTheMenu {
    const char* name;
    std::function<void()> setup;
    Vector2 rightAt;
    std::function<bool(Vector2)> beneath;  // what lies under the Cancel row is what the row means
};

void PrintTo(const UnderTheMenu& u, std::ostream* os) { *os << u.name; }

class MenuClosed : public PressPictures, public ::testing::WithParamInterface<UnderTheMenu> {};

TEST_P(MenuClosed, AClickMadeOnItActsOnNothingBeneath) {
    const UnderTheMenu& u = GetParam();
    u.setup();
    ASSERT_NO_FATAL_FAILURE(menuOpenedAt(u.rightAt));
    PressPictures::frame(u.rightAt);
    Vector2 row = cancelRow();
    ASSERT_TRUE(u.beneath(row)) << "the Cancel row does not lie where the case says";
    Outcome start = outcome();
    PressPictures::frame(row, {leftAtPoint(row), leftAtPoint(row)});
    PressPictures::frame(row);  // the first: Cancel, the menu closes
    ASSERT_FALSE(menu.open);
    start.menuOpen = false;
    ASSERT_EQ(outcome(), start) << "Cancel did something";
    PressPictures::frame(row);  // the second, made on the menu
    EXPECT_EQ(outcome(), start) << "a click made on the menu acted on what lay beneath it";
    // The control: drawn without the menu, the same click acts on what lies there.
    PressPictures::frame(row);
    PressPictures::frame(row, {leftAtPoint(row)});
    PressPictures::frame(row);
    EXPECT_NE(outcome(), start) << "what lies beneath the row takes no press at all";
}

// clang-format off
const UnderTheMenu MENUS[] = {
    {"over_the_world", [] {}, IN_WORLD, [](Vector2 m) { return !mouseOverUi(m, UI_H); }},
    // The bag's item menu on the first slot: its Cancel row lies over a lower slot, a Bread's.
    {"over_a_bag_slot",
     [] {
         ui.sideTab = TAB_ITEMS;
         inv.assign(12, {ITEM_MISC, bread, 0});
     },
     slot(0), [](Vector2 m) { return invSlotAt(UI_PX, m) > 0; }},
    // A world menu opened beside the shop window reaches over its first cells.
    {"over_a_shop_window",
     [] {
         shopStock.assign(20, {ITEM_MISC, rope, 0});
         giveStack(ITEM_COINS, 1000, 0);
         windows.shop = true;
     },
     {tradeWindowRect(UI_PX).x - 4, 100}, [](Vector2 m) { return tradeCellAt(UI_PX, m, TRADE_ROWS) >= 0; }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Presses, MenuClosed, ::testing::ValuesIn(MENUS),
                         [](const ::testing::TestParamInfo<UnderTheMenu>& info) {
                             return std::string(info.param.name);
                         });

// A tab's content point: where the new tab has a control that acts on a press.
struct TabPair {
    int from, to;
    Vector2 at;
};

void PrintTo(const TabPair& p, std::ostream* os) { *os << "tab " << p.from << " to " << p.to; }

class TabSwitched : public PressPictures, public ::testing::WithParamInterface<TabPair> {};

// Of two quick clicks, a tab's button and then where the old tab's content was, the second acts
// on nothing: the new tab was not drawn when it was made. With the tab already open (the control
// row) the second click acts on what was drawn there.
TEST_P(TabSwitched, TheClickOnTheOldContentActsOnNothing) {
    const TabPair& p = GetParam();
    ui.sideTab = p.from;
    incPts = 50;
    stillPictures();
    frame(IN_WORLD, {leftAtPoint(tabButton(p.to)), leftAtPoint(p.at)});
    frame();  // the tab button
    ASSERT_EQ(ui.sideTab, p.to);
    Outcome before = outcome();
    frame();  // the click on the content drawn for the old tab
    if (p.from == p.to) {
        EXPECT_NE(outcome(), before) << "the click on the drawn tab was lost";
    } else {
        EXPECT_EQ(outcome(), before) << "a click made on tab " << p.from << " acted on tab " << p.to;
    }
}

const TabPair TAB_PAIRS[] = {
    {TAB_SKILLS, TAB_COMBAT, centre(styleRect(UI_PX, 2))},    // a skill's row, then Defensive
    {TAB_GEAR, TAB_SPELLS, centre(spellCell(UI_PX, 0))},      // the gear, then a spell
    {TAB_QUESTS, TAB_INCANTS, centre(incantCell(UI_PX, 0))},  // the journal, then an incantation
    {TAB_SPELLS, TAB_MUSIC, centre(musicButton(UI_PX, 0))},   // a spell, then automatic music
    {TAB_COMBAT, TAB_COMBAT, centre(styleRect(UI_PX, 2))},    // the control: the same tab
};

INSTANTIATE_TEST_SUITE_P(Presses, TabSwitched, ::testing::ValuesIn(TAB_PAIRS));

// clang-format off
const TwoPresses TWO_PRESSES[] = {
    // Withdrawing the last copy of the first bank entry: the next slides into its cell.
    {"a_bank_entry_removed",
     [] {
         bank = {{ITEM_MISC, rope, 0, 1}, {ITEM_WEAPON, pickaxe, 0, 1}};
         openBank();
     },
     leftAtPoint(cellPoint(0)), leftAtPoint(cellPoint(0)), false},
    // Of two copies, one is withdrawn: the cell still holds the same entry.
    {"a_bank_entry_with_a_copy_left",
     [] {
         bank = {{ITEM_MISC, rope, 0, 2}, {ITEM_WEAPON, pickaxe, 0, 1}};
         openBank();
     },
     leftAtPoint(cellPoint(0)), leftAtPoint(cellPoint(0)), true},
    // A deposit fills the cell after the bank's last entry, drawn empty: a click made on it
    // withdraws nothing.
    {"a_bank_cell_drawn_empty_filled_by_a_deposit",
     [] {
         inv = {{ITEM_WEAPON, duskfang, 0}};
         bank = {{ITEM_MISC, rope, 0, 1}};
         openBank();
     },
     leftAtPoint(slot(0)), leftAtPoint(cellPoint(1)), false},
    // The same just past three entries: the picture's cells end at the third, and the one after
    // it is read as drawn empty, never from beyond them.
    {"a_bank_cell_drawn_empty_after_three_entries",
     [] {
         inv = {{ITEM_WEAPON, duskfang, 0}};
         bank = {{ITEM_MISC, rope, 0, 1}, {ITEM_WEAPON, pickaxe, 0, 1}, {ITEM_MISC, bread, 0, 1}};
         openBank();
     },
     leftAtPoint(slot(0)), leftAtPoint(cellPoint(3)), false},
    // Coins deposited go into the banked coins: the cell holds the same stack, more of it, and the
    // withdrawal made on it takes it all.
    {"a_banked_stack_grown_by_a_deposit",
     [] {
         giveStack(ITEM_COINS, 50, 0);
         bank = {{ITEM_COINS, 0, 100, 1}, {ITEM_MISC, rope, 0, 1}};
         openBank();
     },
     leftAtPoint(slot(0)), leftAtPoint(cellPoint(0)), true},
    // The only entry of the eighth row withdrawn: the shorter list scrolls back a row, and the cell
    // drawn with it shows the entry above.
    {"a_bank_list_scrolled_back",
     [] {
         bank.assign(TRADE_COLS * TRADE_ROWS, {ITEM_MISC, rope, 0, 1});
         bank.push_back({ITEM_WEAPON, pickaxe, 0, 1});
         openBank();
         settleWindows();  // a window opened shows its top: then scrolled to its last row
         windows.bankScroll = 1;
     },
     leftAtPoint(cellPoint(TRADE_COLS * (TRADE_ROWS - 1))), leftAtPoint(cellPoint(TRADE_COLS * (TRADE_ROWS - 1))),
     false},
    // Two clicks on a whole line: the first moves on, the second would type out the next line
    // unseen.
    {"a_conversation_line_moved_on",
     [] {
         talk(0, {{1, "Good evening, masster."}, {1, "The coffin waits, and the night is long."}}, {}, {});
         dlg.reveal = 100;
     },
     leftAtPoint(onTheBox()), leftAtPoint(onTheBox()), false},
    // A digit made on the line, with the click that moved it on to its answers: no answer chosen.
    {"a_conversation_answer_not_drawn",
     [] {
         talk(0, {{1, "Well?"}}, {{"Yes.", {}}, {"No.", {}}}, {});
         dlg.reveal = 100;
     },
     leftAtPoint(onTheBox()), keyPress(KEY_ONE), false},
    // The click on the last line over the chat's scroll bar ends the conversation and does nothing
    // else; the second, made on the conversation's box, does not scroll the chat either.
    {"the_last_line_clicked_over_the_chat_bar",
     [] {
         longChat();
         talk(0, {{1, "The coffin waits."}}, {}, {});
         dlg.reveal = 100;
     },
     leftAtPoint(chatBarTop()), leftAtPoint(chatBarTop()), false,
     [](Outcome& o) {
         o.talking = o.lineWhole = false;
         o.line = 1;
     }},
    // Two Breads in the first two slots: the second is eaten where the first was.
    {"the_same_item_slides_into_the_slot",
     [] {
         ui.sideTab = TAB_ITEMS;
         inv = {{ITEM_MISC, bread, 0}, {ITEM_MISC, bread, 0}};
     },
     leftAtPoint(slot(0)), leftAtPoint(slot(0)), true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Presses, TwoQuickPresses, ::testing::ValuesIn(TWO_PRESSES),
                         [](const ::testing::TestParamInfo<TwoPresses>& info) { return std::string(info.param.name); });

// ---- Before the first frame of play ---------------------------------------------------------------

// A press that came before the first frame of play, or was read at its end, was made on what was
// shown before play (the menu, or nothing): it is dropped however long it waited. The first that
// acts was read at the end of the second frame.
TEST_F(PressPictures, PressesMadeBeforePlayWasDrawnAreDropped) {
    for (int t : {TAB_GEAR, TAB_SPELLS}) deliverQuickly(leftAtPoint(tabButton(t)));  // before the first frame
    frame(IN_WORLD, {leftAtPoint(tabButton(TAB_MUSIC))});
    frame(IN_WORLD);
    frame(IN_WORLD);
    EXPECT_EQ(ui.sideTab, TAB_SKILLS) << "a press made before play was drawn opened a tab";
    EXPECT_EQ(pressesWaiting(), 0);
    frame(IN_WORLD, {leftAtPoint(tabButton(TAB_QUESTS))});
    frame(IN_WORLD);
    EXPECT_EQ(ui.sideTab, TAB_QUESTS);
}

// The oldest picture kept is an edge: a press read `age` frames before the last picture is judged
// only while the picture before its frame's is kept, with 0, 3 and 16 (all that are kept)
// pictures drawn, and more.
struct Kept {
    int drawn, age;
    bool judged;
};

void PrintTo(const Kept& k, std::ostream* os) { *os << k.drawn << " pictures drawn, age " << k.age; }

class OldestPicture : public PressPictures, public ::testing::WithParamInterface<Kept> {};

TEST_P(OldestPicture, BoundsTheAgeOfAPressJudged) {
    const Kept& k = GetParam();
    talk(0, {{1, "Good evening, masster."}}, {}, {});
    for (int i = 0; i < k.drawn; i++) rememberDrawn(UI_PX, UI_H);
    EXPECT_EQ(pressPicturesKept(k.age), k.judged);
    EXPECT_EQ(pressAsDrawn(IN_WORLD, UI_PX, UI_H, k.age), k.judged) << "nothing changed since";
    EXPECT_EQ(talkAsDrawn(k.age), k.judged);
}

const Kept KEPT[] = {
    {0, 0, false},  {0, 1, false},                                    // nothing of play drawn
    {1, 0, false},                                                    // the first picture alone
    {3, 0, true},   {3, 1, true},    {3, 2, false},   {3, 3, false},  // the oldest is age 2
    {16, 14, true}, {16, 15, false}, {16, 16, false},                 // all that are kept
    {17, 14, true}, {17, 15, false}, {17, -1, false},                 // more drawn than kept
};

INSTANTIATE_TEST_SUITE_P(Ages, OldestPicture, ::testing::ValuesIn(KEPT));

}  // namespace

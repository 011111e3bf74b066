// The side panel's tabs besides the bag: skills, combat, gear, spellbook, music and settings,
// incantations. Their values and texts, their geometry and what a press on them does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/music_player.h"
#include "core/settings.h"
#include "dialogue/quest_journal.h"
#include "dialogue/quests.h"
#include "shell/camera.h"
#include "tests/ui/ui_fixtures.h"
#include "ui/gear_tab.h"
#include "ui/incantation_tab.h"
#include "ui/interface_state.h"
#include "ui/quest_tab.h"
#include "ui/settings_tab.h"
#include "ui/side_panel.h"
#include "ui/skills_tab.h"
#include "ui/spellbook_tab.h"
#include "ui/widgets.h"
#include "world/incantations.h"
#include "world/player.h"
#include "world/spells.h"

namespace {

using SkillsTab = UiTest;

TEST_F(SkillsTab, ValuesShowTheCurrentAgainstTheBaseLevel) {
    setSkill(SKILL_STRENGTH, 50);
    boost[SKILL_STRENGTH] = 5;
    setSkill(SKILL_DEFENCE, 40);
    boost[SKILL_DEFENCE] = -3;
    setSkill(SKILL_INCANTATIONS, 12);
    incPts = 0.2f;
    EXPECT_EQ(skillValue(SKILL_HITPOINTS), "10/10");
    EXPECT_EQ(skillValue(SKILL_STRENGTH), "55/50");
    EXPECT_EQ(skillValue(SKILL_DEFENCE), "37/40");
    EXPECT_EQ(skillValue(SKILL_INCANTATIONS), "1/12");  // points rounded up
    P.hp = -4;
    EXPECT_EQ(skillValue(SKILL_HITPOINTS), "0/10");
}

TEST_F(SkillsTab, TotalLevelAndTooltip) {
    EXPECT_EQ(totalLevel(), 14 + 10);
    setSkill(SKILL_MINING, 99);
    EXPECT_EQ(totalLevel(), 13 + 10 + 99);
    std::vector<TipLine> tip = skillTooltip(SKILL_MINING);
    ASSERT_EQ(tip.size(), 2u);
    EXPECT_EQ(tip[0].text, std::string("Mining XP: ") + std::to_string(xpTable[99]));
    EXPECT_EQ(tip[1].text, "Maxed. Show-off.");
    tip = skillTooltip(SKILL_ATTACK);
    EXPECT_EQ(tip[1].text, "Next level at: " + std::to_string(xpTable[2]));
}

TEST_F(SkillsTab, RowsAndHover) {
    EXPECT_EQ(skillAt(UI_PX, {UI_PX + 20.0f, 258 + 27 * 14 + 5.0f}), SKILL_INCANTATIONS);
    EXPECT_EQ(skillAt(UI_PX, {UI_PX + 20.0f, 258 + 27 * 3 + 26.0f}), -1);  // the two-pixel gap
    EXPECT_EQ(skillAt(UI_PX, {UI_PX + 11.0f, 270}), -1);
}

using CombatTab = UiTest;

TEST_F(CombatTab, PressesPickTheStyleAndArmTheSpecial) {
    combatClick(centre(styleRect(UI_PX, 2)), UI_PX);
    EXPECT_EQ(P.attackStyle, 2);
    combatClick(centre(styleRect(UI_PX, 0)), UI_PX);
    EXPECT_EQ(P.attackStyle, 0);

    combatClick(centre(specBarRect(UI_PX)), UI_PX);  // unarmed: the special refuses itself
    EXPECT_FALSE(P.specArmed);
    EXPECT_TRUE(saidLast("Your weapon has no special attack."));
    int w = addWeapon("Vein sabre");
    weapons[w].specCost = 25;
    weapons[w].specName = "Open Veins";
    eqItem = {ITEM_WEAPON, w, 0};
    combatClick(centre(specBarRect(UI_PX)), UI_PX);
    EXPECT_TRUE(P.specArmed);
}

TEST_F(CombatTab, SpecialBarAndText) {
    EXPECT_EQ(specFillWidth(100), 206);
    EXPECT_EQ(specFillWidth(0), 0);
    EXPECT_EQ(specFillWidth(55), 113);
    P.specEnergy = 80;
    EXPECT_EQ(specText(), "Special: 80%");
    int w = addWeapon("Vein sabre");
    eqItem = {ITEM_WEAPON, w, 0};
    EXPECT_EQ(specText(), "Special: 80%");  // a weapon without a special
    weapons[w].specCost = 25;
    EXPECT_EQ(specText(), "Special: 80% (uses 25%)");
}

using GearTab = UiTest;

TEST_F(GearTab, UnarmedLines) {
    int helm = addArmour("Bronze full helm", SLOT_HEAD, 0, 3);
    armours[helm].atk = 1;
    armours[helm].str = 2;
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, helm, 0};
    std::vector<TipLine> l = gearBonusLines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].text, "Attack:   +1");
    EXPECT_EQ(l[1].text, "Strength: +2");
    EXPECT_EQ(l[2].text, "Defence:  +3");
    EXPECT_EQ(l[3].text, "Speed:    4 ticks");
    // (1 + 2) / 4 + 1 = 1, and one more for blood 60.
    EXPECT_EQ(l[4].text, "Worn: 1/9   Melee max hit: 2");
    EXPECT_FALSE(gearFilled(SLOT_WEAPON));
    EXPECT_TRUE(gearFilled(SLOT_HEAD));
}

TEST_F(GearTab, MaxHitByStyleBloodAndArrows) {
    setSkill(SKILL_STRENGTH, 20);
    int w = addWeapon("Iron sword", 10, 9);
    eqItem = {ITEM_WEAPON, w, 0};
    P.blood = 49;
    EXPECT_EQ(gearMaxHit(), (20 + 9) / 4 + 1);
    P.blood = 50;
    EXPECT_EQ(gearMaxHit(), (20 + 9) / 4 + 2);
    P.attackStyle = 1;
    EXPECT_EQ(gearMaxHit(), (20 + 3 + 9) / 4 + 2);

    P.blood = 10;
    setSkill(SKILL_RANGED, 30);
    int bow = addBow("Shortbow", 2);
    weapons[bow].str = 5;
    eqItem = {ITEM_WEAPON, bow, 0};
    EXPECT_EQ(gearMaxHit(), (30 + 5) / 4 + 1);  // no arrows: no arrow power
    std::vector<TipLine> l = gearBonusLines();
    ASSERT_GT(l.size(), 3u);
    EXPECT_EQ(l[3].text, "Arrows:   none it can fire!");
    EXPECT_TRUE(sameColor(l[3].col, {230, 80, 60, 255}));
    int a = addArrow("Bronze arrows", 7);
    inv.push_back({ITEM_ARROWS, a, 40});
    EXPECT_EQ(gearMaxHit(), (30 + 5 + 7) / 4 + 1);
    l = gearBonusLines();
    ASSERT_GT(l.size(), 3u);
    EXPECT_EQ(l[3].text, "Arrows:   Bronze arrows (+7)");
    EXPECT_NE(l.back().text.find("Ranged max hit"), std::string::npos);
}

TEST_F(GearTab, StaffLineOnlyWithMagic) {
    int staff = addWeapon("Bloodwood staff");
    weapons[staff].mag = 12;
    eqItem = {ITEM_WEAPON, staff, 0};
    std::vector<TipLine> l = gearBonusLines();
    ASSERT_GT(l.size(), 3u);
    EXPECT_EQ(l[3].text, "Bloodbend: +12");
    EXPECT_TRUE(sameColor(l[3].col, {200, 120, 255, 255}));
}

TEST_F(GearTab, APressTakesTheItemOff) {
    int helm = addArmour("Bronze full helm", SLOT_HEAD);
    int dagger = addWeapon("Bone dagger");
    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, helm, 0};
    eqItem = {ITEM_WEAPON, dagger, 0};
    gearClick(centre(gearBox(UI_PX, SLOT_FEET)), UI_PX);  // an empty slot does nothing
    EXPECT_TRUE(chat.empty());
    gearClick(centre(gearBox(UI_PX, SLOT_WEAPON)), UI_PX);
    EXPECT_TRUE(saidLast("You put away the Bone dagger."));
    EXPECT_EQ(eqItem.kind, ITEM_NONE);
    gearClick(centre(gearBox(UI_PX, SLOT_HEAD)), UI_PX);
    EXPECT_TRUE(saidLast("You take off the Bronze full helm."));
    EXPECT_EQ(inv.size(), 2u);

    wornItem[SLOT_HEAD] = {ITEM_ARMOUR, helm, 0};
    fillBag(BAG_SIZE);
    gearClick(centre(gearBox(UI_PX, SLOT_HEAD)), UI_PX);
    EXPECT_TRUE(gearFilled(SLOT_HEAD));  // the bag is full: it stays worn
    EXPECT_NE(lastChat().text, "You take off the Bronze full helm.");
}

using SpellbookTab = UiTest;

int spellOfKind(int kind) {
    for (int s = 0; s < SPELL_COUNT; s++)
        if (spells[s].kind == kind) return s;
    return -1;
}

TEST_F(SpellbookTab, ShortNames) {
    EXPECT_EQ(spellShortName("Blood Strike"), "Strike");
    EXPECT_EQ(spellShortName("Blood"), "Blood");                    // too short to lose its "Blood "
    EXPECT_EQ(spellShortName("Grim Tempest"), "Grim");              // 60 pixels: the first word
    EXPECT_EQ(spellShortName("Exsanguination"), "Exsanguination");  // one word, whole: the cell breaks it
    EXPECT_EQ(spellShortName("Batbridge Teleport"), "Batbridge");
}

// A label too wide for its room is cut with a closing "." marking it shortened.
TEST_F(SpellbookTab, CellLabelsFitOrAreMarkedShort) {
    // The stand-in measures 5 pixels a character at size 10: 10 characters fit.
    EXPECT_EQ(fitCellLabel("Stoneheart", 52), "Stoneheart");
    EXPECT_EQ(fitCellLabel("Stonehearts", 52), "Stonehear.");
    EXPECT_EQ(fitCellLabel("Exsanguinate", 52), "Exsanguin.");
    textWidth = [](const char*, int) { return 1000; };
    EXPECT_EQ(fitCellLabel("Exsanguinate", 52), "Exs.");  // cutting stops at three letters
}

// A cell's name label is whole within its 52 pixels: one row when it fits, else two, at the first
// blank or, for one word, in its middle with a hyphen.
TEST_F(SpellbookTab, CellLabelsAreWholeOnOneOrTwoRows) {
    using Rows = std::vector<std::string>;
    struct Case {
        const char* words;
        Rows rows;
    };
    // The stand-in measures 5 pixels a character at size 10: 10 characters fit.
    const Case cases[] = {
        {"Stoneheart", {"Stoneheart"}},
        {"Stonehearts", {"Stoneh-", "earts"}},
        {"Exsanguinate", {"Exsang-", "uinate"}},
        {"Exsanguinations", {"Exsangui-", "nations"}},
        {"Abcd", {"Abcd"}},
        {"of Blades", {"of Blades"}},
        {"Storm Wailing", {"Storm", "Wailing"}},
        {"Abcdefghijklmnopqrstu", {"Abcdefghi-", "jklmnopqr."}},  // the first half too wide, the rest cut
    };
    for (const Case& c : cases) EXPECT_EQ(cellLabelRows(c.words, 52), c.rows) << c.words;
}

TEST_F(SpellbookTab, BarragesWaitForTheCodexAndBoostsUnlock) {
    int barrage = spellOfKind(SPELL_BARRAGE);
    ASSERT_GE(barrage, 0);
    setSkill(SKILL_BLOODBENDING, 99);
    EXPECT_FALSE(spellUnlocked(barrage));
    quests.qWiz = 2;
    EXPECT_FALSE(spellUnlocked(barrage));
    quests.qWiz = 3;
    EXPECT_TRUE(spellUnlocked(barrage));

    int strike = spellIdx("Blood Strike");
    int next = -1;  // the first spell above level 1
    for (int s : spellOrder())
        if (spells[s].level > 1 && spells[s].kind != SPELL_BARRAGE) {
            next = s;
            break;
        }
    setSkill(SKILL_BLOODBENDING, 1);
    EXPECT_TRUE(spellUnlocked(strike));
    EXPECT_FALSE(spellUnlocked(next));
    boost[SKILL_BLOODBENDING] = spells[next].level - 1;
    EXPECT_TRUE(spellUnlocked(next));
}

TEST_F(SpellbookTab, PressesSetAndClearTheAutocast) {
    int strike = spellIdx("Blood Strike");
    int k = 0;
    while (spellOrder()[k] != strike) k++;
    Vector2 at = centre(spellCell(UI_PX, k));
    spellClick(at, UI_PX);  // no essence: refused by spellReady
    EXPECT_EQ(P.autocast, -1);
    giveStack(ITEM_ESSENCE, 50, 0);
    spellClick(at, UI_PX);
    EXPECT_EQ(P.autocast, strike);
    EXPECT_TRUE(saidLast("Autocasting Blood Strike. Attack anything to cast."));
    EXPECT_TRUE(sameColor(lastChat().col, spells[strike].col));
    spellClick(at, UI_PX);
    EXPECT_EQ(P.autocast, -1);
    EXPECT_TRUE(saidLast("You stop casting spells."));
    spellClick(at, UI_PX);
    EXPECT_EQ(P.autocast, strike);
}

TEST_F(SpellbookTab, TeleportsCastAtOnce) {
    int coffin = SPELL_COFFIN_CALL;
    int k = 0;
    while (spellOrder()[k] != coffin) k++;
    P.tileX = 60;
    P.tileZ = 30;
    spellClick(centre(spellCell(UI_PX, k)), UI_PX);
    EXPECT_EQ(P.autocast, -1);
    EXPECT_EQ(P.tileX, spells[coffin].destX);
    EXPECT_EQ(P.tileZ, spells[coffin].destY);
}

TEST_F(SpellbookTab, TooltipNumbers) {
    int strike = spellIdx("Blood Strike");
    int staff = addWeapon("Bloodwood staff");
    weapons[staff].mag = 17;
    eqItem = {ITEM_WEAPON, staff, 0};
    std::vector<std::string> t = spellTooltip(strike);
    ASSERT_GT(t.size(), 1u);
    EXPECT_EQ(t[0], std::string("Blood Strike  (Magic ") + std::to_string(spells[strike].level) + ")");
    EXPECT_EQ(t[1], "Max hit " + std::to_string(spells[strike].maxHit + 2) + "   Costs " +
                        std::to_string(spells[strike].cost) + " essence");
    EXPECT_EQ(spellTooltip(SPELL_COFFIN_CALL)[1],
              "Costs " + std::to_string(spells[SPELL_COFFIN_CALL].cost) + " essence");
}

using SettingsTab = UiTest;

// One frame in which the wheel turns with the mouse at m on a screen h high; a list under the
// mouse takes it, so the camera's zoom stays as it was.
void wheelInAFrame(Vector2 m, float wheel, int h) {
    float dist = camState.camDist;
    FrameInput in;
    in.dt = 0.001f;
    in.screenH = h;
    in.mouse = m;
    in.wheel = wheel;
    frameUpdate(in);
    frameEnd();
    EXPECT_FLOAT_EQ(camState.camDist, dist) << "the camera zoomed";
}

TEST_F(SettingsTab, VolumeStepsStayWithinRange) {
    musicState.musVol = 0.0f;
    settingsClick(centre(musicButton(UI_PX, 2)), UI_PX);
    EXPECT_FLOAT_EQ(musicState.musVol, 0.0f);
    for (int i = 0; i < 10; i++) settingsClick(centre(musicButton(UI_PX, 3)), UI_PX);
    EXPECT_NEAR(musicState.musVol, 1.0f, 1e-5);
    EXPECT_EQ((int)std::roundf(10 * musicState.musVol), 10);
    settingsClick(centre(musicButton(UI_PX, 3)), UI_PX);
    EXPECT_LE(musicState.musVol, 1.0f);
    settingsClick(centre(musicButton(UI_PX, 2)), UI_PX);
    EXPECT_NEAR(musicState.musVol, 0.9f, 1e-5);
}

TEST_F(SettingsTab, TracksSwitchesAndBodyStyle) {
    tracks.push_back({"Tavern", {}});
    tracks.push_back({"Quarry", {}});
    musicState.curTrack = 1;
    musicState.musAuto = true;
    settingsClick(centre(trackRow(UI_PX, 1)), UI_PX);  // the playing one: auto still goes off
    EXPECT_FALSE(musicState.musAuto);
    EXPECT_EQ(musicState.wantTrack, 1);
    settingsClick(centre(trackRow(UI_PX, 0)), UI_PX);
    EXPECT_EQ(musicState.wantTrack, 0);
    settingsClick(centre(musicButton(UI_PX, 0)), UI_PX);
    EXPECT_TRUE(musicState.musAuto);
    settingsClick(centre(musicButton(UI_PX, 1)), UI_PX);
    EXPECT_TRUE(musRetro);
    settingsClick(centre(musicButton(UI_PX, 1)), UI_PX);
    EXPECT_FALSE(musRetro);
    tracks.clear();

    ASSERT_TRUE(tallBodies);
    settingsClick(centre(musicButton(UI_PX, 4)), UI_PX);
    EXPECT_FALSE(tallBodies);
    EXPECT_TRUE(saidLast("Body style: Classic. Stubby and proud."));
    settingsClick(centre(musicButton(UI_PX, 4)), UI_PX);
    EXPECT_TRUE(saidLast("Body style: Tall."));
}

// Turns the wheel over the track list until track i shows.
void scrollToTrack(int i) {
    Vector2 over = centre(trackArea(UI_PX));
    for (int g = 0; g < 100 && i < firstTrack(); g++) musicWheel(1, over, UI_PX);
    for (int g = 0; g < 100 && i >= firstTrack() + TRACK_ROWS; g++) musicWheel(-1, over, UI_PX);
}

TEST_F(SettingsTab, TrackListsOfEveryLengthKeepToTheirArea) {
    ui.sideTab = TAB_MUSIC;
    // The list's area lies above "Now playing:" (y 470) and clear of every switch.
    Rectangle area = trackArea(UI_PX);
    EXPECT_LE(area.y + area.height, 470);
    for (int b = 0; b < 5; b++) EXPECT_FALSE(CheckCollisionRecs(area, musicButton(UI_PX, b))) << b;
    for (int k = 0; k < TRACK_ROWS; k++) EXPECT_TRUE(CheckCollisionRecs(trackRow(UI_PX, k), area)) << k;
    for (int n : {3, 12, 40}) {
        SCOPED_TRACE(std::to_string(n) + " tracks");
        tracks.clear();
        for (int i = 0; i < n; i++) tracks.push_back({"Track " + std::to_string(i), {}});
        ui.musicScroll = 0;
        EXPECT_EQ(scrollMax(trackBar(UI_PX)), std::max(0, n - TRACK_ROWS));
        EXPECT_EQ(musicWheel(-1, centre(area), UI_PX), n > TRACK_ROWS);      // a short list leaves the wheel
        EXPECT_FALSE(musicWheel(-1, centre(musicButton(UI_PX, 0)), UI_PX));  // off the list
        // Every track can be chosen, and choosing one touches no switch.
        bool retro = musRetro, tall = tallBodies;
        float vol = musicState.musVol;
        for (int i = 0; i < n; i++) {
            musicState.musAuto = true;
            scrollToTrack(i);
            ASSERT_GE(i - firstTrack(), 0);
            ASSERT_LT(i - firstTrack(), TRACK_ROWS);
            settingsClick(centre(trackRow(UI_PX, i - firstTrack())), UI_PX);
            EXPECT_EQ(musicState.wantTrack, i);
            EXPECT_FALSE(musicState.musAuto);
        }
        EXPECT_EQ(musRetro, retro);
        EXPECT_EQ(tallBodies, tall);
        EXPECT_FLOAT_EQ(musicState.musVol, vol);
        // A press on each switch is that switch alone, wherever the list is scrolled.
        musicState.wantTrack = -1;
        musicState.musAuto = false;
        settingsClick(centre(musicButton(UI_PX, 0)), UI_PX);
        EXPECT_TRUE(musicState.musAuto);
        settingsClick(centre(musicButton(UI_PX, 1)), UI_PX);
        EXPECT_NE(musRetro, retro);
        setRetro(retro);
        EXPECT_EQ(musicState.wantTrack, -1);
        // Below the last track of a short list nothing is chosen.
        if (n < TRACK_ROWS) {
            settingsClick(centre(trackRow(UI_PX, n)), UI_PX);
            EXPECT_EQ(musicState.wantTrack, -1);
        }
    }
    // The bar: a press at its foot shows the last rows and chooses nothing.
    ScrollBar bar = trackBar(UI_PX);
    settingsClick({bar.track.x + 2, bar.track.y + bar.track.height - 1}, UI_PX);
    EXPECT_EQ(ui.musicScroll, 40 - TRACK_ROWS);
    EXPECT_EQ(musicState.wantTrack, -1);
    // In a frame, the wheel over the list scrolls it and leaves the camera alone.
    ui.musicScroll = 0;
    wheelInAFrame(centre(area), -2, UI_H);
    EXPECT_EQ(ui.musicScroll, 2);
    tracks.clear();
}

TEST_F(SettingsTab, ALongPlayingTitleTakesTwoLinesAtMost) {
    EXPECT_EQ(nowPlayingLines("Tavern"), std::vector<std::string>{"Tavern"});
    // 7 pixels a character: 30 characters fit 210 pixels.
    std::string word(20, 'w');
    std::vector<std::string> two = nowPlayingLines(word + " " + word);
    EXPECT_EQ(two.size(), 2u);
    std::vector<std::string> lines = nowPlayingLines(word + " " + word + " " + word + " " + word);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], word);
    EXPECT_LE(halfSizeWidth(lines[1].c_str(), 14), 210);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 2), "..");
}

TEST_F(SettingsTab, LongTitlesAreShortenedToFit) {
    EXPECT_EQ(shortTitle("Tavern"), "Tavern");
    std::string longTitle(60, 'x');  // 420 pixels at 7 per character
    std::string s = shortTitle(longTitle);
    EXPECT_LE(halfSizeWidth(s.c_str(), 14), 210);
    EXPECT_EQ(s.substr(s.size() - 2), "..");
    EXPECT_EQ(s, std::string(28, 'x') + "..");          // each cut drops four and adds two
    textWidth = [](const char*, int) { return 1000; };  // nothing fits
    EXPECT_EQ(shortTitle("Abc"), "Abc");                // three characters are never cut
    EXPECT_EQ(shortTitle("Abcdef"), "..");
}

using QuestTab = UiTest;

// The journal at the smallest window scrolls a quest at a time by the wheel and its bar, in a
// frame as the player turns the wheel, and never takes the wheel when everything fits.
TEST_F(QuestTab, TheJournalScrollsByTheWheelAndItsBar) {
    const int h = 720;
    ui.sideTab = TAB_QUESTS;
    ui.questScroll = 0;
    ScrollBar bar = questBar(UI_PX, h);
    int last = scrollMax(bar);
    ASSERT_GT(last, 0);
    EXPECT_EQ(last, journalLastFirst(UI_PX, h - 8));
    Rectangle area = questArea(UI_PX, h);
    EXPECT_GE(area.y, TAB_BAR_Y + TAB_BAR_H);  // clear of the tab bar
    EXPECT_LE(area.y + area.height, h);
    EXPECT_LE(bar.track.x + bar.track.width, UI_PX + PANEL_W - 3);  // inside the panel's outline

    EXPECT_TRUE(questWheel(-1, centre(area), UI_PX, h));
    EXPECT_EQ(ui.questScroll, 1);
    EXPECT_TRUE(questWheel(-100, centre(area), UI_PX, h));
    EXPECT_EQ(ui.questScroll, last);  // kept within the list
    EXPECT_TRUE(questWheel(3, centre(area), UI_PX, h));
    EXPECT_EQ(ui.questScroll, last - 3);
    EXPECT_FALSE(questWheel(-1, {UI_PX - 20.0f, 400}, UI_PX, h));  // over the world: the camera's
    ui.sideTab = TAB_SKILLS;
    EXPECT_FALSE(questWheel(-1, centre(area), UI_PX, h));  // another tab
    ui.sideTab = TAB_QUESTS;
    EXPECT_FALSE(questWheel(-1, centre(area), UI_PX, 2000));  // all of it fits

    // A press at the bar's foot shows the last quests, at its head the first; a press on the
    // text moves nothing.
    questTabClick({bar.track.x + 2, bar.track.y + bar.track.height - 1}, UI_PX, h);
    EXPECT_EQ(ui.questScroll, last);
    questTabClick({UI_PX + 60.0f, 300}, UI_PX, h);
    EXPECT_EQ(ui.questScroll, last);
    interfaceClick({bar.track.x + 2, bar.track.y + 1}, true, false, UI_W, h);  // routed as in play
    EXPECT_EQ(ui.questScroll, 0);

    // A taller window shows more: the scroll is brought back within the shorter list, by the
    // frame; asking for the first quest stores nothing.
    ui.questScroll = last;
    EXPECT_EQ(firstQuest(UI_PX, 2000), 0);
    EXPECT_EQ(ui.questScroll, last);
    wheelInAFrame(centre(area), 0, 2000);
    EXPECT_EQ(ui.questScroll, 0);

    // In a frame, the wheel over the journal scrolls it and leaves the camera alone.
    wheelInAFrame(centre(area), -2, h);
    EXPECT_EQ(ui.questScroll, 2);
}

using IncantTab = UiTest;

TEST_F(IncantTab, CellsAndNames) {
    Rectangle last = incantCell(100, 12);
    EXPECT_FLOAT_EQ(last.x, 110);
    EXPECT_FLOAT_EQ(last.y, 284 + 150);
    Rectangle c7 = incantCell(100, 7);
    EXPECT_FLOAT_EQ(c7.x, 110 + 174);
    EXPECT_FLOAT_EQ(c7.y, 334);
    EXPECT_EQ(incantShortName("Rage"), "Rage");
    EXPECT_EQ(incantShortName("Ward of Blades"), "of Blades");   // the text after the first space
    EXPECT_EQ(incantShortName("Thick Hide"), "Thick Hide");      // fits: whole
    EXPECT_EQ(incantShortName("Overwhelming"), "Overwhelming");  // one word, whole: the cell breaks it
    EXPECT_EQ(cellLabelRows(incantShortName("Overwhelming"), 52), (std::vector<std::string>{"Overwh-", "elming"}));
}

TEST_F(IncantTab, PressesChantAndRefusalsChangeNothing) {
    incantClick(centre(incantCell(UI_PX, 0)), UI_PX);
    EXPECT_TRUE(incOn[0]) << "level 1, points 1";
    incantClick(centre(incantCell(UI_PX, 0)), UI_PX);
    EXPECT_FALSE(incOn[0]);
    incantClick(centre(incantCell(UI_PX, 12)), UI_PX);  // far above level 1
    EXPECT_FALSE(incOn[12]);
    incantClick({UI_PX + 10 + 56 + 1.0f, 300}, UI_PX);  // between two cells
    for (bool on : incOn) EXPECT_FALSE(on);
}

}  // namespace

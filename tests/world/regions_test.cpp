// Regions, the wilderness band, covered ground and the castle grounds; the day clock with its
// announcements, the sun rule and its warning, and the sun-potion countdown.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/player.h"
#include "world/regions.h"

using Regions = GameTest;

// Each probe pairs a tile with the name regionName must return for it. STREQ compares the text
// rather than the pointer, and the streamed coordinates show which probe failed.
TEST_F(Regions, ProbesNameTheirRegions) {
    struct Probe {
        int x, z;
        const char* name;
    };
    // Some names are probed on more than one tile, such as Verdance Coast at (168,60), (200,90)
    // and (247,95), and Fangmoor Woods at (0,0) and (50,5). Those pairs pin far corners of the
    // same region.
    const Probe probes[] = {
        {10, 10, "Castle Fangmoor"},     {8, 28, "Fangmoor Quarry"},    {156, 17, "The Sun Pyramid"},
        {226, 40, "Noxhaven"},           {186, 48, "Hollowfrost"},      {184, 69, "Port Tamaru"},
        {110, 20, "Grimrock"},           {168, 60, "Verdance Coast"},   {0, 0, "Fangmoor Woods"},
        {200, 5, "The Bloodwastes"},     {175, 25, "Batbridge"},        {226, 26, "Castle Nox"},
        {175, 40, "Rimeveil Peaks"},     {168, 40, "The Eastern Road"}, {200, 90, "Verdance Coast"},
        {140, 30, "Khabeebia"},          {40, 24, "Garlicford"},        {24, 44, "Gravesend Cemetery"},
        {24, 80, "Inside Mount Cinder"}, {35, 58, "Mirewood Swamp"},    {76, 54, "The Stone Circle"},
        {114, 83, "Ashfall Isle"},       {58, 73, "Wispwood Glade"},    {77, 86, "Dragon's Roost"},
        {10, 60, "Frostfang Hollow"},    {105, 57, "Riverside Dock"},   {101, 10, "Grimrock"},
        {96, 55, "River Rhune"},         {50, 5, "Fangmoor Woods"},     {146, 1, "The Sun Pyramid"},
        {166, 22, "Khabeebia"},          {247, 95, "Verdance Coast"},
    };
    for (const Probe& p : probes) EXPECT_STREQ(regionName(p.x, p.z), p.name) << p.x << "," << p.z;
}

// These checks compare pointers, not text. Tiles of one region must return the very same string
// pointer, and different regions must return different pointers.
TEST_F(Regions, TheSameRegionGivesTheSamePointer) {
    EXPECT_EQ(regionName(10, 10), regionName(3, 3));
    EXPECT_EQ(regionName(0, 0), regionName(60, 90));
    EXPECT_NE(regionName(10, 10), regionName(8, 28));
    // Never empty, wherever asked.
    for (int x = -5; x < MAP_W + 5; x += 7)
        for (int z = -5; z < MAP_H + 5; z += 5) EXPECT_GT(std::string(regionName(x, z)).size(), 0u);
}

// The rows fit a level that falls by 2 per row down the band from 37 at z=1. At z=19 that gives
// 37-2*18=1, at (168,10) it gives 19 and at (247,2) it gives 35. Row z=0, row z=20 and column
// x=167 all lie outside the band and give 0.
TEST_F(Regions, WildernessLevelRunsDownTheBloodwastes) {
    struct Row {
        int x, z, level;
    };
    // Each row is streamed with its coordinates, so a failure names the tile at fault.
    for (Row r : {Row{200, 1, 37}, {200, 19, 1}, {200, 20, 0}, {167, 5, 0}, {168, 10, 19}, {200, 0, 0}, {247, 2, 35}})
        EXPECT_EQ(wildLevel(r.x, r.z), r.level) << r.x << "," << r.z;
}

TEST_F(Regions, CoveredGroundAndCastleGrounds) {
    // Every tile code is walked, and exactly four of them must count as covered. A new covered
    // tile needs adding here as well as in indoors.
    for (int t = 0; t < TILE_CODE_COUNT; t++) {
        bool covered = t == TILE_STONE_FLOOR || t == TILE_FLOOR || t == TILE_CAVE_FLOOR || t == TILE_DARK_COBBLE;
        EXPECT_EQ(indoors(t), covered) << t;
    }
    // (2,2) and (20,20) are inside the castle grounds, while x=21 and z=1 are outside. This pins
    // the east and north edges of the grounds.
    EXPECT_TRUE(inGrounds(2, 2));
    EXPECT_TRUE(inGrounds(20, 20));
    EXPECT_FALSE(inGrounds(21, 10));
    EXPECT_FALSE(inGrounds(10, 1));
}

using DayClock = GameTest;

// The day lasts 400 ticks: ticks 0 to 199 are day and ticks 200 to 399 are night. A new game
// starts on tick 200, which is the first tick of night.
TEST_F(DayClock, ANewGameBeginsAtNightfallAndTheClockWraps) {
    EXPECT_EQ(dayTick, 200);
    EXPECT_FALSE(isDay());
    // Stepping from 399 must wrap the clock to 0 rather than reach 400, and the wrap itself is
    // what announces sunrise.
    dayTick = 399;
    dayClockStep();
    EXPECT_EQ(dayTick, 0);
    EXPECT_TRUE(isDay());
    EXPECT_EQ(lastChat().text, "The sun rises. Your strength fades in the light...");
    EXPECT_TRUE(sameColor(lastChat().col, {200, 90, 0, 255}));

    // Stepping from 199 to 200 crosses into night.
    dayTick = 199;
    dayClockStep();
    EXPECT_EQ(lastChat().text, "Night falls. The hunt begins.");
    EXPECT_TRUE(sameColor(lastChat().col, {130, 0, 0, 255}));

    // The dawn line comes 25 ticks before sunrise; other ticks say nothing.
    dayTick = 374;
    // Stepping from 374 to 375 lands 25 ticks short of the 400-tick wrap, which gives the dawn
    // line.
    dayClockStep();
    EXPECT_EQ(lastChat().text, "The sky pales. Dawn approaches...");
    EXPECT_TRUE(sameColor(lastChat().col, {160, 80, 0, 255}));
    size_t lines = chat.size();
    // These steps land on 1, 101, 176, 251 and 377, none of which is a boundary, so the chat must
    // not grow.
    for (int t : {0, 100, 175, 250, 376}) {
        dayTick = t;
        dayClockStep();
    }
    EXPECT_EQ(chat.size(), lines);

    // A clock set out of range by hand comes back into the day.
    dayTick = -7;
    // Stepping from -7 must bring the clock back into 0 to 399 instead of leaving it negative.
    dayClockStep();
    EXPECT_GE(dayTick, 0);
    EXPECT_LT(dayTick, 400);
}

// The player is weakened only when all three hold: it is day, the tile underfoot is open ground,
// and sunWard is zero.
TEST_F(DayClock, TheSunWeakensOnlyByDayInTheOpenWithoutAWard) {
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_GRASS;
    // Tick 199 is still day. The step moves the clock to 200, which is night.
    dayTick = 199;
    EXPECT_TRUE(sunWeak());
    dayClockStep();
    EXPECT_FALSE(sunWeak());

    dayTick = 50;
    // On any of the four covered tiles the sun has no effect, even at noon.
    for (int t : {TILE_STONE_FLOOR, TILE_FLOOR, TILE_CAVE_FLOOR, TILE_DARK_COBBLE}) {
        tileT[cellIdx(P.tileX, P.tileZ)] = t;
        EXPECT_FALSE(sunWeak()) << t;
    }
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_SAND;
    EXPECT_TRUE(sunWeak());
    sunWard = 1;
    EXPECT_FALSE(sunWeak());
}

// sunWarningStep takes the current tick. lastSunMsg records the tick of the last warning, and
// wasWeak records whether the player was in the sun on the previous step.
TEST_F(DayClock, TheSunWarningComesOnSteppingIntoTheSunAtMostEvery150Ticks) {
    const char* warning = "Sunlight saps your strength. (-25% accuracy and damage)";
    dayTick = 10;
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_GRASS;
    sunWarningStep(151);
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(lastChat().text, warning);
    EXPECT_TRUE(sameColor(lastChat().col, {200, 120, 0, 255}));
    EXPECT_EQ(lastSunMsg, 151);
    // The warning fires on the step into the sun, not on every tick spent there.
    sunWarningStep(152);  // still in the sun: no repeat
    EXPECT_EQ(chat.size(), 1u);

    // The player returns at 301, exactly 150 ticks after the warning at 151. That gap is still too
    // short, so no second line appears. wasWeak stays set even though nothing was said.
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_FLOOR;  // indoors, then out again too soon
    sunWarningStep(200);
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_GRASS;
    sunWarningStep(301);
    EXPECT_EQ(chat.size(), 1u);
    EXPECT_TRUE(wasWeak);

    // The step indoors at 310 comes first, so the move outside at 452 counts as a fresh step into
    // the sun. It lands 301 ticks after the last warning.
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_FLOOR;
    sunWarningStep(310);
    tileT[cellIdx(P.tileX, P.tileZ)] = TILE_GRASS;
    sunWarningStep(302 + 150);
    EXPECT_EQ(chat.size(), 2u);
}

// With the ward already at 0, a step does nothing and says nothing. Going from 2 to 1 is silent,
// and only the step that reaches 0 announces that the elixir wore off.
TEST_F(DayClock, TheSunPotionWearsOff) {
    sunWardStep();
    EXPECT_EQ(sunWard, 0);
    EXPECT_TRUE(chat.empty());
    sunWard = 2;
    sunWardStep();
    EXPECT_EQ(sunWard, 1);
    EXPECT_TRUE(chat.empty());
    sunWardStep();
    EXPECT_EQ(sunWard, 0);
    EXPECT_EQ(lastChat().text, "The elixir wears off. The sun weakens you again.");
    EXPECT_TRUE(sameColor(lastChat().col, {200, 90, 0, 255}));
}

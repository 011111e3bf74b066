// save_lines.cpp -- what each plain line of the save holds, how the reader fits what it read, and
// the letters and names the item lines keep an item by.
//
// The keywords name what a line holds. The quest lines that came after "quests" were once called
// "quests2" to "quests6", and versions that ended their saves with the end mark wrote those too;
// their keywords now list the counters they hold, without the counters' "q", and the reader
// takes both in any save. Saves older than the end mark also held twelve skills (before Mining,
// Smithing and Incantations) and no settings, incant or music line; the reader takes those as
// they are in a file without the mark. Any other shape of a line, and any value the reader has to
// fit, it reports.
#include "shell/save_lines.h"

#include <algorithm>
#include <cmath>

#include "audio/music_player.h"
#include "content/items.h"
#include "core/settings.h"
#include "dialogue/quests.h"
#include "dialogue/tutorial.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/player.h"
#include "world/quest_progress.h"
#include "world/spells.h"

SaveField::SaveField(int& v) : get([&v] { return v; }), set([&v](int x) { v = x; }) {}

SaveField::SaveField(bool& b) : get([&b] { return b ? 1 : 0; }), set([&b](int x) { b = x != 0; }) {}

SaveField::SaveField(std::function<int()> g, std::function<void(int)> s) : get(std::move(g)), set(std::move(s)) {}

// A float meter written as a whole number, truncated toward zero; never undefined for odd values.
static int truncated(float v) {
    if (!std::isfinite(v)) return 0;
    return (int)(long long)std::clamp(v, -2.0e9f, 2.0e9f);
}

// Saves from before Mining, Smithing and Incantations hold the first twelve skills.
constexpr int OLD_SKILL_COUNT = 12;

// A count of what the player has done or gained: none below 0.
static SaveField tally(int& v) {
    return {[&v] { return v; }, [&v](int x) { v = std::max(x, 0); }};
}

// Bits of the marks a quest keeps (Codex pages, bounties): a bit past them is dropped, and a
// number below 0 holds none.
static SaveField marks(int& v, int count) {
    return {[&v] { return v; }, [&v, count](int x) { v = x < 0 ? 0 : x & ((1 << count) - 1); }};
}

static std::vector<SaveField> skillFields() {
    std::vector<SaveField> fields;
    for (int s = 0; s < SKILL_COUNT; s++) fields.push_back(tally(skXp[s]));
    return fields;
}

// The meters and the day clock keep to their ranges; the drawn position is the cell's centre. Where
// the player wakes, should the cell be lost or taken, is settled once the whole file is read.
static void fitPlayer() {
    P.pos = {P.tileX + 0.5f, 0.0f, P.tileZ + 0.5f};
    P.blood = std::clamp(P.blood, 0, 100);
    P.specEnergy = std::clamp(P.specEnergy, 0, 100);
    dayTick = std::clamp(dayTick, 0, DAY_LENGTH - 1);
}

// A quest's stage: a number that is none of the stages the quest takes is fitted to one
// (world/quest_progress.h).
static SaveField stage(int quest) {
    int& v = quests.*questStages(quest).counter;
    SaveField f{[&v] { return v; }, [&v, quest](int x) { v = fittedStage(quest, x); }};
    f.stage = true;
    return f;
}

// No demon is standing there after a load: she rises again when the player comes back. No count
// stands past what its quest needs, so the rule that counts on still moves the quest on. The
// quest points are weighed against the quests once every quest line is read.
static void fitQuests() {
    if (quests.qDemon == QDEMON_VEXMORA_RISEN) quests.qDemon = QDEMON_DUSKFANG_GIVEN;
    quests.batKills = std::min(quests.batKills, BATS_TO_SQUASH);
}

// Bones offered: the tenth moves the rite on, so while it is under way fewer are offered, and never
// more than ten.
static void fitOfferings() {
    quests.batOffered = std::min(quests.batOffered, quests.qBat == QBAT_OFFERING ? BONES_TO_OFFER - 1 : BONES_TO_OFFER);
}

// A step the tutorial does not have reads as finished.
static void fitTutorial() {
    int& tut = tutorial.tut;
    if (tut != TUT_FINISHED && (tut < 0 || tut >= TUT_STEP_COUNT)) tut = TUT_FINISHED;
}

static void fitAutocast() {
    if (P.autocast < -1 || P.autocast >= SPELL_COUNT) P.autocast = -1;
}

// The Demon Below's stage: a fight in progress is saved as the stage before it, so she is
// summoned again on return.
static SaveField demonStage() {
    SaveField f{[] { return quests.qDemon == QDEMON_VEXMORA_RISEN ? QDEMON_DUSKFANG_GIVEN : quests.qDemon; },
                [](int v) { quests.qDemon = fittedStage(QUEST_DEMON_BELOW, v); }};
    f.stage = true;
    return f;
}

static std::vector<SaveLine> makeSaveLines() {
    QuestProgress& q = quests;
    // clang-format off
    return {
        {"skills", nullptr, skillFields(), true, nullptr, OLD_SKILL_COUNT},
        {"player", nullptr,
         {P.tileX, P.tileZ, P.hp, P.blood,
          {[] { return truncated(P.runEnergy); }, [](int v) { P.runEnergy = (float)std::clamp(v, 0, 100); }},
          P.specEnergy, dayTick},
         false, fitPlayer},
        {"quests", nullptr,
         {stage(QUEST_BATTY_BUSINESS), tally(q.batKills), stage(QUEST_GRAVE_CONCERNS), q.priestSlain,
          stage(QUEST_PIE_DISH_DIPLOMACY), demonStage(), q.keyIgor, q.keyBank, tally(q.questPoints)},
         false, fitQuests},
        {"tutorial", nullptr, {tutorial.tut}, false, fitTutorial},
        {"settings", nullptr, {tallBodies}, false, nullptr, 0, true},
        {"wiz-autocast", "quests2",
         {stage(QUEST_PAGES_OF_BLOOD), marks(q.pageBits, CODEX_PAGES), P.autocast},
         false, fitAutocast},
        {"wisp-imp-dragon", "quests3",
         {stage(QUEST_LIGHTS_IN_THE_WOOD), stage(QUEST_IMP_ERRANDS), stage(QUEST_EMBERWING)}},
        {"khab", "quests4", {stage(QUEST_SEND_ME_LOCATION)}},
        {"rock-count-cold-venom-bat-grave2", "quests5",
         {stage(QUEST_ROCK_BOTTOM), stage(QUEST_BLOOD_DEBT), stage(QUEST_COLD_COMFORT), stage(QUEST_VENOM_AND_VINES),
          stage(QUEST_RITES_OF_THE_BRIDGE), stage(QUEST_SPADE_WORK), tally(q.batOffered)},
         false, fitOfferings},
        {"haul-bounty-forge-charm", "quests6",
         {stage(QUEST_LONG_HAUL), stage(QUEST_BOUNTY_BOARD), marks(q.bountyBits, BOUNTY_MARKS), stage(QUEST_MASTERWORK),
          stage(QUEST_CHARM_FOR_THE_TIDE)}},
        // The points are kept within the Incantations level once every line is read (the skills
        // may come later).
        {"incant", nullptr,
         {{[] { return truncated(incPts); }, [](int v) { incPts = (float)std::max(v, 0); }}},
         true, nullptr, 0, true},
        {"music", nullptr,
         {musicState.musAuto,
          {[] {
               return (int)std::lround(
                   (std::isfinite(musicState.musVol) ? std::clamp(musicState.musVol, 0.0f, 1.0f) : 0.0f) * 10.0f);
           },
           [](int tenths) { musicState.musVol = std::clamp(tenths, 0, 10) / 10.0f; }},
          {[] { return musRetro ? 1 : 0; }, [](int v) { setRetro(v != 0); }}},
         false, nullptr, 0, true},
    };
    // clang-format on
}

const std::vector<SaveLine>& saveLines() {
    static const std::vector<SaveLine> lines = makeSaveLines();
    return lines;
}

const SaveLine* saveLineFor(const std::string& keyword) {
    for (const SaveLine& l : saveLines())
        if (keyword == l.keyword || (l.oldKeyword && keyword == l.oldKeyword)) return &l;
    return nullptr;
}

bool holdsStages(const SaveLine& line) {
    return std::any_of(line.fields.begin(), line.fields.end(), [](const SaveField& f) { return f.stage; });
}

// ---- The item lines ----------------------------------------------------------------------------

static const char KIND_LETTERS[] = "WAFJPCER";

char kindChar(int kind) { return kind >= 0 && kind < ITEM_KIND_COUNT ? KIND_LETTERS[kind] : '?'; }

int kindOf(char letter) {
    for (int k = 0; k < ITEM_KIND_COUNT; k++)
        if (KIND_LETTERS[k] == letter) return k;
    return -1;
}

int idByName(int kind, const std::string& name) {
    switch (kind) {
        case ITEM_COINS:
        case ITEM_ESSENCE: return 0;
        case ITEM_WEAPON:
        case ITEM_ARMOUR:
        case ITEM_POTION:
        case ITEM_ARROWS: return itemNamed(kind, name);
        default: return findMisc(name);
    }
}

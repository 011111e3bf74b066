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

static std::vector<SaveField> skillFields() {
    std::vector<SaveField> fields;
    for (int s = 0; s < SKILL_COUNT; s++)
        fields.push_back({[s] { return skXp[s]; }, [s](int v) { skXp[s] = std::max(v, 0); }});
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

// A quest's stage, from 0 (not started) to its last (complete): a number outside them is fitted to
// the nearer end.
static SaveField stage(int& v, int last) {
    SaveField f{[&v] { return v; }, [&v, last](int x) { v = std::clamp(x, 0, last); }};
    f.stage = true;
    return f;
}

// No demon is standing there after a load: she rises again when the player comes back.
static void fitQuests() {
    if (quests.qDemon == QDEMON_VEXMORA_RISEN) quests.qDemon = QDEMON_DUSKFANG_GIVEN;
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
                [](int v) { quests.qDemon = std::clamp(v, 0, (int)QDEMON_SHIELD_CHOSEN); }};
    f.stage = true;
    return f;
}

static std::vector<SaveLine> makeSaveLines() {
    QuestProgress& q = quests;
    return {
        {"skills", nullptr, skillFields(), true, nullptr, OLD_SKILL_COUNT},
        {"player",
         nullptr,
         {P.tileX, P.tileZ, P.hp, P.blood,
          {[] { return truncated(P.runEnergy); }, [](int v) { P.runEnergy = (float)std::clamp(v, 0, 100); }},
          P.specEnergy, dayTick},
         false,
         fitPlayer},
        {"quests",
         nullptr,
         {stage(q.qIgor, QIGOR_DONE), q.batKills, stage(q.qMort, QMORT_DONE), q.priestSlain,
          stage(q.qBertha, QBERTHA_DONE), demonStage(), q.keyIgor, q.keyBank, q.questPoints},
         false,
         fitQuests},
        {"tutorial", nullptr, {tutorial.tut}, false, fitTutorial},
        {"settings", nullptr, {tallBodies}, false, nullptr, 0, true},
        {"wiz-autocast", "quests2", {stage(q.qWiz, QWIZ_DONE), q.pageBits, P.autocast}, false, fitAutocast},
        {"wisp-imp-dragon",
         "quests3",
         {stage(q.qWisp, QWISP_DONE), stage(q.qImp, QIMP_DONE), stage(q.qDragon, QDRAGON_DONE)}},
        {"khab", "quests4", {stage(q.qKhab, QKHAB_DONE)}},
        {"rock-count-cold-venom-bat-grave2",
         "quests5",
         {stage(q.qRock, QROCK_DONE), stage(q.qCount, QCOUNT_DONE), stage(q.qCold, QCOLD_DONE),
          stage(q.qVenom, QVENOM_DONE), stage(q.qBat, QBAT_DONE), stage(q.qGrave2, QGRAVE2_DONE), q.batOffered}},
        {"haul-bounty-forge-charm",
         "quests6",
         {stage(q.qHaul, QHAUL_DONE), stage(q.qBounty, QBOUNTY_DONE), q.bountyBits, stage(q.qForge, QFORGE_DONE),
          stage(q.qCharm, QCHARM_DONE)}},
        // The points are kept within the Incantations level once every line is read (the skills
        // may come later).
        {"incant",
         nullptr,
         {{[] { return truncated(incPts); }, [](int v) { incPts = (float)std::max(v, 0); }}},
         true,
         nullptr,
         0,
         true},
        {"music",
         nullptr,
         {musicState.musAuto,
          {[] { return (int)std::lround((std::isfinite(musicState.musVol) ? std::clamp(musicState.musVol, 0.0f, 1.0f)
                                         : 0.0f) * 10.0f); },
           [](int tenths) { musicState.musVol = std::clamp(tenths, 0, 10) / 10.0f; }},
          {[] { return musRetro ? 1 : 0; }, [](int v) { setRetro(v != 0); }}},
         false,
         nullptr,
         0,
         true},
    };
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

// selftest_save.cpp -- the self-test's checks of saving and loading: the game is written with
// saveGame, what is tested is wiped, and loadGame must bring it back; then loadGame reads two
// hand-written saves of older formats. Both checks work on "selftest_save.txt", which they
// delete again, so the player's own save is never read or written.
#include "devmodes/selftest_save.h"

#include <cstdio>
#include <string>

#include "content/possessions.h"
#include "devmodes/selftest_harness.h"
#include "dialogue/quests.h"
#include "shell/save_file.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/quest_progress.h"

namespace {

const char* const TEST_SAVE = "selftest_save.txt";

// SAVE_FILE points at the test file until the redirection ends. The self-test's quests are staged
// by hand, their points counted apart: meanwhile the game holds none, so that what it saves is a
// save the game could have written, which loads without a word.
struct SaveRedirect {
    const char* kept = SAVE_FILE;
    int keptPoints = quests.questPoints;
    SaveRedirect() {
        SAVE_FILE = TEST_SAVE;
        quests.questPoints = 0;
    }
    ~SaveRedirect() {
        // The save writes through a temporary file and a load may keep a backup: none stays.
        for (const char* tail : {"", ".tmp", ".bak"}) std::remove((std::string(TEST_SAVE) + tail).c_str());
        SAVE_FILE = kept;
        quests.questPoints = keptPoints;
    }
};

// Writes a whole file, replacing it; errors are ignored (the load that follows then fails).
void writeText(const char* text) {
    if (FILE* f = std::fopen(TEST_SAVE, "wb")) {
        std::fputs(text, f);
        std::fclose(f);
    }
}

const char* okOrBad(bool ok) { return ok ? "ok" : "BAD"; }

bool bagHoldsOne() { return inv.size() == 1; }

}  // namespace

void stSaveEquipment() {
    bool first = false, second = false;
    {
        SaveRedirect redirect;
        stEquip(0);
        saveGame();
        restoreBag({});
        resetEquipment();
        loadGame();
        first = bagHoldsOne() && stWorn(SLOT_BODY) == "Bronze platebody" && stWielded() == "Leather whip";

        writeText(
            "umbravale 1\n"
            "inv A 0 a Bronze full helm\n"
            "inv W 0 w Bone dagger\n"
            "inv F 0 - Bread\n");
        loadGame();
        second = bagHoldsOne() && stWorn(SLOT_HEAD) == "Bronze full helm" && stWielded() == "Bone dagger";
    }
    stReport(first && second,
             stFmt("equipment saves + loads in its own slots (%s), old saves move worn gear out of the bag (%s)",
                   okOrBad(first), okOrBad(second)));
    stRestoreBagAndWorn();
    setGear(SLOT_WEAPON, {});
}

void stSaveQuests() {
    bool first = false, second = false;
    {
        SaveRedirect redirect;
        quests.qRock = 3;
        quests.qCount = 1;
        quests.qCold = 3;  // a stage the quest takes: Cold Comfort goes from 1 to 3
        quests.qVenom = 2;
        quests.qBat = 1;
        quests.batOffered = 7;
        quests.qGrave2 = 1;
        incPts = 12.0f;  // within the pool of the Incantations level that 4321 experience gives
        skXp[SKILL_MINING] = 1234;
        skXp[SKILL_INCANTATIONS] = 4321;
        saveGame();
        quests.qRock = quests.qCount = quests.qCold = quests.qVenom = quests.qBat = quests.batOffered = quests.qGrave2 =
            0;
        incPts = 0.0f;
        skXp[SKILL_MINING] = skXp[SKILL_INCANTATIONS] = 0;
        loadGame();
        first = quests.qRock == 3 && quests.qCount == 1 && quests.qCold == 3 && quests.qVenom == 2 &&
                quests.qBat == 1 && quests.batOffered == 7 && quests.qGrave2 == 1 && (int)incPts == 12 &&
                skXp[SKILL_MINING] == 1234 && skXp[SKILL_INCANTATIONS] == 4321;

        writeText(
            "umbravale 1\n"
            "skills 100 200 300 1154 0 0 0 0 0 0 0 0\n"
            "inv F 0 - Bread\n");
        loadGame();
        second =
            skXp[SKILL_HITPOINTS] == 1154 && skXp[SKILL_MINING] == 0 && skXp[SKILL_INCANTATIONS] == 0 && bagHoldsOne();
    }
    stReport(first && second,
             stFmt("quests5 + incantation points save and load (%s); an old 12-skill save still loads (%s)",
                   okOrBad(first), okOrBad(second)));
}

// offerings.cpp -- burying bones, offering them at blood altars, and prayer at an altar.
#include "world/offerings.h"

#include "audio/sounds.h"
#include "content/possessions.h"
#include "core/chat.h"
#include "core/palette.h"
#include "core/random.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/map.h"
#include "world/particles.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/player_moves.h"
#include "world/quest_progress.h"

// Looks at the nine cells centred on the player, his own cell included; onMap keeps the border
// cells from indexing off the grid.
bool nextTo(int code) {
    for (int x = P.tileX - 1; x <= P.tileX + 1; x++)
        for (int z = P.tileZ - 1; z <= P.tileZ + 1; z++)
            if (onMap(x, z) && objT[cellIdx(x, z)] == code) return true;
    return false;
}

int boneXp(const std::string& name) {
    if (name == "Bones") return 5;
    if (name == "Big bones") return 15;
    if (name == "Dragon bones") return 72;
    return 0;
}

// The first blood altar found, scanning columns west to east, decides the result, and the test is
// on the altar's cell, not the player's: an altar at x 168 or more with z from 1 to 19 gives 4.
int altarMul() {
    for (int x = P.tileX - 1; x <= P.tileX + 1; x++)
        for (int z = P.tileZ - 1; z <= P.tileZ + 1; z++)
            if (onMap(x, z) && objT[cellIdx(x, z)] == OBJ_BLOOD_ALTAR) return (x > 167 && z >= 1 && z <= 19) ? 4 : 3;
    return 0;
}

// Only a misc item with a bone name counts; false lets the caller treat the item another way.
// Beside an altar nothing is used up here: the offering action starts and the path and target are
// cleared so no walk or fight carries on over it.
bool useBones(int slot) {
    if (inv[slot].kind != ITEM_MISC) return false;
    const std::string& name = miscs[inv[slot].id].name;
    int x = boneXp(name);
    if (x == 0) return false;
    if (altarMul() > 0) {
        P.action = ACTION_OFFER;
        P.offerItem = inv[slot].id;
        P.skillTicks = 0;
        P.path.clear();
        P.target = -1;
        say("You begin offering the " + name + " to the altar.", SHRINE_TEXT);
        return true;
    }
    // Away from an altar the bone is buried at once for its plain experience, e.g. Dragon bones
    // give 72.
    std::string buried = name;
    removeInv(slot);
    giveXp(SKILL_INCANTATIONS, x);
    startSwing(SWING_BLOW);
    say("You dig a hole and bury the " + buried + ".", {90, 60, 40, 255});
    sfx("bury", 0.1f);
    return true;
}

// Runs each tick while offering; leaving the altar's reach or running out of the item ends the
// action.
void offerTick() {
    if (P.action != ACTION_OFFER) return;
    int a = altarMul();
    if (a == 0) {
        endAction();
        return;
    }
    // useBones zeroes skillTicks, so a bone goes on the second tick and every second tick after.
    if (++P.skillTicks % 2 != 0) return;
    int slot = -1;
    // Only the first slot holding the same item id is taken; other kinds of bones are not offered.
    for (int i = 0; i < (int)inv.size() && slot < 0; i++)
        if (inv[i].kind == ITEM_MISC && inv[i].id == P.offerItem) slot = i;
    if (slot < 0) {
        say("You have nothing left to offer.", BLACK_TEXT);
        endAction();
        return;
    }
    // Experience is the altar's multiplier times the bone's, e.g. Big bones at a 4 altar give 4 *
    // 15 = 60.
    int xp = a * boneXp(miscs[inv[slot].id].name);
    removeInv(slot);
    giveXp(SKILL_INCANTATIONS, xp);
    if (quests.qBat == QBAT_OFFERING) {
        quests.batOffered++;
        // The equality test moves the quest on once, at exactly BONES_TO_OFFER offerings, and
        // later offerings in the new state no longer count.
        if (quests.batOffered == BONES_TO_OFFER) {
            quests.qBat = QBAT_TEN_OFFERED;
            say("That's ten offerings. Sister Morwen will want to know.", BLUE_TEXT);
        }
    }
    startSwing(SWING_CAST);
    sfx("pray", 0.1f);
    // Each altar in reach sheds 14 red particles.
    aroundPlayerObjects(OBJ_BLOOD_ALTAR, [](int x, int z) {
        for (int k = 0; k < 14; k++) {
            float vx = rnd(-80, 80) / 100.0f;
            float vy = rnd(200, 320) / 100.0f;
            float vz = rnd(-80, 80) / 100.0f;
            parts.push_back({{x + 0.5f, 1.0f, z + 0.5f}, {vx, vy, vz}, 0.8f, {220, 20, 40, 255}});
        }
    });
}

void prayAtAltar() {
    incPts = (float)incMax();
    sfx("pray", 0.0f);
    burst({P.pos.x, 1.0f, P.pos.z}, {200, 0, 40, 255}, 30);
    say("You kneel at the altar. Your incantation points are restored. (Use bones here to offer them.)", SHRINE_TEXT);
}

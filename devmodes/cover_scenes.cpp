// cover_scenes.cpp -- the 14 scenes of "--cover": the player in full gear posed before
// landmarks, the dragon in mid-breath, special attacks as they fire and a title card, each
// saved at 1920 x 1080 without the interface.
#include "devmodes/cover_scenes.h"

#include <cmath>
#include <initializer_list>

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "shell/camera.h"
#include "world/day_clock.h"
#include "world/map.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/player.h"
#include "world/special_attacks.h"

namespace {

const char* const OBSIDIAN_SET[] = {"Obsidian platebody", "Obsidian platelegs", "Obsidian boots", "Amulet of Fangs"};

// Everything worn and carried goes; the weapon, the named pieces and the Obsidian set go on.
void dress(const char* weapon, std::initializer_list<const char*> pieces) {
    stripGear();
    wieldNamed(weapon);
    for (const char* a : pieces) equipArmourNamed(a);
    for (const char* a : OBSIDIAN_SET) equipArmourNamed(a);
}

// The first dragon of the list, calm and stunned on its cell south of the player, breathing at
// him: facing pi, or turned to wherever the player stands.
void dragonPose(bool turned) {
    int d = npcOfType(NPC_SCORCHWING);
    if (d < 0) return;
    NPC& n = npcs[d];
    n.alive = true;
    n.aggressive = false;
    moveCharacter(d, 77, 85, true);
    n.yaw = turned ? atan2f((float)(P.tileX - 77), (float)(P.tileZ - 85)) : PI;
    n.stunT = 400;
    dragonBreath(n);
}

// The castle dragon picture of scenes 1 and 13.
void dragonScene(float pitch, float dist, float height) {
    dress("Bloodlash whip", {"Inferno Dragoon cape", "Dragonfire kiteshield"});
    placePlayerFacing(77, 80, 0.0f);
    dayTick = 300;
    camState.lightOverride = 0.62f;
    dragonPose(false);
    setOrbit(yawFacingPlayer(1.15f), pitch, dist, height);
}

// The nearest goblin, revived and stunned a few cells east of the player, under attack.
void goblinTarget() {
    int g = nearestOfType(NPC_GOBLIN, 30, 9, ANY_STATE);
    if (g < 0) return;
    NPC& n = npcs[g];
    n.alive = true;
    n.faintT = 0;
    n.hp = n.maxHp;
    int x = n.tileX, z = n.tileZ;
    for (int cx = 36; cx >= 31; cx--)
        if (!blocked[cellIdx(cx, 9)]) {
            x = cx;
            z = 9;
            break;
        }
    moveCharacter(g, x, z, false);
    n.stunT = 400;
    attackCharacter(g);
}

void pyrrhaxPose() {
    int first = npcOfType(NPC_PYRRHAX);
    if (first < 0) return;
    NPC& n = npcs[first];
    n.stunT = 400;
    n.alive = true;
    n.aggressive = false;
    moveCharacter(first, 37, 80, true);
    n.yaw = -PI / 2;
    int last = first;
    for (int i = 0; i < (int)npcs.size(); i++)
        if (npcs[i].type == NPC_PYRRHAX) last = i;
    attackCharacter(last);
}

// The first character of the type, stunned on its cell with 900 hitpoints, hit at once by the
// wielded weapon's special attack.
void specialPose(int type, int x, int z, float yaw) {
    int i = npcOfType(type);
    if (i < 0) return;
    NPC& n = npcs[i];
    n.stunT = 400;
    n.alive = true;
    n.aggressive = false;
    moveCharacter(i, x, z, true);
    n.yaw = yaw;
    n.maxHp = n.hp = 900;
    P.specEnergy = 100;
    doSpec(n, i);
}

}  // namespace

std::vector<Scene> coverScenes() {
    // clang-format off
    return {
        {"warmup", 30, [] { dayTick = 300; }, {}},
        {"cover_dragon", 24, [] { dragonScene(0.25f, 9, 2.2f); }, {}},
        {"cover_dragon_wide", 20,
         [] {
             dragonPose(true);
             setOrbit(yawFacingPlayer(-1.0f), 0.4f, 14, 1.8f);
         },
         {}},
        {"cover_dragon_low", 20,
         [] {
             dragonPose(true);
             setOrbit(yawFacingPlayer(0.25f), 0.25f, 5.5f, 3.0f);
         },
         {}},
        {"cover_portrait", 40,
         [] {
             dress("Emerald jade bow", {"Inferno Dragoon cape"});
             giveArrows("Jade arrows", 200);
             placePlayer(30, 9);
             dayTick = 300;
             camState.lightOverride = 0.7f;
             goblinTarget();
             setOrbit(0.55f, 0.25f, 4.2f, 1.15f);
         },
         {}},
        {"cover_cape_glade", 50,
         [] {
             dress("Wispfire whip", {"Inferno Dragoon cape", "Rune kiteshield"});
             placePlayerFacing(57, 76, PI);
             dayTick = 300;
             camState.lightOverride = 0.5f;
             setOrbit(yawFacingPlayer(0.3f), 0.3f, 6.5f, 1.3f);
         },
         {}},
        {"cover_pyrrhax", 45,
         [] {
             dress("Staff of Embers", {"Molten Lava cape", "Sanguine Codex"});
             giveEssence(500);
             quests.qWiz = QWIZ_DONE;
             placePlayer(32, 80);
             camState.lightOverride = 0.75f;
             pyrrhaxPose();
             autocastNamed("Blood Barrage");
             setOrbit(3.7416f, 0.33f, 11, 1.8f);
         },
         {}},
        {"cover_castle", 40,
         [] {
             dress("Duskfang", {"Bloodmoon cape", "Kharzul spirit shield"});
             placePlayerFacing(22, 10, -PI / 2);
             P.autocast = -1;
             camState.lightOverride = 0.55f;
             setOrbit(yawFacingPlayer(0.35f), 0.42f, 17, 1.5f);
         },
         {}},
        {"cover_wisps", 40,
         [] {
             placePlayerFacing(60, 73, 0.6f);
             camState.lightOverride = 0.45f;
             setOrbit(PI / 2 - P.yaw + 0.4f, 0.35f, 9, 1.0f);
         },
         {}},
        {"cover_bazaar", 40,
         [] {
             dress("Desert Scimitar", {"Crimson cloak", "Rune kiteshield"});
             placePlayerFacing(145, 33, PI);
             dayTick = 100;
             camState.lightOverride = 1.0f;
             setOrbit(yawFacingPlayer(0.5f), 0.38f, 13, 1.2f);
         },
         {}},
        {"cover_pyramid", 40,
         [] {
             placePlayerFacing(156, 21, PI);
             camState.lightOverride = 1.0f;
             setOrbit(yawFacingPlayer(0.25f), 0.3f, 15, 3.0f);
         },
         {}},
        {"cover_pharaoh", 30,
         [] {
             dress("Eclipse Edge", {"Inferno Dragoon cape", "Dragonfire kiteshield"});
             placePlayerFacing(156, 19, PI);
             dayTick = 100;
             camState.lightOverride = 1.0f;
             specialPose(NPC_PHARAOH, 156, 17, 0.0f);
             setOrbit(yawFacingPlayer(1.2f), 0.28f, 7, 1.8f);
         },
         {}},
        {"cover_scorpion", 30,
         [] {
             dress("Sunfang", {"Molten Lava cape", "Obsidian kiteshield"});
             placePlayerFacing(140, 50, PI / 2);
             specialPose(NPC_SCORPION, 142, 50, -PI / 2);
             setOrbit(yawFacingPlayer(1.25f), 0.3f, 6.5f, 1.0f);
         },
         {}},
        {"cover_wexel", 24,
         [] {
             dragonScene(0.22f, 9.5f, 3.4f);
             runner.caption.y = 0.14f;
             runner.caption.title = "UMBRAVALE";
             runner.caption.subtitle = "AN OLD-SCHOOL VAMPIRE RPG";
             runner.caption.alpha = 1.0f;
         },
         {}},
    };
    // clang-format on
}

// tour_scenes.cpp -- the 49 scenes of "--tour": the game's places, fights, windows and side
// tabs, one picture each with the whole interface. A set-up only rearranges the state; what
// the picture shows of a fight or a walk is played by the game's own rules during the frames.
#include "devmodes/tour_scenes.h"

#include <string>

#include "content/possessions.h"
#include "dialogue/quests.h"
#include "shell/camera.h"
#include "ui/interface_state.h"
#include "ui/side_panel.h"
#include "ui/smithing_window.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/incantations.h"
#include "world/kits.h"
#include "world/npc.h"
#include "world/open_windows.h"
#include "world/player.h"
#include "world/shops.h"

namespace {

// Sets the orbit camera's distance and pitch together. Scenes that need only a new distance set
// camDist alone and keep the pitch the last camAt left.
void camAt(float dist, float pitch) {
    camState.camDist = dist;
    camState.camPitch = pitch;
}

// Fills special energy to 100 and sets the special armed. jade_spec and every spec_ scene call
// this before they stage their foe.
void armSpec() {
    P.specEnergy = 100;
    P.specArmed = true;
}

// The fire, frost and void imp met in that order along the list stand in a row south-east of
// the player, calm; other imps are passed over.
void impLineUp() {
    // i counts the imps placed so far and also picks the type wanted next, NPC_FIRE_IMP + i, so
    // this relies on the three types being consecutive from NPC_FIRE_IMP.
    int i = 0;
    for (int idx = 0; idx < (int)npcs.size() && i < 3; idx++) {
        NPC& n = npcs[idx];
        // An imp of a later type met before an earlier one is skipped for good. With the list
        // order frost, fire, frost, void, the first frost is passed over, and the fire, the second
        // frost and the void imp go to x 71, 72 and 73.
        if (n.type != NPC_FIRE_IMP + i) continue;
        // The row is at z 74, x 71 + i. With the imps scene's player at (70, 72), that is one to
        // three tiles east and two tiles south of them.
        moveCharacter(idx, 71 + i, 74, true);
        n.aggressive = false;
        // aggressive is cleared and aggroCd set to 200 only on the imps placed; imps passed over
        // keep their own values.
        n.aggroCd = 200;
        i++;
    }
}

// Picks the named spell for autocast, then stages a goblin with 5. The spell_ scenes differ only
// in the name; spell_fire also sets dayTick 300, the value the night scenes use.
void spellOnGoblin(const char* spell) {
    autocastNamed(spell);
    stageFoe(NPC_GOBLIN, 5);
}

// A null weapon keeps whatever is wielded: spec_tide, the first scene after mythic_set, fights
// with the Mythic Blood katana that mythic_set wielded.
void specOnWarg(const char* weapon) {
    if (weapon) wieldNamed(weapon);
    armSpec();
    stageFoe(NPC_WARG, 1);
}

// Places the player and sets only the distance, so the pitch stays at whatever the last camAt
// gave: 0.65 after wilds for wilds_deep, 0.75 after noxhaven for castle_nox.
void goTo(int x, int z, float dist) {
    placePlayer(x, z);
    camState.camDist = dist;
}

}  // namespace

// Builds a fresh list on each call, in list order: name, frame count, set-up and an empty last
// member. A set-up changes only what it names, so a scene keeps everything the scenes before it
// set unless it undoes it, as bank does with the shop window.
std::vector<Scene> tourScenes() {
    // The set-up of the scenes that only add frames to what is already running: start, whip_wisp2
    // and dragon2.
    auto none = [] {};
    // clang-format off
    return {
        {"start", 60, none, {}},
        {"bow_fight", 70,
         [] {
             // The tour's first fight starts from an empty bag; the rune bow, the arrows and the
             // cape come after.
             emptyBag();
             placePlayer(16, 9);
             wieldNamed("Rune bow");
             giveArrows("Rune arrows", 100);
             equipArmourNamed("Inferno Dragoon cape");
             // dayTick 100 is the value the day scenes use and 300 the value the night scenes use,
             // as grimrock_night and glade_night show.
             dayTick = 100;
             camAt(7, 0.45f);
             stageFoe(NPC_GOBLIN, 5);
         },
         {}},
        {"bow_close", 23, [] { camState.camDist = 5; }, {}},
        {"jade_spec", 40,
         [] {
             wieldNamed("Emerald jade bow");
             giveArrows("Jade arrows", 100);
             armSpec();
             // Zeroes the attackCd left from the bow fight before the new foe is staged.
             P.attackCd = 0;
             stageFoe(NPC_GOBLIN, 5);
         },
         {}},
        {"spell_fight", 60,
         [] {
             wieldNamed("Staff of Embers");
             giveEssence(200);
             autocastNamed("Blood Barrage");
             quests.qWiz = QWIZ_DONE;
             stageFoe(NPC_CHICKEN, 5);
         },
         {}},
        {"melee_fight", 60,
         [] {
             // Setting -1 clears the Blood Barrage autocast chosen in spell_fight before the claws
             // are wielded.
             P.autocast = -1;
             wieldNamed("Crimson claws");
             equipArmourNamed("Molten Lava cape");
             stageFoe(NPC_GOBLIN, 1);
         },
         {}},
        {"items_tab", 20,
         [] {
             // Drops the target and action left from melee_fight before the items tab is shown.
             P.target = -1;
             P.action = ACTION_IDLE;
             ui.sideTab = TAB_ITEMS;
         },
         {}},
        {"gear_tab", 20, [] { ui.sideTab = TAB_GEAR; }, {}},
        {"shop", 20,
         [] {
             placePlayer(79, 31);
             windows.shop = true;
             ui.sideTab = TAB_ITEMS;
             camAt(13, 0.85f);
         },
         {}},
        {"bank", 20,
         [] {
             // Closes the shop window from the shop scene first; otherwise both windows would be
             // open in the bank picture.
             windows.shop = false;
             windows.bank = true;
         },
         {}},
        {"grimrock_night", 60,
         [] {
             // Closes the bank window that bank opened.
             windows.bank = false;
             dayTick = 300;
             ui.sideTab = TAB_SKILLS;
         },
         {}},
        {"swamp", 60,
         [] {
             placePlayer(34, 55);
             dayTick = 100;
         },
         {}},
        {"tower", 60, [] { placePlayer(112, 24); }, {}},
        {"ashfall", 60, [] { placePlayer(113, 72); }, {}},
        {"pyrrhax", 90,
         [] {
             placePlayer(30, 80);
             wieldNamed("Emerald jade bow");
             equipArmourNamed("Aquamirror cape");
             camState.camDist = 9;
             stageFoe(NPC_PYRRHAX, 6);
         },
         {}},
        {"glade_day", 60,
         [] {
             placePlayer(57, 71);
             dayTick = 100;
             camAt(12, 0.7f);
         },
         {}},
        {"glade_night", 60, [] { dayTick = 300; }, {}},
        {"whip_wisp", 26,
         [] {
             dayTick = 300;
             wieldNamed("Bloodlash whip");
             equipArmourNamed("Steel kiteshield");
             camAt(5, 0.4f);
             stageFoe(NPC_WISP, 1);
         },
         {}},
        {"whip_wisp2", 9, none, {}},
        {"imps", 60,
         [] {
             placePlayer(70, 72);
             dayTick = 300;
             camState.camDist = 9;
             impLineUp();
         },
         {}},
        {"dragon", 50,
         [] {
             placePlayer(77, 80);
             dayTick = 100;
             equipArmourNamed("Dragonward kiteshield");
             wieldNamed("Bloodlash whip");
             camAt(14, 0.6f);
             P.hp = 99;
             stageFoe(NPC_SCORCHWING, 5);
         },
         {}},
        {"dragon2", 30, none, {}},
        {"quest_tab", 15, [] { ui.sideTab = TAB_QUESTS; }, {}},
        {"spellbook", 15,
         [] {
             // Marks the quest done and sets Bloodbending XP to the xpTable entry at 90 before the
             // spells tab is shown.
             quests.qWiz = QWIZ_DONE;
             skXp[SKILL_BLOODBENDING] = xpTable[90];
             ui.sideTab = TAB_SPELLS;
         },
         {}},
        {"preset_tab", 15, [] { ui.sideTab = TAB_PRESETS; }, {}},
        {"preset_mage", 20,
         [] {
             placePlayer(30, 12);
             // combatT is zeroed before applyPreset, as the trailer's kit helper also does.
             P.combatT = 0;
             applyPreset(PRESET_MAGE);
             ui.sideTab = TAB_SPELLS;
             camAt(8, 0.5f);
         },
         {}},
        {"spell_fire", 40,
         [] {
             dayTick = 300;
             spellOnGoblin("Inferno Rite");
         },
         {}},
        {"spell_ice", 40, [] { spellOnGoblin("Glacial Tomb"); }, {}},
        {"spell_earth", 38, [] { spellOnGoblin("Tectonic Maw"); }, {}},
        {"spell_storm", 36, [] { spellOnGoblin("Tempest Requiem"); }, {}},
        {"spell_void", 40, [] { spellOnGoblin("Abyssal Eclipse"); }, {}},
        {"quarry", 50,
         [] {
             placePlayer(10, 28);
             P.autocast = -1;
             dayTick = 100;
             ui.sideTab = TAB_SKILLS;
             camAt(13, 0.75f);
         },
         {}},
        {"mining", 40,
         [] {
             emptyBag();
             // quietLoot is true only around this one give and is reset at once, so no later gift
             // is affected.
             quietLoot = true;
             giveWeapon("Rockcreek pickaxe");  // carried, not wielded
             quietLoot = false;
             placePlayer(6, 27);
             P.skillTicks = 0;
             // The action mines tile (5, 27), one tile west of the player at (6, 27); skillTicks 0
             // starts the count from zero.
             P.action = ACTION_MINE;
             P.actionX = 5;
             P.actionZ = 27;
             camAt(6, 0.45f);
         },
         {}},
        {"smith_window", 20,
         [] {
             P.action = ACTION_IDLE;
             // Gives three bars of each metal that has one; a barItem below 0 marks a metal with
             // no bar item, which is skipped. Each bar is given singly by its misc name.
             for (int m = 0; m < METAL_COUNT; m++)
                 if (barItem[m] >= 0)
                     for (int k = 0; k < 3; k++) giveMiscNamed(miscs[barItem[m]].name);
             placePlayer(8, 26);
             windows.smith = true;
         },
         {}},
        {"batbridge", 60,
         [] {
             // Closes the smithing window opened by smith_window.
             windows.smith = false;
             placePlayer(186, 29);
             dayTick = 300;
             camAt(16, 0.8f);
         },
         {}},
        {"wilds", 60,
         [] {
             placePlayer(184, 12);
             dayTick = 300;
             camAt(14, 0.65f);
         },
         {}},
        {"wilds_deep", 60, [] { goTo(210, 6, 12); }, {}},
        {"noxhaven", 60,
         [] {
             placePlayer(226, 34);
             camAt(18, 0.75f);
         },
         {}},
        {"castle_nox", 40, [] { goTo(226, 28, 10); }, {}},
        {"rimeveil", 60,
         [] {
             goTo(186, 46, 15);
             dayTick = 100;
         },
         {}},
        {"tamaru", 60, [] { goTo(184, 66, 15); }, {}},
        {"broodmother", 50,
         [] {
             goTo(232, 88, 11);
             dayTick = 300;
             stageFoe(NPC_BROODMOTHER, 3);
         },
         {}},
        {"incant_tab", 20,
         [] {
             // Returns to the batbridge tile, (186, 29).
             placePlayer(186, 29);
             ui.sideTab = TAB_INCANTS;
             incPts = 99.0f;
             toggleIncant(11);  // Ward of Blades
             toggleIncant(12);  // Vampiric Embrace
         },
         {}},
        {"mythic_set", 40,
         [] {
             ui.sideTab = TAB_SKILLS;
             emptyBag();
             // Each name is joined to "Mythic Blood ", for example "Mythic Blood platebody", after
             // the bag has been emptied.
             for (const char* piece : {"full helm", "platebody", "platelegs", "gauntlets", "boots", "kiteshield"})
                 equipArmourNamed(std::string("Mythic Blood ") + piece);
             wieldNamed("Mythic Blood katana");
             camAt(5, 0.35f);
         },
         {}},
        {"spec_tide", 30, [] { specOnWarg(nullptr); }, {}},
        {"spec_bats", 30, [] { specOnWarg("Staff of the Bat Queen"); }, {}},
        {"spec_clones", 30, [] { specOnWarg("Nightglass katana"); }, {}},
        {"spec_chain", 30, [] { specOnWarg("Stormcleaver glaive"); }, {}},
        {"spec_frost", 30, [] { specOnWarg("Rimefang katana"); }, {}},
    };
    // clang-format on
}

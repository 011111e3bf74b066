// world_scenes.cpp -- the places, their kits and the staged fight.
#include "tests/support/world_scenes.h"

#include <string>

#include "content/items.h"
#include "content/possessions.h"
#include "core/camera_shake.h"
#include "core/lighting.h"
#include "dialogue/tutorial.h"
#include "render/draw.h"
#include "render/world_pass.h"
#include "shell/camera.h"
#include "shell/game_state.h"
#include "shell/startup.h"
#include "ui/side_panel.h"
#include "ui/wilderness_overlay.h"
#include "world/combat.h"
#include "world/day_clock.h"
#include "world/effect_shapes.h"
#include "world/experience.h"
#include "world/frame_step.h"
#include "world/npc.h"
#include "world/particles.h"
#include "world/phantom.h"
#include "world/player.h"
#include "world/player_looks.h"
#include "world/projectiles.h"
#include "world/special_attacks.h"
#include "world/world_gen.h"

// Entries are kept in the same order as KITS: stageScene finds a scene's kit by the scene's
// position in this array, so adding or moving a place means doing the same in KITS. stageFight
// takes entry 1, Grimrock. The cheat panel test expects its Grimrock button at 79,31 and its
// tutorial restart at 8,9, the same cells as the first two entries.
const WorldScene WORLD_SCENES[WORLD_SCENE_COUNT] = {
    {"castle", 8, 9, 0.8f, 0.85f, 13.0f},      {"grimrock", 79, 31, 1.6f, 0.7f, 15.0f},
    {"khabeebia", 145, 32, 1.2f, 0.7f, 15.0f}, {"swamp", 34, 55, 0.4f, 0.75f, 14.0f},
    {"glade", 64, 71, 2.2f, 0.75f, 14.0f},     {"pyramid", 156, 21, 1.57f, 0.45f, 20.0f},
    {"noxhaven", 226, 36, 1.0f, 0.7f, 15.0f},  {"tamaru", 184, 66, 1.9f, 0.7f, 15.0f},
};

namespace {

// What the player wears and wields in each scene, by exact name; names the content files do not
// define are left off.
struct SceneKit {
    const char* weapon;
    // Up to six pieces. A kit that names fewer leaves the rest null, and dress skips those.
    const char* armour[6];
};

const SceneKit KITS[WORLD_SCENE_COUNT] = {
    {"Bronze axe", {"Bronze full helm", "Bronze platebody", "Bronze platelegs", "Black cloak"}},
    {"Vein sabre", {"Steel platebody", "Steel platelegs", "Steel kiteshield", "Crimson cloak"}},
    {"Desert Scimitar", {"Iron platebody", "Iron platelegs", "Dragonward kiteshield", "Inferno Dragoon cape"}},
    {"Bloodwood staff", {"Black platebody", "Black platelegs", "Aquamirror cape"}},
    {"Sunfang", {"Rune full helm", "Rune platebody", "Rune platelegs", "Sylvane cape"}},
    {"Khopesh of Anubis", {"Obsidian platebody", "Obsidian platelegs", "Obsidian kiteshield", "Molten Lava cape"}},
    {"Eclipse Edge",
     {"Mythic Blood full helm", "Mythic Blood platebody", "Mythic Blood platelegs", "Mythic Blood kiteshield",
      "Bloodmoon cape"}},
    {"Steel bow", {"Mithril platebody", "Mithril platelegs", "Dragonfire kiteshield", "Aurelion cape"}},
};

// Every worn slot and the wielded item are emptied first, so no piece from an earlier scene's kit
// stays on. A name that itemNamed does not find (a negative index) is left off, so the kit still
// stages when the content lacks an item.
void dress(const SceneKit& kit) {
    for (Item& w : wornItem) w = Item{};
    eqItem = Item{};
    int w = kit.weapon ? itemNamed(ITEM_WEAPON, kit.weapon) : -1;
    if (w >= 0) eqItem = {ITEM_WEAPON, w, 0};
    for (const char* name : kit.armour) {
        if (!name) continue;
        int a = itemNamed(ITEM_ARMOUR, name);
        // The slot comes from the armour table, not from the piece's place in the kit. If two
        // names share a slot, the later one is worn.
        if (a >= 0) wornItem[armours[a].slot] = {ITEM_ARMOUR, a, 0};
    }
}

// The whole player state and looks are reset, then he is set on the cell's centre. For example,
// tile 79,31 gives pos 79.5, 0, 31.5.
void placePlayer(int x, int z, float yaw) {
    P = PlayerState{};
    playerLooks = PlayerLooks{};
    P.tileX = x;
    P.tileZ = z;
    P.pos = {x + 0.5f, 0, z + 0.5f};
    P.yaw = yaw;
}

// Particles, special effects, splats, experience drops, projectiles, the phantom and the banner
// timer are all emptied, so nothing left from an earlier scene or frame shows in the next picture.
void clearEffects() {
    parts.clear();
    specFx.clear();
    splats.clear();
    xpDrops.clear();
    resetProjectiles();
    phantom = Phantom{};
    specBannerT = 0;
    playerLooks = PlayerLooks{};
}

// Night sets the day clock to 300 and light to 0.42. Day sets them to 100 and 1.0. Camera shake is
// reset before the camera is placed, so no leftover shake offsets the view.
void placeView(const WorldScene& s, bool night) {
    dayTick = night ? 300 : 100;
    light = night ? 0.42f : 1.0f;
    camState = CameraState{.camYaw = s.camYaw, .camPitch = s.camPitch, .camDist = s.camDist};
    resetCameraShake();
    placeCamera(0.0f);
}

}  // namespace

// Order matters: the player start is built first, the item tables are emptied, and only then are
// the world and content read.
void buildSceneWorld() {
    buildPlayerStart();
    clearItemTables();  // the content is read anew, as at a start, not over the tables of an earlier scene
    buildWorldAndContent();
    // The people stand drawn on their cells.
    for (NPC& n : npcs) n.pos = {n.tileX + 0.5f, 0, n.tileZ + 0.5f};
}

void startFreshWorld() {
    resetGameState();
    buildXp();
    // buildXp must run first, because this reads the table. Giving the table's entry 10 keeps the
    // experience in step with the 10 hitpoints set below.
    skXp[SKILL_HITPOINTS] = xpTable[10];
    P.hp = 10;
    // The seed is fixed before genMap and spawnAll, so every run gets the same map and the same
    // spawns.
    SetRandomSeed(1);
    genMap();
    spawnAll();
    tutorial.tut = TUT_FINISHED;
    placeCamera(0);
}

// s must be a reference to an element of WORLD_SCENES itself, because its kit is found by its
// offset in that array. Effects are cleared before the player is placed. He faces a quarter turn
// from the camera's yaw.
void stageScene(const WorldScene& s, bool night) {
    clearEffects();
    placePlayer(s.x, s.z, s.camYaw + 3.14159265f / 2);
    dress(KITS[&s - WORLD_SCENES]);
    placeView(s, night);
}

// This builds on the Grimrock day scene, then moves the player two cells south of the goblin, at
// 79,33 facing yaw 0. The goblin stands at 79,35 facing back at yaw pi. The camera values are
// overridden afterwards, and placeCamera runs again so they take effect.
void stageFight() {
    stageScene(WORLD_SCENES[1], false);
    placePlayer(79, 33, 0.0f);
    int g = spawn(NPC_GOBLIN, 79, 35);
    NPC& n = npcs[g];
    n.pos = {79.5f, 0, 35.5f};
    n.yaw = 3.14159265f;
    // The goblin is at half health, never less than 1. For example, maxHp 9 gives 4, and maxHp 1
    // gives 0, which becomes 1.
    n.hp = n.maxHp / 2 > 0 ? n.maxHp / 2 : 1;
    n.hpBarT = 6;
    n.aggressive = true;
    P.action = ACTION_ATTACK;
    P.target = g;
    playerLooks.swingAnim = 0.55f;
    P.combatT = 8;
    P.hp = 7;
    addSplat(g, 4);
    // The life is set only if addSplat actually added a splat, so an empty list is never touched.
    if (!splats.empty()) splats.back().life = 0.8f;
    // Per the scene's description, the zero splat on target -1 is the miss on the player.
    addSplat(-1, 0);
    specBanner = "Sever";
    specBannerT = 0.9f;
    xpDrops.push_back({"Attack +16", 1.2f});
    xpDrops.push_back({"Hitpoints +5", 1.5f});
    burst({79.5f, 1.0f, 35.5f}, {170, 0, 20, 255}, 12);
    projs.push_back({{79.5f, 1.2f, 33.5f}, g, 0, ~0, 0.05f});  // an arrow on its way
    camState.camYaw = 0.5f;
    camState.camPitch = 0.6f;
    camState.camDist = 10.0f;
    placeCamera(0.0f);
}

// The world steps before it is drawn. The 2D overlays go after EndMode3D, each over the ones drawn
// before it. panel is the x of the side panel's edge, which the day line, the wilderness display
// and the drops are laid out against.
void playSceneFrame(const OverlayView& view, float dt, float clock) {
    stepWorldFrame(dt, clock, false);
    clearFrame(skyColour(light));
    BeginMode3D(view.cam);
    drawWorldScene(clock, false);
    EndMode3D();
    int panel = view.w - PANEL_W;
    drawNpcHealthBars(view);
    drawSpecBanner(view);
    drawPlayerHealthBar(view);
    drawHitSplats(view);
    drawDayLine(topLinesLayout(panel, 0, false), clock);
    drawWildHud(panel, view.h, clock);
    drawXpDrops(panel);
    // What the picture showed of the interface runs down by the frame time, ready for the next.
    ageSpecBanner(dt);
    ageSplats(dt);
    ageXpDrops(dt);
}

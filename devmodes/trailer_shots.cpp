// trailer_shots.cpp -- the 15 shots of "--trailer", 1,708 frames at 1/30 s: a set-up stages the
// moment (place, kit, time of day, the foe, the light) and a tick moves the camera over the
// shot's progress and fades its caption in and out. The fights and spells are the game's own.
//
// Every set-up ends by placing its shot's camera for progress 0, so the shot's first frame is
// already seen from its own camera and not from where the last shot left it.
#include "devmodes/trailer_shots.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "content/items.h"
#include "content/possessions.h"
#include "shell/camera.h"
#include "world/day_clock.h"
#include "world/experience.h"
#include "world/kits.h"
#include "world/npc.h"
#include "world/npc_behaviour.h"
#include "world/pathfind.h"
#include "world/player.h"

namespace {

constexpr float KEEP = 1000.0f;  // a facing or hitpoint value that stays as it is

// The shot's Quick Setup kit with a cape and maybe a shield, bare-headed so that the face shows,
// at full health.
void trailerKit(int kit, const char* cape, const char* shield) {
    P.combatT = 0;
    P.target = -1;
    P.action = ACTION_IDLE;
    applyPreset(kit);
    kitWearNamed(cape);
    if (shield) kitWearNamed(shield);
    setGear(SLOT_HEAD, {});
    P.hp = lvl(SKILL_HITPOINTS);
}

// The nearest living character of the type from (ox, oz), moved to (x, z) with its home; hp 0
// means its own maximum, otherwise maximum and current both; yaw KEEP keeps its facing.
int trailerFoe(int type, int ox, int oz, int x, int z, int hp, int stun, bool calm, float yaw, bool attack) {
    int i = nearestOfType(type, ox, oz, LIVING);
    if (i < 0) return -1;
    NPC& n = npcs[i];
    moveCharacter(i, x, z, true);
    n.faintT = 0;
    if (hp > 0) n.maxHp = hp;
    n.hp = n.maxHp;
    n.stunT = stun;
    if (calm) n.aggressive = false;
    if (yaw != KEEP) n.yaw = yaw;
    if (attack) attackCharacter(i);
    return i;
}

// The orbit camera of a shot, in the order the shot tables give it.
void orbit(float yaw, float dist, float pitch, float height) { setOrbit(yaw, pitch, dist, height); }

void fixedCam(Vector3 pos, Vector3 target) {
    camState.camFixedPos = pos;
    camState.camFixedTarget = target;
}

// One shot: its staging, its camera over the progress, whatever else its tick does, and its
// caption.
struct Shot {
    const char* name;
    int frames;
    void (*stage)();
    void (*camera)(float t, float s);
    void (*extra)(float t);
    const char* title;  // null: the tick leaves the caption alone
    const char* subtitle;
    float in0, in1, out0, out1;
};

std::string closingLine() { return std::string("FREE ON ") + DOWNLOAD_SITE + "  -  A PELLWORTH GAME"; }

const char* const SHOT13_CAPES[3] = {"Inferno Dragoon cape", "Aquamirror cape", "Molten Lava cape"};

// A shot a row: its name and frames, then a line each for its staging, its camera, the rest of its
// tick and its caption with the four marks of its fade.
// clang-format off
const Shot SHOTS[] = {
    {"castle", 165,
     [] {
         trailerKit(PRESET_WARRIOR, "Inferno Dragoon cape", "Dragonfire kiteshield");
         placePlayerFacing(16, 9, PI / 2);
         dayTick = 300;
         camState.lightOverride = 0.55f;
         camState.camFixed = true;
         runner.letterbox = 90;
         runner.fadeAlpha = 1;  // the fade-in starts from black on the shot's first frame
     },
     [](float, float s) {
         fixedCam({29.5f * s - 4, 30 - 26.6f * s, 42 - 28.5f * s}, {11 + 5.5f * s, 1.3f * s, 11 - 1.5f * s});
     },
     [](float t) { runner.fadeAlpha = 1 - smooth01(t / 0.18f); },
     "UMBRAVALE", "AN OLD-SCHOOL VAMPIRE RPG", 0.45f, 0.6f, 0.88f, 1.0f},
    {"walk", 120,
     [] {
         camState.camFixed = false;
         runner.fadeAlpha = 0;
         placePlayerFacing(15, 9, PI / 2);
         P.path = findPath(15, 9, [](int x, int z) { return x == 31 && z == 9; });
     },
     [](float, float s) { orbit(3.5915928f - 0.7f * s, 6.5f, 0.27f, 1.3f); },
     nullptr,
     "HUNT BY NIGHT", "", 0.15f, 0.3f, 0.82f, 0.97f},
    {"feed", 110,
     [] {
         placePlayer(41, 13);
         int v = trailerFoe(NPC_VILLAGER, 41, 13, 42, 13, 0, 0, false, KEEP, false);
         if (v >= 0) {
             P.yaw = PI / 2;
             P.target = v;
             P.action = ACTION_FEED;
             P.feedTicks = 0;
         }
     },
     [](float, float s) { orbit(0.1f + 1.1f * s, 4.6f, 0.28f, 1.15f); },
     nullptr,
     "FEED ON THE LIVING", "", 0.15f, 0.3f, 0.82f, 0.97f},
    {"steel", 120,
     [] {
         placePlayer(62, 51);
         trailerKit(PRESET_WARRIOR, "Inferno Dragoon cape", "Dragonfire kiteshield");
         trailerFoe(NPC_HUNTER, P.tileX, P.tileZ, P.tileX + 1, P.tileZ, 0, 0, false, KEEP, true);
     },
     [](float, float s) { orbit(0.6f + 1.4f * s, 5.2f, 0.3f, 1.1f); },
     nullptr,
     "STEEL.", "", 0.1f, 0.2f, 0.85f, 0.98f},
    {"arrow", 90,
     [] {
         trailerKit(PRESET_RANGER, "Aquamirror cape", nullptr);
         placePlayer(60, 47);
         trailerFoe(NPC_HUNTER, 60, 47, 64, 47, 400, 200, true, -PI / 2, true);
         P.specEnergy = 100;
         P.specArmed = true;
     },
     [](float, float s) { orbit(1.35f + 0.25f * s, 6, 0.26f, 1.2f); },
     nullptr,
     "ARROW.", "", 0.1f, 0.22f, 0.85f, 0.98f},
    {"fire", 66,
     [] {
         trailerKit(PRESET_MAGE, "Voidweave cape", nullptr);
         placePlayer(66, 60);
         autocastNamed("Inferno Rite");
         trailerFoe(NPC_FIRE_IMP, 66, 60, 69, 60, 400, 200, true, -PI / 2, true);
     },
     [](float, float s) { orbit(1.25f + 0.2f * s, 6.2f, 0.3f, 1.2f); },
     nullptr,
     "FIRE.", "", 0.05f, 0.2f, 0.85f, 0.99f},
    {"ice", 66,
     [] {
         P.combatT = 0;
         autocastNamed("Glacial Tomb");
         trailerFoe(NPC_FROST_IMP, P.tileX, P.tileZ, P.tileX + 3, P.tileZ + 1, 400, 200, true, -1.8925f, true);
     },
     [](float, float s) { orbit(1.9f - 0.2f * s, 6.2f, 0.3f, 1.2f); },
     nullptr,
     "ICE.", "", 0.05f, 0.2f, 0.85f, 0.99f},
    {"storm", 76,
     [] {
         P.combatT = 0;
         autocastNamed("Tempest Requiem");
         int px = P.tileX, pz = P.tileZ;
         float toPlayer = atan2f(-3.0f, 0.0f);  // from (px + 3, pz) to the player
         trailerFoe(NPC_VOID_IMP, px, pz, px + 3, pz, 400, 200, true, toPlayer, true);
         trailerFoe(NPC_FIRE_IMP, px, pz, px + 4, pz + 1, 400, 200, true, -1.8158f, false);
         trailerFoe(NPC_FROST_IMP, px, pz, px + 4, pz - 1, 400, 200, true, -1.3258f, false);
     },
     [](float, float s) { orbit(1.1f + 0.2f * s, 7.5f, 0.38f, 1.4f); },
     nullptr,
     "STORM.", "", 0.05f, 0.2f, 0.85f, 0.99f},
    {"glade", 135,
     [] {
         placePlayer(58, 73);
         P.autocast = -1;
         dayTick = 300;
         camState.lightOverride = 0.48f;
         camState.camFixed = true;
     },
     [](float t, float s) {
         float a = 0.4f + 1.3f * s;
         fixedCam({58.5f + 9 * cosf(a), 4.2f - 1.2f * t, 73.5f + 9 * sinf(a)}, {58.5f, 1, 73.5f});
     },
     nullptr,
     "EXPLORE A HAUNTED REALM", "", 0.2f, 0.35f, 0.82f, 0.97f},
    {"grimrock", 75,
     [] {
         placePlayer(79, 31);
         runner.caption.alpha = 0;
         dayTick = 100;
         camState.lightOverride = 1.0f;
     },
     [](float, float s) { fixedCam({79.5f + 6.5f * s, 1.8f + 10.2f * s, 41 + 2 * s}, {79.5f, 1, 27}); },
     nullptr,
     nullptr, nullptr, 0, 0, 0, 0},
    {"tower", 70,
     [] { placePlayer(105, 24); },
     [](float, float s) { fixedCam({99 - 2 * s, 2.5f + 6.5f * s, 31 + 3 * s}, {112, 4, 22}); },
     nullptr,
     nullptr, nullptr, 0, 0, 0, 0},
    {"cinder", 105,
     [] {
         camState.camFixed = false;
         trailerKit(PRESET_MAGE, "Molten Lava cape", nullptr);
         placePlayer(32, 80);
         camState.lightOverride = 0.8f;
         autocastNamed("Abyssal Eclipse");
         trailerFoe(NPC_PYRRHAX, 32, 80, 38, 80, 0, 0, false, KEEP, true);
     },
     [](float, float s) { orbit(1.6f + s, 11, 0.35f, 1.8f); },
     nullptr,
     "DESCEND INTO THE MOUNTAIN", "", 0.2f, 0.35f, 0.82f, 0.97f},
    {"dragon", 210,
     [] {
         trailerKit(PRESET_WARRIOR, "Inferno Dragoon cape", "Dragonfire kiteshield");
         placePlayerFacing(77, 79, 0.0f);
         dayTick = 300;
         camState.lightOverride = 0.6f;
         camState.camFixed = true;
         runner.caption.alpha = 0;
         trailerFoe(NPC_SCORCHWING, 77, 79, 77, 85, 0, 600, true, PI, false);
         runner.breathA = runner.breathB = false;
     },
     [](float, float s) {
         fixedCam({77.5f - 3.3f * s, 10 - 8 * s, 66 + 9.8f * s}, {77.5f, 2 + 1.2f * s, 83 + 1.5f * s});
     },
     [](float t) {
         int d = npcOfType(NPC_SCORCHWING);
         if (d < 0) return;
         if (!runner.breathA && t > 0.25f) {
             runner.breathA = true;
             dragonBreath(npcs[d]);
         }
         if (!runner.breathB && t > 0.62f) {
             runner.breathB = true;
             dragonBreath(npcs[d]);
         }
     },
     "SLAY LEGENDS", "", 0.42f, 0.52f, 0.9f, 1.0f},
    {"capes", 135,
     [] {
         camState.camFixed = false;
         runner.caption.alpha = 0;
         placePlayerFacing(57, 75, PI);
         dayTick = 300;
         camState.lightOverride = 0.5f;
         trailerKit(PRESET_WARRIOR, "Inferno Dragoon cape", "Dragonfire kiteshield");
         for (NPC& n : npcs)
             if (n.type == NPC_SCORCHWING) n.stunT = 0;
     },
     [](float t, float) {
         int k = std::min((int)(3 * t), 2);
         orbit(PI / 2 - P.yaw + PI + 0.25f + 0.5f * (3 * t - k), 4.6f, 0.26f, 1.15f);
     },
     [](float t) {
         int k = std::min((int)(3 * t), 2);
         if (k == runner.trailerCape) return;
         kitWearNamed(SHOT13_CAPES[k]);
         runner.trailerCape = k;
     },
     "CLAIM LEGENDARY GEAR", "", 0.3f, 0.4f, 0.88f, 0.99f},
    {"end", 165,
     [] { runner.caption.alpha = 0; },
     [](float, float) { camState.camYaw += 0.0025f; },
     [](float t) { runner.fadeAlpha = 0.72f * smooth01(t / 0.2f) + 0.28f * smooth01((t - 0.82f) / 0.18f); },
     "UMBRAVALE", nullptr, 0.12f, 0.3f, 0.86f, 1.0f},
};
// clang-format on

}  // namespace

std::vector<Scene> trailerScenes() {
    std::vector<Scene> list;
    for (const Shot& shot : SHOTS) {
        const Shot* s = &shot;
        Scene sc;
        sc.name = s->name;
        sc.frames = s->frames;
        // The drift of the last shot goes on from the camera it was handed; every other shot
        // starts from its own camera at progress 0.
        bool drift = s == &SHOTS[std::size(SHOTS) - 1];
        sc.setup = [s, drift] {
            s->stage();
            if (!drift) s->camera(0.0f, 0.0f);
        };
        sc.tick = [s](float t) {
            s->camera(t, smooth01(t));
            if (s->extra) s->extra(t);
            if (s->title)
                setCaption(s->title, s->subtitle ? s->subtitle : closingLine(), t, s->in0, s->in1, s->out0, s->out1);
        };
        list.push_back(sc);
    }
    return list;
}

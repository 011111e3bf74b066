// capture_state.h -- what the capture modes' runner and their scripted scenes share: a scene, the
// caption, the mode, the runner's state (which the scenes write besides the camera) and the
// set-up steps the scene tables are written with.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One scripted scene.
struct Scene {
    const char* name = "";            // part of the picture's file name
    int frames = 1;                   // frames shown after the set-up, above 0
    std::function<void()> setup;      // run once when the scene starts; never empty
    std::function<void(float)> tick;  // run after every frame with the progress 0 up to below 1; may be empty
};

// The caption over the picture; nothing is drawn while its alpha is 0 or less.
struct Caption {
    std::string title;     // the large line
    std::string subtitle;  // the small line below it
    float alpha = 0.0f;
    float y = -1.0f;  // centre of the title as a fraction of the screen height; below 0 automatic
};

// The developer mode that drives the capture runner, CAPTURE_NONE in play.
enum CaptureMode : int { CAPTURE_NONE = 0, CAPTURE_SHOT, CAPTURE_TOUR, CAPTURE_COVER, CAPTURE_TRAILER };

constexpr int SHOT_FRAMES = 45;  // frames of play before the "--shot" picture
constexpr int CAPTURE_W = 1920;  // window size of the cover and trailer modes
constexpr int CAPTURE_H = 1080;
constexpr int SETTLE_FRAMES = 4;         // black frames after resizing, before the encoder starts
constexpr int CAPTURE_LEVEL_FLOOR = 70;  // every skill is raised to at least this level
constexpr int TRAILER_LEVEL_FLOOR = 85;

// Where the game can be had, named on the trailer's closing card.
constexpr const char* DOWNLOAD_SITE = "ITCH.IO";

// The capture's state, which the runner advances and the scenes also write besides the camera;
// resetCapture (devmodes/capture_runner.h) puts it back by assigning a fresh record (after
// closing a running encoder).
struct CaptureRunner {
    int captureMode = CAPTURE_NONE;
    std::vector<Scene> scenes;  // the list of the tour, cover or trailer; empty otherwise
    int sceneIdx = -1;          // the running scene; -1 before the first set-up
    int sceneFrame = 0;         // frames of the running scene finished so far
    bool shotActive = false;    // the "--shot" mode runs
    std::string shotPrefix;     // its name prefix
    int shotFrames = 0;         // frames finished in the "--shot" mode
    int captureExit = -1;       // the exit code once a mode has ended, else -1
    float letterbox = 0.0f;     // height of the black bars at the top and bottom, pixels
    float fadeAlpha = 0.0f;     // opacity of a black layer over the whole screen, 0..1
    Caption caption;
    // The trailer's dragon breathes once at each flag (shot 12); the cape last worn by shot 13.
    bool breathA = false, breathB = false;
    int trailerCape = -1;
};

extern CaptureRunner runner;

// smoothstep of x clamped to 0..1.
float smooth01(float x);

// Sets the caption's texts and its alpha: in between progress inStart and inEnd, out between
// outStart and outEnd. Its height stays.
void setCaption(const std::string& title, const std::string& subtitle, float t, float inStart, float inEnd,
                float outStart, float outEnd);

// ---- Set-up steps shared by the scene tables ----

// placePlayer (world/player.h) with the player turned to yaw.
void placePlayerFacing(int x, int z, float yaw);
// The orbit camera's angle, elevation, distance and look-at height.
void setOrbit(float yaw, float pitch, float dist, float height);
// An armour piece put on; what it takes the place of goes to the bag, or to the bank when the bag
// is full.
void wearPiece(int armour);
// Every armour definition of exactly that name, put on (no message); what was worn there goes to
// the bag, or to the bank when the bag is full.
void equipArmourNamed(const std::string& name);
// The weapon of that name given quietly and wielded; the old one goes to the bag. Nothing when
// no weapon has the name or the bag is full.
void wieldNamed(const std::string& name);
// The bag emptied from its last entry.
void emptyBag();
// Wielded and worn gear gone and the bag emptied.
void stripGear();
// The nearest character of the type, revived, put on the farthest free cell up to width cells
// east of the player, and attacked. Returns its index or -1.
int stageFoe(int type, int width);
// The spell of that name set to autocast, the first spell when none has it.
void autocastNamed(const std::string& name);
// A character moved onto cell (x, z), its home too, drawn at the cell's centre.
void moveCharacter(int idx, int x, int z, bool home);
// The player attacks character idx at once.
void attackCharacter(int idx);
// The orbit camera's yaw that looks at the player's face turned by d.
float yawFacingPlayer(float d);

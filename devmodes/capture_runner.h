// capture_runner.h -- the capture modes that make pictures and video of the running game
// without a player: "--shot" poses the player in an outfit and saves one picture; "--tour",
// "--cover" and "--trailer" play lists of scripted scenes inside the ordinary frame loop. A
// scene's set-up only rearranges the state (place, gear, foe, time of day, camera); the world
// then plays on by its own rules. The runner steps once per frame after the frame is shown,
// saves a picture at the end of each scene (or records every frame for the trailer) and ends
// the program after the last one.
//
// Also here: the overlays drawn instead of the interface in the cinematic modes (letterbox
// bars, the fade and the caption) and the set-up steps the scene tables share.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One scripted scene.
struct Scene {
    const char* name = "";                // part of the picture's file name
    int frames = 1;                       // frames shown after the set-up, above 0
    std::function<void()> setup;          // run once when the scene starts; never empty
    std::function<void(float)> tick;      // run after every frame with the progress 0 up to below 1; may be empty
};

// The caption over the picture; nothing is drawn while its alpha is 0 or less.
struct Caption {
    std::string title;     // the large line
    std::string subtitle;  // the small line below it
    float alpha = 0.0f;
    float y = -1.0f;       // centre of the title as a fraction of the screen height; below 0 automatic
};

// The developer mode that drives the capture runner, CAPTURE_NONE in play.
enum CaptureMode : int { CAPTURE_NONE = 0, CAPTURE_SHOT, CAPTURE_TOUR, CAPTURE_COVER, CAPTURE_TRAILER };

constexpr int SHOT_FRAMES = 45;          // frames of play before the "--shot" picture
constexpr int CAPTURE_W = 1920;          // window size of the cover and trailer modes
constexpr int CAPTURE_H = 1080;
constexpr int SETTLE_FRAMES = 4;         // black frames after resizing, before the encoder starts
constexpr int CAPTURE_LEVEL_FLOOR = 70;  // every skill is raised to at least this level
constexpr int TRAILER_LEVEL_FLOOR = 85;

// Where the game can be had, named on the trailer's closing card.
constexpr const char* DOWNLOAD_SITE = "ITCH.IO";

// The runner's state, which the scenes also write besides the camera. The runner owns it;
// resetCapture puts it back by assigning a fresh record (after closing a running encoder).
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

// The scene lists.
std::vector<Scene> tourScenes();
std::vector<Scene> coverScenes();
std::vector<Scene> trailerScenes();

// The picture name of the scene at index idx: "tour_%02d_%s.png".
std::string scenePictureName(int idx, const char* name);

// The picture name of "--shot": the prefix with every path separator and every ".." taken out,
// so that the picture can only land in the working folder, then ".png"; bounded in length. A
// prefix that leaves no name (empty, only separators or dots) gives SHOT_DEFAULT_PICTURE.
std::string shotPictureName(const std::string& prefix);
constexpr const char* SHOT_DEFAULT_PICTURE = "shot.png";

// smoothstep of x clamped to 0..1.
float smooth01(float x);

// Sets the caption's texts and its alpha: in between progress inStart and inEnd, out between
// outStart and outEnd. Its height stays.
void setCaption(const std::string& title, const std::string& subtitle, float t, float inStart, float inEnd,
                float outStart, float outEnd);

// The preparation of "--shot": the bag emptied, every robe piece and cape whose name begins
// with the prefix worn in turn, the first weapon so named (else "Blood wand") and the
// "Sanguine Codex"; the player at the castle by day with the camera close in front.
void prepareShot(const std::string& prefix);

// What every scene mode shares: god mode, the tutorial finished, no skill below level 70.
void prepareSceneModes();

// The whole preparation of a scene mode. The trailer also resizes the window, starts the encoder
// and records the splash; returns false (with the reason on the standard output) when the
// encoder cannot be started or fed.
bool prepareScenes(int mode);

// The end of a frame's drawing, just before it is shown: the frame goes to the encoder while a
// trailer is recorded, and the picture is saved when the frame is the last of its scene or the
// 45th of "--shot".
void captureFrameDrawn();

// The runner step after EndDrawing: the running scene's tick, then the next scene's set-up when
// the scene is over, or the "--shot" count. Returns the exit code once the mode has ended, else
// -1.
int captureStep();

// A close request during a capture mode: the encoder is let finish; nothing is saved.
void captureClosed();

// The letterbox bars, the fade and the caption over a screen of w x h pixels, in place of the
// interface while the frame loop is cinematic.
void drawCaptureOverlays(int w, int h);

// Screenshots of the runner; tests replace it to see the names without a window. One that
// cannot be written says so on the standard error output and sets runner.captureExit to 1.
extern std::function<void(const std::string&)> captureScreenshot;

// The runner back to ordinary play.
void resetCapture();

// ---- Set-up steps shared by the scene tables ----

// placePlayer (world/player.h) with the player turned to yaw.
void placePlayerFacing(int x, int z, float yaw);
// The orbit camera's angle, elevation, distance and look-at height.
void setOrbit(float yaw, float pitch, float dist, float height);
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

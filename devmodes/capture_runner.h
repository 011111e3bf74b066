// capture_runner.h -- the capture modes that make pictures and video of the running game
// without a player: "--shot" poses the player in an outfit and saves one picture; "--tour",
// "--cover" and "--trailer" play lists of scripted scenes inside the ordinary frame loop. A
// scene's set-up only rearranges the state (place, gear, foe, time of day, camera); the world
// then plays on by its own rules. The runner steps once per frame after the frame is shown,
// saves a picture at the end of each scene (or records every frame for the trailer) and ends
// the program after the last one.
//
// Also here: the overlays drawn instead of the interface in the cinematic modes (letterbox
// bars, the fade and the caption). The state the runner advances and the scenes write, and the
// set-up steps the scene tables share, are devmodes/capture_state.h; the scene lists are
// devmodes/tour_scenes.h, cover_scenes.h and trailer_shots.h.
#pragma once

#include <functional>
#include <string>

#include "devmodes/capture_state.h"

// The picture name of the scene at index idx: "tour_%02d_%s.png".
std::string scenePictureName(int idx, const char* name);

// The picture name of "--shot": the prefix with every path separator and every ".." taken out,
// so that the picture can only land in the working folder, then ".png"; bounded in length. A
// prefix that leaves no name (empty, only separators or dots) gives SHOT_DEFAULT_PICTURE.
std::string shotPictureName(const std::string& prefix);
constexpr const char* SHOT_DEFAULT_PICTURE = "shot.png";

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

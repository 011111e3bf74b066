// splash.h -- the maker's splash before the main menu: the name "PELLWORTH" as a pixel logo
// whose shards fly in and assemble, an impact with flash, sparks, ring, shake and a light sweep,
// then "P R E S E N T S" and a fade to black, 4.2 s in all. Its loop, which paces it, plays its
// sounds and takes its pictures, is start-up's (shell/title_screens.h).
#pragma once

#include <vector>

#include "core/palette.h"
#include "raylib.h"

constexpr float SPLASH_SECONDS = 4.2f;
constexpr float SPLASH_IMPACT = 1.75f;
constexpr int SPLASH_SHOTS = 6;
extern const float SPLASH_SHOT_TIMES[SPLASH_SHOTS];

// One half of a logo pixel.
struct Shard {
    Vector2 target = {0, 0};  // the pixel's centre on screen
    Vector2 start = {0, 0};   // off screen
    float spin = 0.0f;        // extra turn that unwinds on arrival
    float delay = 0.0f;       // seconds before it starts moving
    float bright = 1.0f;      // 0.75..1.15
    bool first = true;        // the other half is turned by pi
    float colFrac = 0.0f;     // the pixel's column / the image width, picks the colour
};

struct Spark {
    Vector2 pos = {0, 0};
    Vector2 vel = {0, 0};
    float life = 0.0f;
    float rot = 0.0f;
    Color col = NO_COLOUR;
};

// Where the logo of an image of w x h pixels goes on a screen of sw x sh: pixel size px, left
// edge and top.
struct SplashLayout {
    int px = 1;
    float left = 0.0f, top = 0.0f;
};
SplashLayout splashLayout(int w, int h, int sw, int sh);

// Two shards per image pixel whose alpha is 128 or more (mask row by row, w x h), each with its
// own random start, spin, delay and brightness.
std::vector<Shard> makeShards(const std::vector<unsigned char>& alpha, int w, int h, int sw, int sh);

// The overshooting ease of a shard's flight, progress p in 0..1.
float shardEase(float p);

// The shake amplitude in pixels at time t, once the impact has happened.
float splashShake(float t, bool impacted);

// Whether a press at time t ends the splash: never while capturing or recording, never in the
// first 0.3 s.
bool splashSkips(float t, bool capture, bool recording, bool pressed);

// The capture picture due at the end of a frame at time t when `taken` pictures were written,
// or -1.
int splashShotDue(float t, int taken);

// The splash under way: the logo laid out on the screen, its shards and the impact's sparks.
struct SplashShow {
    SplashLayout layout;
    int logoH = 0;  // the logo image's height in its own pixels
    std::vector<Shard> shards;
    std::vector<Spark> sparks;
};

// The logo "PELLWORTH" laid out on a screen of sw x sh and broken into its shards.
SplashShow startSplash(int sw, int sh);

// The impact's 140 sparks, each flying from a random shard's place.
void makeSparks(SplashShow& show);

// Moves the impact's sparks on by dt: they fly, fall and burn down.
void stepSparks(SplashShow& show, float dt);

// One frame at time t over a screen of sw x sh: the background, the shards moved by shake, after
// the impact its flash and ring, the sparks, "P R E S E N T S" and the fade.
void drawSplash(const SplashShow& show, float t, bool impacted, Vector2 shake, int sw, int sh);

// splash.cpp -- the maker's splash: shards, impact, sweep, sparks and the closing fade.
#include "ui/splash.h"

#include <algorithm>
#include <cmath>

#include "core/draw2d.h"
#include "core/random.h"
#include "ui/widgets.h"

// Capture times in seconds, rising. splashShotDue looks only at the next one, so at most one
// picture is due per call, and a frame that skipped past two times gets them on successive calls.
const float SPLASH_SHOT_TIMES[SPLASH_SHOTS] = {0.6f, 1.15f, 1.6f, 1.85f, 2.6f, 3.3f};

static const Color BG = {8, 5, 12, 255};
static const Color BG_TRI = {60, 30, 50, 70};
static const Color LOGO_LEFT = {225, 25, 45, 255};
static const Color LOGO_RIGHT = {150, 60, 230, 255};
static const float PI_F = 3.14159265f;

// px is the whole pixel size that makes the logo about 72% of the screen wide, at least 1. For
// example, sw 1280 and w 60 give floor(15.36) = 15, so the 900-pixel logo starts at left 190, with
// its middle at 42% of the height; max(1, w) keeps a zero width from dividing by zero.
SplashLayout splashLayout(int w, int h, int sw, int sh) {
    SplashLayout l;
    l.px = std::max(1, (int)floorf(0.72f * sw / std::max(1, w)));
    l.left = (sw - w * l.px) / 2.0f;
    l.top = 0.42f * sh - h * l.px / 2.0f;
    return l;
}

std::vector<Shard> makeShards(const std::vector<unsigned char>& alpha, int w, int h, int sw, int sh) {
    SplashLayout l = splashLayout(w, h, sw, sh);
    std::vector<Shard> shards;
    for (int r = 0; r < h; r++)
        for (int c = 0; c < w; c++) {
            // Mask pixels under half alpha make no shards; alpha must hold w x h values.
            if (alpha[(size_t)r * w + c] < 128) continue;
            for (int half = 0; half < 2; half++) {
                Shard s;
                s.target = {l.left + (c + 0.5f) * l.px, l.top + (r + 0.5f) * l.px};
                // The start lies at a random angle of 0 to about 2 pi and 0.7 to 1.3 screen widths
                // from the screen's centre.
                float a = rnd(0, 6283) / 1000.0f;
                float d = (rnd(0, 60) / 100.0f + 0.7f) * sw;
                s.start = {sw / 2.0f + cosf(a) * d, sh / 2.0f + sinf(a) * d};
                s.spin = rnd(-1200, 1200) / 100.0f;
                // The delay grows from 0 at the leftmost column to 0.45 s at the right, plus up to
                // 0.35 s at random, so the logo assembles roughly left to right.
                s.delay = 0.45f * c / w + rnd(0, 35) / 100.0f;
                s.bright = rnd(75, 115) / 100.0f;
                s.first = half == 0;
                s.colFrac = (float)c / w;
                shards.push_back(s);
            }
        }
    return shards;
}

// e(0) = 0 and e(1) = 1, but in between it passes the target: at p = 0.8, q = -0.2 gives 1 -
// 0.0192 + 0.056 = 1.0368, so the shard overshoots by about 4% and settles back.
float shardEase(float p) {
    float q = p - 1.0f;
    return 1.0f + 2.4f * q * q * q + 1.4f * q * q;
}

float splashShake(float t, bool impacted) {
    // With the impact at SPLASH_IMPACT (1.75 s) the shake starts at 0.35 x 30 = 10.5 pixels and
    // falls linearly to 0 at 2.1 s.
    if (!impacted || t >= 2.1f) return 0.0f;
    return (2.1f - t) * 30.0f;
}

bool splashSkips(float t, bool capture, bool recording, bool pressed) {
    return !capture && !recording && t > 0.3f && pressed;
}

int splashShotDue(float t, int taken) {
    if (taken >= SPLASH_SHOTS || t < SPLASH_SHOT_TIMES[taken]) return -1;
    return taken;
}

// Clamps at 255 so a colour brightened past full saturates instead of wrapping.
static unsigned char channel(float v) { return (unsigned char)std::min(255.0f, v); }

static Color lerpColor(Color a, Color b, float f) {
    return {(unsigned char)(a.r + (b.r - a.r) * f), (unsigned char)(a.g + (b.g - a.g) * f),
            (unsigned char)(a.b + (b.b - a.b) * f), 255};
}

static Vector2 around(Vector2 p, float angle, float r) { return {p.x + cosf(angle) * r, p.y + sinf(angle) * r}; }

// 26 outlined triangles drift right at 12 to 36 pixels a second and wrap over sw + 200, shifted by
// -100 so they leave and enter beyond the edges; each keeps a fixed height and turns slowly.
static void drawBackground(float t, int sw, int sh) {
    for (int i = 0; i < 26; i++) {
        Vector2 c = {fmodf((i % 5 * 6 + 12) * t + 211.7f * i, (float)(sw + 200)) - 100.0f,
                     fmodf(13.1f * i * i + 97.3f * i, (float)sh)};
        float r = (i % 4) * 18.0f + 30.0f;
        float a = 0.3f * t + i;
        drawTriangleLines(around(c, a, r), around(c, a + 2.1f, r), around(c, a + 4.2f, r), BG_TRI);
    }
}

static void drawShards(const std::vector<Shard>& shards, const SplashLayout& l, float t, Vector2 shake, int sw) {
    bool sweeping = t >= SPLASH_IMPACT;
    // The sweep line's x starts at -0.1 sw 0.3 s after the impact and moves 1.3 screen widths a
    // second.
    float s = (t - SPLASH_IMPACT - 0.3f) * 1.3f * sw - 0.1f * sw;
    for (const Shard& sh : shards) {
        float p = std::clamp((t - sh.delay) / 0.95f, 0.0f, 1.0f);
        if (p <= 0.0f) continue;
        float e = shardEase(p);
        Vector2 pos = {sh.start.x + (sh.target.x - sh.start.x) * e + shake.x,
                       sh.start.y + (sh.target.y - sh.start.y) * e + shake.y};
        // The spin unwinds as (1 - p)^2 and is 0 on arrival. The second half is turned by pi, so
        // with corners at 135, 225 and 315 degrees the two right triangles make a square of side k
        // x sqrt 2, which at arrival is 0.72 px x 1.414, about 1.02 px, just covering the pixel.
        float rot = (sh.first ? 0.0f : PI_F) + sh.spin * (1 - p) * (1 - p);
        float k = (0.45f * p + 0.55f) * l.px * 0.72f;
        Vector2 a = around(pos, rot + 3 * PI_F / 4, k), b = around(pos, rot + 5 * PI_F / 4, k),
                c = around(pos, rot + 7 * PI_F / 4, k);
        Color base = lerpColor(LOGO_LEFT, LOGO_RIGHT, sh.colFrac);
        float f = sh.bright * (sh.first ? 1.1f : 0.85f);
        Color col = {channel(base.r * f), channel(base.g * f), channel(base.b * f),
                     (unsigned char)(p < 1.0f ? 135 * p + 120 : 255)};
        fillTriangle(a, b, c, col);
        if (sweeping) {
            // The distance is tilted by half the height below the logo's top, so the white band
            // runs diagonally; shards within 60 pixels of it brighten, most at its centre.
            float q = fabsf((sh.target.y - l.top) / 2 + sh.target.x - s);
            if (q < 60.0f) fillTriangle(a, b, c, Fade(PURE_WHITE, (1 - q / 60.0f) * 0.75f));
        }
    }
}

void makeSparks(SplashShow& show) {
    const std::vector<Shard>& shards = show.shards;
    std::vector<Spark>& sparks = show.sparks;
    // Each call adds 140 more sparks; with no shards there is nowhere to start them.
    if (shards.empty()) return;
    for (int i = 0; i < 140; i++) {
        Spark s;
        s.pos = shards[rnd(0, (int)shards.size() - 1)].target;
        float dir = rnd(0, 6283) / 1000.0f;
        float speed = (float)rnd(150, 900);
        s.vel = {cosf(dir) * speed, sinf(dir) * speed};
        s.life = rnd(50, 110) / 100.0f;
        s.rot = dir;
        Color c = lerpColor(LOGO_LEFT, LOGO_RIGHT, rnd(0, 100) / 100.0f);
        s.col = {channel(c.r * 1.2f), channel(c.g * 1.2f), channel(c.b * 1.2f), 255};
        sparks.push_back(s);
    }
}

void stepSparks(SplashShow& show, float dt) {
    for (Spark& s : show.sparks) {
        s.pos.x += s.vel.x * dt;
        s.pos.y += s.vel.y * dt;
        // Gravity of 500 pixels per second squared. Spent sparks stay in the list and drawSparks
        // skips them.
        s.vel.y += 500.0f * dt;
        s.life -= dt;
        s.rot += 9.0f * dt;
    }
}

static void drawSparks(const std::vector<Spark>& sparks) {
    for (const Spark& s : sparks) {
        if (s.life <= 0.0f) continue;
        // A spark shrinks with its life (7 pixels per remaining second) and fades only in its last
        // second.
        float r = 7.0f * s.life;
        fillTriangle(around(s.pos, s.rot, r), around(s.pos, s.rot + 2.1f, r), around(s.pos, s.rot + 4.2f, r),
                     Fade(s.col, std::min(s.life, 1.0f)));
    }
}

SplashShow startSplash(int sw, int sh) {
    // The logo is the default font's text at size 10 rendered to an image, and only its alpha is
    // kept. If the colours cannot be loaded, the mask stays zero and no shards are made; both the
    // colours and the image are freed before returning.
    Image text = ImageText("PELLWORTH", 10, PURE_WHITE);
    int w = text.width, h = text.height;
    std::vector<unsigned char> alpha((size_t)w * h, 0);
    if (Color* px = LoadImageColors(text)) {
        for (int i = 0; i < w * h; i++) alpha[i] = px[i].a;
        UnloadImageColors(px);
    }
    UnloadImage(text);

    SplashShow show;
    show.layout = splashLayout(w, h, sw, sh);
    show.logoH = h;
    show.shards = makeShards(alpha, w, h, sw, sh);
    return show;
}

void drawSplash(const SplashShow& show, float t, bool impacted, Vector2 shake, int sw, int sh) {
    const SplashLayout& l = show.layout;
    int h = show.logoH;
    // Order matters: each layer covers the ones before, so the closing fade, drawn last, darkens
    // everything.
    ClearBackground(BG);
    drawBackground(t, sw, sh);
    drawShards(show.shards, l, t, shake, sw);
    if (impacted) {
        float u = t - SPLASH_IMPACT;
        // The white flash starts at 0.6 opacity and is gone 0.25 s after the impact.
        if (u < 0.25f) drawRectangle(0, 0, sw, sh, Fade(PURE_WHITE, (0.25f - u) * 2.4f));
        if (u < 1.0f) {
            // The ring grows from the logo's middle at 0.55 screen widths a second and fades out
            // over one second.
            float inner = u * sw * 0.55f;
            drawRing({sw / 2.0f, l.top + h * l.px / 2.0f}, inner, inner + 6, 0, 360, 64,
                     Fade({230, 60, 90, 255}, 1 - u));
        }
    }
    drawSparks(show.sparks);
    if (t >= 2.2f) {
        // The caption's size and its gap below the logo scale with px; it fades in over 0.5 s to
        // 0.85 opacity.
        int size = (int)(1.1f * l.px);
        const char* word = "P R E S E N T S";
        drawText(word, (sw - MeasureText(word, size)) / 2, (int)(l.top + h * l.px + 2.2f * l.px), size,
                 Fade({200, 180, 210, 255}, std::min((t - 2.2f) * 2, 1.0f) * 0.85f));
    }
    // From 3.6 s the screen goes to black over 0.6 s, fully dark at SPLASH_SECONDS (4.2 s).
    if (t >= 3.6f) drawRectangle(0, 0, sw, sh, Fade(BLACK_TEXT, std::min((t - 3.6f) / 0.6f, 1.0f)));
}

// settings_tab.cpp -- the music and settings tab: the track list (a press plays a track and
// turns the automatic music off), the automatic-music and retro switches, the music volume and
// the body style of the figures. The list keeps to its own area above "Now playing:" and scrolls
// when it is longer, so that no track row ever lies under a switch.
#include "ui/settings_tab.h"

#include <algorithm>
#include <cmath>

#include "audio/music_player.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "core/settings.h"
#include "ui/interface_state.h"
#include "ui/side_panel.h"
#include "ui/widgets.h"

// Lays out and runs the music and settings tab from the panel's left edge x. Pure rectangle
// functions place the TRACK_ROWS-row track list, its scroll bar and five buttons, and the draw and
// press handlers read those same rectangles, so a press hits what is drawn. ui.musicScroll is
// shared by all of them: keepTrackRow stores it clamped each frame, drawSettingsTab reads it as
// stored, and settingsClick and musicWheel write it. A track press sets musicState.wantTrack and
// clears musAuto.
Rectangle trackRow(int x, int i) { return {(float)(x + 15), (float)(300 + 26 * i), 220, 24}; }

// The area is 230 wide, 10 more than a row, so it takes in the 6-pixel bar at x+238; its height is
// TRACK_ROWS rows of 26.
Rectangle trackArea(int x) { return {(float)(x + 15), 300, 230, 26 * TRACK_ROWS}; }

// The bar is 2 pixels shorter than the area and counts every track against the TRACK_ROWS shown.
ScrollBar trackBar(int x) { return {{(float)(x + 238), 300, 6, 26 * TRACK_ROWS - 2}, (int)tracks.size(), TRACK_ROWS}; }

// Clamps to 0..scrollMax, so a list that has shrunk cannot be shown from past its last page.
int firstTrack() { return std::clamp(ui.musicScroll, 0, scrollMax(trackBar(0))); }

void keepTrackRow() { ui.musicScroll = firstTrack(); }

// The number of rows showing from the track first on.
static int shownTracks(int first) { return std::min(TRACK_ROWS, (int)tracks.size() - first); }

// b is clamped to 0..4, so an out-of-range index gives the body-style button; offsets are from the
// panel edge, e.g. b=2 at x=1000 gives {1150, 560, 26, 22}.
Rectangle musicButton(int x, int b) {
    static const Rectangle B[5] = {
        {15, 520, 100, 26}, {125, 520, 110, 26}, {150, 560, 26, 22}, {205, 560, 26, 22}, {15, 610, 220, 26}};
    Rectangle r = B[std::clamp(b, 0, 4)];
    r.x += x;
    return r;
}

std::string shortTitle(const std::string& title) {
    std::string s = title;
    while (s.size() > 3 && textWidth(s.c_str(), 14) > 210) s = s.substr(0, s.size() - 4) + "..";
    return s;
}

std::vector<std::string> nowPlayingLines(const std::string& title) {
    std::vector<std::string> lines = wrapText(title, 210, 14);
    if (lines.size() <= 2) return lines;
    // A third line would reach the switches below.
    std::string rest = lines[1];
    // The second and later lines are joined back with spaces and shortened as one: four lines a,
    // b, c, d give {a, shortTitle("b c d")}.
    for (size_t k = 2; k < lines.size(); k++) rest += " " + lines[k];
    return {lines[0], shortTitle(rest)};
}

void drawSettingsTab(int x, Vector2 mouse) {
    txt("Music Player", x + 20, 264, 18, UI_YELLOW);
    // The message stands where the rows start; with no tracks shownTracks gives no rows, so
    // nothing covers it.
    if (tracks.empty())
        drawText("No tracks. Drop .mp3/.ogg/.wav files\ninto the music folder.", x + 20, 300, 12, UI_HINT);
    // Read as stored: keepTrackRow has already kept it within the list this frame, and shownTracks
    // gives no rows when first is at or past the end.
    int first = ui.musicScroll;
    for (int k = 0; k < shownTracks(first); k++) {
        int i = first + k;
        Rectangle r = trackRow(x, k);
        bool playing = i == musicState.curTrack;
        if (playing) drawRectangleRec(r, UI_CELL);
        // The playing row stays UI_PLAYING even under the mouse; other rows turn yellow when
        // hovered and are red otherwise.
        Color col = playing ? UI_PLAYING : CheckCollisionPointRec(mouse, r) ? UI_YELLOW : Color{220, 60, 50, 255};
        txt(shortTitle(tracks[i].title).c_str(), x + 20, 304 + 26 * k, 14, col);
    }
    drawScrollBar(trackBar(x), first, UI_CELL, UI_LABEL);
    // Shown only when curTrack indexes tracks, so a negative or out-of-range value draws nothing
    // here.
    if (musicState.curTrack >= 0 && musicState.curTrack < (int)tracks.size()) {
        drawText("Now playing:", x + 20, 470, 12, UI_HINT);
        std::vector<std::string> lines = nowPlayingLines(tracks[musicState.curTrack].title);
        for (size_t k = 0; k < lines.size(); k++) txt(lines[k].c_str(), x + 20, 486 + 16 * (int)k, 14, UI_PLAYING);
    }
    drawRectangleRec(musicButton(x, 0), musicState.musAuto ? UI_BUTTON_ON : UI_BUTTON);
    txt(musicState.musAuto ? "Auto: On" : "Auto: Off", x + 24, 526, 14, UI_LABEL);
    drawRectangleRec(musicButton(x, 1), musRetro ? UI_BUTTON_ON : UI_BUTTON);
    txt(musRetro ? "Retro: On" : "Retro: Off", x + 134, 526, 14, UI_LABEL);

    drawText("Volume", x + 20, 564, 14, UI_TEXT);
    drawRectangleRec(musicButton(x, 2), UI_BUTTON);
    txt("-", x + 159, 562, 18, PURE_WHITE);
    drawRectangleRec(musicButton(x, 3), UI_BUTTON);
    txt("+", x + 212, 562, 18, PURE_WHITE);
    // The 0..1 volume is shown in tenths, rounded: 0.7 shows 7.
    txt(TextFormat("%d", (int)std::roundf(10 * musicState.musVol)), x + 184, 563, 16, UI_YELLOW);

    txt("Settings", x + 20, 590, 14, UI_LABEL);
    Rectangle body = musicButton(x, 4);
    drawRectangleRec(body, CheckCollisionPointRec(mouse, body) ? UI_BUTTON_ON : UI_BUTTON);
    txt(tallBodies ? "Body style: Tall" : "Body style: Classic", x + 25, 616, 14, UI_LABEL);
}

void settingsClick(Vector2 m, int x) {
    // One control per press: the controls do not overlap, and the first that holds the point acts.
    if (CheckCollisionPointRec(m, trackArea(x))) {
        ScrollBar bar = trackBar(x);
        // The bar takes the press only when the list scrolls and the point is at or right of its
        // edge x+238; otherwise the press falls to the rows, which end at x+235, so a press beside
        // them does nothing.
        if (scrollMax(bar) > 0 && m.x >= bar.track.x) {
            ui.musicScroll = scrollAt(bar, m.y);
            return;
        }
        // Rows are 26 apart and 24 tall, so at most one holds the point; a press in a 2-pixel gap
        // picks nothing but is still used up by the return.
        for (int k = 0; k < shownTracks(firstTrack()); k++)
            if (CheckCollisionPointRec(m, trackRow(x, k))) {
                musicState.musAuto = false;
                // k counts shown rows, so firstTrack() + k turns it into an index into tracks.
                musicState.wantTrack = firstTrack() + k;
            }
        return;
    }
    // Only the first button that holds the point acts; volume moves in steps of 0.1, held within
    // 0..1.
    if (CheckCollisionPointRec(m, musicButton(x, 0))) musicState.musAuto = !musicState.musAuto;
    else if (CheckCollisionPointRec(m, musicButton(x, 1))) setRetro(!musRetro);
    else if (CheckCollisionPointRec(m, musicButton(x, 2))) musicState.musVol = std::max(0.0f, musicState.musVol - 0.1f);
    else if (CheckCollisionPointRec(m, musicButton(x, 3))) musicState.musVol = std::min(1.0f, musicState.musVol + 0.1f);
    else if (CheckCollisionPointRec(m, musicButton(x, 4))) {
        tallBodies = !tallBodies;
        say(tallBodies ? "Body style: Tall." : "Body style: Classic. Stubby and proud.", BLACK_TEXT);
    }
}

bool musicWheel(float wheel, Vector2 m, int x) {
    // Another tab, or no wheel turn, leaves the scroll untouched and returns false.
    if (ui.sideTab != TAB_MUSIC || wheel == 0.0f) return false;
    ScrollBar bar = trackBar(x);
    // A list that fits (scrollMax 0) or a pointer outside the area also declines the wheel.
    if (scrollMax(bar) == 0 || !CheckCollisionPointRec(m, trackArea(x))) return false;
    ui.musicScroll = scrollByWheel(bar, firstTrack(), wheel);
    return true;
}

// settings_tab.cpp -- the music and settings tab: the track list (a press plays a track and
// turns the automatic music off), the automatic-music and retro switches, the music volume and
// the body style of the figures.
#include <algorithm>
#include <cmath>

#include "audio/music_player.h"
#include "audio/retro_filter.h"
#include "shell/chat.h"
#include "shell/settings.h"
#include "shell/side_panel.h"

// Each track row is 24 high on a 26-pixel step from y 300, leaving a 2-pixel gap; track 2, for
// example, sits at y 352. Drawing and clicking both use this, so what is hit is what is shown.
Rectangle trackRow(int x, int i) { return {(float)(x + 15), (float)(300 + 26 * i), 220, 24}; }

Rectangle musicButton(int x, int b) {
    // Offsets from the panel's left edge x, in order: the auto switch, the retro switch, volume
    // down, volume up and the body-style button. The clamp sends any other index to the nearest
    // end of the table.
    static const Rectangle B[5] = {{15, 520, 100, 26}, {125, 520, 110, 26}, {150, 560, 26, 22},
                                   {205, 560, 26, 22}, {15, 610, 220, 26}};
    Rectangle r = B[std::clamp(b, 0, 4)];
    r.x += x;
    return r;
}

std::string shortTitle(const std::string& title) {
    std::string s = title;
    while (s.size() > 3 && textWidth(s.c_str(), 14) > 210) s = s.substr(0, s.size() - 4) + "..";
    return s;
}

void drawSettingsTab(int x, Vector2 mouse) {
    txt("Music Player", x + 20, 264, 18, UI_YELLOW);
    if (tracks.empty()) DrawText("No tracks. Drop .mp3/.ogg files\ninto the music folder.", x + 20, 300, 12, UI_HINT);
    for (int i = 0; i < (int)tracks.size(); i++) {
        Rectangle r = trackRow(x, i);
        bool playing = i == curTrack;
        if (playing) DrawRectangleRec(r, UI_CELL);
        // The playing track is green, a hovered one yellow and the rest red.
        Color col = playing                              ? Color{60, 220, 60, 255}
                    : CheckCollisionPointRec(mouse, r) ? UI_YELLOW
                                                       : Color{220, 60, 50, 255};
        txt(shortTitle(tracks[i].title).c_str(), x + 20, 304 + 26 * i, 14, col);
    }
    // curTrack can point at no track, so the title is shown only for an index inside the list.
    if (curTrack >= 0 && curTrack < (int)tracks.size()) {
        DrawText("Now playing:", x + 20, 470, 12, UI_HINT);
        std::vector<std::string> lines = wrapText(tracks[curTrack].title, 210, 14);
        for (size_t k = 0; k < lines.size(); k++) txt(lines[k].c_str(), x + 20, 486 + 16 * (int)k, 14, {60, 220, 60, 255});
    }
    DrawRectangleRec(musicButton(x, 0), musAuto ? UI_BUTTON_ON : UI_BUTTON);
    txt(musAuto ? "Auto: On" : "Auto: Off", x + 24, 526, 14, UI_LABEL);
    DrawRectangleRec(musicButton(x, 1), musRetro ? UI_BUTTON_ON : UI_BUTTON);
    txt(musRetro ? "Retro: On" : "Retro: Off", x + 134, 526, 14, UI_LABEL);

    DrawText("Volume", x + 20, 564, 14, UI_TEXT);
    DrawRectangleRec(musicButton(x, 2), UI_BUTTON);
    txt("-", x + 159, 562, 18, UI_WHITE);
    DrawRectangleRec(musicButton(x, 3), UI_BUTTON);
    txt("+", x + 212, 562, 18, UI_WHITE);
    // musVol runs from 0 to 1 and is shown in tenths, rounded. After steps of 0.1 it may hold
    // 0.70000005, which still shows as 7.
    txt(TextFormat("%d", (int)std::roundf(10 * musVol)), x + 184, 563, 16, UI_YELLOW);

    txt("Settings", x + 20, 590, 14, UI_LABEL);
    Rectangle body = musicButton(x, 4);
    // Unlike the two switches, whose colour shows on or off, this button lights only while
    // hovered.
    DrawRectangleRec(body, CheckCollisionPointRec(mouse, body) ? UI_BUTTON_ON : UI_BUTTON);
    txt(tallBodies ? "Body style: Tall" : "Body style: Classic", x + 25, 616, 14, UI_LABEL);
}

void settingsClick(Vector2 m, int x) {
    // The rows do not overlap, so at most one sets wantTrack. Choosing by hand turns the automatic
    // music off.
    for (int i = 0; i < (int)tracks.size(); i++)
        if (CheckCollisionPointRec(m, trackRow(x, i))) {
            musAuto = false;
            wantTrack = i;
        }
    if (CheckCollisionPointRec(m, musicButton(x, 0))) musAuto = !musAuto;
    if (CheckCollisionPointRec(m, musicButton(x, 1))) setRetro(!musRetro);
    // Steps of 0.1, held within 0 to 1.
    if (CheckCollisionPointRec(m, musicButton(x, 2))) musVol = std::max(0.0f, musVol - 0.1f);
    if (CheckCollisionPointRec(m, musicButton(x, 3))) musVol = std::min(1.0f, musVol + 0.1f);
    if (CheckCollisionPointRec(m, musicButton(x, 4))) {
        tallBodies = !tallBodies;
        say(tallBodies ? "Body style: Tall." : "Body style: Classic. Stubby and proud.", UI_BLACK);
    }
}

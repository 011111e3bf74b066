// settings_tab.h -- the music and settings tab: the track list with its scrolling, the
// playing title and the switches.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"
#include "ui/widgets.h"

// The track list shows TRACK_ROWS rows in its own area above the switches; a longer list
// scrolls with the wheel or its scroll bar. ui.musicScroll (ui/interface_state.h) is the first
// shown track.
constexpr int TRACK_ROWS = 6;
Rectangle trackRow(int x, int i);  // the i-th shown row
Rectangle trackArea(int x);        // the rows and the scroll bar beside them
ScrollBar trackBar(int x);
int firstTrack();     // ui.musicScroll kept within the list; stores nothing
void keepTrackRow();  // stores ui.musicScroll so kept: the frame's update does, the tab draws it as it is
Rectangle musicButton(int x, int b);  // 0 auto, 1 retro, 2 volume down, 3 volume up, 4 body style
std::string shortTitle(const std::string& title);
// The playing title wrapped to 210 pixels, at most two lines, the second shortened to fit.
std::vector<std::string> nowPlayingLines(const std::string& title);
void drawSettingsTab(int x, Vector2 mouse);
void settingsClick(Vector2 m, int x);
// The wheel over the track list while the music tab is open and the list is longer than its
// area; true when the list took it.
bool musicWheel(float wheel, Vector2 m, int x);

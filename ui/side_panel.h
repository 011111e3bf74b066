// side_panel.h -- the right-hand side panel: its frame, the bar of nine tab buttons, which tab is
// open, the open tab's content, and the routing of a mouse press over the interface to the one
// part that takes it. Each tab keeps its layout and its click rules in pure functions
// (rectangles from the panel edge, what lies under the mouse, what a press does) so that they are
// tested without a window; the drawing only reads them.
//
// Each tab has a file and a header of its own beside this one: skills and combat
// (skills_tab.h), items (inventory_tab.h), gear (gear_tab.h), spellbook (spellbook_tab.h),
// incantations (incantation_tab.h), Quick Setup (kit_tab.h), music and settings
// (settings_tab.h) and the Quests tab with the journal's layout (quest_tab.h). The parts they
// draw with are in widgets.h.
#pragma once

#include "core/side_tabs.h"
#include "raylib.h"

constexpr int PANEL_W = 250;
constexpr int TAB_BAR_Y = 222;
constexpr int TAB_BAR_H = 28;

// The open tab is the interface's value in play (ui/interface_state.h).

// The button of tab t for a panel whose left edge is x: Skills, Combat, Items and Quests as wide as
// their labels need, then the gear, spells, incantations, presets and music icons.
Rectangle tabRect(int x, int t);
// The tab whose button holds the point, -1 for none.
int tabAt(int x, Vector2 m);
// The labels of tabs 0 to 3 and the size each is drawn at: the font's own 10, which each button
// is wide enough for (8 only for a label that did not fit its button).
inline const char* const TAB_LABELS[4] = {"Skills", "Combat", "Items", "Quests"};
int tabLabelSize(int t);

// The music tab's harp and the incantation tab's whole button with its bat.
void drawHarp(int x, int y, Color c);
void drawIncantTabIcon(Rectangle r, bool active);

// The panel's background and outline: drawn after the other panels and the quest pop-up, before
// the minimap and the orbs that stand on it.
void drawSidePanelFrame(int panelX, int screenH);
// The tab bar, the tutorial's flashing tab and the open tab's content: the last of the panels,
// after the minimap and the orbs.
void drawTabs(int panelX, Vector2 mouse, int screenW, int screenH, float clock);

// A press over the interface goes to what is drawn on top at the point: the cheat panel, the
// tutorial box, the one open window (bank, shop or smithing), the chat box's scroll bar, else the
// orbs, the tab bar and the open tab, or the bag's item menu. left and right tell which buttons
// were pressed this frame.
void interfaceClick(Vector2 m, bool left, bool right, int screenW, int screenH);

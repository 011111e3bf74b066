// palette.h -- the colours of the chat and of the interface, each named once, the way raylib
// names BLACK and RED.
//
// Chat colours are dark, to be read on the chat box's parchment; the tooltips and the panels'
// small print use them too. The interface colours are the panels' browns and the light texts
// drawn on them. A colour that only one message or one character's voice uses stays written at
// its line.
#pragma once

#include "raylib.h"

// ---- every layer ----
// Nothing: a record's start, nothing worn, a picture or an image cleared to transparent.
constexpr Color NO_COLOUR = {0, 0, 0, 0};
// White: white light and flashes, white text; the tint that draws a texture as it is.
constexpr Color PURE_WHITE = {255, 255, 255, 255};
// The heart of a flame, nearly white: a torch's and a fire's, the first colour of a fire breath,
// the fire spells' icons.
constexpr Color FLAME_CORE = {255, 230, 120, 255};

// ---- the chat ----
// Black: plain messages and refusals, the tooltips' and the windows' text, the shadow under a
// light text; and the interface's black that is no text: the minimap's frame and the map beyond
// its edge, the option menu's title bar and outline, the skull's features, the splash's fade.
constexpr Color BLACK_TEXT = {0, 0, 0, 255};
// Quest hints, progress and hand-overs; the shouts of hunters, priests and guards.
constexpr Color BLUE_TEXT = {0, 0, 170, 255};
// Loot, a quest completed, the tutorial's steps, a requirement met.
constexpr Color GREEN_TEXT = {0, 110, 0, 255};
// Coins paid, got and counted.
constexpr Color GOLD_TEXT = {200, 150, 0, 255};
// Blood essence.
constexpr Color CRIMSON_TEXT = {160, 0, 30, 255};
// Feeding, sleeping and hunger, the vampire's own lot; what a spell or incantation costs.
constexpr Color BLOOD_RED = {120, 0, 0, 255};
// What could not be kept or read, the last arrow, a price too high; Vexmora.
constexpr Color RED_TEXT = {170, 0, 0, 255};
// The fire lands and their creatures.
constexpr Color EMBER_TEXT = {200, 60, 0, 255};
// Incantation points run out.
constexpr Color RUST_TEXT = {150, 30, 0, 255};
// A craft begun or made.
constexpr Color BROWN_TEXT = {150, 70, 0, 255};
// Potions, and a weapon's special attack.
constexpr Color PURPLE_TEXT = {120, 0, 120, 255};

// ---- under the interface: the world's lines and effects, the figures, the developer modes ----
// Colours those layers write in several places for one thing. One that a single line, effect or
// figure part uses stays written where it is used.
// The sparks a fire throws: the fire spells' burst where they land, the sparks over lava.
constexpr Color FIRE_SPARK = {255, 200, 60, 255};
// Duskfang's light: its smite's burst and the burst of Vexmora banished.
constexpr Color HOLY_LIGHT = {255, 230, 120, 255};
// Chat lines that several rules say in one voice.
constexpr Color WOODCUTTING_TEXT = {90, 60, 20, 255};  // an axe at a tree, the tree felled, its logs
constexpr Color MINING_TEXT = {110, 90, 70, 255};      // a pickaxe at a rock, its ore
constexpr Color FISHING_TEXT = {30, 70, 140, 255};     // a line cast, a catch
constexpr Color SHRINE_TEXT = {150, 0, 30, 255};       // the altar's offerings and prayer, the fountain
constexpr Color BLOODWASTES_TEXT = {200, 0, 0, 255};   // the deep Bloodwastes: items lost, no teleport
// The bosses who speak when they meet the player and again when they fall.
constexpr Color SCORCHWING_TEXT = {255, 90, 20, 255};
constexpr Color ANKH_RA_TEXT = {235, 190, 60, 255};
constexpr Color ARCHON_TEXT = {230, 20, 50, 255};
constexpr Color BROODMOTHER_TEXT = {120, 200, 80, 255};

// ---- the side panel, the windows and the menus ----
// clang-format off
constexpr Color UI_CELL = {48, 41, 32, 255};        // slots, cards and list rows
constexpr Color UI_CELL_LINE = {25, 20, 15, 255};   // their outlines
constexpr Color UI_BUTTON = {80, 68, 52, 255};
constexpr Color UI_BUTTON_ON = {120, 35, 30, 255};  // a button switched on or pointed at
constexpr Color UI_TRACK = {40, 34, 26, 255};       // a scroll bar's track
constexpr Color UI_TIP = {255, 255, 160, 255};      // the tooltip's ground
constexpr Color UI_HINT = {200, 180, 150, 255};     // small print under a heading
// Headings and levels; characters in the option menu and on the minimap.
constexpr Color UI_YELLOW = {253, 249, 0, 255};
constexpr Color UI_ORANGE = {255, 152, 31, 255};    // window titles; items in the option menu
constexpr Color UI_CYAN = {0, 255, 255, 255};       // objects in the option menu
constexpr Color UI_LABEL = {255, 220, 120, 255};    // tab and button labels, scroll bars
constexpr Color UI_TEXT = {230, 210, 160, 255};     // names and stats on the panel
constexpr Color UI_DARK_RED = {128, 0, 0, 255};     // the speaker's name in the dialogue box
// clang-format on

// ---- the interface: colours more than one of its parts draw with ----
// A colour the interface draws in one place only, meaning nothing else, stays written there.
// The chat and dialogue boxes' ground, and the chat box's border and scroll bar.
constexpr Color UI_PARCHMENT = {205, 188, 150, 255};
constexpr Color UI_PARCHMENT_LINE = {75, 62, 45, 255};
// The count on a stack in a cell of the bag or the bank.
constexpr Color UI_STACK_COUNT = {255, 255, 0, 255};
// In a shop: the coins held, and a price they pay.
constexpr Color UI_COINS = {255, 220, 60, 255};
// The gold and the wood of the icons drawn in shapes (the tab bar's, Quick Setup's).
constexpr Color UI_ICON_GOLD = {225, 185, 60, 255};
constexpr Color UI_ICON_WOOD = {150, 100, 60, 255};
// The spellbook and the incantations: their headings and what they count beside them, the
// outline of the autocast spell and of a chanted incantation, a cell not yet open (its icon, its
// name, its level), the level of an open one, and the description in a cell's tooltip.
constexpr Color UI_ARTS_HEADING = {255, 90, 90, 255};
constexpr Color UI_ARTS_COUNT = {255, 200, 200, 255};
constexpr Color UI_CHOSEN_LINE = {255, 200, 60, 255};
constexpr Color UI_LOCKED_ICON = {70, 60, 55, 255};
constexpr Color UI_LOCKED_NAME = {110, 100, 85, 255};
constexpr Color UI_LOCKED_LEVEL = {170, 60, 50, 255};
constexpr Color UI_OPEN_LEVEL = {200, 180, 140, 255};
constexpr Color UI_TIP_DESCRIPTION = {60, 40, 20, 255};
// The special-attack energy while not armed: its orb and the Combat tab's bar.
constexpr Color UI_SPECIAL = {40, 130, 60, 255};
// The Combat tab's dark: the style buttons' outlines and the special-attack bar's ground.
constexpr Color UI_COMBAT_DARK = {30, 25, 18, 255};
// The track playing in the music tab: its row and the lines of its title.
constexpr Color UI_PLAYING = {60, 220, 60, 255};
// The option menu's ground, and its title on the black bar.
constexpr Color UI_MENU = {93, 84, 71, 255};
// The cheat panel's outlines and scroll bar, and its empty cells and scroll bar's track.
constexpr Color UI_ADMIN_LINE = {170, 90, 255, 255};
constexpr Color UI_ADMIN_CELL = {55, 40, 70, 255};

// figure_colours.h -- the colours that several figures share, or a figure and its talking head,
// or a figure and an object: the people's skins, the hair, hats and beards that a talking head
// wears as its figure does, dark eyes, the vampire's eyes, gilt, the arrow's shaft and fletching.
// A part colour that one figure or object uses once stays written at its part.
#pragma once

#include "raylib.h"

// ---- skins: the people's figures and their talking heads ----
constexpr Color PLAYER_SKIN = {225, 220, 232, 255};
constexpr Color VILLAGER_SKIN = {215, 170, 130, 255};  // villagers; any head without a skin of its own
constexpr Color HUNTER_SKIN = {200, 160, 120, 255};
constexpr Color PRIEST_SKIN = {210, 170, 135, 255};  // the zealot priest, Captain Rolf and Sir Aldric
constexpr Color GUARD_SKIN = {205, 165, 125, 255};
constexpr Color IGOR_SKIN = {170, 185, 140, 255};
constexpr Color BERTHA_SKIN = {225, 190, 170, 255};
constexpr Color MORTIMER_SKIN = {200, 160, 130, 255};
constexpr Color ZOLA_SKIN = {200, 150, 110, 255};  // Madame Zola and Zaynab
constexpr Color VELKOR_SKIN = {225, 200, 180, 255};
constexpr Color BANKER_SKIN = {215, 175, 140, 255};  // the banker, Marlo and the Apprentice
constexpr Color FERRY_SKIN = {195, 150, 115, 255};   // Odo and Ilsa (Ilsa's head has its own)

// ---- worn by a figure and by its talking head ----
constexpr Color PLAYER_BODY = {55, 10, 22, 255};  // the player's clothes, his head's shoulders
constexpr Color VAMPIRE_HAIR = {20, 15, 20, 255};
constexpr Color VAMPIRE_COLLAR = {130, 0, 10, 255};  // the collar of the cloak worn without a cape
constexpr Color PRIEST_ROBE = {225, 225, 215, 255};  // the robe, and its hood round the head
constexpr Color HUNTER_HAT = {35, 25, 20, 255};
constexpr Color IGOR_HAIR = {55, 55, 45, 255};
constexpr Color BERTHA_BONNET = {190, 190, 195, 255};
constexpr Color MORTIMER_CAP = {90, 80, 60, 255};
constexpr Color MORTIMER_BEARD = {170, 170, 165, 255};
constexpr Color BANKER_HAIR = {150, 150, 155, 255};
constexpr Color BANKER_TIE = {130, 20, 30, 255};
constexpr Color ZOLA_SCARF = {170, 40, 90, 255};
constexpr Color ROLF_HELM = {170, 170, 180, 255};
constexpr Color ROLF_CREST = {200, 30, 40, 255};
constexpr Color VELKOR_HAT_BRIM = {100, 15, 30, 255};
constexpr Color VELKOR_HAT = {120, 20, 40, 255};
constexpr Color VELKOR_BEARD = {235, 235, 235, 255};
constexpr Color APPRENTICE_HAT_BRIM = {40, 50, 120, 255};
constexpr Color APPRENTICE_HAT = {50, 60, 140, 255};
constexpr Color STRAW_HAT = {220, 180, 40, 255};  // Odo's and Ilsa's

// ---- shared by several figures and objects ----
constexpr Color EYE_BLACK = {0, 0, 0, 255};         // dark eyes: people, creatures, the skull posts
constexpr Color VAMPIRE_EYES = {230, 41, 55, 255};  // the player's, and his clones'
// Gilt: shield rims, necklace chains, the tome's clasp, the dragon shield's emblem, the bank's
// plaques; on the talking heads the banker's monocle and Zola's earrings.
constexpr Color GILT = {225, 185, 60, 255};
constexpr Color ARROW_SHAFT = {150, 110, 60, 255};  // an arrow nocked on the bow, and in flight
constexpr Color ARROW_FLETCHING = {200, 30, 40, 255};

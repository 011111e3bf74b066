// drawn_interface.h -- what the last drawn frames showed of the interface, so that a press acts on
// what the player saw there or not at all. Between the picture and the press the frame's ticks
// run: arriving at a trader, a banker or an anvil opens a window (or, with a shop window left
// open, puts another trader's wares in it), a conversation closes the bank or shop, walking off
// closes the smithing window, and the bank or a shop switches the side panel to the Items tab,
// where a bag press then deposits or sells; an offering takes bones out of the bag and the items
// after them move up a slot. A press whose meaning such a change altered is dropped.
//
// A few pictures are kept, not only the last: presses that came in together are taken one a
// frame, and each is judged by the picture shown when it came, not by what the presses before it
// did since (a right press that opened the option menu, a left press that ate the item under it).
#pragma once

#include "raylib.h"

// Pictures kept: a press that waited longer than this many frames is judged unseen.
constexpr int DRAWN_KEPT = 16;

// Keeps the interface as this frame drew it; the end of every frame calls it.
void rememberDrawn();
// Nothing drawn yet, as at the start of play.
void forgetDrawn();

// A conversation was open in the picture drawn `age` frames before the last one (0: the last).
bool dialogueDrawn(int age = 0);

// Whether a press at m still means what it meant in the picture drawn `age` frames before the
// last one. While the option menu is open it does only if the menu was drawn (the menu then takes
// the press); otherwise it does not on the place of a window that opened or closed since (the bank, a shop,
// the smithing window) or of a shop window that shows another shop's wares, nor on the open tab's
// content when the tab is another than drawn, nor on the bag when a press there would now
// deposit, sell or use where the drawn frame offered otherwise, or the slot under m holds another
// item than was drawn in it; nor anywhere when that picture is no longer kept.
bool pressAsDrawn(Vector2 m, int panelX, int age = 0);

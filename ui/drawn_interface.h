// drawn_interface.h -- what the last drawn frames showed of the interface, so that a press acts on
// what the player saw there or not at all. Between the picture and the press the frame's ticks
// run: arriving at a trader, a banker or an anvil opens a window (or, with a shop window left
// open, puts another trader's wares in it), a conversation closes the bank or shop, walking off
// closes the smithing window, and the bank or a shop switches the side panel to the Items tab,
// where a bag press then deposits or sells; an offering takes bones out of the bag and the items
// after them move up a slot; a withdrawal takes the last copy of a bank entry and the entries
// after it move up a cell; the wheel scrolls a list; a conversation moves on a line.
//
// The window hands a press over only after the frame's picture has been swapped in (the frame
// ends: the picture is swapped in, then the window's events are read). A press read at the end of
// a frame was made while the picture before that frame's was still shown, or the frame's own: it
// acts only where both mean the same, and where that is still what it means now.
//
// A few pictures are kept, not only the last two: presses that came in together are taken one a
// frame, and each is judged by the pictures shown when it came, not by what the presses before it
// did since (a right press that opened the option menu, a left press that ate the item under it).
#pragma once

#include "content/possessions.h"
#include "raylib.h"

// Pictures kept: a press that waited so long that the older of its two pictures is gone is
// judged unseen.
constexpr int DRAWN_KEPT = 16;

// Keeps the interface as this frame drew it on a screen whose side panel starts at panelX and
// that is screenH high; the end of every frame calls it.
void rememberDrawn(int panelX, int screenH);
// Nothing drawn yet, as at the start of play.
void forgetDrawn();

// The bank's entries or the shop's wares that the picture `age` frames before the last drew in the
// trade window's cells, first shown cell first: how many cells it drew with an entry (none past the
// list's end, at most the grid's), and the entry drawn in cell k (the amount of a bank stack left
// out), or none where it drew the cell empty or the picture is not kept.
int drawnCellCount(int age);
const Item* drawnCell(int age, int k);

// Whether a press read `age` frames before the last picture (0: read at the end of the last
// frame) can have been made on a picture of play: the last picture before the frame that read it
// is one of play's and still kept. A press that came before the first frame of play, or in it,
// was made on what was shown before play.
bool pressPicturesKept(int age);

// The conversation shows now what both pictures of the press showed: the same line of the same
// speaker, typed out as far as whole or not, or the same answers. False when either picture had
// no conversation open, or is not kept.
bool talkAsDrawn(int age);

// Whether a press at m still means what it meant in both pictures of the press read `age` frames
// before the last one. While the option menu is open, or was drawn, it does only if the same menu
// was drawn in both (the menu then takes the press); otherwise it does not on the place of a
// window that opened or closed (the bank, a shop, the smithing window, the cheat panel, the
// tutorial box, the conversation's box) or of a shop window that shows another shop's wares, nor
// on a cell of the bank's or a shop's grid that holds another entry than was drawn in it, nor on
// the open tab's content when the tab is another than drawn, nor on the bag when a press there
// would now deposit, sell or use where the picture offered otherwise, or the slot under m holds
// another item, nor on a list scrolled since (the music tab's tracks, the cheat panel's items),
// nor anywhere when the screen changed size, or when the pictures are not kept.
bool pressAsDrawn(Vector2 m, int panelX, int screenH, int age = 0);

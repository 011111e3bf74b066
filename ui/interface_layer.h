// interface_layer.h -- the interface's panels kept in a texture while they hold still, drawn
// straight in a frame in which what they draw changes.
//
// Most frames the side panel, the chat box and the windows look as they did in the last one, yet
// drawing them costs the software renderer a good part of the frame. Each frame their drawing
// code still runs, under the 2D recorder (core/draw2d.h), so nothing it reads can be missed. A
// record that differs from the last frame's (a number, a hover, a tooltip, a pulse, a new minimap
// or talking head) is drawn straight onto the screen, as without the texture, so that the change
// shows in that very frame and something that changes every frame costs no more than before;
// where the calls that changed against the texture's record reach only a few places, only those
// tiles are drawn straight and the rest is laid from the texture. A record the same as the last
// frame's is drawn from the texture, which is drawn anew from it first when it holds an older
// picture: the part of the texture anything was drawn on, in tiles of 16 pixels (only the tiles
// the calls' bounds reach are resolved and read back to find it), is laid over the frame, and
// shows what drawing the calls directly would have (the texture holds the colours already
// weighted by their coverage, and is laid with that blending; tiles that hold only opaque pixels
// are laid without blending, which spares reading the screen under them; being whole pixels, all
// tiles are laid without multisampling, which spares testing each sample against their edges).
//
// The texture is multisampled as the window is and resolved after each drawing, so the panels'
// edges stay smoothed. Without a window, or while another target than the screen is drawn into
// (a test's picture), the panels are drawn straight through.
#pragma once

#include <functional>

// Draws what draw draws, on a screen of w x h, through the kept texture.
void drawThroughInterfaceLayer(int w, int h, const std::function<void()>& draw);

// Times the texture was drawn anew since the program began.
int interfaceLayerRedraws();
// Frames whose panels were drawn straight onto the screen since the program began.
int interfaceLayerStraight();
// Of those, the frames drawn straight only where they changed, the rest laid from the texture.
int interfaceLayerPartly();

// The tiles laid over the last frame, as rectangles on the screen.
int interfaceLayerQuads();

// The texture and its record released (the next frame draws it anew); for closing the window.
void releaseInterfaceLayer();

// ui_include_up.cpp -- a source of the interface layer that includes a header of the shell
// above it: it must not compile.
#include "shell/frame_loop.h"
#include "ui/side_panel.h"

int probeTickSeconds() { return (int)TICK_SECONDS + PANEL_W; }

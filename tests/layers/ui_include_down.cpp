// ui_include_down.cpp -- a source of the interface layer that includes headers of the dialogue
// and render layers below it: it must compile, which shows the probe beside it fails for the
// wall alone.
#include "dialogue/quest_journal.h"
#include "render/world_pass.h"
#include "ui/side_panel.h"

int probeViewRadius() { return VIEW_RADIUS + PANEL_W; }

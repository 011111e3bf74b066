// include_down.cpp -- a source of the content layer that includes its own and a lower layer's
// headers: it must compile, which shows the probe beside it fails for the wall alone.
#include "content/possessions.h"
#include "core/chat.h"

int probeBagSize() { return (int)inv.size(); }

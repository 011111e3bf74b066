// world_events.cpp -- the hooks the world reports to.
#include "world/world_events.h"

WorldEvents worldEvents;

bool conversationOpen() { return worldEvents.conversationOpen && worldEvents.conversationOpen(); }

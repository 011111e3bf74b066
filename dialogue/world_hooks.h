// world_hooks.h -- the conversations, the quests and the tutorial listening to the world: what
// they register in the world's hooks (world/world_events.h).
#pragma once

// Registers the kill, the Codex pages, talking, Vexmora's banishing, the world's choices and the
// conversation-open test. Start-up and the test programs call it once; resetting the game keeps it.
void attachDialogueToWorld();

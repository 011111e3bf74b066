// conversations.h -- the entry points into the people's conversations: talking to a person, and
// the ending of The Demon Below when Vexmora is banished.
#pragma once

// Opens the conversation of the person at this index in npcs, by type and quest stage.
void startTalk(int npc);

// Vexmora (at this index in npcs) has been banished with Duskfang.
void demonBanished(int npc);

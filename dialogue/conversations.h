// conversations.h -- the entry points into the people's conversations: talking to a person, the
// eastern lands' share of it, Mortimer's second quest, and the ending of The Demon Below when
// Vexmora is banished.
#pragma once

// Opens the conversation of the person at this index in npcs, chosen by type and by the quest
// counters, the tutorial step and the bag; the eastern people (every type but 37 to 51) go on to
// startTalkEast. An index outside npcs opens nothing.
void startTalk(int npc);

// The eastern people, types 52 to 60; any other type opens nothing.
void startTalkEast(int npc);

// Mortimer once Grave Concerns is done: Spade Work.
void spadeWorkTalk(int npc);

// Vexmora (at this index in npcs) has been banished with Duskfang: stage 5, and Madame Zola
// offers the three spirit shields wherever she stands.
void demonBanished(int npc);

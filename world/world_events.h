// world_events.h -- what the world's rules tell the layers above them, and the one thing they
// ask: the conversations, the quests and the tutorial register these hooks at start-up
// (dialogue/world_hooks.h). A hook left empty is not called, and an empty conversationOpen
// reads as no conversation open.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One answer of a choice the world offers the player.
struct WorldChoice {
    std::string text;
    std::function<void()> act;  // may be empty: choosing it only closes the choice
};

struct WorldEvents {
    // The player slew a character of this type (after its loot, before the drain).
    void (*killed)(int type) = nullptr;
    // A Codex page turned up at a bookshelf or crate: the bit of pageBits and where it lay.
    void (*codexPageFound)(int bit, const char* place) = nullptr;
    // pageBits gained a page some other way: whether all three are now found.
    void (*codexPagesChanged)() = nullptr;
    // The player reached the person at this index in npcs to talk.
    void (*talkTo)(int npc) = nullptr;
    // Vexmora, at this index in npcs, was banished with Duskfang.
    void (*demonBanished)(int npc) = nullptr;
    // A choice without a speaker, as the cave mouth of Mount Cinder offers.
    void (*offerChoices)(const std::vector<WorldChoice>& choices) = nullptr;
    // A conversation is open: the characters hold their attacks.
    bool (*conversationOpen)() = nullptr;
};

extern WorldEvents worldEvents;

// The conversation-open test the characters consult before they strike.
bool conversationOpen();

// call_down.cpp -- a program of the world layer that calls into its own and a lower layer: it
// must link against the world's library and those below it.
#include "core/chat.h"
#include "world/player.h"

int main() {
    say("probe", {0, 0, 0, 255});
    return P.hp;
}

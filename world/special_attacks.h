// special_attacks.h -- the wielded weapon's special attack: arming it, and firing the effect of
// its keyword (extra and stronger blows, sure hits, delayed hits, area blows, statuses, healing,
// blood and a shape).
#pragma once

#include <string>

struct NPC;

extern std::string specBanner;  // the special's name, shown over the player's head
extern float specBannerT;       // seconds the banner stays

// The special-attack button: arms or disarms, or fires an "instant" special at an adjacent target.
void toggleSpec();

// Fires the wielded weapon's special at n (index idx). The caller has checked the energy.
void doSpec(NPC& n, int idx);

// Whether key is one of the special-attack keywords; a weapon naming another only spends its
// energy and shows the banner.
bool hasSpecialAttack(const std::string& key);

void resetSpecials();

// use_item.h -- using an item in the bag: wield, wear, eat, drink, light logs, cook fish, bury or
// offer bones, or a hint for everything else.
#pragma once

struct Armour;

// The skill an armour piece asks a level of: Bloodbending for robes and tomes, else Defence.
int wearSkill(const Armour& a);
// The player's level in that skill, boosts not counted, reaches the piece's: the bag's tooltip
// shows the requirement in green, and using the piece puts it on, only then.
bool canWear(const Armour& a);

// slot is a valid bag index.
void useItem(int slot);

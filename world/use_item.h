// use_item.h -- using an item in the bag: wield, wear, eat, drink, light logs, cook fish, bury or
// offer bones, or a hint for everything else.
#pragma once

// slot is a valid bag index.
void useItem(int slot);

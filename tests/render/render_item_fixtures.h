// render_item_fixtures.h -- finding how a named item looks: the icon and texture of the weapon,
// armour piece or arrow type of that name.
#pragma once

#include <string>

#include "content/items.h"

struct ItemLook {
    const Icon* icon = nullptr;  // null: no weapon, armour or arrow type has that name
    Texture2D tex = {};
};

// Weapons first, then armour, then arrow types; the first of that exact name.
inline ItemLook lookNamed(const std::string& name) {
    for (const Weapon& w : weapons)
        if (w.name == name) return {&w.icon, w.tex};
    for (const Armour& a : armours)
        if (a.name == name) return {&a.icon, a.tex};
    for (const ArrowType& t : arrowTypes)
        if (t.name == name) return {&t.icon, t.tex};
    return {};
}

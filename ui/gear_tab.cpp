// gear_tab.cpp -- the gear tab: the ten equipment slots laid out like a body, the equipment
// bonuses with the max hit they give, and taking an item off with a press on its slot.
#include "ui/gear_tab.h"

#include <string>

#include "content/item_text.h"
#include "core/chat.h"
#include "core/draw2d.h"
#include "ui/widgets.h"
#include "world/experience.h"
#include "world/player.h"

// Head, body, legs, hands, feet, neck, ring, shield, cape, weapon.
const int GEAR_CX[10] = {105, 105, 105, 50, 105, 105, 160, 160, 50, 50};
// Each slot's 40 x 40 box is centred on x + GEAR_CX and has its top at GEAR_Y; for example, the
// head box spans x + 85 to x + 125 and y 266 to 306.
const int GEAR_Y[10] = {266, 354, 398, 442, 442, 310, 442, 354, 310, 354};
// An empty slot shows its name in size 10 inside the box, 15 pixels below the top.
const char* const GEAR_NAMES[10] = {"Head", "Body", "Legs",   "Hands", "Feet",
                                    "Neck", "Ring", "Shield", "Cape",  "Weapon"};

Rectangle gearBox(int x, int slot) { return {(float)(x + GEAR_CX[slot] - 20), (float)GEAR_Y[slot], 40, 40}; }

// The weapon slot counts as filled only while eqItem is of kind ITEM_WEAPON; every other slot
// counts as filled when wornAt returns an item.
bool gearFilled(int slot) { return slot == SLOT_WEAPON ? eqItem.kind == ITEM_WEAPON : wornAt(slot) != nullptr; }

// The arrows the wielded bow would fire, or null.
static const ArrowType* pickedArrows() {
    // arrowSlot gives a bag index, and the arrow type is looked up from that bag item's id; a
    // negative index means no arrows.
    int s = arrowSlot();
    return s >= 0 ? &arrowTypes[inv[s].id] : nullptr;
}

int gearMaxHit() {
    const Weapon* w = held();
    int hit;
    // With a bow the hit is (ranged + bow strength + arrow power) / 4 + 1, and armour strength is
    // left out. In melee, strength 40, attack style 1, weapon strength 10 and armour 5 give 58 / 4
    // + 1 = 15.
    if (w && w->bowTier != 0) {
        const ArrowType* a = pickedArrows();
        hit = (eff(SKILL_RANGED) + w->str + (a ? a->power : 0)) / 4 + 1;
    } else {
        int str = eff(SKILL_STRENGTH) + (P.attackStyle == 1 ? 3 : 0) + (w ? w->str : 0) + armourStr();
        hit = str / 4 + 1;
    }
    // A blood value of 50 or more adds 1, so the melee example above becomes 16.
    return P.blood > 49 ? hit + 1 : hit;
}

std::vector<TipLine> gearBonusLines() {
    const Weapon* w = held();
    bool bow = w && w->bowTier != 0;
    std::vector<TipLine> lines = {
        {TextFormat("Attack:   +%d", (w ? w->atk : 0) + armourAtk()), UI_TEXT},
        {TextFormat("Strength: +%d", (w ? w->str : 0) + armourStr()), UI_TEXT},
        {TextFormat("Defence:  +%d", armourDef()), UI_TEXT},
    };
    if (staffMag() != 0) lines.push_back({TextFormat("Bloodbend: +%d", staffMag()), {200, 120, 255, 255}});
    if (bow) {
        const ArrowType* a = pickedArrows();
        if (a) lines.push_back({TextFormat("Arrows:   %s (+%d)", a->name.c_str(), a->power), {120, 220, 160, 255}});
        else lines.push_back({"Arrows:   none it can fire!", {230, 80, 60, 255}});
    }
    // With nothing held, the speed shows as 4 ticks.
    lines.push_back({TextFormat("Speed:    %d ticks", w ? w->speed : 4), UI_TEXT});
    int worn = 0;
    for (int s = 0; s < ARMOUR_SLOT_COUNT; s++) worn += wornAt(s) ? 1 : 0;
    lines.push_back(
        {TextFormat("Worn: %d/%d   %s max hit: %d", worn, ARMOUR_SLOT_COUNT, bow ? "Ranged" : "Melee", gearMaxHit()),
         UI_YELLOW});
    return lines;
}

static Texture2D slotTex(int slot) {
    // This is only called for a filled slot, so the id read here belongs to an equipped item.
    return slot == SLOT_WEAPON ? weapons[eqItem.id].tex : armours[wornItem[slot].id].tex;
}

void drawGearTab(int x, Vector2 mouse, int W) {
    int hovered = -1;
    for (int i = 0; i < 10; i++) {
        Rectangle r = gearBox(x, i);
        drawPanelCell(r);
        if (gearFilled(i)) {
            drawTextureEx(slotTex(i), {r.x + 2, r.y + 2}, 0, 2, PURE_WHITE);
            // When boxes overlap the mouse, the later filled slot in the loop wins the hover, and
            // empty slots never do.
            if (CheckCollisionPointRec(mouse, r)) hovered = i;
        } else {
            drawText(GEAR_NAMES[i], (int)(r.x + 20 - textWidth(GEAR_NAMES[i], 10) / 2), GEAR_Y[i] + 15, 10,
                     {110, 95, 75, 255});
        }
    }
    txt("Equipment bonuses", x + 20, 494, 16, UI_ORANGE);
    std::vector<TipLine> lines = gearBonusLines();
    for (size_t k = 0; k < lines.size(); k++) txt(lines[k].text.c_str(), x + 24, 516 + 17 * (int)k, 14, lines[k].col);

    if (hovered < 0) return;
    std::string tip = "Remove " + k_nameOf(hovered);
    int w = textWidth(tip.c_str(), 14) + 12;
    int left = tipLeftOf(mouse.x, W, w);
    drawRectangle(left, (int)mouse.y + 14, w, 22, UI_TIP);
    drawText(tip.c_str(), left + 6, (int)mouse.y + 18, 14, BLACK_TEXT);
}

void gearClick(Vector2 m, int x) {
    for (int i = 0; i < 10; i++) {
        // Skips boxes not under the press and empty slots, so pressing an empty slot does nothing.
        if (!CheckCollisionPointRec(m, gearBox(x, i)) || !gearFilled(i)) continue;
        // The name is read before unequip is called, so the message names the item that was in the
        // slot; if unequip returns false, no message is shown.
        std::string name = k_nameOf(i);
        if (!unequip(i)) continue;
        say((i == SLOT_WEAPON ? "You put away the " : "You take off the ") + name + ".", BLACK_TEXT);
    }
}

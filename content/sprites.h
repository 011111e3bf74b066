// sprites.h -- turning text sprites into item icons and textures.
//
// A sprite is a list of text rows; a palette maps each character to a colour. The baker draws
// the first 16 characters of the first 16 rows into an 18 by 18 icon with a one-cell border,
// adds a dark outline around the drawing and a shadow that streaks down to the right. Baking
// the icon is pure computation; the texture is uploaded only while a window is open, so the
// content files load in tests and tools without a graphics device.
#pragma once

#include <map>

#include "content/items.h"

using Palette = std::map<char, Color>;

// Alphas with a fixed meaning in a baked icon.
constexpr unsigned char ICON_PIXEL = 255;
constexpr unsigned char ICON_OUTLINE = 254;
constexpr unsigned char ICON_SHADOW = 110;

constexpr Color OUTLINE_COLOUR = {20, 14, 10, ICON_OUTLINE};
constexpr Color SHADOW_COLOUR = {0, 0, 0, ICON_SHADOW};

// Computes the icon of a sprite; needs no window.
void bakeIcon(const SpriteRows& rows, const Palette& pal, Icon& icon);

// The picture of an icon as it is uploaded, and as the weapon sheet shows it: outline cells fully
// opaque, shadows at 110. The caller unloads the image.
Image iconImage(const Icon& icon);

// Uploads an icon as a texture while a window is open; without one returns an empty texture.
Texture2D iconTexture(const Icon& icon);

// bakeIcon, then the texture from it.
void bakeSprite(const SpriteRows& rows, const Palette& pal, Icon& icon, Texture2D& tex);

// Bakes a forged weapon's icon from a forge kind's rows: '1' to '4' take the metal's light,
// main, dark and accent colours over the weapon palette. The weapon takes the rows; a magic
// weapon's tip glows in the accent colour.
void bakeMetal(Weapon& w, const SpriteRows& rows, Color col, Color accent);

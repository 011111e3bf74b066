// weapons_file.cpp -- reading "weapons.txt" and baking the weapon, forge-kind and arrow icons.
#include "content/weapons_file.h"

#include <sstream>
#include <vector>

#include "content/content_lines.h"
#include "content/sprites.h"
#include "core/chat.h"

// Linear scan in file order, so of two kinds with one name the earliest wins; -1 when none
// matches.
int forgeKindOf(const std::string& name) {
    for (size_t i = 0; i < forgeKinds.size(); i++)
        if (forgeKinds[i].name == name) return (int)i;
    return -1;
}

int animOf(const std::string& word) {
    if (word == "stab") return ANIM_STAB;
    if (word == "crush") return ANIM_CRUSH;
    if (word == "cast") return ANIM_CAST;
    if (word == "shoot") return ANIM_SHOOT;
    if (word == "lash") return ANIM_LASH;
    return ANIM_SWING;
}

// For example "long_sword" becomes "long sword"; nothing else changes.
std::string kindName(const std::string& key) {
    std::string s = key;
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

namespace {

enum class Block { None, Forge, ArrowSprite, Weapon };

const char* const FILE_NAME = "weapons.txt";

// Holds the state of one read. line() sorts each line by its keyword and the open block. finish()
// bakes every icon the read appended after the last line, so palette colours and the arrow sprite
// may come anywhere in the file.
struct WeaponsReader {
    int lineNo = 0;
    Block block = Block::None;
    // Captured at construction, so a second read over tables already filled bakes only its own
    // weapons, and ownAnim is indexed from here.
    size_t firstWeapon = weapons.size();  // the weapons this read appends start here
    std::vector<bool> ownAnim;            // per appended weapon: it had an "anim " line
    SpriteRows arrowSprite;
    size_t firstArrow = arrowTypes.size();
    DefinedNames weaponNames{FILE_NAME, "weapon", weapons};
    DefinedNames arrowNames{FILE_NAME, "arrow type", arrowTypes};
    // A weapon left out for its name: its block is read into this and forgotten.
    Weapon leftOut;
    bool leavingOut = false;

    // While the block of a weapon with a duplicate name is read, its field and sprite lines go
    // into leftOut instead of the previous weapon.
    Weapon& weapon() { return leavingOut ? leftOut : weapons.back(); }

    void forgeLine(const std::string& line) {
        ForgeKind k;
        std::istringstream ss(line.substr(6));
        std::string anim;
        // The fixed fields come first in this order. After the level offset, the words mine and
        // chop set flags, staff takes the next number as magPct, and other words are skipped.
        ss >> k.name >> num(k.atkPct) >> num(k.strPct) >> num(k.speed) >> anim >> num(k.bars) >> num(k.lvlOff);
        k.anim = animOf(anim);
        std::string word;
        while (ss >> word) {
            if (word == "mine") k.mines = true;
            else if (word == "chop") k.chops = true;
            else if (word == "staff") ss >> num(k.magPct);
        }
        forgeKinds.push_back(k);
    }

    void arrowTypeLine(const std::string& line) {
        ArrowType a;
        std::istringstream ss(line.substr(10));
        int r = 0, g = 0, b = 0;
        // The name is the rest of the line after the power and the three colour numbers, so it may
        // hold blanks; a name already claimed drops the type.
        ss >> num(a.power) >> r >> g >> b;
        a.col = byteColour(r, g, b);
        a.name = savableName(restOfLine(ss), FILE_NAME, lineNo);
        if (arrowNames.claim(a.name, lineNo)) arrowTypes.push_back(a);
    }

    void colourLine(const std::string& line) {
        std::istringstream ss(line.substr(6));
        char c = 0;
        int r = 0, g = 0, b = 0;
        // Only a character with all three numbers read changes the palette. A later line for the
        // same character wins, since every icon is baked in finish() after the last line.
        if (ss >> c >> r >> g >> b) weaponPal[c] = byteColour(r, g, b);
    }

    void fromLine(const std::string& text) {
        Weapon& w = weapon();
        std::istringstream ss(text);
        int r = 0, g = 0, b = 0, r2 = -1, g2 = 0, b2 = 0;
        ss >> w.kindName >> r >> g >> b >> r2 >> g2 >> b2;
        w.metalCol = byteColour(r, g, b);
        // r2 starts at -1; while it stays negative, the accent is the metal colour brightened by
        // 0.6 instead.
        w.accentCol = r2 >= 0 ? byteColour(r2, g2, b2) : ColorBrightness(w.metalCol, 0.6f);
    }

    // A field line of the open weapon; false when the line is none of them.
    bool weaponField(const std::string& line) {
        Weapon& w = weapon();
        if (startsWith(line, "from ")) {
            fromLine(line.substr(5));
        } else if (startsWith(line, "mine ")) {
            w.mine = leadingInt(line.substr(5));
        } else if (startsWith(line, "stats ")) {
            std::istringstream ss(line.substr(6));
            ss >> num(w.atk) >> num(w.str) >> num(w.speed) >> num(w.mag);
        } else if (startsWith(line, "chop ")) {
            w.chop = leadingInt(line.substr(5));
        } else if (startsWith(line, "anim ")) {
            w.anim = animOf(line.substr(5));
            // Marks an explicit animation so finish() does not replace it with the forge kind's;
            // left-out weapons have no ownAnim entry.
            if (!leavingOut) ownAnim.back() = true;
        } else if (startsWith(line, "bow ")) {
            std::istringstream ss(line.substr(4));
            ss >> num(w.bowTier) >> num(w.rangedLevel);
        } else if (startsWith(line, "spec ")) {
            std::istringstream ss(line.substr(5));
            ss >> w.specKey >> num(w.specCost);
            w.specName = restOfLine(ss);
            // The unknown key is kept; only a warning is written.
            if (specialAttackOf(w.specKey) < 0)
                contentLineWarning(FILE_NAME, lineNo,
                                   "the special attack \"" + w.specKey +
                                       "\" is none the game knows; using it only spends the energy.");
        } else {
            // line() then stores the line as a sprite row of the weapon.
            return false;
        }
        return true;
    }

    void line(const std::string& line) {
        if (line.empty() || line[0] == '#') {
            // A blank or comment line closes any block; field lines after it match no branch and
            // are dropped.
            block = Block::None;
        } else if (startsWith(line, "forge ")) {
            forgeLine(line);
            block = Block::Forge;
        } else if (block == Block::Forge) {
            forgeKinds.back().rows.push_back(line);
        } else if (startsWith(line, "arrowtype ")) {
            arrowTypeLine(line);
        } else if (line == "arrowsprite") {
            block = Block::ArrowSprite;
        } else if (block == Block::ArrowSprite) {
            arrowSprite.push_back(line);
        } else if (startsWith(line, "color ")) {
            colourLine(line);
        } else if (startsWith(line, "weapon ")) {
            Weapon w;
            w.name = savableName(line.substr(7), FILE_NAME, lineNo);
            leavingOut = !weaponNames.claim(w.name, lineNo);
            if (leavingOut) {
                leftOut = w;
            } else {
                weapons.push_back(w);
                ownAnim.push_back(false);
            }
            block = Block::Weapon;
        } else if (block == Block::Weapon && !weaponField(line)) {
            weapon().rows.push_back(line);
        }
    }

    static Color opaque(Color c) { return Color{c.r, c.g, c.b, 255}; }

    // Weapons without a forge kind: their own sprite, then the tip glow and the colours of the
    // 3D bow and whip models, sampled from the icon.
    static void bakeOwnSprite(Weapon& w) {
        bakeSprite(w.rows, weaponPal, w.icon, w.tex);
        const auto& px = w.icon.px;
        // Cell (15, 1) is sprite pixel (14, 0) after the one-cell border; the glow is taken only
        // when that cell holds a sprite pixel or an outline.
        if (w.mag > 0 && px[15][1].a >= ICON_OUTLINE) w.glow = Color{px[15][1].r, px[15][1].g, px[15][1].b, 210};
        if (w.anim == ANIM_LASH) {
            w.partCol[0] = opaque(px[11][2]);
            w.partCol[1] = opaque(px[6][12]);
        }
        if (w.bowTier != 0) {
            Color limb = px[12][2];
            w.partCol[0] = opaque(limb);
            w.partCol[1] = opaque(px[6][5]);
            w.partCol[2] = opaque(px[14][3]);
            Color rest = px[9][3];
            // The fourth part colour is set only when this sample differs from the limb colour.
            if (rest.r != limb.r || rest.g != limb.g || rest.b != limb.b) w.partCol[3] = opaque(rest);
        }
    }

    void finish() {
        for (size_t i = firstWeapon; i < weapons.size(); i++) {
            Weapon& w = weapons[i];
            if (w.kindName.empty()) continue;
            int k = forgeKindOf(w.kindName);
            if (k < 0) continue;  // an unknown kind leaves the weapon without an icon
            const ForgeKind& kind = forgeKinds[k];
            // An anim line of the weapon's own outranks the kind's animation.
            if (!ownAnim[i - firstWeapon]) w.anim = kind.anim;
            // A mining kind gives 3 to a weapon whose mine value is still 0.
            if (kind.mines && w.mine == 0) w.mine = 3;
            bakeMetal(w, kind.rows, w.metalCol, w.accentCol);
        }
        for (size_t i = firstWeapon; i < weapons.size(); i++)
            if (weapons[i].kindName.empty()) bakeOwnSprite(weapons[i]);
        // Every arrow type shares the one arrowSprite, with 'T' drawn in the type's colour; an
        // empty sprite still bakes, giving an empty icon.
        for (size_t i = firstArrow; i < arrowTypes.size(); i++) {
            ArrowType& a = arrowTypes[i];
            Palette pal = weaponPal;
            pal['T'] = a.col;
            bakeSprite(arrowSprite, pal, a.icon, a.tex);
        }
    }
};

}  // namespace

void readWeapons(std::istream& in) {
    // A new reader per call starts with no open block and with its first indices at the current
    // table ends.
    WeaponsReader reader;
    readContentLines(in, reader);
}

void loadWeapons() { loadContentFile(FILE_NAME, "weapons and arrows", readWeapons); }

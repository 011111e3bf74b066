// dumps.cpp -- the map dump and the weapon sheet.
#include "devmodes/dumps.h"

#include <cstdio>
#include <sstream>

#include "content/items.h"
#include "content/sprites.h"
#include "core/file_write.h"
#include "core/palette.h"
#include "world/map.h"

// The legend holds 24 letters plus the terminating null, so tile code k picks letter k.
const char MAP_LEGEND[25] = "g.~#d,_*s^cLpwbDNSIJGVMQ";

char mapChar(int x, int z) {
    int i = cellIdx(x, z);
    int tile = tileT[i];
    // Blocked water and lava keep their own letters; every other blocked cell shows as 'X'. Codes
    // outside 0 to TILE_CODE_COUNT-1 print '?'.
    if (blocked[i] && tile != TILE_WATER && tile != TILE_LAVA) return 'X';
    return tile >= 0 && tile < TILE_CODE_COUNT ? MAP_LEGEND[tile] : '?';
}

void writeMapDump(std::ostream& out) {
    for (int z = 0; z < MAP_H; z++) {
        for (int x = 0; x < MAP_W; x++) out.put(mapChar(x, z));
        out.put('\n');
    }
}

int runMapDump() {
    std::ostringstream out;
    writeMapDump(out);
    // The whole dump is built in memory and written in one call. A nonzero code is turned into
    // words by writeFailureText.
    int err = writeWholeFile("map.txt", out.str());
    if (!err) return 0;
    fprintf(stderr, "--mapdump: map.txt could not be written (%s)\n", writeFailureText(err, "map.txt").c_str());
    return 1;
}

static const char* const SHEET_WEAPONS[8] = {
    "Desert Scimitar", "Khopesh of Anubis", "Sunfang",    "Dragonbone Greatsword",
    "Eclipse Edge",    "Infernal blade",    "Voidrender", "Duskfang",
};

Image swordSheet() {
    Image sheet = GenImageColor(1872, 248, {30, 24, 20, 255});
    // Slot k's left edge is 232*k+16: k=7 gives 1640, ending at 1856 and leaving 16 pixels of
    // border. A name that matches no weapon leaves its slot background.
    for (int k = 0; k < 8; k++)
        for (const Weapon& w : weapons) {
            if (w.name != SHEET_WEAPONS[k]) continue;
            Image icon = iconImage(w.icon);  // the pixels its texture was made from
            // Nearest-neighbour scaling keeps each icon pixel a sharp block.
            ImageResizeNN(&icon, 216, 216);
            ImageDraw(&sheet, icon, {0, 0, 216, 216}, {(float)(232 * k + 16), 16, 216, 216}, PURE_WHITE);
            UnloadImage(icon);
        }
    return sheet;
}

int runSwordSheet() {
    Image sheet = swordSheet();
    int err = writePng(sheet, "swords.png");
    // The sheet is freed before the error test, so it is released on failure too.
    UnloadImage(sheet);
    if (!err) return 0;
    fprintf(stderr, "--swordsheet: swords.png could not be written (%s)\n",
            writeFailureText(err, "swords.png").c_str());
    return 1;
}

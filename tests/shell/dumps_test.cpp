// The developer dumps: the map's characters, the weapon sheet's layout, and their files on a full
// disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sfx_synth.h"
#include "core/file_write.h"
#include "devmodes/dumps.h"
#include "tests/audio/audio_helpers.h"
#include "tests/support/fixtures.h"
#include "world/map.h"

namespace {

class DumpsTest : public GameTest {};

TEST_F(DumpsTest, CellCharacters) {
    struct Case {
        int tile;
        bool blocked;
        char c;
    };
    const Case cases[] = {
        {TILE_GRASS, false, 'g'},  {TILE_GRASS, true, 'X'},   {TILE_WATER, true, '~'},       {TILE_LAVA, true, 'L'},
        {TILE_PATH, false, '.'},   {TILE_PAVING, false, ','}, {TILE_BLOOD_RIVER, true, 'X'}, {TILE_BOG, false, 'b'},
        {TILE_GRAVEL, false, 'Q'}, {TILE_FLOOR, false, '_'},  {TILE_SAND, false, 'D'},       {TILE_SNOW, false, 'S'},
    };
    for (const Case& c : cases) {
        tileT[cellIdx(3, 4)] = c.tile;
        blocked[cellIdx(3, 4)] = c.blocked;
        EXPECT_EQ(mapChar(3, 4), c.c) << c.tile;
    }
    EXPECT_EQ(std::string(MAP_LEGEND).size(), (size_t)TILE_CODE_COUNT);
}

TEST_F(DumpsTest, NinetySixLinesOfTwoHundredFortyEight) {
    tileT[cellIdx(247, 95)] = TILE_WATER;
    tileT[cellIdx(0, 1)] = TILE_ICE;
    std::ostringstream out;
    writeMapDump(out);
    std::istringstream in(out.str());
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.size(), (size_t)MAP_W);
        if (n == 1) {
            EXPECT_EQ(line[0], 'I');
        }
        if (n == 95) {
            ASSERT_FALSE(line.empty());
            EXPECT_EQ(line.back(), '~');
        }
        n++;
    }
    EXPECT_EQ(n, MAP_H);
    ASSERT_FALSE(out.str().empty());
    EXPECT_EQ(out.str().back(), '\n');
}

TEST_F(DumpsTest, WeaponSheet) {
    Image empty = swordSheet();  // no content at all: plain background
    ASSERT_EQ(empty.width, 1872);
    ASSERT_EQ(empty.height, 248);
    Color c = GetImageColor(empty, 240, 100);
    EXPECT_TRUE(sameColor(c, {30, 24, 20, 255}));
    UnloadImage(empty);
    int d = addWeapon("Duskfang");
    weapons[d].icon.px[0][0] = {200, 10, 10, 255};
    weapons[d].icon.px[17][17] = {10, 200, 10, 255};
    addWeapon("Duskfang (replica)");
    Image sheet = swordSheet();
    int x0 = 232 * 7 + 16;
    EXPECT_TRUE(sameColor(GetImageColor(sheet, x0, 16), {200, 10, 10, 255}));
    EXPECT_TRUE(sameColor(GetImageColor(sheet, x0 + 11, 27), {200, 10, 10, 255}));  // one 12 x 12 block
    EXPECT_TRUE(sameColor(GetImageColor(sheet, x0 + 12, 16), {30, 24, 20, 255}));
    EXPECT_TRUE(sameColor(GetImageColor(sheet, x0 + 215, 231), {10, 200, 10, 255}));
    EXPECT_TRUE(sameColor(GetImageColor(sheet, x0 + 216, 231), {30, 24, 20, 255}));  // the right margin
    EXPECT_TRUE(sameColor(GetImageColor(sheet, 16, 16), {30, 24, 20, 255}));         // missing weapons stay empty
    UnloadImage(sheet);
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each dump says whether its file was written: a folder of the file's name stands in the way
// (as a read-only folder would, even for root).
TEST_F(DumpsTest, DumpsReportWhetherTheirFileWasWritten) {
    for (bool blockedName : {false, true}) {
        SCOPED_TRACE(blockedName ? "names taken by folders" : "a writable folder");
        TempDir dir;
        ScopedCwd cwd(dir.path);
        if (blockedName)
            for (const char* f : {"map.txt", "swords.png", "sfx_hit.wav"}) std::filesystem::create_directory(f);
        EXPECT_EQ(runMapDump(), blockedName ? 1 : 0);
        EXPECT_EQ(runSwordSheet(), blockedName ? 1 : 0);
        std::vector<short> samples = {0, 1000, -1000, 32767, -32768, 7};
        EXPECT_EQ(sfxgen::writeWav("sfx_hit.wav", samples), !blockedName);
        if (blockedName) continue;
        EXPECT_EQ(bytesOf("map.txt").size(), (size_t)(MAP_W + 1) * MAP_H);
        EXPECT_TRUE(std::filesystem::file_size("swords.png") > 0);
        // The sound file reads back as written, and byte for byte as the library's own export.
        Wave w = LoadWave("sfx_hit.wav");
        ASSERT_EQ(w.frameCount, samples.size());
        EXPECT_EQ(w.sampleRate, (unsigned)sfxgen::RATE);
        EXPECT_EQ(w.channels, 1u);
        EXPECT_EQ(std::vector<short>((short*)w.data, (short*)w.data + w.frameCount), samples);
        UnloadWave(w);
        Wave same = {(unsigned)samples.size(), (unsigned)sfxgen::RATE, 16, 1, samples.data()};
        ASSERT_TRUE(ExportWave(same, "library.wav"));
        EXPECT_EQ(bytesOf("sfx_hit.wav"), bytesOf("library.wav"));
    }
}

// A disk with room for this many more bytes: every write past it stops short, as on a full disk.
long diskRoom = 0;
long limitedWrite(int fd, const void* data, size_t size) {
    if (diskRoom <= 0) {
        errno = ENOSPC;
        return -1;
    }
    long n = (long)::write(fd, data, std::min(size, (size_t)diskRoom));
    if (n > 0) diskRoom -= n;
    return n;
}
// A write that reports success but takes nothing, as some full devices do.
long emptyWrite(int, const void*, size_t) { return 0; }

// Pictures and sounds go through the checked write: on a full disk each says it failed and leaves
// no cut file behind, not even where an earlier run's whole one stood.
TEST_F(DumpsTest, AFullDiskLeavesNoCutPictureOrSound) {
    TempDir dir;
    ScopedCwd cwd(dir.path);
    long (*systemWrite)(int, const void*, size_t) = fileWriteBytes;
    std::vector<short> samples(2000, 1234);
    Image tile = GenImageColor(64, 64, {200, 10, 10, 255});
    for (long room : {0L, 40L, 3000L, -1L}) {
        SCOPED_TRACE(room);
        writeBytes("swords.png", "an earlier run's sheet");
        diskRoom = room;
        fileWriteBytes = room < 0 ? emptyWrite : limitedWrite;
        testing::internal::CaptureStderr();
        EXPECT_EQ(runSwordSheet(), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "--swordsheet: swords.png could not be written (the disk is full)\n");
        EXPECT_FALSE(sfxgen::writeWav("sfx_hit.wav", samples));
        EXPECT_EQ(writePng(tile, "tile.png"), ENOSPC);
        fileWriteBytes = systemWrite;
        EXPECT_TRUE(std::filesystem::is_empty(dir.path));
    }
    // With room the picture is the library's own encoding, byte for byte.
    ASSERT_EQ(writePng(tile, "tile.png"), 0);
    int size = 0;
    unsigned char* png = ExportImageToMemory(tile, ".png", &size);
    EXPECT_EQ(bytesOf("tile.png"), std::string((const char*)png, (size_t)size));
    MemFree(png);
    UnloadImage(tile);
}

}  // namespace

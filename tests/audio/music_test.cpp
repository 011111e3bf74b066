// The music player: titles, the folder scan, findTrack, the song of each region with its
// fallbacks, and the fading between tracks. The tracks here have no stream (no audio device),
// which the player keeps in its list but never hands to the library.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/audio/audio_helpers.h"
#include "world/map.h"
#include "world/regions.h"

namespace {

// This replaces the list with tracks that have no stream, so the tests can set list order and
// titles directly.
void setTracks(std::initializer_list<const char*> titles) {
    tracks.clear();
    for (const char* t : titles) tracks.push_back(Track{t, Music{}});
}

// Runs frames of dt seconds; returns the number of frames until curTrack became want, or -1.
int framesUntil(int want, float dt, const std::string& region, int limit = 200) {
    // Frames are counted from 1, so a result of 1 means the very first update already made the
    // switch.
    for (int f = 1; f <= limit; f++) {
        updateMusic(dt, region);
        if (musicState.curTrack == want) return f;
    }
    return -1;
}

}  // namespace

using MusicTitles = AudioTest;
using MusicChoice = AudioTest;
using MusicFade = AudioTest;

TEST_F(MusicTitles, FromFileNames) {
    struct Case {
        const char* path;
        const char* title;
    };
    // The cases show the rules. The folder part is cut at either slash, only the last extension
    // goes, "_s_" becomes "'s " and any other underscore becomes a space. So "Bits_s" keeps a
    // space, and "__x" gives two spaces.
    for (Case c : {Case{"music/Hunter_s_Moon.ogg", "Hunter's Moon"}, Case{"a/b/Old_Tavern_Song.mp3", "Old Tavern Song"},
                   Case{"Witch_s_Brew_s_End.wav", "Witch's Brew's End"}, Case{"music/my.song.v2.ogg", "my.song.v2"},
                   Case{"music/_s_.ogg", "'s "}, Case{"music/Bits_s.ogg", "Bits s"}, Case{"Plain", "Plain"},
                   Case{"C:\\games\\music\\Copper_Dunes.ogg", "Copper Dunes"}, Case{"music/__x.wav", "  x"}})
        EXPECT_EQ(trackTitle(c.path), c.title) << c.path;
}

// Only .wav, .ogg and .mp3 are listed, with the extension matched in any case. Sub-folders and
// other files are skipped, and files that cannot be decoded are still listed.
TEST_F(MusicTitles, FolderScanTakesAudioFilesSortedByTitle) {
    TempDir dir;
    writeToneWav(dir.file("b_song.wav"), 4410);
    writeToneWav(dir.file("A_Song.wav"), 4410);
    writeBytes(dir.file("Zed.OGG"), "not an ogg stream");
    writeBytes(dir.file("cave.mp3"), "not an mp3 stream");
    writeBytes(dir.file("notes.txt"), "ignored");
    std::filesystem::create_directory(dir.path / "sub");
    writeToneWav(dir.file("sub/Inner.wav"), 4410);

    loadMusicFrom(dir.path.string());
    std::vector<std::string> titles;
    for (const Track& t : tracks) titles.push_back(t.title);
    // The titles sort byte by byte, so the capitalised "A Song" and "Zed" come before the
    // lower-case "b song" and "cave".
    EXPECT_EQ(titles, (std::vector<std::string>{"A Song", "Zed", "b song", "cave"}));
    for (const Track& t : tracks) EXPECT_FALSE(trackReady(t)) << "no audio device here";

    // A folder that is not there empties the list. With no tracks, an update leaves both the
    // current and the wanted track at -1.
    loadMusicFrom((dir.path / "missing").string());
    EXPECT_TRUE(tracks.empty());
    updateMusic(0.1f, "Garlicford");
    EXPECT_EQ(musicState.curTrack, -1);
    EXPECT_EQ(musicState.wantTrack, -1);
}

TEST_F(MusicChoice, FindTrack) {
    EXPECT_EQ(findTrack(""), -1) << "no tracks at all";
    // Any title containing the text matches, and the first in list order wins. An empty text
    // matches the first title whenever there is one.
    setTracks({"Lanterns of Grimrock", "Old Lanterns", "Tavern Brawl"});
    EXPECT_EQ(findTrack("Lanterns"), 0) << "the first in list order";
    EXPECT_EQ(findTrack("Brawl"), 2);
    EXPECT_EQ(findTrack(""), 0);
    EXPECT_EQ(findTrack("lanterns"), -1) << "case-sensitive";
    EXPECT_EQ(findTrack("Copper"), -1);
}

TEST_F(MusicChoice, AreaSongsAndFallbacks) {
    struct Case {
        const char* region;
        const char* song;
        const char* fallback;
    };
    // clang-format off
    for (Case c : {Case{"Garlicford", "Caravanserai", "Tavern"}, Case{"Castle Nox", "Noxhaven", "Lanterns"},
                   Case{"Noxhaven", "Noxhaven", "Lanterns"}, Case{"Grimrock", "Lanterns", "Tavern"},
                   Case{"Ashfall Isle", "Copper Dunes", "Tavern"},
                   Case{"Inside Mount Cinder", "Copper Dunes", "Tavern"},
                   Case{"Khabeebia", "Copper Dunes", "Tavern"}, Case{"The Sun Pyramid", "Copper Dunes", "Tavern"},
                   Case{"Batbridge", "Batbridge", "Lanterns"}, Case{"The Bloodwastes", "Bloodwastes", "Caravanserai"},
                   Case{"The Bloodwastes (lvl 30)", "Bloodwastes", "Caravanserai"},
                   Case{"The Bloodwaste", "Tavern", "Tavern"}, Case{"Rimeveil Peaks", "Rimeveil", "Tavern"},
                   Case{"Hollowfrost", "Rimeveil", "Tavern"}, Case{"Verdance Coast", "Verdance", "Copper Dunes"},
                   Case{"Port Tamaru", "Verdance", "Copper Dunes"}, Case{"Fangmoor Quarry", "Quarry", "Tavern"},
                   Case{"garlicford", "Tavern", "Tavern"}, Case{"Mirewood Swamp", "Tavern", "Tavern"},
                   Case{"", "Tavern", "Tavern"}}) {
        // A region name with text after it still matches its song, as "(lvl 30)" shows. A
        // shortened name, other case or an unknown region gets Tavern.
        EXPECT_STREQ(areaSong(c.region), c.song) << c.region;
        EXPECT_STREQ(areaFallback(c.region), c.fallback) << c.region;
    }
    // clang-format on
}

TEST_F(MusicChoice, EveryRegionTheSongsNameExistsOnTheMap) {
    std::set<std::string> onMap;
    for (int x = 0; x < MAP_W; x++)
        for (int z = 0; z < MAP_H; z++) onMap.insert(regionName(x, z));
    for (const char* r : {"Garlicford", "Castle Nox", "Noxhaven", "Grimrock", "Ashfall Isle", "Inside Mount Cinder",
                          "Khabeebia", "The Sun Pyramid", "Batbridge", "The Bloodwastes", "Rimeveil Peaks",
                          "Hollowfrost", "Verdance Coast", "Port Tamaru", "Fangmoor Quarry"}) {
        // All 15 named regions must exist on the map and have a song other than Tavern.
        EXPECT_EQ(onMap.count(r), 1u) << r;
        EXPECT_STRNE(areaSong(r), "Tavern") << r;
    }
    // every other region falls to the tavern song
    int tavern = 0;
    for (const std::string& r : onMap) tavern += std::string(areaSong(r)) == "Tavern";
    // Only those 15 map regions may have a song of their own.
    EXPECT_EQ(tavern, (int)onMap.size() - 15);
}

TEST_F(MusicChoice, AutomaticTargetFallsThroughToTheFirstTrack) {
    setTracks({"Caravanserai", "Lanterns", "Tavern"});
    struct Case {
        const char* region;
        int track;
    };
    // The order tried is the song, then its fallback, then Tavern, then the first track. For Port
    // Tamaru, Verdance and Copper Dunes are both missing, so Tavern at index 2 is picked.
    // Batbridge falls back to Lanterns at 1.
    for (Case c : {Case{"Garlicford", 0}, Case{"Batbridge", 1}, Case{"Grimrock", 1}, Case{"Port Tamaru", 2},
                   Case{"The Bloodwastes", 0}, Case{"Mirewood Swamp", 2}}) {
        updateMusic(0.016f, c.region);
        EXPECT_EQ(musicState.wantTrack, c.track) << c.region;
    }
    setTracks({"Alpha", "Beta"});
    updateMusic(0.016f, "Grimrock");
    EXPECT_EQ(musicState.wantTrack, 0) << "nothing matches: the first track";
    setTracks({"Only One"});
    // With one track, every region resolves to it. The current track is set at once because there
    // is nothing to fade out first.
    for (const char* r : {"Garlicford", "Hollowfrost", "Castle Nox"}) {
        updateMusic(0.016f, r);
        EXPECT_EQ(musicState.wantTrack, 0) << r;
        EXPECT_EQ(musicState.curTrack, 0) << r;
    }
    setTracks({"Lanterns B", "Lanterns A"});  // as listed: the first one in the list wins
    updateMusic(0.016f, "Grimrock");
    EXPECT_EQ(musicState.wantTrack, 0);
}

TEST_F(MusicFade, FirstTrackStartsAtOnceThenFadesInOverTwoSeconds) {
    setTracks({"Caravanserai", "Lanterns"});
    updateMusic(0.1f, "Garlicford");
    EXPECT_EQ(musicState.curTrack, 0) << "nothing has to fade out first";
    EXPECT_FLOAT_EQ(musicState.musFade, 0.0f);
    // Ten frames of 0.1 s give 0.5, so the fade-in runs at 0.5 per second. Fifteen more frames
    // would give 1.25, which is capped at 1.
    for (int f = 0; f < 10; f++) updateMusic(0.1f, "Garlicford");
    EXPECT_NEAR(musicState.musFade, 0.5f, 1e-5);
    for (int f = 0; f < 15; f++) updateMusic(0.1f, "Garlicford");
    EXPECT_FLOAT_EQ(musicState.musFade, 1.0f) << "capped at full";
}

TEST_F(MusicFade, SwitchWaitsForTheFadeOutThenStartsSilent) {
    setTracks({"Caravanserai", "Lanterns"});
    musicState.musAuto = false;
    musicState.wantTrack = 0;
    updateMusic(0.1f, "");
    // Thirty frames at 0.5 per second are enough to reach full level from 0.05.
    for (int f = 0; f < 30; f++) updateMusic(0.1f, "");
    ASSERT_FLOAT_EQ(musicState.musFade, 1.0f);

    // From full level at 1.2 per second: still above 0 after 8 frames of 0.1 s, out on the 9th.
    musicState.wantTrack = 1;
    EXPECT_EQ(framesUntil(1, 0.1f, ""), 9);
    EXPECT_FLOAT_EQ(musicState.musFade, 0.0f);
    updateMusic(0.1f, "");
    // The switch frame leaves the fade at 0, and the next frame adds 0.5 x 0.1.
    EXPECT_NEAR(musicState.musFade, 0.05f, 1e-6);

    // Asked back while fading in from a low level: the switch comes on the next frame.
    musicState.wantTrack = 0;
    // From 0.05, one frame of fade-out (1.2 x 0.1 = 0.12) takes the level below zero.
    EXPECT_EQ(framesUntil(0, 0.1f, ""), 1);

    // Nothing wanted: the track fades out and the player goes idle.
    for (int f = 0; f < 30; f++) updateMusic(0.1f, "");
    musicState.wantTrack = -1;
    // As with a switch, the fade from full takes 9 frames before the current track becomes -1.
    EXPECT_EQ(framesUntil(-1, 0.1f, ""), 9);
    updateMusic(0.1f, "");
    EXPECT_EQ(musicState.curTrack, -1);
}

TEST_F(MusicFade, SameSongAcrossRegionsAndManualModeKeepsTheLastChoice) {
    setTracks({"Lanterns", "Noxhaven", "Tavern"});
    updateMusic(0.1f, "Noxhaven");
    ASSERT_EQ(musicState.curTrack, 1);
    for (int f = 0; f < 4; f++) updateMusic(0.1f, "Noxhaven");
    float before = musicState.musFade;
    // Castle Nox also maps to Noxhaven, so the track is not restarted and its fade carries on
    // rising.
    updateMusic(0.1f, "Castle Nox");
    EXPECT_EQ(musicState.curTrack, 1);
    EXPECT_GT(musicState.musFade, before) << "the same song keeps fading in";

    musicState.musAuto = false;
    // In manual mode the region is ignored, and wantTrack keeps the last choice.
    for (int f = 0; f < 40; f++) updateMusic(0.1f, "Grimrock");
    EXPECT_EQ(musicState.wantTrack, 1);
    EXPECT_EQ(musicState.curTrack, 1);

    // A bad index from outside plays nothing rather than reading past the list.
    musicState.wantTrack = 7;
    EXPECT_EQ(framesUntil(-1, 0.1f, ""), 9);
}

TEST_F(MusicFade, ResetStopsAndRestoresTheStartState) {
    setTracks({"Tavern"});
    musicState.musVol = 0.2f;
    musicState.musAuto = false;
    musicState.wantTrack = 0;
    // The 0.5 s step makes the track start, so the reset has a playing track to stop.
    updateMusic(0.5f, "");
    setRetro(true);
    resetGameState();
    // The reset brings back the start values: no track, automatic choice, volume 0.6, zero fade
    // and retro off.
    EXPECT_EQ(musicState.curTrack, -1);
    EXPECT_EQ(musicState.wantTrack, -1);
    EXPECT_TRUE(musicState.musAuto);
    EXPECT_FLOAT_EQ(musicState.musVol, 0.6f);
    EXPECT_FLOAT_EQ(musicState.musFade, 0.0f);
    EXPECT_FALSE(musRetro);
    EXPECT_EQ(tracks.size(), 1u) << "the track list stays as loaded";
}

// music_player.h -- the player's own music: the tracks of the "music" folder, the song of each
// area, cross-fading between tracks and the music volume.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

struct Track {
    std::string title;  // display name made from the file name
    Music music = {};   // streamed from the file
};

extern std::vector<Track> tracks;  // sorted by title; filled once at start-up

// What plays and how. The player owns it; resetMusic puts it back by assigning a fresh record.
struct MusicState {
    int curTrack = -1;     // index of the track now playing, -1 for none
    int wantTrack = -1;    // index of the track that should play, -1 for none
    bool musAuto = true;   // the music follows the player's region
    float musVol = 0.6f;   // music volume 0..1 chosen by the player
    float musFade = 0.0f;  // fade level of the current track 0..1
};
extern MusicState musicState;

// The retro filter (audio/retro_filter.h) is attached to the tracks' streams; changed only by
// setRetro, which attaches and detaches it with the flag.
extern bool musRetro;

// Opens every .mp3, .ogg and .wav file of the "music" folder as a track, sorted by title.
void loadMusic();
// The same for any folder (tests); tracks are replaced by the folder's files.
void loadMusicFrom(const std::string& folder);

// The title of a music file: the name without folder and extension, "_s_" read as "'s " and
// the remaining underscores as blanks.
std::string trackTitle(const std::string& path);

// Index of the first track whose title contains text (case-sensitive); 0 for an empty text
// when any track exists; -1 when none matches or there are no tracks.
int findTrack(const std::string& text);

// First and second choice of song name for a region name.
const char* areaSong(const std::string& region);
const char* areaFallback(const std::string& region);

// Once per frame of play: picks the target track, fades between tracks and feeds the playing
// stream. region is the name of the region holding the player's cell.
void updateMusic(float dt, const std::string& region);

// Whether a track's stream can be played: an audio device is open and the file was decoded.
// Tracks that are not ready are kept (they play silence) but never handed to the library.
bool trackReady(const Track& t);

// Sets musRetro and attaches the retro filter to (on) or detaches it from (off) every track's
// stream that can play; does nothing when the value is unchanged.
void setRetro(bool on);

// Stops the playing track, detaches the retro filter and puts the player's state back to its
// start (tracks stay).
void resetMusic();

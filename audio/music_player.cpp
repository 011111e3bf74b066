// music_player.cpp -- the tracks of the "music" folder and the per-frame player: the song of the
// player's region (or the track picked in the music tab), a fade-out of the old track before the
// switch and a 2 s fade-in of the new one. Only the current track's stream is fed, so at most
// one track sounds at a time.
//
// Many machines have no working audio device, and a file may not decode. Such a track is kept
// in the list (choosing it plays silence), but its stream is never played, stopped, fed or
// given the retro filter, since the library does not check for a missing stream buffer.
#include "audio/music_player.h"

#include <algorithm>
#include <cstring>

#include "audio/retro_filter.h"
#include "core/chat.h"

std::vector<Track> tracks;
MusicState musicState;
bool musRetro = false;

bool trackReady(const Track& t) {
    return IsAudioDeviceReady() && t.music.stream.buffer != nullptr && IsMusicValid(t.music);
}

std::string trackTitle(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    std::string title;
    for (size_t i = 0; i < name.size();) {
        if (name.compare(i, 3, "_s_") == 0) {
            title += "'s ";
            i += 3;
        } else {
            title += name[i] == '_' ? ' ' : name[i];
            i++;
        }
    }
    return title;
}

static void unloadTracks() {
    for (Track& t : tracks) {
        if (musRetro && trackReady(t)) DetachAudioStreamProcessor(t.music.stream, retroFx);
        UnloadMusicStream(t.music);  // safe for streams that never opened
    }
    tracks.clear();
    musicState.curTrack = -1;
    musicState.wantTrack = -1;
    musicState.musFade = 0.0f;
}

void loadMusicFrom(const std::string& folder) {
    unloadTracks();
    if (!DirectoryExists(folder.c_str())) return;
    FilePathList files = LoadDirectoryFilesEx(folder.c_str(), ".mp3;.ogg;.wav", false);
    for (unsigned int i = 0; i < files.count; i++) {
        const char* path = files.paths[i];
        if (path == nullptr || path[0] == '\0') continue;  // a file that vanished during the scan
        Track t;
        t.title = trackTitle(path);
        t.music = LoadMusicStream(path);
        tracks.push_back(t);
    }
    UnloadDirectoryFiles(files);
    std::stable_sort(tracks.begin(), tracks.end(), [](const Track& a, const Track& b) { return a.title < b.title; });
    // The filter may have been switched on before the tracks were opened.
    if (musRetro)
        for (Track& t : tracks)
            if (trackReady(t)) AttachAudioStreamProcessor(t.music.stream, retroFx);
}

void loadMusic() { loadMusicFrom("music"); }

int findTrack(const std::string& text) {
    for (size_t i = 0; i < tracks.size(); i++)
        if (tracks[i].title.find(text) != std::string::npos) return (int)i;
    return -1;
}

const char* areaSong(const std::string& r) {
    if (r == "Garlicford") return "Caravanserai";
    if (r == "Castle Nox" || r == "Noxhaven") return "Noxhaven";
    if (r == "Grimrock") return "Lanterns";
    if (r == "Ashfall Isle" || r == "Inside Mount Cinder" || r == "Khabeebia" || r == "The Sun Pyramid")
        return "Copper Dunes";
    if (r == "Batbridge") return "Batbridge";
    if (startsWith(r, "The Bloodwastes")) return "Bloodwastes";
    if (r == "Rimeveil Peaks" || r == "Hollowfrost") return "Rimeveil";
    if (r == "Verdance Coast" || r == "Port Tamaru") return "Verdance";
    if (r == "Fangmoor Quarry") return "Quarry";
    return "Tavern";
}

const char* areaFallback(const std::string& r) {
    if (startsWith(r, "The Bloodwastes")) return "Caravanserai";
    if (r == "Noxhaven" || r == "Batbridge" || r == "Castle Nox") return "Lanterns";
    if (r == "Port Tamaru" || r == "Verdance Coast") return "Copper Dunes";
    return "Tavern";
}

static int areaTrack(const std::string& region) {
    int a = findTrack(areaSong(region));
    if (a < 0) a = findTrack(areaFallback(region));
    if (a < 0) a = findTrack("Tavern");
    if (a < 0) a = 0;
    return a;
}

static bool validIndex(int i) { return i >= 0 && i < (int)tracks.size(); }

static void stopTrack(int i) {
    if (validIndex(i) && trackReady(tracks[i])) StopMusicStream(tracks[i].music);
}

void updateMusic(float dt, const std::string& region) {
    if (tracks.empty()) return;
    MusicState& m = musicState;
    if (m.musAuto) m.wantTrack = areaTrack(region);
    int target = validIndex(m.wantTrack) ? m.wantTrack : -1;

    if (target == m.curTrack) {
        m.musFade = std::min(m.musFade + 0.5f * dt, 1.0f);
        if (target == -1) return;
    } else {
        m.musFade = m.musFade - 1.2f * dt;
        if (!(m.curTrack >= 0 && m.musFade > 0.0f)) {
            stopTrack(m.curTrack);  // a stopped stream starts from its beginning when played again
            m.curTrack = target;
            m.musFade = 0.0f;
            if (target == -1) return;
            if (trackReady(tracks[target])) PlayMusicStream(tracks[target].music);
        }
    }

    if (!validIndex(m.curTrack)) return;
    Track& t = tracks[m.curTrack];
    if (!trackReady(t)) return;
    SetMusicVolume(t.music, m.musFade * m.musVol);
    UpdateMusicStream(t.music);
}

void setRetro(bool on) {
    if (on == musRetro) return;
    musRetro = on;
    for (Track& t : tracks) {
        if (!trackReady(t)) continue;  // no device or undecoded file: the stream has no buffer
        if (on) AttachAudioStreamProcessor(t.music.stream, retroFx);
        else DetachAudioStreamProcessor(t.music.stream, retroFx);
    }
}

void resetMusic() {
    stopTrack(musicState.curTrack);
    musicState = MusicState{};
    setRetro(false);
}

// recording.h -- the frame recorder of the trailer: the clock that animations follow while
// frames are recorded, and the pipe that carries every finished frame as raw pixels into the
// external video encoder.
#pragma once

#include <cstdio>
#include <string>

// -1 while no recording runs; otherwise the animation time of the recorded frames in seconds.
extern double recClock;

// The animation clock of figures, capes and projectiles: recClock while recording, else the
// graphics library's time since start-up.
double animTime();

// The encoder's standard input while a trailer is recorded; null otherwise.
extern FILE* recPipe;
// A write into the pipe failed: the encoder has stopped taking frames.
extern bool recFailed;

// The frame time of a recorded frame: 1/30 s in single precision.
constexpr float RECORD_DT = 1.0f / 30.0f;

// The encoder program, looked up on the search path like any command; the options are fixed.
constexpr const char* ENCODER_PROGRAM = "ffmpeg";
constexpr const char* TRAILER_FILE = "trailer_video.mp4";

// The encoder's command line for frames of w x h pixels, made from fixed text and the two sizes
// only: raw RGBA at 30 frames per second in, H.264 into "trailer_video.mp4".
std::string encoderCommand(int w, int h);

// Whether a program of that name can be run: a path is tested as it stands, a bare name in
// every folder of the search path.
bool programFound(const char* program);

// Starts a command with its standard input as recPipe; recClock starts at 0. False, with
// nothing started, when the pipe cannot be opened. A broken pipe later fails the write
// (recFailed) instead of ending the program.
bool openRecorder(const std::string& command);

// Does nothing unless recPipe is open (and a window is). Otherwise writes the screen's w x h pixels (4 bytes each,
// rows from the top down) into the pipe and advances recClock by 1/30 s; a short write sets
// recFailed.
void recordFrame();

// Closes the pipe, waiting for the encoder to finish its file; recClock goes back to -1.
// Returns the encoder's exit status (0 when it succeeded; -1 when nothing was open or the wait
// failed).
int closeRecorder();

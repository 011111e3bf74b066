// recording.h -- the frame recorder of the trailer: the pipe that carries every finished frame
// as raw pixels into the external video encoder, and the clock (core/rec_clock.h) that
// animations follow while frames are recorded.
//
// The encoder is started from an argument vector, without a shell. Every frame goes in at the
// size announced to it when it was started, and no write or wait on it can block without end:
// an encoder that stops reading, or never finishes, is ended and the recording reported failed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/rec_clock.h"

// The encoder's standard input while a trailer is recorded; null otherwise.
extern FILE* recPipe;
// The recording has failed: the encoder stopped taking frames, or a frame could not be made.
extern bool recFailed;
// Why, in words that follow the encoder's name ("took no frame for 10 s"); empty when not known.
extern std::string recFailure;

// The longest a frame may take to go into the pipe, and the longest the encoder may take to
// finish its file once the last frame is in, in seconds. Then the encoder is ended.
extern double recWriteLimit;
extern double recCloseLimit;

// The encoder program, looked up on the search path like any command; the options are fixed.
constexpr const char* ENCODER_PROGRAM = "ffmpeg";
constexpr const char* TRAILER_FILE = "trailer_video.mp4";

// The encoder's arguments, program first, for frames of w x h pixels: raw RGBA at 30 frames
// per second in, H.264 into "trailer_video.mp4".
std::vector<std::string> encoderArgs(int w, int h);
// The same as one line, for reading.
std::string encoderCommand(int w, int h);

// Whether a program of that name can be run: a path is tested as it stands, a bare name in
// every folder of the search path.
bool programFound(const char* program);

// Starts the program args[0] (found as programFound finds it) with args, its standard input as
// recPipe, to be fed frames of w x h pixels; recClock starts at 0. False, with nothing started,
// when it cannot be started.
bool openRecorder(const std::vector<std::string>& args, int w, int h);

// One frame of w x h RGBA pixels, rows from the top, into the pipe, scaled first when it is not
// of the announced size; recClock advances by 1/30 s. Nothing when no recorder is open. False
// when the recording has failed (recFailed): the encoder stopped reading, the frame did not go
// in within recWriteLimit (the encoder is then ended), or it could not be scaled.
bool recordPixels(unsigned char* rgba, int w, int h);

// Does nothing unless recPipe is open (and a window is). Otherwise records the screen's pixels
// with recordPixels.
void recordFrame();

// Closes the pipe and waits for the encoder to finish its file, at most recCloseLimit seconds
// before it is ended; recClock goes back to -1. Returns the encoder's exit status (0 when it
// succeeded, 128 + the signal when it was ended by one; -1 when nothing was open or the wait
// failed).
int closeRecorder();

// file_write.h -- writing a whole file from bytes held in memory, checking every call.
//
// A write that stops short (a full disk), a flush or a close that fails: the file is removed
// again and the failure returned, so no cut file is ever left behind as if it were whole. The
// save, the sound dump and every picture the game writes go through here.
#pragma once

#include <cstddef>
#include <string>

#include "raylib.h"

enum FileWriteMode : int {
    FILE_REPLACE,     // create the file or truncate the one of that name
    FILE_CREATE_NEW,  // create a new file only: never an existing name, never through a link
};

// Writes bytes as the whole file at path, through to the disk: 0, or the system's error number.
int writeWholeFile(const std::string& path, const std::string& bytes, FileWriteMode mode = FILE_REPLACE);

// The picture encoded as PNG in memory, then written as above: 0, or the system's error number
// (EIO when the picture cannot be encoded).
int writePng(Image image, const std::string& path);

// The write of every file above: the system's write, which a test may replace to play a full
// disk. Returns the bytes written, or -1 with errno set.
extern long (*fileWriteBytes)(int fd, const void* data, size_t size);

// Why a file could not be written, in the player's words ("the disk is full").
std::string writeFailureText(int err, const std::string& path);

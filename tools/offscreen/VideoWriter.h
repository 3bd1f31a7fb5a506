// Films the frames of a run: H.264 in MP4 (its index in front) for .mp4 and animated GIF
// for .gif through FFmpeg's libraries, animated WebP for .webp through libwebp's, every
// frame opaque as the window shows it. The file is written under a temporary name in
// its folder and takes its own name only once it is complete, and an interrupted run
// leaves it behind under neither name.
#pragma once

#include "framework/offscreen/Offscreen.h"

#include <memory>
#include <string>

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // Opens the film at width x height before any frame runs: the extension, the size (even
    // sides for H.264), the encoder and the folder are checked here. False with error set.
    bool Open(const std::string& path, int fps, int width, int height, std::string& error);

    // Adds one frame; a frame of another size (the view was resized) is scaled to the film's.
    bool Add(const offscreen::Image& image, std::string& error);

    // Writes the end of the file and gives it its name. False with error set, and then
    // no file is left under the name.
    bool Finish(std::string& error);

private:
    bool Rename(std::string& error);

    struct State;
    std::unique_ptr<State> m;
};

// From here on SIGINT and SIGTERM end the program at once with status 128 + the signal
// (130, 143), as a shell reports a program they stopped, and end the progress line and
// remove an unfinished film first. A signal the program was started with ignored stays ignored.
void EndOnInterrupt();

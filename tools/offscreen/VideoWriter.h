// Films the frames of a run through FFmpeg's libraries: H.264 in MP4 for .mp4, animated
// WebP for .webp, animated GIF for .gif. The file is written under a temporary name in
// its folder and takes its own name only once it is complete.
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

    // Checks everything that can be checked before a frame runs: the extension, the
    // encoder (opened once at width x height), the folder. False with error set.
    bool Open(const std::string& path, int fps, int width, int height, std::string& error);

    // Adds one frame. The video takes the size of the first frame (rounded down to even
    // sizes for H.264); a frame of another size is scaled to it.
    bool Add(const offscreen::Image& image, std::string& error);

    // Writes the end of the file and gives it its name. False with error set, and then
    // no file is left under the name.
    bool Finish(std::string& error);

    // The video's size, once the first frame is in.
    int Width() const;
    int Height() const;

private:
    struct State;
    std::unique_ptr<State> m;
};

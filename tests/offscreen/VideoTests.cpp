// Films of the offscreen runner (--video), decoded again through FFmpeg's libraries (and
// libwebp's, for animated WebP): every frame that ran, at the view's size, each close to
// the picture of that frame and as opaque as the window shows it.
#include "RunnerFixture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <webp/demux.h>

#include <png.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// RGB pixels, rows top down.
struct Rgb {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

double MeanDifference(const Rgb& a, const Rgb& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
    return sum / static_cast<double>(a.pixels.size());
}

Rgb Crop(const Rgb& picture, int width, int height)
{
    Rgb out{width, height, {}};
    if (picture.width < width || picture.height < height)
        return out;
    for (int y = 0; y < height; ++y) {
        const auto* row = &picture.pixels[static_cast<std::size_t>(y) * picture.width * 3];
        out.pixels.insert(out.pixels.end(), row, row + width * 3);
    }
    return out;
}

Rgb ReadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Rgb rgb;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return rgb;
    image.format = PNG_FORMAT_RGB;
    rgb.width = static_cast<int>(image.width);
    rgb.height = static_cast<int>(image.height);
    rgb.pixels.resize(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, rgb.pixels.data(), 0, nullptr);
    return rgb;
}

struct Decoded {
    int frames = 0;
    int width = 0;
    int height = 0;
    AVRational rate{0, 1};
    Rgb first;
    std::int64_t translucent = 0; // pixels of any frame with an alpha below 255
};

// A frame's pixels in the format, rows packed top down. The scaler writes whole vectors:
// into aligned rows with room to spare, packed after.
std::vector<std::uint8_t> PackedPixels(const AVFrame& frame, AVPixelFormat format, int flags)
{
    const int row = av_get_bits_per_pixel(av_pix_fmt_desc_get(format)) / 8 * frame.width;
    const int stride = (row + 63) & ~63;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(stride) * (frame.height + 1));
    SwsContext* sws = sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), frame.width,
                                     frame.height, format, flags, nullptr, nullptr, nullptr);
    std::uint8_t* dst[1] = {padded.data()};
    const int dstStride[1] = {stride};
    sws_scale(sws, frame.data, frame.linesize, 0, frame.height, dst, dstStride);
    sws_freeContext(sws);
    std::vector<std::uint8_t> packed;
    for (int y = 0; y < frame.height; ++y)
        packed.insert(packed.end(), &padded[static_cast<std::size_t>(y) * stride],
                      &padded[static_cast<std::size_t>(y) * stride + row]);
    return packed;
}

// Pixels with an alpha below 255 in a frame of a format that has alpha.
std::int64_t TranslucentPixels(const AVFrame& frame)
{
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
    if (desc == nullptr || (desc->flags & AV_PIX_FMT_FLAG_ALPHA) == 0)
        return 0;
    const std::vector<std::uint8_t> rgba = PackedPixels(frame, AV_PIX_FMT_RGBA, SWS_POINT);
    std::int64_t count = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        count += rgba[i] != 255;
    return count;
}

// Every frame of the file's video stream, through the same libraries that wrote it.
bool Decode(const std::string& path, Decoded& out)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return false;
    bool ok = avformat_find_stream_info(format, nullptr) >= 0;
    const AVCodec* codec = nullptr;
    const int index = ok ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0) : -1;
    AVCodecContext* ctx = index >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    ok = ctx != nullptr && avcodec_parameters_to_context(ctx, format->streams[index]->codecpar) >= 0 &&
         avcodec_open2(ctx, codec, nullptr) >= 0;
    if (ok)
        out.rate = format->streams[index]->r_frame_rate;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    auto receive = [&] {
        while (avcodec_receive_frame(ctx, frame) >= 0) {
            out.translucent += TranslucentPixels(*frame);
            if (out.frames++ == 0) {
                out.width = frame->width;
                out.height = frame->height;
                out.first = {frame->width, frame->height, PackedPixels(*frame, AV_PIX_FMT_RGB24, SWS_BILINEAR)};
            }
        }
    };
    while (ok && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(ctx, packet) >= 0)
            receive();
        av_packet_unref(packet);
    }
    if (ok) {
        avcodec_send_packet(ctx, nullptr);
        receive();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    avformat_close_input(&format);
    return ok;
}

// An animated WebP as a viewer shows it, each frame the canvas after it is drawn over the
// ones before (FFmpeg reads no animated WebP): the canvas, the loop count, each frame's
// duration in milliseconds, and the pixels of all frames with an alpha below 255.
struct WebpAnimation {
    int width = 0;
    int height = 0;
    int loops = -1;
    std::vector<int> durations;
    std::int64_t translucent = 0;
};

bool DecodeWebp(const std::string& path, WebpAnimation& out)
{
    const std::string data = ReadFile(path);
    const WebPData webp{reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return false;
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&webp, &options);
    WebPAnimInfo info;
    if (decoder == nullptr || !WebPAnimDecoderGetInfo(decoder, &info)) {
        WebPAnimDecoderDelete(decoder);
        return false;
    }
    out.width = static_cast<int>(info.canvas_width);
    out.height = static_cast<int>(info.canvas_height);
    out.loops = static_cast<int>(info.loop_count);
    std::uint8_t* canvas = nullptr;
    int end = 0; // of the frame, in milliseconds from the start
    for (int start = 0; WebPAnimDecoderGetNext(decoder, &canvas, &end); start = end) {
        out.durations.push_back(end - start);
        for (std::size_t i = 3; i < std::size_t{info.canvas_width} * info.canvas_height * 4; i += 4)
            out.translucent += canvas[i] != 255;
    }
    WebPAnimDecoderDelete(decoder);
    return true;
}

// Every frame of an animated WebP of msPerFrame milliseconds a frame as a viewer shows it,
// RGB rows top down (a picture the encoder kept for several frames counts for each), and
// whether the file declares alpha.
bool DecodeWebpFrames(const std::string& path, int msPerFrame, std::vector<Rgb>& frames, bool& alpha)
{
    const std::string data = ReadFile(path);
    const WebPData webp{reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
    WebPDemuxer* demux = WebPDemux(&webp);
    if (demux == nullptr)
        return false;
    alpha = (WebPDemuxGetI(demux, WEBP_FF_FORMAT_FLAGS) & ALPHA_FLAG) != 0;
    WebPDemuxDelete(demux);
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        return false;
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&webp, &options);
    WebPAnimInfo info;
    if (decoder == nullptr || !WebPAnimDecoderGetInfo(decoder, &info)) {
        WebPAnimDecoderDelete(decoder);
        return false;
    }
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    while (WebPAnimDecoderGetNext(decoder, &canvas, &timestamp)) {
        Rgb frame{static_cast<int>(info.canvas_width), static_cast<int>(info.canvas_height), {}};
        for (std::size_t i = 0; i < std::size_t{info.canvas_width} * info.canvas_height * 4; i += 4)
            frame.pixels.insert(frame.pixels.end(), canvas + i, canvas + i + 3);
        while (static_cast<int>(frames.size()) * msPerFrame < timestamp)
            frames.push_back(frame);
    }
    WebPAnimDecoderDelete(decoder);
    return true;
}

// The largest mean difference of any 16 x 16 block: what a ghost block of an earlier frame
// shows as, where the mean of the whole picture hides it.
double WorstBlockDifference(const Rgb& a, const Rgb& b)
{
    double worst = 0;
    for (int by = 0; by < a.height; by += 16) {
        for (int bx = 0; bx < a.width; bx += 16) {
            double sum = 0;
            int count = 0;
            for (int y = by; y < std::min(by + 16, a.height); ++y) {
                for (int x = bx * 3; x < std::min(bx + 16, a.width) * 3; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * a.width * 3 + x;
                    sum += std::abs(static_cast<int>(a.pixels[i]) - static_cast<int>(b.pixels[i]));
                    ++count;
                }
            }
            worst = std::max(worst, sum / count);
        }
    }
    return worst;
}

using VideoTest = RunnerFixture;

// A splash (a drag to and fro, the liquid settling, the camera turning) filmed as WebP and
// pictured frame by frame: each decoded frame is its own picture within the encoder's
// noise, never a block left over from the frames before it.
TEST_F(VideoTest, EveryWebpFrameIsItsPictureWithoutBlocksOfEarlierFrames)
{
    // The session without its window sizes: the view keeps the film's size, so that the
    // pictures are the film's frames before encoding.
    std::ifstream session(AQUABOX_SOURCE_DIR "/docs/splash-session.txt");
    std::ofstream input(Path("splash.txt"));
    for (std::string line; std::getline(session, line);) {
        if (line.find(" size ") == std::string::npos)
            input << line << '\n';
    }
    input.close();
    const RunResult r = Run({"--input", Path("splash.txt"), "--frames", "213", "--size",
                             "160x160", "--video", Path("splash.webp"), "--fps", "25", "--png-every", "1",
                             Path("pictures")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<Rgb> frames;
    bool alpha = true;
    ASSERT_TRUE(DecodeWebpFrames(Path("splash.webp"), 40, frames, alpha));
    EXPECT_FALSE(alpha) << "the film is opaque and says so";
    ASSERT_EQ(frames.size(), 212u) << "the exit comes before frame 213";
    double worstMean = 0;
    double worstBlock = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "pictures/frame_%06zu.png", i + 1);
        const Rgb picture = ReadPng(Path(name));
        ASSERT_EQ(picture.pixels.size(), frames[i].pixels.size()) << name;
        worstMean = std::max(worstMean, MeanDifference(frames[i], picture));
        worstBlock = std::max(worstBlock, WorstBlockDifference(frames[i], picture));
    }
    // Key frames alone: 1.1 and 8.3; libwebp's default mix of partial frames: 2.8 and 20.4.
    std::printf("worst frame: mean difference %.2f, worst 16x16 block %.2f levels\n", worstMean, worstBlock);
    EXPECT_LT(worstMean, 2.0);
    EXPECT_LT(worstBlock, 12.0);
}

TEST_F(VideoTest, FilmsDecodeToEveryFrameAtTheViewSizeCloseToItsPicture)
{
    struct Case {
        const char* name;
        const char* size;
        int width;
        int height;
        double maxDifference;
    };
    const Case cases[] = {
        {"film.mp4", "160x120", 160, 120, 4.0},
        // A fixed 3-3-2 palette, dithered.
        {"film.gif", "161x121", 161, 121, 24.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = Run({"--frames", "12", "--size", c.size, "--video", Path(c.name), "--png-every", "1",
                              Path(std::string(c.name) + ".png")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        Decoded v;
        ASSERT_TRUE(Decode(Path(c.name), v));
        EXPECT_EQ(v.frames, 12);
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
        EXPECT_EQ(av_q2d(v.rate), 32.0);
        const Rgb first = Crop(ReadPng(Path(std::string(c.name) + ".png/frame_000001.png")), c.width, c.height);
        const Rgb last = Crop(ReadPng(Path(std::string(c.name) + ".png/frame_000012.png")), c.width, c.height);
        ASSERT_EQ(first.pixels.size(), v.first.pixels.size());
        EXPECT_LT(MeanDifference(v.first, first), c.maxDifference);
        EXPECT_LT(MeanDifference(v.first, first), MeanDifference(v.first, last)) << "the film starts with frame 1";
    }
}

TEST_F(VideoTest, WebpIsAnAnimationThatLoopsAtTheFrameRate)
{
    const RunResult r = Run({"--frames", "16", "--size", "161x121", "--video", Path("film.webp"), "--fps", "20"});
    ASSERT_EQ(r.status, 0) << r.err;
    WebpAnimation a;
    ASSERT_TRUE(DecodeWebp(Path("film.webp"), a));
    EXPECT_EQ(a.width, 161);
    EXPECT_EQ(a.height, 121);
    EXPECT_EQ(a.loops, 0) << "loops for ever";
    EXPECT_EQ(a.durations.size(), 16u);
    int total = 0;
    for (int ms : a.durations)
        total += ms;
    EXPECT_NEAR(total, 16 * 50, 2);
}

// The window shows no alpha, though the buffer the scene is drawn into has it (0 behind the
// box, half on the walls): no film may show the page behind it through them.
TEST_F(VideoTest, EveryFrameOfEveryFilmIsOpaque)
{
    for (const char* name : {"film.mp4", "film.gif", "film.webp"}) {
        SCOPED_TRACE(name);
        const RunResult r = Run({"--frames", "6", "--size", "120x90", "--video", Path(name)});
        ASSERT_EQ(r.status, 0) << r.err;
        int frames = 0;
        std::int64_t translucent = -1;
        if (std::string(name) == "film.webp") {
            WebpAnimation a;
            ASSERT_TRUE(DecodeWebp(Path(name), a));
            frames = static_cast<int>(a.durations.size());
            translucent = a.translucent;
        } else {
            Decoded v;
            ASSERT_TRUE(Decode(Path(name), v));
            frames = v.frames;
            translucent = v.translucent;
        }
        EXPECT_EQ(frames, 6);
        EXPECT_EQ(translucent, 0);
    }
}

// The types of an MP4 file's top-level boxes, in file order.
std::vector<std::string> TopLevelBoxes(const std::string& data)
{
    std::vector<std::string> types;
    for (std::size_t at = 0; at + 8 <= data.size();) {
        std::uint64_t size = 0;
        for (int i = 0; i < 4; ++i)
            size = size << 8 | static_cast<std::uint8_t>(data[at + i]);
        if (size == 1 && at + 16 <= data.size()) {
            size = 0;
            for (int i = 8; i < 16; ++i)
                size = size << 8 | static_cast<std::uint8_t>(data[at + i]);
        }
        types.push_back(data.substr(at + 4, 4));
        if (size < 8)
            break;
        at += size;
    }
    return types;
}

// The index (moov) before the pictures (mdat): a browser plays the film as it arrives.
TEST_F(VideoTest, Mp4HasItsIndexInFront)
{
    const RunResult r = Run({"--frames", "8", "--size", "64x64", "--video", Path("film.mp4")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> boxes = TopLevelBoxes(ReadFile(Path("film.mp4")));
    const auto moov = std::find(boxes.begin(), boxes.end(), "moov");
    const auto mdat = std::find(boxes.begin(), boxes.end(), "mdat");
    ASSERT_NE(mdat, boxes.end());
    EXPECT_LT(moov, mdat) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes.front(), "ftyp");
}

// Size events: the film keeps the view's size at the start, every frame scaled into it.
TEST_F(VideoTest, ResizedViewIsScaledToTheFirstSize)
{
    std::ofstream(Path("resize.txt")) << "1 size 200 150\n4 size 90 300\n";
    const RunResult r = Run({"--frames", "8", "--size", "64x64", "--input", Path("resize.txt"), "--video",
                          Path("film.mp4"), "--fps", "8"});
    ASSERT_EQ(r.status, 0) << r.err;
    Decoded v;
    ASSERT_TRUE(Decode(Path("film.mp4"), v));
    EXPECT_EQ(v.frames, 8);
    EXPECT_EQ(v.width, 64);
    EXPECT_EQ(v.height, 64);
    EXPECT_EQ(av_q2d(v.rate), 8.0);
}

// One line and status 2 before any frame runs; nothing is left in the folder.
TEST_F(VideoTest, BadVideoArgumentsAreOneLineAndStatusTwo)
{
    ::mkdir(Path("folder.mp4").c_str(), 0777);
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--video", Path("film.avi")}, "must end in .mp4, .webp or .gif"},
        {{"--video", Path("film")}, "must end in .mp4, .webp or .gif"},
        {{"--video", Path("missing/film.mp4")}, "no folder"},
        {{"--video", Path("folder.mp4")}, "is a folder"},
        {{"--video", Path("film.gif"), "--fps", "0"}, "--fps"},
        {{"--fps", "10"}, "--fps"},
        // 4:2:0 chroma: the next even size is named, the default size is even.
        {{"--size", "351x336", "--video", Path("odd.mp4")}, "cannot be 351x336: H.264 needs even sides; use --size 352x336"},
        {{"--size", "8x1", "--video", Path("odd.mp4")}, "use --size 8x2"},
    };
    for (const Case& c : cases) {
        const RunResult r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.find(": ran "), std::string::npos) << "no frame ran";
        EXPECT_EQ(Files(), std::vector<std::string>{"folder.mp4"});
    }
}

// The file system refuses the film part way: status 1, one line, no file by either name.
TEST_F(VideoTest, AFailedWriteLeavesNoFilm)
{
    for (const char* name : {"film.mp4", "film.gif", "film.webp"}) {
        SCOPED_TRACE(name);
        const RunResult r =
            Run({"--frames", "40", "--size", "320x240", "--video", Path(name)}, "trap '' XFSZ; ulimit -f 8;");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("cannot write the video '" + Path(name) + "'"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(Files().empty());
    }
}

// Stopped part way, after its first frames: the unfinished film is removed, and the
// status is the one a shell gives a program the signal ended.
TEST_F(VideoTest, AnInterruptedRunLeavesNoFilm)
{
    struct Case {
        int signal;
        const char* name;
        int status;
    };
    const Case cases[] = {
        {SIGINT, "film.mp4", 130},
        {SIGTERM, "film.webp", 143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pid_t pid = Start({"--frames", "1000000", "--size", "64x64", "--video", Path(c.name), "--png-every",
                                 "1", Path("frames")});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!Exists("frames/frame_000003.png") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::vector<std::string> during = Files();
        const bool unfinished = std::any_of(during.begin(), during.end(), [&](const std::string& n) {
            return n.rfind(std::string(".") + c.name + ".", 0) == 0;
        });
        ::kill(pid, c.signal);
        const RunResult r = Wait(pid);
        EXPECT_TRUE(unfinished) << "the film is written under a temporary name";
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(Files(), std::vector<std::string>{"frames"});
        std::error_code ignored;
        std::filesystem::remove_all(Path("frames"), ignored);
    }
}

// A long run reports its progress on one line of a terminal, and nothing elsewhere. The
// runs are stopped after three seconds, longer than a run stays quiet.
TEST_F(VideoTest, ProgressIsOneUpdatingLineOnATerminalOnly)
{
    if (std::system("command -v script >/dev/null && command -v timeout >/dev/null") != 0)
        GTEST_SKIP() << "script (util-linux) and timeout (coreutils) are needed";
    const std::string run = "timeout 3 '" AQUABOX_OFFSCREEN "' --frames 1000000 >/dev/null";
    const std::string cmd = "script -qc \"" + run + "\" /dev/null >'" + Path("terminal") + "'";
    EXPECT_NE(std::system(cmd.c_str()), -1);
    const std::string terminal = ReadFile(Path("terminal"));
    EXPECT_EQ(terminal.rfind("\r", 0), 0u) << terminal;
    EXPECT_NE(terminal.find(" of 1000000 frames, "), std::string::npos) << terminal;
    EXPECT_NE(terminal.find(" frames/s, "), std::string::npos) << terminal;
    EXPECT_NE(terminal.find(" left\033[K"), std::string::npos) << terminal;
    // The signal that ends the run ends the line too, and the prompt starts on its own.
    EXPECT_EQ(terminal.find('\n'), terminal.size() - 1) << "one line, ended: " << terminal;

    const pid_t pid = Start({"--frames", "1000000"});
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ::kill(pid, SIGTERM);
    const RunResult r = Wait(pid);
    EXPECT_EQ(r.err, "") << "nothing when stderr is a file";
}

} // namespace

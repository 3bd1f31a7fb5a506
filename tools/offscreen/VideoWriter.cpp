#include "VideoWriter.h"

#include "Progress.h"
#include "framework/UserText.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <webp/encode.h>
#include <webp/mux.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Kind {
    const char* extension;
    const char* muxer; // null: written by libwebp's animation encoder, not through FFmpeg
    const char* encoder;
    // The layout the encoder is opened with and the scaler converts each picture to.
    AVPixelFormat pixels;
    bool evenSize; // 4:2:0 chroma needs whole pairs of pixels
    const char* format; // what the film is, for a refusal
};

// The GIF encoder takes a fixed 3-3-2 palette; the scaler dithers into it. WebP is made by
// libwebp itself: FFmpeg's wrapper leaves its animation encoder at its defaults, whose
// frames keep pixels of earlier ones that a lossy comparison found close enough (blocks
// of walls that have moved away). Its pixels are libwebp's ARGB words, BGRA in memory.
const Kind kKinds[] = {
    {"mp4", "mp4", "libx264", AV_PIX_FMT_YUV420P, true, "H.264"},
    {"webp", nullptr, "libwebp", AV_PIX_FMT_BGRA, false, "WebP"},
    {"gif", "gif", "gif", AV_PIX_FMT_RGB8, false, "GIF"},
};

// The temporary name of the film being written, while it has one: what the signal
// handler removes. It is set with the signals blocked, and cleared only after the file is
// gone or renamed, so that a signal at any moment finds the file or nothing under it.
std::atomic<const char*> g_unfinished{nullptr};
// With a lock inside, a signal that arrived while the main code held it would leave the handler
// waiting for ever.
static_assert(std::atomic<const char*>::is_always_lock_free, "read in a signal handler");

extern "C" void EndOnSignal(int signal)
{
    if (g_progressLineOpen.load())
        (void)!::write(STDERR_FILENO, "\n", 1);
    if (const char* path = g_unfinished.load())
        ::unlink(path);
    ::_exit(128 + signal);
}

// Blocks SIGINT and SIGTERM for its lifetime; one that came meanwhile is delivered after.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGINT);
        sigaddset(&held, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &held, &m_before);
    }
    // Puts back the earlier mask rather than unblocking, so a signal that was already blocked
    // before stays blocked.
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_before;
};

std::string AvError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// When frame n of a film at fps frames a second is shown, in whole milliseconds.
int Milliseconds(std::int64_t n, int fps)
{
    return static_cast<int>(n * 1000 / fps);
}

// The folder to make the temporary file in: film.mp4 gives ".", /film.mp4 gives "/" and
// out/film.mp4 gives "out".
std::string Folder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An encoder context for the kind at this size, opened; null with error set.
AVCodecContext* OpenEncoder(const Kind& kind, int width, int height, int fps, bool globalHeader, std::string& error)
{
    // Looked up by name because an FFmpeg build may lack the encoder, and the message can then say
    // which one.
    const AVCodec* codec = avcodec_find_encoder_by_name(kind.encoder);
    if (codec == nullptr) {
        error = std::string("this FFmpeg has no ") + kind.encoder + " encoder for ." + kind.extension + " videos";
        return nullptr;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (ctx == nullptr) {
        error = "out of memory";
        return nullptr;
    }
    ctx->width = width;
    ctx->height = height;
    ctx->pix_fmt = kind.pixels;
    // One tick is one picture, so timestamps are plain frame numbers: at 32 frames a second,
    // number 32 is shown at 1 s.
    ctx->time_base = AVRational{1, fps};
    ctx->framerate = AVRational{fps, 1};
    // Some containers keep the codec's headers once in the file header instead of in the packets.
    // The encoder must know this before it is opened.
    if (globalHeader)
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // evenSize also selects this x264 quality setting, so another kind with even sides would get
    // it too.
    if (kind.evenSize)
        av_opt_set(ctx->priv_data, "crf", "20", 0);
    const int status = avcodec_open2(ctx, codec, nullptr);
    if (status < 0) {
        error = std::string("cannot open the ") + kind.encoder + " encoder at " + std::to_string(width) + "x" +
                std::to_string(height) + ": " + AvError(status);
        // Also sets ctx to null, which makes the return below report the failure.
        avcodec_free_context(&ctx);
    }
    return ctx;
}

// An animated WebP of key frames only: each frame is encoded whole, never drawn over the
// one before, so no error of one frame carries into the next and none has transparent
// pixels (the file declares no alpha).
struct WebpFilm {
    WebPAnimEncoder* encoder = nullptr;
    WebPConfig config{};
    WebPPicture picture{};

    ~WebpFilm()
    {
        WebPPictureFree(&picture);
        WebPAnimEncoderDelete(encoder);
    }

    bool Start(int width, int height, std::string& error)
    {
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config) || !WebPPictureInit(&picture))
            return error = "this libwebp is not the one the program was built with", false;
        options.kmin = 0;
        options.kmax = 1;
        options.anim_params.loop_count = 0; // for ever, as pictures shown inline play
        picture.use_argb = 1;
        picture.width = width;
        picture.height = height;
        encoder = WebPAnimEncoderNew(width, height, &options);
        if (encoder == nullptr || !WebPPictureAlloc(&picture))
            return error = "out of memory", false;
        return true;
    }

    // The picture's pixels, written by the scaler, become the frame shown from ms on.
    bool Add(int ms, std::string& error)
    {
        if (!WebPAnimEncoderAdd(encoder, &picture, ms, &config))
            return error = std::string("the encoder failed: ") + WebPAnimEncoderGetError(encoder), false;
        return true;
    }

    // The whole file, the last frame ending at ms.
    bool Write(int ms, const std::string& temp, const std::string& path, std::string& error)
    {
        WebPData data;
        WebPDataInit(&data);
        if (!WebPAnimEncoderAdd(encoder, nullptr, ms, nullptr) || !WebPAnimEncoderAssemble(encoder, &data))
            return error = std::string("the encoder failed: ") + WebPAnimEncoderGetError(encoder), false;
        errno = 0;
        std::FILE* file = std::fopen(temp.c_str(), "wb");
        bool ok = file != nullptr && std::fwrite(data.bytes, 1, data.size, file) == data.size;
        const int writeError = errno;
        ok = file != nullptr && std::fclose(file) == 0 && ok;
        WebPDataClear(&data);
        if (!ok)
            return error = "cannot write the video " + QuotedPath(path) + ": " + std::strerror(writeError != 0 ? writeError : errno), false;
        return true;
    }
};

} // namespace

struct VideoWriter::State {
    const Kind* kind = nullptr;
    int fps = 0;
    int width = 0;
    int height = 0;
    std::string path;
    std::string temp;
    std::unique_ptr<WebpFilm> webp;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    // Belongs to format and is freed with it.
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    // The timestamp of the next picture, and so also the number of pictures sent.
    std::int64_t frames = 0;

    ~State()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format != nullptr) {
            avio_closep(&format->pb);
            avformat_free_context(format);
        }
        // temp is empty once Finish has renamed the file. Otherwise the file goes first and the
        // handler's pointer after it, while the string it points into still exists.
        if (!temp.empty()) {
            ::unlink(temp.c_str());
            g_unfinished = nullptr;
        }
    }

    // The I/O layer keeps the first write error; every step checks it.
    bool WriteFailed(std::string& error) const
    {
        if (format->pb->error == 0)
            return false;
        error = "cannot write the video " + QuotedPath(path) + ": " + AvError(format->pb->error);
        return true;
    }

    bool Start(int width, int height, std::string& error);
    bool Drain(std::string& error);
};

bool VideoWriter::State::Start(int width, int height, std::string& error)
{
    this->width = width;
    this->height = height;
    if (kind->muxer == nullptr) {
        webp = std::make_unique<WebpFilm>();
        return webp->Start(width, height, error);
    }
    int status = avformat_alloc_output_context2(&format, nullptr, kind->muxer, temp.c_str());
    if (status < 0)
        return error = std::string("cannot make a .") + kind->extension + " file: " + AvError(status), false;
    codec = OpenEncoder(*kind, width, height, fps, (format->oformat->flags & AVFMT_GLOBALHEADER) != 0, error);
    if (codec == nullptr)
        return false;
    stream = avformat_new_stream(format, nullptr);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (stream == nullptr || frame == nullptr || packet == nullptr)
        return error = "out of memory", false;
    stream->time_base = codec->time_base;
    if ((status = avcodec_parameters_from_context(stream->codecpar, codec)) < 0)
        return error = "cannot describe the video stream: " + AvError(status), false;
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    if ((status = av_frame_get_buffer(frame, 0)) < 0)
        return error = "out of memory: " + AvError(status), false;
    if ((status = avio_open(&format->pb, temp.c_str(), AVIO_FLAG_WRITE)) < 0)
        return error = "cannot write the video " + QuotedPath(path) + ": " + AvError(status), false;
    // Pictures to show inline play in a loop; an MP4 has its index in front, so that a
    // browser plays it before it has the whole file.
    AVDictionary* options = nullptr;
    if (std::strcmp(kind->muxer, "mp4") == 0)
        av_dict_set(&options, "movflags", "+faststart", 0);
    else
        av_dict_set(&options, "loop", "0", 0);
    status = avformat_write_header(format, &options);
    av_dict_free(&options);
    if (status < 0)
        return error = "cannot write the video " + QuotedPath(path) + ": " + AvError(status), false;
    return !WriteFailed(error);
}

bool VideoWriter::State::Drain(std::string& error)
{
    for (;;) {
        int status = avcodec_receive_packet(codec, packet);
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF)
            return true;
        if (status < 0)
            return error = "the encoder failed: " + AvError(status), false;
        // Each picture lasts one frame; the muxer sizes the last one by it.
        if (packet->duration == 0)
            packet->duration = 1;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        status = av_interleaved_write_frame(format, packet);
        if (status < 0)
            return error = "cannot write the video " + QuotedPath(path) + ": " + AvError(status), false;
        if (WriteFailed(error))
            return false;
    }
}

VideoWriter::VideoWriter() = default;

// Defined here, where State is complete, because destroying m needs its full definition.
VideoWriter::~VideoWriter() = default;

bool VideoWriter::Open(const std::string& path, int fps, int width, int height, std::string& error)
{
    // Failures are reported in our own words, one line each; the libraries stay quiet.
    av_log_set_level(AV_LOG_QUIET);
    const std::string base = BaseName(path);
    const std::size_t dot = base.rfind('.');
    std::string extension = dot == std::string::npos ? "" : base.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Kind* kind = nullptr;
    for (const Kind& k : kKinds) {
        if (extension == k.extension)
            kind = &k;
    }
    if (kind == nullptr)
        return error = "the video " + QuotedPath(path) + " must end in .mp4, .webp or .gif", false;
    if (dot == 0)
        return error = "the video " + QuotedPath(path) + " has no name before its extension", false;
    if (kind->evenSize && (width % 2 != 0 || height % 2 != 0)) {
        // The next even size: the sides stay within the largest view, which is even.
        const std::string asked = std::to_string(width) + "x" + std::to_string(height);
        const std::string even = std::to_string(width + width % 2) + "x" + std::to_string(height + height % 2);
        return error = "the video " + QuotedPath(path) + " cannot be " + asked + ": " + kind->format +
                       " needs even sides; use --size " + even,
               false;
    }

    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return error = "the video " + QuotedPath(path) + " is a folder", false;
    const std::string dir = Folder(path);
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return error = "cannot write the video " + QuotedPath(path) + ": no folder " + QuotedPath(dir), false;

    std::string temp = dir + "/." + base + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    {
        // From the file's creation until the handler knows its name.
        const SignalsHeld held;
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            return error = "cannot write the video " + QuotedPath(path) + ": " + std::strerror(errno), false;
        // The finished file gets the permissions of any new file, not mkstemp's private ones.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        m = std::make_unique<State>();
        m->temp = name.data();
        g_unfinished = m->temp.c_str();
    }
    m->kind = kind;
    m->fps = fps;
    m->path = path;
    return m->Start(width, height, error);
}

bool VideoWriter::Add(const offscreen::Image& image, std::string& error)
{
    // The window shows no alpha: its fourth byte is read as padding, and a film's alpha is opaque.
    m->scaler = sws_getCachedContext(m->scaler, image.width, image.height, AV_PIX_FMT_RGB0, m->width, m->height,
                                     m->kind->pixels, SWS_BILINEAR | SWS_ERROR_DIFFUSION, nullptr, nullptr, nullptr);
    if (m->scaler == nullptr)
        return error = "cannot convert the frames for the video", false;
    // The picture's rows run bottom up: start at the last row and step backwards.
    const int stride = image.width * 4;
    const std::uint8_t* top = image.rgba + static_cast<std::ptrdiff_t>(image.height - 1) * stride;
    const int strides[1] = {-stride};
    if (m->webp) {
        std::uint8_t* argb = reinterpret_cast<std::uint8_t*>(m->webp->picture.argb);
        const int argbStride[1] = {m->webp->picture.argb_stride * 4};
        sws_scale(m->scaler, &top, strides, 0, image.height, &argb, argbStride);
        return m->webp->Add(Milliseconds(m->frames++, m->fps), error);
    }
    int status = av_frame_make_writable(m->frame);
    if (status < 0)
        return error = "out of memory: " + AvError(status), false;
    sws_scale(m->scaler, &top, strides, 0, image.height, m->frame->data, m->frame->linesize);
    m->frame->pts = m->frames++;
    if ((status = avcodec_send_frame(m->codec, m->frame)) < 0)
        return error = "the encoder failed: " + AvError(status), false;
    return m->Drain(error);
}

bool VideoWriter::Finish(std::string& error)
{
    if (m->frames == 0)
        return error = "no frame ran, so there is no video " + QuotedPath(m->path), false;
    if (m->webp) {
        if (!m->webp->Write(Milliseconds(m->frames, m->fps), m->temp, m->path, error))
            return false;
        return Rename(error);
    }
    const int status = avcodec_send_frame(m->codec, nullptr);
    if (status < 0 && status != AVERROR_EOF)
        return error = "the encoder failed: " + AvError(status), false;
    if (!m->Drain(error))
        return false;
    const int trailer = av_write_trailer(m->format);
    if (trailer < 0)
        return error = "cannot write the video " + QuotedPath(m->path) + ": " + AvError(trailer), false;
    avio_flush(m->format->pb);
    if (m->WriteFailed(error))
        return false;
    if (avio_closep(&m->format->pb) < 0)
        return error = "cannot write the video " + QuotedPath(m->path), false;
    return Rename(error);
}

bool VideoWriter::Rename(std::string& error)
{
    if (std::rename(m->temp.c_str(), m->path.c_str()) != 0)
        return error = "cannot write the video " + QuotedPath(m->path) + ": " + std::strerror(errno), false;
    g_unfinished = nullptr;
    m->temp.clear();
    return true;
}

// Makes SIGINT and SIGTERM end the program through EndOnSignal. Each is blocked while the other is
// handled, and one that was already ignored at the start stays ignored.
void EndOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = EndOnSignal;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

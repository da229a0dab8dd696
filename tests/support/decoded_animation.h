// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The animation files read back with each format's own library: libwebp's demuxer and
// decoder for WebP, FFmpeg's demuxers and decoders for APNG, WebM and MP4.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <QImage>
#include <string>
#include <vector>
#include <webp/demux.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace runivo::test {

struct DecodedAnimation {
    struct Frame {
        long long startMs = 0;
        long long durationMs = 0;
        QImage image; // the whole picture as shown, QImage::Format_ARGB32
    };
    std::string error; // empty when the file was read
    int width = 0;     // as the pictures come out of the decoder
    int height = 0;
    int loopCount = -1;       // 0 for forever; -1 where the format has no such flag
    long long durationMs = 0; // the whole, as the container tells it
    std::vector<Frame> frames;

    long long frameTimeSum() const {
        long long total = 0;
        for (const Frame& f : frames)
            total += f.durationMs;
        return total;
    }
};

inline DecodedAnimation DecodeWebp(const std::string& bytes) {
    DecodedAnimation out;
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA; // QImage's ARGB32 in memory
    const WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    if (!decoder) {
        out.error = "not a WebP animation";
        return out;
    }
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    out.width = int(info.canvas_width);
    out.height = int(info.canvas_height);
    out.loopCount = int(info.loop_count);
    long long previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        std::uint8_t* pixels = nullptr;
        int end = 0; // the frame's end, in milliseconds
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &end)) {
            out.error = "a frame could not be decoded";
            break;
        }
        QImage image(pixels, out.width, out.height, out.width * 4, QImage::Format_ARGB32);
        out.frames.push_back({previous, end - previous, image.copy()});
        previous = end;
    }
    out.durationMs = previous;
    WebPAnimDecoderDelete(decoder);
    return out;
}

namespace detail {

struct MemoryInput {
    const std::string& bytes;
    std::size_t at = 0;

    static int read(void* opaque, std::uint8_t* buffer, int size) {
        auto* in = static_cast<MemoryInput*>(opaque);
        const std::size_t n = std::min(std::size_t(size), in->bytes.size() - in->at);
        if (n == 0)
            return AVERROR_EOF;
        std::memcpy(buffer, in->bytes.data() + in->at, n);
        in->at += n;
        return int(n);
    }
    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto* in = static_cast<MemoryInput*>(opaque);
        if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE)
            return std::int64_t(in->bytes.size());
        std::int64_t target = offset;
        if ((whence & ~AVSEEK_FORCE) == SEEK_CUR)
            target += std::int64_t(in->at);
        else if ((whence & ~AVSEEK_FORCE) == SEEK_END)
            target += std::int64_t(in->bytes.size());
        if (target < 0 || target > std::int64_t(in->bytes.size()))
            return AVERROR(EINVAL);
        in->at = std::size_t(target);
        return target;
    }
};

inline long long Milliseconds(std::int64_t value, AVRational base) {
    return av_rescale_q(value, base, AVRational{1, 1000});
}

} // namespace detail

// Demuxes and decodes the file's video stream with FFmpeg; `decoderName` picks a decoder
// other than FFmpeg's own (libvpx-vp9 gives VP9's alpha plane). Each frame's time comes from
// the container: its packet's start and duration.
inline DecodedAnimation DecodeWithFfmpeg(const std::string& bytes,
                                         const char* decoderName = nullptr) {
    DecodedAnimation out;
    av_log_set_level(AV_LOG_QUIET);
    detail::MemoryInput input{bytes};
    constexpr int kBuffer = 1 << 16;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    AVIOContext* io = avio_alloc_context(buffer, kBuffer, 0, &input, &detail::MemoryInput::read,
                                         nullptr, &detail::MemoryInput::seek);
    AVFormatContext* format = avformat_alloc_context();
    format->pb = io;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "max_fps", "0", 0); // APNG: every delay as the file has it
    const auto cleanUp = [&](AVCodecContext* codec) {
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_freep(&io->buffer);
        avio_context_free(&io);
        av_dict_free(&options);
    };
    if (avformat_open_input(&format, nullptr, nullptr, &options) < 0) {
        format = nullptr;
        out.error = "not a file FFmpeg reads";
        cleanUp(nullptr);
        return out;
    }
    avformat_find_stream_info(format, nullptr);
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) {
        out.error = "no video stream";
        cleanUp(nullptr);
        return out;
    }
    AVStream* stream = format->streams[index];
    const AVCodec* decoder = decoderName ? avcodec_find_decoder_by_name(decoderName)
                                         : avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, stream->codecpar);
    if (avcodec_open2(codec, decoder, nullptr) < 0) {
        out.error = "no decoder";
        cleanUp(codec);
        return out;
    }
    if (format->duration != AV_NOPTS_VALUE)
        out.durationMs = detail::Milliseconds(format->duration, AVRational{1, AV_TIME_BASE});
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    const auto receive = [&] {
        while (avcodec_receive_frame(codec, frame) >= 0) {
            out.width = frame->width;
            out.height = frame->height;
            QImage image(frame->width, frame->height, QImage::Format_ARGB32);
            scaler = sws_getCachedContext(
                scaler, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                frame->height, AV_PIX_FMT_BGRA, SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
                nullptr, nullptr, nullptr);
            std::uint8_t* planes[] = {image.bits()};
            const int strides[] = {int(image.bytesPerLine())};
            sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
            const std::int64_t start =
                frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : frame->best_effort_timestamp;
            out.frames.push_back({detail::Milliseconds(start, stream->time_base),
                                  detail::Milliseconds(frame->pkt_duration, stream->time_base),
                                  image});
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec, packet) >= 0)
            receive();
        av_packet_unref(packet);
    }
    avcodec_send_packet(codec, nullptr);
    receive();
    // Matroska's blocks tell no duration: a frame lasts until the next, the last until the
    // end of the whole.
    for (std::size_t k = 0; k < out.frames.size(); ++k)
        if (out.frames[k].durationMs == 0)
            out.frames[k].durationMs =
                (k + 1 < out.frames.size() ? out.frames[k + 1].startMs : out.durationMs) -
                out.frames[k].startMs;
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    cleanUp(codec);
    return out;
}

// The peak signal-to-noise ratio of `actual` against `expected` over red, green and blue
// (infinity when they are equal).
inline double Psnr(const QImage& expected, const QImage& actual) {
    const QImage a = expected.convertToFormat(QImage::Format_ARGB32);
    const QImage b = actual.convertToFormat(QImage::Format_ARGB32);
    double squares = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += double(d) * d;
        }
    if (squares == 0)
        return std::numeric_limits<double>::infinity();
    const double mean = squares / (3.0 * a.width() * a.height());
    return 10 * std::log10(255.0 * 255.0 / mean);
}

// The delays of an APNG's frames (fcTL), in milliseconds, and its play count (acTL), read
// from the PNG chunks as a browser reads them.
struct ApngChunks {
    int plays = -1;
    std::vector<double> delaysMs;
};

inline ApngChunks ReadApngChunks(const std::string& bytes) {
    ApngChunks out;
    const auto word = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
               std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
    };
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = word(at);
        const std::string type = bytes.substr(at + 4, 4);
        const std::size_t data = at + 8;
        if (type == "acTL" && length >= 8)
            out.plays = int(word(data + 4));
        if (type == "fcTL" && length >= 26) {
            const std::uint32_t both = word(data + 20);
            const double num = both >> 16, den = both & 0xFFFF;
            out.delaysMs.push_back(1000.0 * num / (den == 0 ? 100.0 : den));
        }
        at = data + length + 4;
    }
    return out;
}

} // namespace runivo::test

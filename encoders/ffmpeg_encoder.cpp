// SPDX-License-Identifier: GPL-3.0-or-later
#include "ffmpeg_encoder.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/cpu.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace runivo {

namespace {

// Every time is counted in milliseconds.
constexpr AVRational kMilliseconds{1, 1000};

} // namespace

// FFmpeg's state for one file. The muxer writes the file itself, by the name the process
// has for its descriptor: it seeks back to fill in sizes, and MP4's index is moved to the
// front by reading the file back through the same name.
struct FfmpegEncoder::Libraries {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    // The frames' pixels, each buffer used again once the encoder has let go of it: an
    // encoder may keep the frame before (APNG's compares the next one with it), and a buffer
    // of its own for every frame would be one more block taken and freed, and copied into.
    AVBufferPool* pixels = nullptr;
    AVPacket* packet = nullptr;
    std::map<std::int64_t, int> durations; // each frame's time, by its start, until written
    std::int64_t clockMs = 0;
    bool finished = false;

    ~Libraries() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        av_buffer_pool_uninit(&pixels);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        if (format)
            avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

FfmpegEncoder::FfmpegEncoder(const EncoderSettings& settings, VideoFormat format, int fd)
    : m_settings(settings), m_format(std::move(format)), m_fd(fd),
      m_libraries(std::make_unique<Libraries>()) {
    m_settings.size = settings.size.expandedTo(QSize(1, 1));
    // The encoders' notes and warnings are not the programs' output: a failure comes back as
    // the Status of the step that failed.
    av_log_set_level(AV_LOG_QUIET);
    m_opened = open();
}

FfmpegEncoder::~FfmpegEncoder() = default;

Status FfmpegEncoder::failure(int error, const char* step) {
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, reason, sizeof reason);
    return Status{StatusKind::Error,
                  m_format.name + "ファイルを作れません（" + step + ": " + reason + "）"};
}

Status FfmpegEncoder::open() {
    Libraries& l = *m_libraries;
    const AVCodec* codec = avcodec_find_encoder_by_name(m_format.codec.c_str());
    const AVPixelFormat pixels = av_get_pix_fmt(m_format.pixelFormat.c_str());
    if (!codec || pixels == AV_PIX_FMT_NONE)
        return failure(AVERROR_ENCODER_NOT_FOUND, m_format.codec.c_str());
    const std::string file = "/proc/self/fd/" + std::to_string(m_fd);
    int error =
        avformat_alloc_output_context2(&l.format, nullptr, m_format.muxer.c_str(), file.c_str());
    if (error < 0)
        return failure(error, m_format.muxer.c_str());
    l.codec = avcodec_alloc_context3(codec);
    l.frame = av_frame_alloc();
    l.packet = av_packet_alloc();
    if (!l.codec || !l.frame || !l.packet)
        return failure(AVERROR(ENOMEM), "alloc");
    error = avio_open(&l.format->pb, file.c_str(), AVIO_FLAG_WRITE);
    if (error < 0)
        return failure(error, "file");

    QSize coded = m_settings.size;
    if (m_format.evenSize)
        coded = QSize(coded.width() + coded.width() % 2, coded.height() + coded.height() % 2);
    l.codec->width = coded.width();
    l.codec->height = coded.height();
    l.codec->pix_fmt = pixels;
    l.codec->time_base = kMilliseconds;
    // The frames' rate, which an encoder choosing its level by it (x264) needs: else it
    // takes the time base's thousand frames a second.
    l.codec->framerate = AVRational{1000, std::max(1, m_settings.frameMs)};
    l.codec->sample_aspect_ratio = AVRational{1, 1};
    if (!(av_pix_fmt_desc_get(pixels)->flags & AV_PIX_FMT_FLAG_RGB)) {
        // swscale's conversion to YUV: BT.601 in the limited range, told to the player.
        l.codec->colorspace = AVCOL_SPC_SMPTE170M;
        l.codec->color_primaries = AVCOL_PRI_SMPTE170M;
        l.codec->color_trc = AVCOL_TRC_SMPTE170M;
        l.codec->color_range = AVCOL_RANGE_MPEG;
    }
    if (l.format->oformat->flags & AVFMT_GLOBALHEADER)
        l.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* codecOptions = nullptr;
    for (const auto& [key, value] : m_format.codecOptions)
        av_dict_set(&codecOptions, key.c_str(), value.c_str(), 0);
    error = avcodec_open2(l.codec, codec, &codecOptions);
    av_dict_free(&codecOptions);
    if (error < 0)
        return failure(error, m_format.codec.c_str());

    l.stream = avformat_new_stream(l.format, nullptr);
    if (!l.stream)
        return failure(AVERROR(ENOMEM), "stream");
    l.stream->time_base = kMilliseconds;
    l.stream->avg_frame_rate = l.codec->framerate;
    l.stream->sample_aspect_ratio = l.codec->sample_aspect_ratio;
    error = avcodec_parameters_from_context(l.stream->codecpar, l.codec);
    if (error < 0)
        return failure(error, "parameters");
    if (m_settings.transparent)
        av_dict_set(&l.stream->metadata, "alpha_mode", "1", 0);
    AVDictionary* muxerOptions = nullptr;
    for (const auto& [key, value] : m_format.muxerOptions)
        av_dict_set(&muxerOptions, key.c_str(), value.c_str(), 0);
    error = avformat_write_header(l.format, &muxerOptions);
    av_dict_free(&muxerOptions);
    if (error < 0)
        return failure(error, "header");

    const int bytes = av_image_get_buffer_size(pixels, coded.width(), coded.height(),
                                               static_cast<int>(av_cpu_max_align()));
    if (bytes < 0)
        return failure(bytes, "frame");
    // Padded as FFmpeg pads its own frames, for the encoders' vector reads past a row's end.
    l.pixels = av_buffer_pool_init(static_cast<std::size_t>(bytes) + AV_INPUT_BUFFER_PADDING_SIZE,
                                   nullptr);
    if (!l.pixels)
        return failure(AVERROR(ENOMEM), "frame");
    // QImage's 32-bit pixels are B, G, R and A (or unused) in memory on a little-endian
    // machine, which is what the editor runs on.
    const AVPixelFormat source = m_settings.transparent ? AV_PIX_FMT_BGRA : AV_PIX_FMT_BGR0;
    l.scaler = sws_getContext(coded.width(), coded.height(), source, coded.width(), coded.height(),
                              pixels, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (!l.scaler)
        return failure(AVERROR(EINVAL), "swscale");
    return {};
}

Status FfmpegEncoder::addFrame(const QImage& page, int durationMs) {
    if (!m_opened.ok())
        return m_opened;
    Libraries& l = *m_libraries;
    if (l.finished)
        return Status{StatusKind::Error, m_format.name + "ファイルはもう閉じています"};
    if (page.size() != m_settings.size)
        return Status{StatusKind::Error, m_format.name + "のコマの大きさが画面と違います"};
    QImage picture =
        page.convertToFormat(m_settings.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.width() != l.codec->width || picture.height() != l.codec->height) {
        QImage padded(l.codec->width, l.codec->height, picture.format());
        padded.fill(Qt::white);
        for (int y = 0; y < picture.height(); ++y)
            std::memcpy(padded.scanLine(y), picture.constScanLine(y),
                        static_cast<std::size_t>(picture.bytesPerLine()));
        picture = padded;
    }
    int error = takeFrame();
    if (error < 0)
        return failure(error, "frame");
    const std::uint8_t* source[] = {picture.constBits()};
    const int sourceStride[] = {static_cast<int>(picture.bytesPerLine())};
    sws_scale(l.scaler, source, sourceStride, 0, picture.height(), l.frame->data,
              l.frame->linesize);
    l.frame->pts = l.clockMs;
    l.durations[l.clockMs] = durationMs;
    m_lastDurationMs = durationMs;
    l.clockMs += durationMs;
    error = avcodec_send_frame(l.codec, l.frame);
    if (error < 0)
        return failure(error, "encode");
    return writePackets();
}

int FfmpegEncoder::takeFrame() {
    Libraries& l = *m_libraries;
    av_frame_unref(l.frame);
    l.frame->format = l.codec->pix_fmt;
    l.frame->width = l.codec->width;
    l.frame->height = l.codec->height;
    l.frame->buf[0] = av_buffer_pool_get(l.pixels);
    if (!l.frame->buf[0])
        return AVERROR(ENOMEM);
    const int filled = av_image_fill_arrays(l.frame->data, l.frame->linesize, l.frame->buf[0]->data,
                                            l.codec->pix_fmt, l.codec->width, l.codec->height,
                                            static_cast<int>(av_cpu_max_align()));
    return filled < 0 ? filled : 0;
}

Status FfmpegEncoder::writePackets() {
    Libraries& l = *m_libraries;
    for (;;) {
        const int error = avcodec_receive_packet(l.codec, l.packet);
        if (error == AVERROR(EAGAIN) || error == AVERROR_EOF)
            return {};
        if (error < 0)
            return failure(error, "encode");
        // Encoders keep the start of each frame; its time is the one it was given with.
        if (const auto found = l.durations.find(l.packet->pts); found != l.durations.end()) {
            l.packet->duration = found->second;
            l.durations.erase(found);
        }
        av_packet_rescale_ts(l.packet, l.codec->time_base, l.stream->time_base);
        l.packet->stream_index = l.stream->index;
        const int written = av_interleaved_write_frame(l.format, l.packet);
        if (written < 0)
            return failure(written, "mux");
    }
}

Status FfmpegEncoder::finish() {
    if (!m_opened.ok())
        return m_opened;
    Libraries& l = *m_libraries;
    if (l.finished)
        return {};
    l.finished = true;
    int error = 0;
    if (!m_format.lastDurationOption.empty()) {
        error = av_opt_set_q(l.format->priv_data, m_format.lastDurationOption.c_str(),
                             AVRational{m_lastDurationMs, 1000}, 0);
        if (error < 0)
            return failure(error, m_format.lastDurationOption.c_str());
    }
    error = avcodec_send_frame(l.codec, nullptr);
    if (error < 0)
        return failure(error, "encode");
    if (const Status drained = writePackets(); !drained.ok())
        return drained;
    error = av_write_trailer(l.format);
    if (error < 0)
        return failure(error, "trailer");
    error = avio_closep(&l.format->pb);
    return error < 0 ? failure(error, "file") : Status{};
}

} // namespace runivo

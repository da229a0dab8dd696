// SPDX-License-Identifier: GPL-3.0-or-later
#include "webp_segment.h"

#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

namespace runivo {

// Runs pages through libwebp's animation encoder and gives the compressed frames back one by one.
// Pages are added with their start times, assembling turns them into a WebP file in memory, and a
// demuxer then walks that file to hand over each frame. Assembling drops the encoder, so no page
// can be added after it, and the size and frames are available just once it has succeeded.
// Failures of libwebp come back as a status with a shared wording.
Status WebpFailure(const std::string& what) {
    return Status{StatusKind::Error, "WebPファイルを作れません（" + what + "）"};
}

void WebpSegment::Deleter::operator()(WebPAnimEncoder* encoder) const {
    WebPAnimEncoderDelete(encoder);
}

// The settings are copied, so the caller's need not outlive the call. When libwebp refuses, the
// encoder stays null, which add() and assemble() report.
WebpSegment::WebpSegment(QSize canvas, const WebPConfig& config, bool mixed)
    : m_config(std::make_unique<WebPConfig>(config)) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options))
        return;
    options.allow_mixed = mixed ? 1 : 0;
    m_encoder.reset(WebPAnimEncoderNew(canvas.width(), canvas.height(), &options));
}

bool ViewOfPage(const QImage& argb, WebPPicture& picture) {
    if (!WebPPictureInit(&picture))
        return false;
    picture.use_argb = 1;
    picture.width = argb.width();
    picture.height = argb.height();
    // The cast is there because the picture's pointer is not const. The picture owns no pixels, so
    // `argb` must outlive it and stay unchanged while it is used.
    picture.argb =
        const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(argb.constBits()));
    // libwebp counts the stride in pixels, not bytes: a row of 400 bytes is 100.
    picture.argb_stride = static_cast<int>(argb.bytesPerLine() / 4);
    return true;
}

WebpSegment::~WebpSegment() {
    // libwebp allocated the assembled file, so libwebp frees it; with nothing assembled this does
    // nothing.
    WebPDataClear(&m_file);
}

Status WebpSegment::add(const QImage& argb, int timestampMs, const WebPConfig* config) {
    if (!m_encoder)
        return WebpFailure("libwebp");
    // The encoder copies what it keeps of the page.
    WebPPicture picture;
    if (!ViewOfPage(argb, picture))
        return WebpFailure("libwebp");
    if (!WebPAnimEncoderAdd(m_encoder.get(), &picture, timestampMs,
                            config ? config : m_config.get()))
        return WebpFailure(WebPAnimEncoderGetError(m_encoder.get()));
    return {};
}

Status WebpSegment::assemble(int endMs) {
    if (!m_encoder)
        return WebpFailure("libwebp");
    m_endMs = endMs;
    // A null picture marks the end and so gives the last page its duration: added at 300 with the
    // end at 340, it shows for 40 ms.
    const bool assembled = WebPAnimEncoderAdd(m_encoder.get(), nullptr, endMs, nullptr) &&
                           WebPAnimEncoderAssemble(m_encoder.get(), &m_file);
    m_assembled = assembled;
    // The error text belongs to the encoder, so it is copied into the status before the encoder
    // goes.
    const Status status =
        assembled ? Status{} : WebpFailure(WebPAnimEncoderGetError(m_encoder.get()));
    // The encoder's frames are in the file now: let them go before the file is read.
    m_encoder.reset();
    return status;
}

std::size_t WebpSegment::bytes() const {
    return m_assembled ? m_file.size : 0;
}

Status WebpSegment::frames(const std::function<Status(const WebpFrame&)>& each) const {
    if (!m_assembled)
        return WebpFailure("libwebp");
    Status status;
    // The demuxer reads `m_file` in place, without a copy.
    WebPDemuxer* demux = WebPDemux(&m_file);
    WebPIterator frame;
    if (!demux || !WebPDemuxGetFrame(demux, 1, &frame)) {
        status = WebpFailure("libwebp");
    } else {
        // A segment of one frame is a still picture, which has no time of its own.
        const bool still = WebPDemuxGetI(demux, WEBP_FF_FRAME_COUNT) == 1;
        // Frame 1 is already loaded by the check above, so the loop hands it over before asking
        // for the next.
        do {
            // The pixels are copied because the iterator points into the file, while a receiver
            // may keep the frame after the segment is gone. A lone frame lasts the whole run: one
            // page repeated at 0 and 40 with the end at 80 gives 80 ms.
            const WebpFrame out{QRect(frame.x_offset, frame.y_offset, frame.width, frame.height),
                                still ? m_endMs : frame.duration,
                                frame.blend_method == WEBP_MUX_BLEND,
                                frame.dispose_method == WEBP_MUX_DISPOSE_BACKGROUND,
                                frame.has_alpha != 0,
                                std::string(reinterpret_cast<const char*>(frame.fragment.bytes),
                                            frame.fragment.size)};
            status = each(out);
        } while (status.ok() && WebPDemuxNextFrame(&frame));
        WebPDemuxReleaseIterator(&frame);
    }
    // Also reached when no demuxer could be made, since deleting a null one does nothing.
    WebPDemuxDelete(demux);
    return status;
}

} // namespace runivo

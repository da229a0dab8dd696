// SPDX-License-Identifier: GPL-3.0-or-later
#include "webp_encoder.h"

#include "page_rects.h"
#include "webp_still_frame.h"

#include <algorithm>
#include <webp/encode.h>

namespace runivo {

namespace {

constexpr float kLossyQuality = 90.0f;

// The primer's own time: any more is the same page again, which lengthens the frame
// before the segment.
constexpr int kPrimerMs = 1;

// Past these a segment ends whatever its bytes: the encoder counts time in an int, and
// keeps a record of every frame.
constexpr int kLongestSegmentMs = 1 << 30;
constexpr int kMostSegmentFrames = 4096;

// The estimate of a segment's compressed bytes never takes the pages to compress better
// than this, so that a segment holds at most so many times `segmentBytes` of the pages'
// changed pixels however well the segments before compressed.
constexpr double kFewestBytesPerChanged = 1.0 / 16;

enum class Compression { Lossless, Lossy, Primer };

// libwebp's defaults (quality 75, method 4), lossless or lossy at kLossyQuality; a primer
// lossless with the least effort, since its frame is not kept. Null when libwebp refuses
// them.
std::unique_ptr<WebPConfig> ConfigFor(Compression compression, bool transparent) {
    auto config = std::make_unique<WebPConfig>();
    if (!WebPConfigInit(config.get()))
        return nullptr;
    config->lossless = compression == Compression::Lossy ? 0 : 1;
    if (compression == Compression::Lossy)
        config->quality = kLossyQuality;
    if (compression == Compression::Primer) {
        config->quality = 0;
        config->method = 0;
    }
    // On a transparent page the colour under a clear pixel is kept as painted, so that a
    // lossless file gives back exactly the page. On an opaque one the only clear pixels are
    // those the encoder makes to let the frame before show through, whose colour no one
    // sees, and which compress better when libwebp may choose it.
    config->exact = transparent ? 1 : 0;
    return WebPValidateConfig(config.get()) != 0 ? std::move(config) : nullptr;
}

double Bytes(const QRect& rect) {
    return 4.0 * rect.width() * rect.height();
}

// The rectangle widened to even offsets, which is all a frame's place can hold.
QRect EvenPlace(const QRect& rect) {
    return QRect(QPoint(rect.left() & ~1, rect.top() & ~1), rect.bottomRight());
}

// The pixels of the page that are not all zero, what a cleared canvas is.
QRect UnclearRect(const QImage& page) {
    QImage clear(page.size(), QImage::Format_ARGB32);
    clear.fill(0);
    return ChangedRect(clear, page);
}

} // namespace

WebpEncoder::WebpEncoder(const EncoderSettings& settings, int fd, std::size_t segmentBytes)
    : m_settings(settings), m_lossless(ConfigFor(Compression::Lossless, settings.transparent)),
      m_lossy(settings.lossy ? ConfigFor(Compression::Lossy, settings.transparent) : nullptr),
      m_primerConfig(ConfigFor(Compression::Primer, settings.transparent)),
      m_container(fd, settings.size.expandedTo(QSize(1, 1)),
                  settings.transparent ? 0x00FFFFFFu : 0xFFFFFFFFu),
      m_segmentBytes(segmentBytes) {
    m_settings.size = settings.size.expandedTo(QSize(1, 1));
}

WebpEncoder::~WebpEncoder() = default;

Status WebpEncoder::addFrame(const QImage& page, int durationMs) {
    if (!m_lossless || !m_primerConfig || (m_settings.lossy && !m_lossy))
        return WebpFailure("設定");
    if (m_finished)
        return WebpFailure("もう閉じています");
    if (page.size() != m_settings.size)
        return Status{StatusKind::Error, "WebPのコマの大きさが画面と違います"};
    QImage frame = page.convertToFormat(QImage::Format_ARGB32);
    const QRect changed = m_page.isNull() ? frame.rect() : ChangedRect(m_page, frame);
    if (!m_segment) {
        // The same page again after a segment: its last frame shows longer.
        if (m_held && changed.isEmpty())
            return lengthenHeld(durationMs);
        if (Status started = startSegment(); !started.ok())
            return started;
    }
    if (Status added = m_segment->add(frame, m_segmentMs); !added.ok())
        return added;
    if (m_losslessSegment)
        if (Status added = m_losslessSegment->add(frame, m_segmentMs); !added.ok())
            return added;
    m_segmentMs += durationMs;
    ++m_segmentFrames;
    m_changedBytes += Bytes(changed);
    m_page = std::move(frame);
    if (m_changedBytes * m_bytesPerChanged >= static_cast<double>(m_segmentBytes) ||
        m_segmentFrames >= kMostSegmentFrames || m_segmentMs >= kLongestSegmentMs)
        return endSegment();
    return {};
}

Status WebpEncoder::startSegment() {
    m_segment = std::make_unique<WebpSegment>(m_settings.size, m_lossy ? *m_lossy : *m_lossless,
                                              m_lossy != nullptr);
    if (m_lossy)
        m_losslessSegment = std::make_unique<WebpSegment>(m_settings.size, *m_lossless, false);
    m_segmentMs = 0;
    m_segmentFrames = 0;
    m_changedBytes = 0;
    m_primer = QImage();
    if (m_page.isNull())
        return {};
    // The page shown when the segment starts, so that the encoder compresses the next page
    // against it; its own frame is not written.
    m_primer = m_page;
    m_changedBytes = Bytes(m_primer.rect());
    m_segmentMs = kPrimerMs;
    if (m_losslessSegment)
        if (Status added = m_losslessSegment->add(m_primer, 0, m_primerConfig.get()); !added.ok())
            return added;
    return m_segment->add(m_primer, 0, m_primerConfig.get());
}

Status WebpEncoder::endSegment() {
    std::unique_ptr<WebpSegment> segment = std::move(m_segment);
    std::unique_ptr<WebpSegment> lossless = std::move(m_losslessSegment);
    if (Status assembled = segment->assemble(m_segmentMs); !assembled.ok())
        return assembled;
    // What the segment held in memory, both ways where it was compressed both ways.
    std::size_t held = segment->bytes();
    if (lossless) {
        if (Status assembled = lossless->assemble(m_segmentMs); !assembled.ok())
            return assembled;
        held += lossless->bytes();
        if (lossless->bytes() < segment->bytes())
            segment = std::move(lossless);
    }
    m_taken = 0;
    m_primerFrame.reset();
    Status status = segment->frames([this](const WebpFrame& frame) { return take(frame); });
    // Every page after the primer was the same as it.
    if (status.ok() && m_primerFrame)
        status = lengthenHeld(m_primerFrame->durationMs - kPrimerMs);
    m_primer = QImage();
    if (m_changedBytes > 0)
        m_bytesPerChanged =
            std::max(kFewestBytesPerChanged, static_cast<double>(held) / m_changedBytes);
    return status;
}

Status WebpEncoder::take(const WebpFrame& frame) {
    if (m_taken++ == 0 && !m_primer.isNull()) {
        m_primerFrame = frame;
        return {};
    }
    if (m_primerFrame) {
        const WebpFrame primer = *std::move(m_primerFrame);
        m_primerFrame.reset();
        if (Status joined = join(primer, frame); !joined.ok())
            return joined;
    }
    if (m_held)
        if (Status written = m_container.write(*m_held); !written.ok())
            return written;
    m_held = frame;
    return {};
}

// The encoder compressed the segment's first frame against the primer's page as its own
// frame leaves the canvas: shown, or cleared where it disposes to the background. The
// frame of the segment before that showed the page is made to leave the canvas the same.
Status WebpEncoder::join(const WebpFrame& primer, const WebpFrame& first) {
    if (Status lengthened = lengthenHeld(primer.durationMs - kPrimerMs); !lengthened.ok())
        return lengthened;
    WebpFrame& held = *m_held;
    held.disposeToBackground = false;
    // Left shown, the page is what the primer showed.
    if (!primer.disposeToBackground)
        return {};
    // Cleared, the primer leaves the canvas clear, as the frame before does when its
    // rectangle holds all the page's pixels.
    const QRect unclear = UnclearRect(m_primer);
    if (unclear.isEmpty() || held.rect.contains(unclear)) {
        held.disposeToBackground = true;
        return {};
    }
    // A first frame of opaque pixels over the whole canvas shows the same over anything.
    if (first.rect == QRect(QPoint(0, 0), m_settings.size) && !first.hasAlpha)
        return {};
    // Else the frame before is made again over its rectangle and the page's pixels, and
    // clears them.
    const QRect place = EvenPlace(held.rect | unclear);
    std::string bitstream;
    if (Status compressed = CompressRect(m_primer, place, *m_lossless, bitstream); !compressed.ok())
        return compressed;
    held.rect = place;
    held.blend = false;
    held.disposeToBackground = true;
    held.hasAlpha = true;
    held.bitstream = std::move(bitstream);
    return {};
}

Status WebpEncoder::lengthenHeld(int ms) {
    if (ms <= 0 || !m_held)
        return {};
    while (m_held->durationMs + ms > kLongestWebpFrameMs) {
        // A frame lasts at most so long: the same frame again, drawn over the page it
        // leaves, shows the same page.
        const int more = kLongestWebpFrameMs - m_held->durationMs;
        m_held->durationMs = kLongestWebpFrameMs;
        const bool clears = m_held->disposeToBackground;
        m_held->disposeToBackground = false;
        if (Status written = m_container.write(*m_held); !written.ok())
            return written;
        m_held->disposeToBackground = clears;
        m_held->durationMs = 0;
        ms -= more;
    }
    m_held->durationMs += ms;
    return {};
}

Status WebpEncoder::finish() {
    if (m_finished)
        return {};
    m_finished = true;
    if (m_segment)
        if (Status ended = endSegment(); !ended.ok())
            return ended;
    if (m_held)
        if (Status written = m_container.write(*m_held); !written.ok())
            return written;
    return m_container.finish();
}

} // namespace runivo

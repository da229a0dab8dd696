// SPDX-License-Identifier: GPL-3.0-or-later
#include "webp_still_frame.h"

#include "webp_segment.h"

#include <webp/demux.h>
#include <webp/encode.h>

namespace runivo {

Status CompressRect(const QImage& argb, const QRect& rect, const WebPConfig& config,
                    std::string& bitstream) {
    WebPPicture page;
    WebPPicture view;
    if (!ViewOfPage(argb, page) || !WebPPictureInit(&view))
        return WebpFailure("libwebp");
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    bool encoded = WebPPictureView(&page, rect.x(), rect.y(), rect.width(), rect.height(), &view);
    // The view takes the page's settings, its writer among them.
    view.writer = WebPMemoryWrite;
    view.custom_ptr = &writer;
    encoded = encoded && WebPEncode(&config, &view);
    // The picture's file holds the chunks behind its header; the demuxer finds them.
    const WebPData file{writer.mem, writer.size};
    WebPDemuxer* demux = encoded ? WebPDemux(&file) : nullptr;
    WebPIterator frame;
    encoded = demux && WebPDemuxGetFrame(demux, 1, &frame);
    if (encoded) {
        bitstream.assign(reinterpret_cast<const char*>(frame.fragment.bytes), frame.fragment.size);
        WebPDemuxReleaseIterator(&frame);
    }
    WebPDemuxDelete(demux);
    WebPMemoryWriterClear(&writer);
    return encoded ? Status{} : WebpFailure("libwebp");
}

} // namespace runivo

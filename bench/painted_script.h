// SPDX-License-Identifier: GPL-3.0-or-later
// The largest running script with real pictures in a folder of its own, loaded into a
// session: what the GIF and export benchmarks paint and encode. Flat pictures give an exact
// palette; many-colour pictures make the encoders work for it.
#pragma once

#include "largest_script.h"
#include "playback/picture_store.h"
#include "playback/preview_session.h"

#include <QFile>
#include <QImage>
#include <QSize>
#include <QTemporaryDir>

namespace runivo::bench {

struct PaintedScript {
    QTemporaryDir dir;
    AnimeScript script = LargestRunningScript(".png");
    PreviewSession session;
    PictureStore pictures;

    PaintedScript(bool manyColours, QSize page) {
        script.fileName = QFile::encodeName(dir.filePath(QStringLiteral("s.rnv"))).toStdString();
        QImage picture(32, 32, QImage::Format_RGB32);
        for (int i = 0; i <= kMaxEvents; ++i)
            for (const std::string& name : script.records[static_cast<std::size_t>(i)].images) {
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x)
                        picture.setPixel(x, y,
                                         manyColours ? qRgb(8 * x, 8 * y, 20 * i)
                                                     : qRgb(20 * i, 255 - 20 * i, 128));
                picture.save(dir.filePath(QString::fromStdString(name)));
            }
        session.load(script);
        session.setRandomSeed(1);
        session.setPageSize(page);
        pictures.load(QFile::encodeName(dir.path() + '/').toStdString(), session.pictureNames());
    }
};

} // namespace runivo::bench

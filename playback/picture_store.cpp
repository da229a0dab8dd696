// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_store.h"

#include "model/file_errors.h"
#include "model/safe_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace runivo {

namespace {

// What reading a picture gave: the picture, or none, and then whether for its size.
struct ReadResult {
    QImage image;
    bool tooLarge = false;
};

// The picture in the file `path` (the file system's bytes). The file is read as every
// other file is, so that only a regular file is read and a FIFO named like a picture never
// blocks, and decoded from memory; a file or a picture beyond the bounds is refused before
// it takes the memory, whatever the file says of its size.
ReadResult ReadPicture(const std::string& path) {
    std::string bytes;
    const Status read =
        ReadFileSafely(path, bytes, PictureStore::kLargestPictureFile, Overlong::Refuse);
    if (!read.ok())
        return {{}, read.message == kTooLargeMessage};
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // A few hundred bytes of a compressed picture may unpack to gigabytes: its size is
    // read from its header first, and the decoder's own limit holds where none is told.
    const QSize size = reader.size();
    if (size.isValid() &&
        qint64{size.width()} * size.height() > PictureStore::kLargestPicturePixels)
        return {{}, true};
    reader.setAllocationLimit(
        static_cast<int>(PictureStore::kLargestPicturePixels * 8 / (1 << 20)));
    return {reader.read(), false};
}

} // namespace

void PictureStore::load(const std::string& folder, const QStringList& names) {
    m_pictures.clear();
    m_missing.clear();
    m_tooLarge.clear();
    m_files.clear();
    for (const QString& name : names) {
        if (m_pictures.count(name) || m_missing.contains(name))
            continue;
        m_files.push_back(folder + QFile::encodeName(name).toStdString());
        ReadResult read = ReadPicture(m_files.back());
        if (read.image.isNull()) {
            m_missing.append(name);
            if (read.tooLarge)
                m_tooLarge.append(name);
        } else {
            m_pictures.emplace(name, std::move(read.image));
        }
    }
}

const QImage* PictureStore::picture(const QString& name) const {
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? nullptr : &found->second;
}

QStringList PictureStore::problems() const {
    QStringList lines;
    for (const QString& name : m_missing)
        lines.append(m_tooLarge.contains(name)
                         ? QStringLiteral("絵 %1 のファイルが大きすぎます").arg(name)
                         : QStringLiteral("絵 %1 が見つかりません").arg(name));
    return lines;
}

} // namespace runivo

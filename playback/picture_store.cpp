// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_store.h"

#include "model/safe_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace runivo {

namespace {

// The picture in the file `path` (the file system's bytes), or a null image when there is
// none. The file is read as every other file is, so that only a regular file is read and a
// FIFO named like a picture never blocks, and decoded from memory.
QImage ReadPicture(const std::string& path) {
    std::string bytes;
    if (!ReadFileSafely(path, bytes).ok())
        return {};
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

void PictureStore::load(const std::string& folder, const QStringList& names) {
    m_pictures.clear();
    m_missing.clear();
    m_files.clear();
    for (const QString& name : names) {
        if (m_pictures.count(name) || m_missing.contains(name))
            continue;
        m_files.push_back(folder + QFile::encodeName(name).toStdString());
        QImage image = ReadPicture(m_files.back());
        if (image.isNull())
            m_missing.append(name);
        else
            m_pictures.emplace(name, std::move(image));
    }
}

const QImage* PictureStore::picture(const QString& name) const {
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? nullptr : &found->second;
}

} // namespace runivo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_store.h"

#include <QFile>
#include <QImageReader>

namespace runivo {

void PictureStore::load(const std::string& folder, const QStringList& names) {
    m_pictures.clear();
    m_missing.clear();
    const QString base = QFile::decodeName(QByteArray::fromStdString(folder));
    for (const QString& name : names) {
        if (m_pictures.count(name) || m_missing.contains(name))
            continue;
        QImageReader reader(base + name);
        reader.setDecideFormatFromContent(true);
        QImage image = reader.read();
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

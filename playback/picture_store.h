// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace runivo {

// The script's pictures read from its output folder, by the names the program gives them.
// A name that is missing, unreadable or not a regular file has no picture and is listed
// once.
class PictureStore {
  public:
    // `folder` is the output folder in the file system's own bytes, ending with its
    // separator or empty for the working folder (OutputFolder); `names` are file names
    // (decoded), which reach the file system in the locale's encoding.
    void load(const std::string& folder, const QStringList& names);

    // Null for a name without a picture.
    const QImage* picture(const QString& name) const;
    // The names that could not be read, in the order first met.
    const QStringList& missing() const { return m_missing; }
    // The files the names were read from (the file system's bytes), once each.
    const std::vector<std::string>& files() const { return m_files; }

  private:
    std::map<QString, QImage> m_pictures;
    QStringList m_missing;
    std::vector<std::string> m_files;
};

} // namespace runivo

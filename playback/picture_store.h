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
// once; so has one whose file or picture is larger than any character's picture can be
// (kLargestPictureFile bytes, kLargestPicturePixels pixels), which is never read whole.
class PictureStore {
  public:
    static constexpr std::size_t kLargestPictureFile = 32u << 20;
    static constexpr qint64 kLargestPicturePixels = 4096 * 4096;

    // `folder` is the output folder in the file system's own bytes, ending with its
    // separator or empty for the working folder (OutputFolder); `names` are file names
    // (decoded), which reach the file system in the locale's encoding.
    void load(const std::string& folder, const QStringList& names);

    // Null for a name without a picture.
    const QImage* picture(const QString& name) const;
    // The names that have no picture, in the order first met; of those, the ones refused
    // for their size.
    const QStringList& missing() const { return m_missing; }
    const QStringList& tooLarge() const { return m_tooLarge; }
    // One line for each name without a picture, saying why: "絵 NAME が見つかりません" or
    // "絵 NAME のファイルが大きすぎます".
    QStringList problems() const;
    // The files the names were read from (the file system's bytes), once each.
    const std::vector<std::string>& files() const { return m_files; }

  private:
    std::map<QString, QImage> m_pictures;
    QStringList m_missing;
    QStringList m_tooLarge;
    std::vector<std::string> m_files;
};

} // namespace runivo

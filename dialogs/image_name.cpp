// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_name.h"

#include "codec/cp932_codec.h"
#include "model/cp932.h"

#include <QCoreApplication>

namespace runivo {

namespace {
// Reduces a picked path to its file name and decides whether that name can join the list.
// ImageNameOfPath works on code page 932 bytes and gives the stored form, while FileNamePartOf
// keeps the user's spelling for messages. Both refusal functions return nullopt when there is
// nothing to object to.
constexpr std::string_view kSeparators = "\\:/";
}

std::string ImageNameOfPath(std::string_view cp932Path) {
    std::string name(cp932Path.substr(cp932::AfterLastSeparator(cp932Path, kSeparators)));
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        // In the pair 0x83 0x41 the second byte equals "A"; folding it would turn it into 0x61,
        // another character.
        if (cp932::IsLeadByte(b) && i + 1 < name.size())
            ++i; // the second byte may look like a letter; it is part of the character
        else if (b >= 'A' && b <= 'Z')
            name[i] = static_cast<char>(b - 'A' + 'a');
    }
    return name;
}

QString FileNamePartOf(const QString& path) {
    // Without a separator the whole path is the name; a path ending in one gives an empty name.
    qsizetype cut = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (c == u'\\' || c == u':' || c == u'/')
            cut = i + 1;
    }
    return path.mid(cut);
}

std::optional<Status> ImageCountRefusal(std::size_t count) {
    if (count >= kMaxImageNames)
        return RefusalStatus(
            QCoreApplication::translate("ImageName", "絵は%1個までしか登録できません")
                .arg(kMaxImageNames)
                .toStdString());
    return std::nullopt;
}

std::optional<Status> ImageNameRefusal(const QString& path) {
    // The name stands in brackets inside the sentence, so the closing "。" is never taken
    // for part of it.
    const QString shown = FileNamePartOf(path);
    if (!FitsCp932(shown))
        return RefusalStatus(
            QCoreApplication::translate("ImageName",
                                        "ファイル名「%1」はShift_JISで表せない文字を含んでいます")
                .arg(shown)
                .toStdString());
    // The limit counts bytes, so six double-byte characters fill it. The file name goes in as the
    // last argument, so a "%1" inside it is not replaced.
    if (ImageNameOfPath(ToCp932(path)).size() > kMaxImageNameBytes)
        return RefusalStatus(
            QCoreApplication::translate(
                "ImageName", "ファイル名「%2」は長すぎます。半角%1文字（%1バイト）までです")
                .arg(kMaxImageNameBytes)
                .arg(shown)
                .toStdString());
    return std::nullopt;
}

} // namespace runivo

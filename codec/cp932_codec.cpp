// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace runivo {

namespace {
constexpr auto kCodecName = "windows-31j";
}

QString FromCp932(std::string_view bytes) {
    QStringDecoder decoder(kCodecName);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string Utf8FromCp932(std::string_view bytes) {
    const QByteArray utf8 = FromCp932(bytes).toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

std::string ToCp932(const QString& text) {
    // ICU writes its own substitution bytes for unmappable characters; asking for NUL
    // instead lets us put "?" in their place. A NUL is never the second byte of a
    // double-byte character, so the replacement cannot split one.
    QStringEncoder encoder(kCodecName, QStringConverter::Flag::ConvertInvalidToNull);
    QByteArray bytes = encoder.encode(text);
    bytes.replace('\0', '?');
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool FitsCp932(const QString& text) {
    QStringEncoder encoder(kCodecName);
    const QByteArray bytes = encoder.encode(text);
    Q_UNUSED(bytes);
    return !encoder.hasError();
}

} // namespace runivo

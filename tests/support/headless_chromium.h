// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pages played in headless Chromium and read back as the DOM it ends with.

#include <csignal>
#include <optional>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <unistd.h>

namespace runivo::test {

inline constexpr char kChromium[] = "/usr/bin/chromium";

inline bool ChromiumInstalled() {
    return QFileInfo(QString::fromLatin1(kChromium)).isExecutable();
}

// A 2 x 2 red GIF, for pictures that must load.
inline constexpr unsigned char kRedGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02,
                                            0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0xff, 0xff,
                                            0xff, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02,
                                            0x00, 0x00, 0x02, 0x02, 0x84, 0x51, 0x00, 0x3b};

// Runs Chromium on the page at `url` and returns the DOM after five seconds of the page's
// own time (timers included), or nothing with `error` set. Chromium is killed, with every
// process it started, when it takes longer than a minute.
inline std::optional<QString> DumpDomAt(const QUrl& url, const QString& profile, QString& error) {
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-quic"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-dev-shm-usage"),
                          QStringLiteral("--user-data-dir=") + profile,
                          QStringLiteral("--virtual-time-budget=5000"),
                          QStringLiteral("--dump-dom"),
                          url.toString()};
    if (geteuid() == 0) // Chromium refuses to run as root inside its sandbox
        arguments.prepend(QStringLiteral("--no-sandbox"));
    QProcess chromium;
    chromium.setChildProcessModifier([] { setsid(); });
    chromium.start(QString::fromLatin1(kChromium), arguments);
    if (!chromium.waitForStarted()) {
        error = QStringLiteral("Chromium did not start");
        return std::nullopt;
    }
    if (!chromium.waitForFinished(60000)) {
        ::kill(-static_cast<pid_t>(chromium.processId()), SIGKILL);
        chromium.waitForFinished(5000);
        error = QStringLiteral("Chromium did not finish within a minute");
        return std::nullopt;
    }
    const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
    if (dom.isEmpty()) {
        error = QStringLiteral("Chromium printed no DOM: ") +
                QString::fromLocal8Bit(chromium.readAllStandardError()).right(2000);
        return std::nullopt;
    }
    return dom;
}

// The same for a page file.
inline std::optional<QString> DumpDom(const QString& page, const QString& profile, QString& error) {
    return DumpDomAt(QUrl::fromLocalFile(page), profile, error);
}

// What the dumped DOM says about a picture element.
struct DomPicture {
    bool hidden = true;
    std::optional<int> left;
    std::optional<int> top;
    QString src;
};

// The picture element whose start tag holds `attribute` (such as name="cImg").
inline std::optional<DomPicture> FindPicture(const QString& dom, const QString& attribute) {
    const auto element =
        QRegularExpression(
            QStringLiteral("<img[^>]*%1[^>]*>").arg(QRegularExpression::escape(attribute)))
            .match(dom);
    if (!element.hasMatch())
        return std::nullopt;
    const QString tag = element.captured(0);
    auto value = [&tag](const char* name) {
        const auto match =
            QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name)))
                .match(tag);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    auto pixels = [](const QString& style, const char* property) -> std::optional<int> {
        const auto match =
            QRegularExpression(
                QStringLiteral("(?:^|;)\\s*%1:\\s*(-?\\d+)px").arg(QLatin1String(property)))
                .match(style);
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1).toInt();
    };
    DomPicture picture;
    const QString style = value("style");
    picture.hidden = style.contains(QRegularExpression(QStringLiteral("display:\\s*none")));
    picture.left = pixels(style, "left");
    picture.top = pixels(style, "top");
    picture.src = value("src").replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return picture;
}

// The names of the DOM's elements in document order. A script element's text is no markup,
// whatever it holds.
inline QStringList ElementNames(QString dom) {
    dom.replace(QRegularExpression(QStringLiteral("(<script\\b[^>]*>).*?</script>"),
                                   QRegularExpression::CaseInsensitiveOption |
                                       QRegularExpression::DotMatchesEverythingOption),
                QStringLiteral("\\1"));
    QStringList names;
    QRegularExpressionMatchIterator tags =
        QRegularExpression(QStringLiteral("<([A-Za-z][A-Za-z0-9-]*)")).globalMatch(dom);
    while (tags.hasNext())
        names << tags.next().captured(1).toLower();
    return names;
}

} // namespace runivo::test

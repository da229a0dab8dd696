// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QString>
#include <QtGlobal>

namespace runivo {

// The browser and page a generated program runs in. The defaults are the browser the
// programs are written for, on a page of 640 x 480 pixels whose pictures have all loaded.
struct PageEnvironment {
    QString appName = QStringLiteral("Microsoft Internet Explorer");
    QString appVersion = QStringLiteral("4.0 (compatible; MSIE 4.01; Windows 98)");
    int clientWidth = 640;
    int clientHeight = 480;
    // The body's onLoad code, run after the program's own load listeners; empty for a page
    // whose program starts itself.
    QString onLoad = QStringLiteral("boot()");
    // Whether the picture of the given src has loaded (Image.complete); empty: every one has.
    std::function<bool(const QString& src)> isLoaded;
    // With a seed, Math.random is the seeded generator of seeded_random.js, the one the
    // browser harness installs, so that runs repeat and agree with the browsers; without
    // one it is the engine's own.
    std::optional<quint32> randomSeed;
};

} // namespace runivo

// SPDX-License-Identifier: GPL-3.0-or-later
// The exported animations shown by headless Chromium and Firefox in an <img> or a <video>:
// one frame of each, taken as a screenshot, is the painted frame.
#include "playback/animation_export.h"
#include "tests/browser/animation_harness.h"
#include "tests/support/decoded_animation.h"
#include "tests/support/moving_script.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

using namespace runivo;
using runivo::test::MovingScript;

namespace {

constexpr QSize kPage = runivo::test::kMovingPage;
// Long frames, so that an animated picture still shows its first frame when it is taken.
constexpr int kFrameTiming = 10000;
constexpr const char* kEngines[] = {"chromium", "firefox"};
const QColor kBackground(255, 0, 255); // what a transparent page lets through
constexpr int kShots = 3;              // screenshots of each, as animation_check.mjs takes

struct ShownCase {
    const char* name;
    AnimationFormat format;
    bool transparent;
    const char* element;
    const char* type; // for the video's canPlayType
    int frame;        // which frame is taken
    double psnr;      // the least the screenshot must reach against the painted frame
};

// Pictures come back as painted, but for the browser's rounding; videos through its YUV.
const ShownCase kCases[] = {
    {"webp", AnimationFormat::Webp, false, "img", "", 0, 45},
    {"webp-transparent", AnimationFormat::Webp, true, "img", "", 0, 45},
    {"apng", AnimationFormat::Apng, false, "img", "", 0, 45},
    {"apng-transparent", AnimationFormat::Apng, true, "img", "", 0, 45},
    {"gif", AnimationFormat::Gif, false, "img", "", 0, 45},
    {"gif-transparent", AnimationFormat::Gif, true, "img", "", 0, 45},
    {"webm", AnimationFormat::Webm, false, "video", "video/webm; codecs=\"vp9\"", 1, 32},
    {"webm-transparent", AnimationFormat::Webm, true, "video", "video/webm; codecs=\"vp9\"", 1, 32},
    {"mp4", AnimationFormat::Mp4, false, "video", "video/mp4; codecs=\"avc1.64001e\"", 1, 32},
};

QImage OverBackground(const QImage& picture) {
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(kBackground);
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

TEST(AnimationFormatsInBrowsers, OneFrameOfEachIsThePaintedOne) {
    MovingScript s;
    s.script.frameTiming = kFrameTiming;
    QJsonArray cases;
    for (const ShownCase& c : kCases) {
        // Named for no picture format: the test server makes up any GIF a page asks for.
        const QString file = QStringLiteral("%1.animation").arg(c.name);
        AnimationSettings settings{kPage, 3, std::nullopt};
        settings.transparent = c.transparent;
        const ExportResult result =
            s.exportAs(c.format, settings, s.path(file.toUtf8().constData()));
        ASSERT_TRUE(result.status.ok()) << c.name << ": " << result.status.message;
        cases.append(QJsonObject{{"name", c.name},
                                 {"file", file},
                                 {"element", c.element},
                                 {"type", c.type},
                                 // The middle of the frame, in seconds.
                                 {"time", (c.frame + 0.5) * kFrameTiming / 1000.0},
                                 {"frameStart", c.frame * kFrameTiming / 1000.0},
                                 {"width", kPage.width()},
                                 {"height", kPage.height()},
                                 {"background", kBackground.name()}});
    }
    const runivo::test::HarnessRun run =
        runivo::test::RunAnimationHarness("animation_check.mjs", s.dir.path(), cases, 240000);
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString() << "\n"
                                       << run.output.toStdString();

    const std::vector<QImage> white = s.paintedPages(kPage, 3, false);
    const std::vector<QImage> transparent = s.paintedPages(kPage, 3, true);
    ASSERT_EQ(white.size(), 3u);
    ASSERT_EQ(transparent.size(), 3u);
    for (const char* engine : kEngines)
        for (const ShownCase& c : kCases) {
            SCOPED_TRACE(std::string(engine) + " " + c.name);
            const QString stem = s.dir.filePath(QStringLiteral("%1-%2").arg(engine, c.name));
            QFile why(stem + ".txt");
            if (why.open(QIODevice::ReadOnly)) {
                // Only a browser built without H.264 may leave out the MP4.
                EXPECT_EQ(c.format, AnimationFormat::Mp4) << why.readAll().toStdString();
                continue;
            }
            const QImage expected = OverBackground(
                (c.transparent ? transparent : white)[static_cast<std::size_t>(c.frame)]);
            // The best of the screenshots: headless Chromium may show a video's layer as it
            // was before the seek in one of them.
            double best = 0;
            for (int shot = 0; shot < kShots; ++shot) {
                const QImage taken(stem + QStringLiteral("-%1.png").arg(shot));
                ASSERT_FALSE(taken.isNull()) << "no screenshot " << shot;
                best = std::max(best,
                                runivo::test::Psnr(expected, taken.copy(QRect(QPoint(), kPage))));
            }
            EXPECT_GE(best, c.psnr);
        }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The exported animations played by headless Chromium and Firefox at the script's speed: a
// square that moves a known number of pixels every program frame, taken again and again as
// a screenshot of one row, moves as many pixels a second as the frame timing gives. Browsers
// stretch a picture's frame of 10 ms or less to 100 ms, which would slow it down five to a
// hundred times.
#include "playback/animation_export.h"
#include "tests/browser/animation_harness.h"
#include "tests/support/moving_script.h"

#include <gtest/gtest.h>
#include <optional>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <utility>
#include <vector>

using namespace runivo;
using runivo::test::MovingScript;

namespace {

constexpr const char* kEngines[] = {"chromium", "firefox"};
constexpr int kStartX = 10;     // as MovingScript starts
constexpr int kSquare = 32;     // its picture's side
constexpr int kPageHeight = 72; // the square's rows, 20 .. 51, and some page below
constexpr int kRow = 36;        // the row taken
// The animation lasts this long before it loops, well beyond the page's loading and the
// screenshots, so that the square moves right all the while it is taken.
constexpr int kAnimationMs = 3000;
constexpr double kSampleSeconds = 1.2;
// The least time a case's screenshots must cover, and the fewest of them: a loaded machine
// takes fewer, but ten over most of a second still tell the speed from a fifth of it.
constexpr double kLeastSpanMs = 800;
constexpr int kLeastShots = 10;
constexpr double kTolerance = 0.15;

struct FormatCase {
    AnimationFormat format;
    const char* element;
    const char* type; // for the video's canPlayType
};

const FormatCase kFormats[] = {
    {AnimationFormat::Webp, "img", ""},
    {AnimationFormat::Apng, "img", ""},
    {AnimationFormat::Gif, "img", ""},
    {AnimationFormat::Webm, "video", "video/webm; codecs=\"vp9\""},
    {AnimationFormat::Mp4, "video", "video/mp4; codecs=\"avc1.64001e\""},
};

struct Timing {
    int frameMs;
    int step; // pixels the square moves every program frame
};

// 1 ms frames are merged by elevens and twenties; 10 ms ones, the longest a browser
// stretches, in twos; 15 ms ones into GIF frames of 30 ms but kept in WebP and APNG; 40 ms
// ones are kept everywhere. Videos hold at most a hundred frames a second, so their 1 ms
// frames go in tens.
const Timing kTimings[] = {{1, 1}, {10, 2}, {15, 3}, {40, 8}};

QString CaseName(const FormatCase& c, const Timing& t) {
    return QStringLiteral("%1-%2ms").arg(QLatin1String(FormatInfo(c.format).suffix)).arg(t.frameMs);
}

// Where the square's left edge is in a screenshot of the row, or none.
std::optional<int> SquareAt(const QImage& row) {
    for (int x = 0; x < row.width(); ++x) {
        const QColor c = row.pixelColor(x, 0);
        if (c.blue() > 160 && c.red() < 96 && c.green() < 96)
            return x;
    }
    return std::nullopt;
}

// The screenshots as (milliseconds, x), up to the first that shows no square or the square
// well to the left (the animation looped).
std::vector<std::pair<double, double>> SquarePositions(const QJsonArray& shots) {
    std::vector<std::pair<double, double>> points;
    for (const QJsonValue& value : shots) {
        const QJsonObject shot = value.toObject();
        const std::optional<int> x = SquareAt(QImage::fromData(
            QByteArray::fromBase64(shot.value(QStringLiteral("png")).toString().toLatin1())));
        if (!x || (!points.empty() && *x < points.back().second - kSquare))
            break;
        points.emplace_back(shot.value(QStringLiteral("ms")).toDouble(), *x);
    }
    return points;
}

// Pixels a second, by least squares.
double FittedSpeed(const std::vector<std::pair<double, double>>& points) {
    double meanT = 0, meanX = 0;
    for (const auto& [t, x] : points) {
        meanT += t;
        meanX += x;
    }
    meanT /= static_cast<double>(points.size());
    meanX /= static_cast<double>(points.size());
    double covariance = 0, variance = 0;
    for (const auto& [t, x] : points) {
        covariance += (t - meanT) * (x - meanX);
        variance += (t - meanT) * (t - meanT);
    }
    return covariance / variance * 1000;
}

QString Listed(const std::vector<std::pair<double, double>>& points) {
    QStringList listed;
    for (const auto& [t, x] : points)
        listed << QStringLiteral("%1 ms: %2").arg(t, 0, 'f', 0).arg(x);
    return listed.join(QStringLiteral(", "));
}

TEST(AnimationSpeedInBrowsers, EachFormatPlaysAtTheScriptsSpeed) {
    MovingScript s;
    s.script.records[0].speedY = 0;
    QJsonArray cases;
    for (const Timing& t : kTimings)
        for (const FormatCase& c : kFormats) {
            s.script.frameTiming = t.frameMs;
            s.script.records[0].speedX = t.step;
            const int frames = kAnimationMs / t.frameMs;
            const QSize page(kStartX + kSquare + frames * t.step, kPageHeight);
            const QString name = CaseName(c, t);
            // Named for no picture format: the test server makes up any GIF a page asks for.
            const QString file = name + QStringLiteral(".animation");
            const ExportResult result = s.exportAs(c.format, {page, frames, std::nullopt},
                                                   s.path(file.toUtf8().constData()));
            ASSERT_TRUE(result.status.ok()) << name.toStdString() << ": " << result.status.message;
            cases.append(QJsonObject{{"name", name},
                                     {"file", file},
                                     {"element", c.element},
                                     {"type", c.type},
                                     {"width", page.width()},
                                     {"height", page.height()},
                                     {"row", kRow},
                                     {"seconds", kSampleSeconds}});
        }
    const runivo::test::HarnessRun run =
        runivo::test::RunAnimationHarness("animation_speed.mjs", s.dir.path(), cases, 80000);
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString() << "\n"
                                       << run.output.toStdString();

    for (const char* engine : kEngines)
        for (const Timing& t : kTimings)
            for (const FormatCase& c : kFormats) {
                const QString name = CaseName(c, t);
                SCOPED_TRACE(std::string(engine) + " " + name.toStdString());
                const QString stem = s.dir.filePath(QStringLiteral("%1-%2").arg(engine, name));
                QFile why(stem + ".txt");
                if (why.open(QIODevice::ReadOnly)) {
                    // Only a browser built without H.264 may leave out the MP4.
                    EXPECT_EQ(c.format, AnimationFormat::Mp4) << why.readAll().toStdString();
                    continue;
                }
                QFile taken(stem + ".json");
                ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
                const auto points =
                    SquarePositions(QJsonDocument::fromJson(taken.readAll()).array());
                if (points.size() < kLeastShots ||
                    points.back().first - points.front().first < kLeastSpanMs) {
                    ADD_FAILURE() << "too few screenshots of the square moving right: "
                                  << Listed(points).toStdString();
                    continue;
                }
                const double expected = 1000.0 * t.step / t.frameMs;
                EXPECT_NEAR(FittedSpeed(points), expected, kTolerance * expected)
                    << "pixels a second; the square at " << Listed(points).toStdString();
            }
}

} // namespace

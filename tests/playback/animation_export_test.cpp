// SPDX-License-Identifier: GPL-3.0-or-later
// WebP, APNG, WebM and MP4 exports, read back with each format's own library.
#include "playback/animation_export.h"
#include "playback/picture_store.h"
#include "playback/preview_session.h"
#include "scripted_player.h"
#include "tests/support/decoded_animation.h"
#include "tests/support/moving_script.h"
#include "tests/support/script_fixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <QPainter>
#include <random>
#include <set>
#include <sys/stat.h>

using namespace runivo;
using runivo::test::ApngChunks;
using runivo::test::DecodedAnimation;
using runivo::test::MovingScript;
using runivo::test::Psnr;

namespace {

constexpr QSize kPage = runivo::test::kMovingPage;
constexpr int kFrames = 12;
constexpr double kVideoPsnr = 40.0;

struct FormatCase {
    const char* name;
    AnimationFormat format;
    const char* file;
    bool transparent;
    bool lossless;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& c) {
    return out << c.name;
}

DecodedAnimation Decode(const FormatCase& c, const std::string& bytes) {
    if (c.format == AnimationFormat::Webp)
        return runivo::test::DecodeWebp(bytes);
    // FFmpeg's own VP9 decoder leaves the alpha plane out; libvpx's reads it.
    const bool alphaVp9 = c.format == AnimationFormat::Webm && c.transparent;
    return runivo::test::DecodeWithFfmpeg(bytes, alphaVp9 ? "libvpx-vp9" : nullptr);
}

// The picture as it shows over a white page.
QImage OverWhite(const QImage& picture) {
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

// The alpha channels' largest difference.
int AlphaError(const QImage& expected, const QImage& actual) {
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            worst = std::max(worst,
                             std::abs(qAlpha(expected.pixel(x, y)) - qAlpha(actual.pixel(x, y))));
    return worst;
}

class EachFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(EachFormat, FramesTimesAndPixelsAreThePaintedOnes) {
    const FormatCase& c = GetParam();
    MovingScript s;
    const std::string target = s.path(c.file);
    AnimationSettings settings{kPage, kFrames, std::nullopt};
    settings.transparent = c.transparent;
    const ExportResult result = s.exportAs(c.format, settings, target);
    ASSERT_TRUE(result.status.ok()) << result.status.message;
    EXPECT_EQ(result.frames, kFrames);

    const std::string bytes = s.read(target);
    const DecodedAnimation file = Decode(c, bytes);
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(file.width, kPage.width());
    EXPECT_EQ(file.height, kPage.height());
    ASSERT_EQ(file.frames.size(), std::size_t(kFrames));
    for (std::size_t k = 0; k < file.frames.size(); ++k) {
        EXPECT_EQ(file.frames[k].startMs, 40 * static_cast<long long>(k)) << k;
        EXPECT_EQ(file.frames[k].durationMs, 40) << k;
    }
    EXPECT_EQ(file.frameTimeSum(), kFrames * 40);
    if (c.format != AnimationFormat::Apng) { // which tells no whole duration
        EXPECT_EQ(file.durationMs, kFrames * 40);
    }

    const std::vector<QImage> painted = s.paintedPages(kPage, kFrames, c.transparent);
    ASSERT_EQ(painted.size(), std::size_t(kFrames));
    // The pages do show the character where the runtime has it, and it moves.
    const std::vector<QPoint> at = s.runtimePositions(kFrames);
    ASSERT_EQ(at.size(), std::size_t(kFrames));
    EXPECT_EQ(painted[5].pixel(at[5] + QPoint(16, 16)), qRgb(0, 0, 255));
    EXPECT_NE(at[0], at[5]);
    for (std::size_t k = 0; k < painted.size(); ++k) {
        SCOPED_TRACE(k);
        const QImage& shown = file.frames[k].image;
        if (c.lossless) {
            EXPECT_TRUE(shown == painted[k]) << "not every pixel is the painted one";
        } else {
            EXPECT_GE(Psnr(OverWhite(painted[k]), OverWhite(shown)), kVideoPsnr);
            EXPECT_LE(AlphaError(painted[k], shown), c.transparent ? 16 : 0);
        }
    }
    if (c.transparent) {
        EXPECT_EQ(qAlpha(file.frames[3].image.pixel(0, 0)), 0) << "the page shows through";
        EXPECT_EQ(qAlpha(file.frames[3].image.pixel(at[3] + QPoint(16, 16))), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EachFormat,
    ::testing::Values(FormatCase{"WebP", AnimationFormat::Webp, "a.webp", false, true},
                      FormatCase{"WebPTransparent", AnimationFormat::Webp, "a.webp", true, true},
                      FormatCase{"Apng", AnimationFormat::Apng, "a.png", false, true},
                      FormatCase{"ApngTransparent", AnimationFormat::Apng, "a.png", true, true},
                      FormatCase{"WebM", AnimationFormat::Webm, "a.webm", false, false},
                      FormatCase{"WebMTransparent", AnimationFormat::Webm, "a.webm", true, false},
                      FormatCase{"Mp4", AnimationFormat::Mp4, "a.mp4", false, false}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(AnimationExport, TheLoopFlagsSayForever) {
    MovingScript s;
    const AnimationSettings settings{kPage, 3, std::nullopt};
    ASSERT_TRUE(s.exportAs(AnimationFormat::Webp, settings, s.path("l.webp")).status.ok());
    EXPECT_EQ(runivo::test::DecodeWebp(s.read(s.path("l.webp"))).loopCount, 0);
    ASSERT_TRUE(s.exportAs(AnimationFormat::Apng, settings, s.path("l.png")).status.ok());
    const ApngChunks apng = runivo::test::ReadApngChunks(s.read(s.path("l.png")));
    EXPECT_EQ(apng.plays, 0);
    EXPECT_EQ(apng.delaysMs, (std::vector<double>{40, 40, 40}));
}

TEST(AnimationExport, FrameTimesAreKeptToTheMillisecond) {
    // 33 ms and half a minute in every format that counts in milliseconds (shorter frames
    // are merged, below); an APNG's chunks hold each as a fraction of a second.
    const std::vector<FormatCase> formats = {
        {"WebP", AnimationFormat::Webp, "t.webp", false, true},
        {"Apng", AnimationFormat::Apng, "t.png", false, true},
        {"WebM", AnimationFormat::Webm, "t.webm", false, false},
        {"Mp4", AnimationFormat::Mp4, "t.mp4", false, false},
    };
    for (const int timing : {33, 30000})
        for (const FormatCase& c : formats) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(timing));
            MovingScript s;
            s.script.frameTiming = static_cast<std::uint16_t>(timing);
            const ExportResult result =
                s.exportAs(c.format, {kPage, 3, std::nullopt}, s.path(c.file));
            ASSERT_TRUE(result.status.ok()) << result.status.message;
            const long long ms = std::max(1, timing);
            const std::string bytes = s.read(s.path(c.file));
            const DecodedAnimation file = Decode(c, bytes);
            ASSERT_EQ(file.frames.size(), 3u);
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_EQ(file.frames[k].startMs, static_cast<long long>(k) * ms) << k;
                EXPECT_EQ(file.frames[k].durationMs, ms) << k;
            }
            if (c.format == AnimationFormat::Apng) {
                EXPECT_EQ(runivo::test::ReadApngChunks(bytes).delaysMs,
                          (std::vector<double>(3, double(ms))));
            } else {
                EXPECT_EQ(file.durationMs, 3 * ms);
            }
        }
}

TEST(AnimationExport, FramesBrowsersWouldStretchAreMergedToTheShortestTheyKeep) {
    // Browsers play a WebP or APNG frame of 10 ms or less as 100 ms: as many program frames
    // as last 11 ms share one, which shows the first of them, and the last lasts 11 ms at
    // least, so that the file lasts what the frames do. Videos, which browsers cannot decode
    // at a thousand frames a second, go the same way to 10 ms.
    struct Case {
        AnimationFormat format;
        const char* file;
        int frameTiming;
        int frames;
        std::vector<long long> durations;
        std::vector<std::size_t> shown; // the program frame each shows
    };
    const std::vector<Case> cases = {
        {AnimationFormat::Webp, "m.webp", 10, 5, {20, 20, 11}, {0, 2, 4}},
        {AnimationFormat::Apng, "m.png", 5, 7, {15, 15, 11}, {0, 3, 6}},
        {AnimationFormat::Webp, "z.webp", 0, 25, {11, 11, 11}, {0, 11, 22}},
        {AnimationFormat::Apng, "e.png", 11, 3, {11, 11, 11}, {0, 1, 2}},
        {AnimationFormat::Webm, "z.webm", 0, 25, {10, 10, 10}, {0, 10, 20}},
        {AnimationFormat::Mp4, "f.mp4", 4, 7, {12, 12, 10}, {0, 3, 6}},
        {AnimationFormat::Webm, "k.webm", 10, 3, {10, 10, 10}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.frameTiming));
        MovingScript s;
        s.script.frameTiming = static_cast<std::uint16_t>(c.frameTiming);
        const ExportResult result =
            s.exportAs(c.format, {kPage, c.frames, std::nullopt}, s.path(c.file));
        ASSERT_TRUE(result.status.ok()) << result.status.message;
        EXPECT_EQ(result.frames, c.frames);
        const std::string bytes = s.read(s.path(c.file));
        const DecodedAnimation file = c.format == AnimationFormat::Webp
                                          ? runivo::test::DecodeWebp(bytes)
                                          : runivo::test::DecodeWithFfmpeg(bytes);
        ASSERT_EQ(file.frames.size(), c.durations.size());
        // An APNG's delays are read from its chunks: FFmpeg's reader guesses the last one.
        std::vector<long long> durations;
        if (c.format == AnimationFormat::Apng) {
            for (const double ms : runivo::test::ReadApngChunks(bytes).delaysMs)
                durations.push_back(std::llround(ms));
        } else {
            for (const auto& frame : file.frames)
                durations.push_back(frame.durationMs);
        }
        EXPECT_EQ(durations, c.durations);
        const std::vector<QImage> painted = s.paintedPages(kPage, c.frames, false);
        const bool video = c.format == AnimationFormat::Webm || c.format == AnimationFormat::Mp4;
        for (std::size_t k = 0; k < c.durations.size(); ++k) {
            if (video) {
                EXPECT_GE(Psnr(OverWhite(painted[c.shown[k]]), OverWhite(file.frames[k].image)),
                          kVideoPsnr)
                    << k;
            } else {
                EXPECT_TRUE(file.frames[k].image == painted[c.shown[k]]) << k;
            }
        }
    }
}

TEST(AnimationExport, LossyWebpIsNeverLargerAndClose) {
    // On flat colour lossless is the smaller, and each frame keeps the smaller of the two;
    // a picture of many colours is much smaller lossy.
    for (const bool manyColours : {false, true}) {
        SCOPED_TRACE(manyColours ? "many colours" : "flat");
        MovingScript s;
        if (manyColours) {
            // Smooth shades with a photograph's grain.
            std::mt19937 grain(7);
            std::uniform_int_distribution<int> noise(0, 15);
            QImage photo(120, 90, QImage::Format_RGB32);
            for (int y = 0; y < photo.height(); ++y)
                for (int x = 0; x < photo.width(); ++x)
                    photo.setPixel(
                        x, y,
                        qRgb(x * 2 + noise(grain), 100 + noise(grain), 240 - y * 2 - noise(grain)));
            ASSERT_TRUE(photo.save(s.dir.filePath(QStringLiteral("たま.png")), "PNG"));
            s.script.records[0].width = 120;
            s.script.records[0].height = 90;
        }
        AnimationSettings settings{kPage, 6, std::nullopt};
        ASSERT_TRUE(s.exportAs(AnimationFormat::Webp, settings, s.path("exact.webp")).status.ok());
        settings.lossy = true;
        ASSERT_TRUE(s.exportAs(AnimationFormat::Webp, settings, s.path("lossy.webp")).status.ok());
        const std::string exactBytes = s.read(s.path("exact.webp"));
        const std::string lossyBytes = s.read(s.path("lossy.webp"));
        EXPECT_LE(lossyBytes.size(), exactBytes.size());
        if (manyColours) {
            EXPECT_LT(lossyBytes.size() * 2, exactBytes.size())
                << lossyBytes.size() << " " << exactBytes.size();
        }
        const DecodedAnimation exact = runivo::test::DecodeWebp(exactBytes);
        const DecodedAnimation lossy = runivo::test::DecodeWebp(lossyBytes);
        ASSERT_EQ(lossy.frames.size(), 6u);
        for (std::size_t k = 0; k < lossy.frames.size(); ++k)
            EXPECT_GE(Psnr(exact.frames[k].image, lossy.frames[k].image), 35.0) << k;
    }
}

TEST(AnimationExport, AnOddPageMakesAnMp4OneWhiteColumnAndRowLarger) {
    MovingScript s;
    const QSize odd(321, 241);
    ASSERT_TRUE(
        s.exportAs(AnimationFormat::Mp4, {odd, 4, std::nullopt}, s.path("odd.mp4")).status.ok());
    const DecodedAnimation file = runivo::test::DecodeWithFfmpeg(s.read(s.path("odd.mp4")));
    ASSERT_EQ(file.frames.size(), 4u);
    EXPECT_EQ(file.width, 322);
    EXPECT_EQ(file.height, 242);
    const std::vector<QImage> painted = s.paintedPages(odd, 4, false);
    for (std::size_t k = 0; k < painted.size(); ++k) {
        EXPECT_GE(Psnr(painted[k], file.frames[k].image.copy(QRect(QPoint(), odd))), kVideoPsnr);
        const QRgb corner = file.frames[k].image.pixel(321, 241);
        EXPECT_GE(qGray(corner), 250) << "the padding is the page's white";
    }
}

TEST(AnimationExport, TheOtherFormatsKeepAnOddPage) {
    const QSize odd(321, 241);
    for (const auto& [format, file] :
         {std::pair{AnimationFormat::Webp, "odd.webp"}, std::pair{AnimationFormat::Apng, "odd.png"},
          std::pair{AnimationFormat::Webm, "odd.webm"}}) {
        SCOPED_TRACE(file);
        MovingScript s;
        ASSERT_TRUE(s.exportAs(format, {odd, 2, std::nullopt}, s.path(file)).status.ok());
        const std::string bytes = s.read(s.path(file));
        const DecodedAnimation decoded = format == AnimationFormat::Webp
                                             ? runivo::test::DecodeWebp(bytes)
                                             : runivo::test::DecodeWithFfmpeg(bytes);
        ASSERT_EQ(decoded.frames.size(), 2u);
        EXPECT_EQ(decoded.width, odd.width());
        EXPECT_EQ(decoded.height, odd.height());
        EXPECT_GE(Psnr(s.paintedPages(odd, 2, false)[1], decoded.frames[1].image), kVideoPsnr);
    }
}

TEST(AnimationExport, FailuresAndCancelsLeaveNoFile) {
    struct Case {
        const char* name;
        AnimationFormat format;
        const char* target;
        bool transparent;
        bool scriptError;
        bool cancel;
        StatusKind kind;
    };
    const std::vector<Case> cases = {
        {"webp missing folder", AnimationFormat::Webp, "no/such/a.webp", false, false, false,
         StatusKind::Error},
        {"apng script error", AnimationFormat::Apng, "old.png", false, true, false,
         StatusKind::Error},
        {"webm cancel", AnimationFormat::Webm, "old.webm", true, false, true, StatusKind::Ok},
        {"mp4 cancel", AnimationFormat::Mp4, "old.mp4", false, false, true, StatusKind::Ok},
        {"mp4 missing folder", AnimationFormat::Mp4, "no/such/a.mp4", false, false, false,
         StatusKind::Error},
        {"mp4 transparent", AnimationFormat::Mp4, "old.mp4", true, false, false,
         StatusKind::Refusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovingScript s;
        if (c.scriptError) {
            // An event none of whose rows is in use makes a program the page cannot run.
            EventRecord& broken = runivo::test::AddEvent(s.script);
            broken.conditions[0].variable = ConditionVariable::None;
        }
        for (const char* old : {"old.png", "old.webm", "old.mp4"})
            std::ofstream(s.path(old), std::ios::binary) << "old";
        const std::set<std::string> before = s.folderEntries();
        AnimationSettings settings{kPage, 20, std::nullopt};
        settings.transparent = c.transparent;
        int told = 0;
        const ExportResult result = s.exportAs(c.format, settings, s.path(c.target), [&](int done) {
            told = done;
            return !c.cancel || done < 4;
        });
        EXPECT_EQ(result.cancelled, c.cancel);
        EXPECT_EQ(result.status.kind, c.kind) << result.status.message;
        EXPECT_EQ(result.status.message.empty(), c.kind == StatusKind::Ok);
        // A cancel stops where it was asked to; a refusal comes before anything is played.
        if (c.cancel) {
            EXPECT_EQ(told, 4);
        }
        if (c.kind == StatusKind::Refusal) {
            EXPECT_EQ(told, 0);
        }
        EXPECT_EQ(s.folderEntries(), before);
        for (const char* old : {"old.png", "old.webm", "old.mp4"})
            EXPECT_EQ(s.read(s.path(old)), "old");
    }
}

// The format is the file name's suffix, in any case; a name that is only a suffix (a
// hidden file) has none, nor has a name whose only dot is in its folder's name.
TEST(AnimationFormat, TheSuffixOfTheFileNameIsTheFormat) {
    const std::pair<const char*, std::optional<AnimationFormat>> cases[] = {
        {"a.gif", AnimationFormat::Gif},
        {"dir/A.WebP", AnimationFormat::Webp},
        {"a.gif.png", AnimationFormat::Apng},
        {"x.webm", AnimationFormat::Webm},
        {"x.Mp4", AnimationFormat::Mp4},
        {".gif", std::nullopt},
        {"dir/.webp", std::nullopt},
        {"dir.gif/a", std::nullopt},
        {"a.", std::nullopt},
        {"a.jpeg", std::nullopt},
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(FormatForFile(name), format) << name;
}

// Of the frames that throw and are painted on, the first one's error is told: the later
// ones are mostly its consequences.
TEST(AnimationExport, TheFirstFrameErrorIsTheOneTold) {
    const auto thrown = [](const char* message) {
        PlayedFrame frame;
        ScriptError error;
        error.message = QString::fromLatin1(message);
        error.where = QStringLiteral("setTimeout");
        frame.error = error;
        return frame;
    };
    int boots = 0;
    PreviewSession session(std::make_unique<runivo::test::ScriptedPlayer>(
        boots, std::vector<PlayedFrame>{PlayedFrame(), thrown("Error: first"),
                                        thrown("Error: second"), PlayedFrame()}));
    ASSERT_TRUE(session.load(runivo::test::NewScript()).ok());
    PictureStore pictures;
    const QTemporaryDir dir;
    const ExportResult result =
        ExportAnimation(session, pictures, AnimationFormat::Apng, {kPage, 4, std::nullopt},
                        QFile::encodeName(dir.filePath("a.png")).toStdString());
    ASSERT_TRUE(result.status.ok()) << result.status.message;
    EXPECT_EQ(result.frames, 4);
    EXPECT_NE(result.frameError.find("Error: first"), std::string::npos) << result.frameError;
    EXPECT_EQ(result.frameError.find("second"), std::string::npos) << result.frameError;
}

} // namespace

namespace {

// The size of the unnamed file this process has open in `folder` (the export's file while
// it is written), or -1 when there is none.
long long TemporaryFileSize(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && target.rfind(folder + "/", 0) == 0 &&
            target.find("(deleted)") != std::string::npos) {
            struct stat info {};
            if (::stat(entry.path().c_str(), &info) == 0)
                return info.st_size;
        }
    }
    return -1;
}

// The top-level boxes of an MP4 file, in order, and its AVC level (avcC's third byte).
struct Mp4Layout {
    std::vector<std::string> boxes;
    int level = -1;
};

Mp4Layout ReadMp4Layout(const std::string& bytes) {
    Mp4Layout layout;
    const auto be32 = [&bytes](std::size_t at) {
        return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
               std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
    };
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        const std::uint32_t size = be32(at);
        layout.boxes.push_back(bytes.substr(at + 4, 4));
        if (size < 8)
            break;
        at += size;
    }
    if (const std::size_t avcC = bytes.find("avcC"); avcC != std::string::npos)
        layout.level = std::uint8_t(bytes[avcC + 4 + 3]);
    return layout;
}

} // namespace

TEST(AnimationExport, TheFileIsWrittenAsTheFramesAreEncoded) {
    // The file grows while the frames are played, rather than being made in memory and
    // written at the end: a character of grain, which no format compresses much, moving
    // over a page. APNG stands for the videos, which FFmpeg's muxers write the same way
    // (their encoders hold back frames and shrink these to a few bytes each).
    for (const auto& [format, file] :
         {std::pair{AnimationFormat::Gif, "s.gif"}, std::pair{AnimationFormat::Webp, "s.webp"},
          std::pair{AnimationFormat::Apng, "s.png"}}) {
        SCOPED_TRACE(file);
        MovingScript s;
        // Two pictures of grain in turn, so that no frame is much like the one before.
        std::mt19937 grain(3);
        for (const QString& name : {QStringLiteral("たま.png"), QStringLiteral("たま2.png")}) {
            QImage noise(64, 48, QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y)
                for (int x = 0; x < noise.width(); ++x)
                    noise.setPixel(x, y, grain() | 0xFF000000u);
            ASSERT_TRUE(noise.save(s.dir.filePath(name), "PNG"));
        }
        s.script.records[0].images.push_back(ToCp932(QStringLiteral("たま2.png")));
        s.script.records[0].animeSpeed = 1;
        s.script.records[0].width = 64;
        s.script.records[0].height = 48;
        s.script.records[0].speedX = 1; // on the page all along
        s.script.records[0].speedY = 0;
        const std::string folder = s.dir.path().toStdString();
        long long atHalf = -1, atEnd = -1;
        const ExportResult result =
            s.exportAs(format, {QSize(400, 80), 140, std::nullopt}, s.path(file), [&](int done) {
                if (done == 70)
                    atHalf = TemporaryFileSize(folder);
                if (done == 140)
                    atEnd = TemporaryFileSize(folder);
                return true;
            });
        ASSERT_TRUE(result.status.ok()) << result.status.message;
        EXPECT_GT(atHalf, 0);
        EXPECT_GT(atEnd, atHalf);
        EXPECT_GE(static_cast<long long>(s.read(s.path(file)).size()), atEnd);
    }
}

TEST(AnimationExport, AnMp4HasTheLevelOfItsRateAndItsIndexFirst) {
    // 640 x 480 at 20 frames a second is level 3.0; the index (moov) goes before the
    // frames (mdat), so that a browser starts playing while the file is still arriving.
    MovingScript s;
    s.script.frameTiming = 50;
    ASSERT_TRUE(
        s.exportAs(AnimationFormat::Mp4, {QSize(640, 480), 10, std::nullopt}, s.path("v.mp4"))
            .status.ok());
    const Mp4Layout layout = ReadMp4Layout(s.read(s.path("v.mp4")));
    EXPECT_EQ(layout.level, 30);
    const auto moov = std::find(layout.boxes.begin(), layout.boxes.end(), "moov");
    const auto mdat = std::find(layout.boxes.begin(), layout.boxes.end(), "mdat");
    ASSERT_NE(moov, layout.boxes.end());
    ASSERT_NE(mdat, layout.boxes.end());
    EXPECT_LT(moov, mdat);
    EXPECT_EQ(runivo::test::DecodeWithFfmpeg(s.read(s.path("v.mp4"))).frames.size(), 10u);
}

TEST(AnimationExport, AResizedPictureIsSmoothedAsBrowsersDrawIt) {
    // A 2 x 2 checker drawn at 32 x 32: browsers blend its colours where they meet.
    MovingScript s;
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(0, 0, 0));
    checker.setPixel(1, 1, qRgb(0, 0, 0));
    checker.setPixel(1, 0, qRgb(255, 255, 255));
    checker.setPixel(0, 1, qRgb(255, 255, 255));
    ASSERT_TRUE(checker.save(s.dir.filePath(QStringLiteral("たま.png")), "PNG"));
    ASSERT_TRUE(
        s.exportAs(AnimationFormat::Webp, {kPage, 1, std::nullopt}, s.path("c.webp")).status.ok());
    const DecodedAnimation file = runivo::test::DecodeWebp(s.read(s.path("c.webp")));
    ASSERT_EQ(file.frames.size(), 1u);
    const QPoint at = s.runtimePositions(1)[0];
    // Across the middle of the picture the grey goes from black to white in steps.
    std::set<int> greys;
    for (int x = 0; x < 32; ++x)
        greys.insert(qGray(file.frames[0].image.pixel(at + QPoint(x, 8))));
    EXPECT_GT(greys.size(), 4u) << "drawn nearest-neighbour";
}

TEST(AnimationExport, AWebpFrameThatRepeatsThePageLengthensTheOneShown) {
    // A character that stands still for its first frames, then moves: one frame for the
    // still ones, lasting as long as they do together, then one a frame.
    MovingScript s;
    s.script.records[0].speedX = 0;
    s.script.records[0].speedY = 0;
    EventRecord& go = runivo::test::AddEvent(s.script);
    go.conditions[0].variable = ConditionVariable::FrameCount;
    go.conditions[0].value = "4";
    go.conditions[0].comparison = Comparison::AtLeast;
    go.hasSpeedX = true;
    go.speedX = 5;
    ASSERT_TRUE(
        s.exportAs(AnimationFormat::Webp, {kPage, 8, std::nullopt}, s.path("r.webp")).status.ok());
    const DecodedAnimation file = runivo::test::DecodeWebp(s.read(s.path("r.webp")));
    EXPECT_EQ(file.durationMs, 8 * 40);
    ASSERT_GE(file.frames.size(), 2u);
    EXPECT_LT(file.frames.size(), 8u);
    EXPECT_GT(file.frames[0].durationMs, 40);
    const std::vector<QImage> painted = s.paintedPages(kPage, 8, false);
    EXPECT_TRUE(file.frames.back().image == painted.back());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codec/cp932_codec.h"
#include "playback/animation_export.h"
#include "playback/page_painter.h"
#include "playback/picture_store.h"
#include "playback/preview_session.h"
#include "tests/support/folder_test.h"
#include "tests/support/runtime_positions.h"
#include "tests/support/script_fixtures.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <set>
#include <string>
#include <vector>

namespace runivo::test {

// Gives export tests a script with known motion and a second way to work out what an export should
// show. Constructing a MovingScript puts its picture on disk; exportAs then loads the script into
// the session, loads the pictures the session names, and exports. paintedPages replays the script
// in a separate session but draws from the same picture store, so that store must be loaded first,
// as exportAs does. runtimePositions needs only the script.
inline constexpr QSize kMovingPage(320, 240);

// Pictures are drawn and placeholders labelled with fonts, which need the application. It
// lives while the tests run and goes before the program's statics, which its font caches
// refer to.
class GuiApplication : public ::testing::Environment {
  public:
    void SetUp() override { m_application = std::make_unique<QGuiApplication>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

  private:
    // QGuiApplication keeps referring to argc and argv, so they are members declared before it and
    // outlive it.
    int m_argc = 1;
    // Fourteen characters and the terminator.
    char m_name[15] = "playback_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};
// Google Test owns its environments; one for the whole test program.
inline ::testing::Environment* const kGuiApplication =
    ::testing::AddGlobalTestEnvironment(new GuiApplication);

// A script whose character, one blue 32 x 32 picture in the script's folder, starts at
// (10, 20) and moves by (7, 3) every 40 ms.
struct MovingScript {
    // Deleted with everything exported into it when the struct is destroyed.
    QTemporaryDir dir;
    AnimeScript script = NewScript({});
    PreviewSession session;
    PictureStore pictures;

    // Without the picture the script still names it, so playback meets a missing file.
    explicit MovingScript(bool withPicture = true) {
        const QString picture = QStringLiteral("たま.png");
        if (withPicture) {
            QImage image(32, 32, QImage::Format_RGB32);
            image.fill(QColor(0, 0, 255));
            image.save(dir.filePath(picture), "PNG");
        }
        // The script holds the name as CP932 bytes, while the file was saved under the Unicode
        // name.
        script.records[0].images.push_back(ToCp932(picture));
        script.records[0].posX = "10";
        script.records[0].posY = "20";
        script.records[0].speedX = 7;
        script.records[0].speedY = 3;
        script.frameTiming = 40;
    }

    std::string path(const char* name) const {
        return QFile::encodeName(dir.filePath(QString::fromUtf8(name))).toStdString();
    }

    ExportResult exportAs(AnimationFormat format, AnimationSettings settings,
                          const std::string& target, const ExportProgress& progress = {}) {
        // A failed load is recorded as a test failure but does not stop the export below.
        EXPECT_TRUE(session.load(script).ok());
        // The session must be loaded by now, as it supplies the names; dir.path() ends without a
        // slash, so one is added.
        pictures.load(QFile::encodeName(dir.path() + '/').toStdString(), session.pictureNames());
        return ExportAnimation(session, pictures, format, settings, target, progress);
    }

    ExportResult exportGif(int frames, const std::string& target,
                           const ExportProgress& progress = {}) {
        return exportAs(AnimationFormat::Gif, AnimationSettings{kMovingPage, frames, std::nullopt},
                        target, progress);
    }

    // The pages an export paints, played afresh: in Format_ARGB32.
    std::vector<QImage> paintedPages(QSize page, int frames, bool transparent) const {
        PreviewSession fresh;
        EXPECT_TRUE(fresh.load(script).ok());
        fresh.setPageSize(page);
        std::vector<QImage> pages;
        // Steps before painting, so the first page shows the state after one step; fewer than
        // `frames` pages come back when playback ends early.
        for (int k = 0; k < frames && fresh.stepFrame(); ++k) {
            QImage painted;
            RenderPage(painted, page, fresh.character(), &pictures,
                       transparent ? PageBackground::Transparent : PageBackground::White);
            pages.push_back(painted.convertToFormat(QImage::Format_ARGB32));
        }
        return pages;
    }

    std::vector<QPoint> runtimePositions(int frames, QSize page = kMovingPage) const {
        return RuntimePositions(script, page, frames);
    }

    // Includes the picture itself: after one successful export beside it, two names are expected.
    std::set<std::string> folderEntries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string read(const std::string& target) const { return ReadBytes(target); }
};

} // namespace runivo::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the preview and the GIF draw, read as every other file is.
#include "playback/picture_store.h"
#include "tests/support/fifo_watchdog.h"
#include "tests/support/folder_test.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>
#include <sys/stat.h>

namespace runivo {
namespace {

class PictureStoreTest : public test::FolderTest {
  protected:
    // A 4 x 2 red PNG in the file `file`.
    static void WritePicture(const std::string& file) {
        QImage image(4, 2, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(image.save(&buffer, "PNG"));
        test::WriteBytes(file, bytes.toStdString());
    }
};

// A FIFO named like a picture would hold the reader until a writer came; a folder is no
// picture; a folder whose name is not valid UTF-8 still holds the pictures in it. Picture
// names that are not regular files count as missing, and none of them blocks.
TEST_F(PictureStoreTest, ReadsRegularFilesOnlyUnderTheFoldersOwnBytes) {
    const std::string odd = path("\x94\x4c\xff");
    ASSERT_EQ(::mkdir(odd.c_str(), 0755), 0);
    for (const std::string& folder : {m_dir.string(), odd})
        WritePicture(folder + "/red.png");
    for (const std::string& folder : {m_dir.string(), odd}) {
        ASSERT_EQ(::mkfifo((folder + "/fifo.png").c_str(), 0666), 0);
        ASSERT_EQ(::mkdir((folder + "/folder.png").c_str(), 0755), 0);
    }
    test::FifoWatchdog watchdogs[] = {test::FifoWatchdog(path("fifo.png")),
                                      test::FifoWatchdog(odd + "/fifo.png")};

    for (const std::string& folder : {m_dir.string() + "/", odd + "/"}) {
        PictureStore pictures;
        pictures.load(folder, {"red.png", "fifo.png", "folder.png", "missing.png", "red.png"});
        const QImage* red = pictures.picture("red.png");
        EXPECT_NE(red, nullptr) << folder;
        if (red != nullptr) {
            EXPECT_EQ(red->size(), QSize(4, 2));
            EXPECT_EQ(red->pixel(1, 1), qRgb(255, 0, 0));
        }
        EXPECT_EQ(pictures.missing(), (QStringList{"fifo.png", "folder.png", "missing.png"}))
            << folder;
        EXPECT_EQ(pictures.picture("fifo.png"), nullptr);
    }
    for (test::FifoWatchdog& watchdog : watchdogs)
        EXPECT_FALSE(watchdog.released()) << "the store waited on a FIFO";
}

// A picture larger than any character's is refused before it takes the memory, and said
// to be so: a link to a pseudo-file that says it is empty and never ends, a sparse file of
// gigabytes, and a few kilobytes of PNG that unpack to 49 million pixels. A picture at the
// largest size is still read.
TEST_F(PictureStoreTest, RefusesPicturesBeyondTheBoundsAndSaysSo) {
    ASSERT_EQ(::symlink("/proc/self/pagemap", path("pagemap.png").c_str()), 0);
    test::WriteBytes(path("sparse.png"), "\x89PNG");
    std::filesystem::resize_file(path("sparse.png"), 8ull << 30);
    QImage bomb(7000, 7000, QImage::Format_Mono);
    bomb.fill(0);
    ASSERT_TRUE(bomb.save(QString::fromStdString(path("bomb.png")), "PNG"));
    ASSERT_LT(std::filesystem::file_size(path("bomb.png")), 100000u);
    QImage largest(4096, 4096, QImage::Format_Mono);
    largest.fill(1);
    ASSERT_TRUE(largest.save(QString::fromStdString(path("largest.png")), "PNG"));
    WritePicture(path("red.png"));

    PictureStore pictures;
    pictures.load(m_dir.string() + "/",
                  {"pagemap.png", "red.png", "sparse.png", "gone.png", "bomb.png", "largest.png"});
    EXPECT_EQ(pictures.missing(),
              (QStringList{"pagemap.png", "sparse.png", "gone.png", "bomb.png"}));
    EXPECT_EQ(pictures.tooLarge(), (QStringList{"pagemap.png", "sparse.png", "bomb.png"}));
    EXPECT_EQ(pictures.problems(),
              (QStringList{"絵 pagemap.png のファイルが大きすぎます",
                           "絵 sparse.png のファイルが大きすぎます", "絵 gone.png が見つかりません",
                           "絵 bomb.png のファイルが大きすぎます"}));
    ASSERT_NE(pictures.picture("largest.png"), nullptr);
    EXPECT_EQ(pictures.picture("largest.png")->size(), QSize(4096, 4096));
    EXPECT_NE(pictures.picture("red.png"), nullptr);
}

} // namespace
} // namespace runivo

// SPDX-License-Identifier: GPL-3.0-or-later
// A sample's title in the menu: its README's first line when that is a heading ("# "),
// else its folder's name.
#include "app/sample_copy.h"
#include "folder_test.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace runivo {
namespace {

// Writes a row of sample folders into a temporary tree, lists them through SamplesBeside and
// compares each title with its row of the table.
class SampleTitles : public test::FolderTest {};

TEST_F(SampleTitles, AreTheReadmesHeadingOrTheFoldersName) {
    const struct {
        const char* folder;
        const char* readme; // null: none
        const char* title;
    } cases[] = {
        {"a-heading", "# はずむボール\nそのあと\n", "はずむボール"},
        {"b-spaced", "#   Spaced out  \r\n", "Spaced out"},
        {"c-no-space", "#Title\n", "c-no-space"},
        {"d-empty-heading", "# \n", "d-empty-heading"},
        {"e-second-line", "text\n# Later\n", "e-second-line"},
        {"f-none", nullptr, "f-none"},
    };
    const std::filesystem::path samples = m_dir / "share/runivo-editor/samples";
    for (const auto& c : cases) {
        std::filesystem::create_directories(samples / c.folder);
        // The script is empty because the title comes from the README or the folder's name alone.
        test::WriteBytes(samples / c.folder / "s.rnv", "");
        if (c.readme)
            test::WriteBytes(samples / c.folder / "README.md", c.readme);
    }
    const QList<Sample> found = SamplesBeside(QString::fromStdString(path("bin/runivo-editor")));
    // Stops here on a wrong count, since the loop below indexes the table by the listing's own
    // size.
    ASSERT_EQ(found.size(), static_cast<qsizetype>(std::size(cases)));
    // Row k pairs with sample k because the folder names start with a to f, so folder order is
    // table order.
    for (qsizetype k = 0; k < found.size(); ++k)
        EXPECT_EQ(found[k].title.toStdString(), cases[k].title) << cases[k].folder;
}

} // namespace
} // namespace runivo

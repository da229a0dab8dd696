// SPDX-License-Identifier: GPL-3.0-or-later
// Script files from someone else: picture names crafted to close, open or comment out the
// script element. Through every page runivo-tool writes, the page Chromium ends with holds
// the elements of the page made from plain names and no other, and the program still runs.
#include "headless_chromium.h"
#include "model/script_file.h"
#include "script_fixtures.h"
#include "tool_runner.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QString>

namespace runivo {
namespace {

// How a page is made from a script file. `running`: the page plays the program in this
// browser (the exact program's own new page does not).
struct Output {
    const char* name;
    bool running;
    const char* picture; // the attribute that marks the picture element
};

const Output kOutputs[] = {
    {"new page", false, "name=\"cImg\""},
    {"test page", true, "name=\"cImg\""},
    {"current page", true, "id=\"runivo"},
    {"current clipboard in a page", true, "id=\"runivo"},
    {"exact clipboard in a page", false, "name=\"cImg\""},
};

class CraftedScriptTest : public test::FolderTest {
  protected:
    void SetUp() override {
        if (!test::ChromiumInstalled())
            GTEST_SKIP() << "no Chromium at " << test::kChromium;
        FolderTest::SetUp();
    }

    std::string tool(const std::string& args) const {
        const test::ToolRun run = test::RunTool(args, path("stderr.txt"));
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.err;
        return run.out;
    }

    // Writes the page of `output` for the script file and returns its path.
    std::string makePage(const Output& output, const std::string& file) const {
        const std::string name = output.name;
        const std::string dir = path("out");
        std::filesystem::create_directories(dir);
        if (name == "new page")
            return trimmed(tool("html --out " + dir + " " + file));
        if (name == "current page")
            return trimmed(tool("html --dialect current --out " + dir + " " + file));
        if (name == "test page")
            return trimmed(
                tool("testpage --template " RUNIVO_TEMPLATE " --out " + dir + " " + file));
        // A clipboard text pasted as its hint and message say: the current one whole into
        // the body; the exact one outside the body, its picture element moved inside.
        std::string clipboard = tool(
            "script --encoding cp932 " +
            std::string(name == "current clipboard in a page" ? "--dialect current " : "") + file);
        std::string page;
        if (name == "current clipboard in a page") {
            page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"Shift_JIS\">\r\n"
                   "<title></title>\r\n</head>\r\n<body>\r\n" +
                   clipboard + "</body>\r\n</html>\r\n";
        } else {
            const std::size_t hint = clipboard.rfind("<!--");
            const std::size_t element = clipboard.find("<img", hint);
            page = "<html>\r\n<head>\r\n<meta charset=\"Shift_JIS\">\r\n<title></title>\r\n"
                   "</head>\r\n<body onLoad=\"boot()\">\r\n" +
                   clipboard.substr(element) + "</body>\r\n" + clipboard.substr(0, hint) +
                   "</html>\r\n";
        }
        const std::string pagePath = dir + "/pasted.htm";
        test::WriteBytes(pagePath, page);
        return pagePath;
    }

    static std::string trimmed(std::string line) {
        while (!line.empty() && line.back() == '\n')
            line.pop_back();
        return line;
    }

    QString dom(const std::string& page) const {
        QString error;
        const auto result = test::DumpDom(QFile::decodeName(page.c_str()),
                                          QFile::decodeName(path("profile").c_str()), error);
        EXPECT_TRUE(result) << error.toStdString();
        return result.value_or(QString());
    }

    // A script file whose start pictures are `names`, moving right by 4 a frame.
    std::string scriptFile(const std::vector<std::string>& names, const char* fileName) const {
        AnimeScript script = test::NewScript({});
        script.records[0].images = names;
        script.records[0].speedX = 4;
        script.frameTiming = 50;
        const std::string file = path(fileName);
        EXPECT_TRUE(WriteScriptFile(file, script).ok());
        return file;
    }
};

TEST_F(CraftedScriptTest, PictureNamesAddNoElements) {
    // Each name fits the 12 bytes a script file keeps for it.
    const std::vector<std::vector<std::string>> crafted = {
        {"</script>", "<b>owned</b>"},
        {"</SCRIPT >", "<ScRiPt>/*", "*/fc=9;//"},
        {"<!--", "<script>", "</script>", "<p>"},
    };
    const std::string plain = scriptFile({"a.gif"}, "plain.rnv");
    for (const Output& output : kOutputs) {
        const QStringList wanted = test::ElementNames(dom(makePage(output, plain)));
        ASSERT_FALSE(wanted.isEmpty()) << output.name;
        for (std::size_t c = 0; c < crafted.size(); ++c) {
            const std::string file = scriptFile(crafted[c], "crafted.rnv");
            const QString page = dom(makePage(output, file));
            EXPECT_EQ(test::ElementNames(page).join(' ').toStdString(),
                      wanted.join(' ').toStdString())
                << output.name << ", names " << c;
            if (output.running) {
                const auto picture = test::FindPicture(page, QString::fromLatin1(output.picture));
                ASSERT_TRUE(picture) << output.name << ", names " << c;
                EXPECT_FALSE(picture->hidden) << output.name << ", names " << c;
                EXPECT_GT(picture->left.value_or(0), 0) << output.name << ", names " << c;
            }
        }
    }
}

} // namespace
} // namespace runivo

// SPDX-License-Identifier: GPL-3.0-or-later
// What the editor writes does not depend on the language it speaks: the script file, both
// clipboard texts and both new pages are the same bytes in English as in Japanese.
#include "app/unit1_main_window.h"
#include "language/interface_language.h"
#include "platform/fake_platform.h"
#include "tests/support/script_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace runivo;

namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every output of one script, in one language, into `folder`.
QList<QByteArray> Outputs(InterfaceLanguage language, const QString& folder) {
    UseLanguage(language);
    FakePlatform fake;
    fake.executable = folder + QStringLiteral("/bin/runivo-editor");
    Tmain window;
    window.New1Click();
    window.document().start(test::TwoEvents());
    const QString script = folder + QStringLiteral("/script.rnv");
    fake.saveFiles.push_back(script);
    window.namedsave1Click();
    QList<QByteArray> outputs{Bytes(script)};
    window.Makescript1Click();
    outputs << fake.clipboard.value_or(QString()).toUtf8();
    window.currentscript1Click();
    outputs << fake.clipboard.value_or(QString()).toUtf8();
    window.makehtml1Click();
    outputs << Bytes(folder + QStringLiteral("/newpage.htm"));
    window.currenthtml1Click();
    outputs << Bytes(folder + QStringLiteral("/newpage.htm"));
    return outputs;
}

} // namespace

class LanguageOutputsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { UseLanguage(InterfaceLanguage::Japanese); }

    void everyOutputIsTheSameBytesInEitherLanguage() {
        QTemporaryDir japanese;
        QTemporaryDir english;
        const QList<QByteArray> ja = Outputs(InterfaceLanguage::Japanese, japanese.path());
        const QList<QByteArray> en = Outputs(InterfaceLanguage::English, english.path());
        QCOMPARE(ja.size(), 5);
        for (qsizetype k = 0; k < ja.size(); ++k) {
            QVERIFY2(!ja[k].isEmpty(), qPrintable(QString::number(k)));
            QCOMPARE(en[k], ja[k]);
        }
        QCOMPARE(ja[0].size(), 2499); // the script file
    }
};

QTEST_MAIN(LanguageOutputsTest)
#include "language_outputs_test.moc"

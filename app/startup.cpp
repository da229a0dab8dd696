#include "startup.h"

#include "app/forms.h"
#include "app/Unit1.h"
#include "dialogs/accessible_controls.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace runivo {

void PrepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Runivo editor"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("runivo-editor"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/runivo/runivo.png")));
    // Screen readers get the editor's names for its lists and grids from the first window on.
    installAccessibleControls();
    // The whole interface is Japanese, so the standard buttons are too, whatever the locale.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

QString ScriptArgument(const QStringList& arguments) {
    if (arguments.size() < 2)
        return QString();
    // The open dialog hands over full paths; a relative name means the starting folder.
    return QFileInfo(arguments.at(1)).absoluteFilePath();
}

int RunEditor(QApplication& app) {
    QtPlatform desktop;
    Forms forms;
    if (const QString script = ScriptArgument(QApplication::arguments()); !script.isEmpty())
        forms.main->OpenScriptFile(script);
    QObject::connect(forms.main, &Tmain::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    forms.main->show();
    return app.exec();
}

} // namespace runivo

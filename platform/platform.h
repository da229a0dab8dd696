// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace runivo {

// Settings of one file dialog. Filters are Qt filter strings, e.g. "Runivofile (*.rnv)".
struct FileDialogSettings {
    QString key; // which dialog this is; each key remembers the name it returned last
    QString title;
    QStringList filters;
    QString defaultSuffix;
    // Where the dialog opens and the name field's text then. Without a folder it opens where
    // the name it returned last is, or else in the working folder, with that name.
    QString folder = {};
    QString name = {};
    // A save dialog that asks before it returns the name of an existing file, which the
    // caller then replaces; No leaves the dialog open to choose another.
    bool confirmReplace = false;
};

enum class SaveAnswer { Yes, No, Cancel };

// The one door to the desktop: every message box, file and colour dialog, the clipboard,
// the browser, help and the mouse pointer go through here, so that tests can script them.
class Platform {
  public:
    virtual ~Platform() = default;

    // Error box: `text` as given, caption "Runivo editor", error icon, one OK. Commands show
    // their failures through ShowStatus (show_status.h), which adds the closing "。".
    virtual void showError(const QString& text) = 0;
    // Plain box: no icon, one OK, centred, captioned with the executable's file name;
    // a carriage return in `text` breaks the line.
    virtual void showPlain(const QString& text) = 0;
    // Confirmation box "確認" with Yes, No and Cancel.
    virtual SaveAnswer askYesNoCancel(const QString& text) = 0;

    // File dialogs, each opening in the settings' folder, or else with the name it returned
    // last time for the same key.
    // An empty optional means the user cancelled.
    virtual std::optional<QString> chooseOpenFile(const FileDialogSettings& settings) = 0;
    virtual std::optional<QString> chooseSaveFile(const FileDialogSettings& settings) = 0;

    virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;

    virtual void setClipboardText(const QString& text) = 0;
    // Opens a document with the desktop's handler (the browser for a page) and returns at
    // once; `failed` runs later when the handler cannot be started or exits at once with an
    // error.
    virtual void openDocument(const QString& path, std::function<void()> failed) = 0;
    // Shows the help topic with the given context number; returns at once.
    virtual void showHelp(int context) = 0;

    // Mouse pointer: confine to a screen rectangle (global coordinates), release, move.
    virtual void confinePointer(QWidget* owner, const QRect& screenRect) = 0;
    virtual void releasePointer() = 0;
    virtual void movePointer(const QPoint& screenPoint) = 0;

    // Full path of the running program's executable file.
    virtual QString executablePath() const = 0;
    // The user's own folder for documents: the desktop's documents folder, or the home
    // folder where the desktop names none. It may not exist yet.
    virtual QString documentsFolder() const = 0;
};

// The platform in use. The application installs the desktop one at start-up; tests
// install a fake. Installing returns the previous one.
Platform& platform();
Platform* installPlatform(Platform* platform);

} // namespace runivo

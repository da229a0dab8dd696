// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace runivo {

// The desktop as the editor meets it on a real session: Qt's message boxes, file and
// colour dialogs, the clipboard, the desktop's document handler and the help viewer.
// Constructing one installs it; destroying it puts back what was installed before.
class QtPlatform : public QObject, public Platform {
    Q_OBJECT

  public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void showError(const QString& text) override;
    void showPlain(const QString& text) override;
    SaveAnswer askYesNoCancel(const QString& text) override;
    std::optional<QString> chooseOpenFile(const FileDialogSettings& settings) override;
    std::optional<QString> chooseSaveFile(const FileDialogSettings& settings) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    void setClipboardText(const QString& text) override;
    void openDocument(const QString& path, std::function<void()> failed) override;
    void showHelp(int context) override;
    void confinePointer(QWidget* owner, const QRect& screenRect) override;
    void releasePointer() override;
    void movePointer(const QPoint& screenPoint) override;
    QString executablePath() const override;
    QString documentsFolder() const override;

    // The rectangle the pointer is kept in, empty when it is free.
    QRect confinement() const { return m_confinement; }

  private:
    std::optional<QString> runFileDialog(const FileDialogSettings& settings, bool forSaving);
    QPoint clampedToConfinement(const QPoint& point) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHash<QString, QString> m_lastNames; // per dialog key
    QPointer<QWidget> m_grabber;
    QRect m_confinement;
    Platform* m_previous = nullptr;
};

// Plain-box text: a carriage return (alone or before a line feed) breaks the line.
QString plainBoxText(const QString& text);

} // namespace runivo

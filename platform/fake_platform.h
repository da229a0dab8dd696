// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <deque>
#include <vector>

namespace runivo {

// A scripted desktop for tests: answers come from queues filled by the test (an empty
// queue answers "cancel"), and everything shown is recorded. Nothing ever blocks. A save
// dialog that confirms replacing asks (a Question naming the file) when its next name
// exists, answered from `answers`.
class FakePlatform : public Platform {
  public:
    struct Shown {
        enum Kind { Error, Plain, Question } kind;
        QString text;
    };

    FakePlatform();
    ~FakePlatform() override;

    std::deque<SaveAnswer> answers;
    std::deque<std::optional<QString>> openFiles;
    std::deque<std::optional<QString>> saveFiles;
    std::deque<std::optional<QColor>> colours;

    std::vector<Shown> shown;
    std::vector<FileDialogSettings> fileDialogs;
    std::vector<QColor> colourDialogInitials;
    std::vector<int> helpContexts;
    std::vector<QString> openedDocuments;
    bool documentHandlerFails = false; // the desktop cannot open documents
    std::optional<QString> clipboard;
    bool pointerConfined = false;
    QRect confinedRect;
    std::vector<QPoint> pointerMoves;
    QString executable = QStringLiteral("/opt/runivo/bin/runivo-editor");
    QString documents = QStringLiteral("/home/user/Documents");

    QStringList errors() const;
    QStringList plains() const;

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

  private:
    Platform* m_previous = nullptr;
};

} // namespace runivo

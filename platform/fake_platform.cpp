// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_platform.h"

#include <QFileInfo>

namespace runivo {

namespace {
// Stands in for the desktop by recording each request and answering dialogs from queues the test
// fills beforehand. A dialog call logs its text, settings or initial colour first, then takes the
// front entry of its queue, or a cancelling fallback when that queue is empty. Yes/No/Cancel boxes
// and the replace question of a save dialog draw on the same `answers` queue, so a test must queue
// those in the order they will come up.
template <typename T> T takeFront(std::deque<T>& queue, T fallback) {
    if (!queue.empty()) {
        fallback = std::move(queue.front());
        queue.pop_front();
    }
    return fallback;
}
} // namespace

FakePlatform::FakePlatform() : m_previous(installPlatform(this)) {}

FakePlatform::~FakePlatform() {
    // Puts back the platform found at construction, so overlapping fakes must be destroyed in
    // reverse order of creation.
    installPlatform(m_previous);
}

QStringList FakePlatform::errors() const {
    QStringList list;
    for (const auto& s : shown)
        if (s.kind == Shown::Error)
            list << s.text;
    return list;
}

QStringList FakePlatform::plains() const {
    QStringList list;
    for (const auto& s : shown)
        if (s.kind == Shown::Plain)
            list << s.text;
    return list;
}

// The error box adds "。" itself, so the record holds what the user reads.
void FakePlatform::showError(const QString& text) {
    shown.push_back({Shown::Error, text});
}

void FakePlatform::showPlain(const QString& text) {
    shown.push_back({Shown::Plain, text});
}

SaveAnswer FakePlatform::askYesNoCancel(const QString& text) {
    shown.push_back({Shown::Question, text});
    return takeFront(answers, SaveAnswer::Cancel);
}

std::optional<QString> FakePlatform::chooseOpenFile(const FileDialogSettings& settings) {
    fileDialogs.push_back(settings);
    return takeFront(openFiles, std::optional<QString>{});
}

std::optional<QString> FakePlatform::chooseSaveFile(const FileDialogSettings& settings) {
    fileDialogs.push_back(settings);
    for (;;) {
        // An exhausted queue yields an empty name, which the next test returns as a cancel; this
        // is what ends the loop.
        std::optional<QString> name = takeFront(saveFiles, std::optional<QString>{});
        if (!name || !settings.confirmReplace || !QFileInfo::exists(*name))
            return name;
        // The dialog's question, answered from `answers`: anything but Yes keeps it open
        // for the next name.
        shown.push_back({Shown::Question, *name});
        // Each existing name uses up one answer: with two existing names queued and answers No,
        // Yes, the first is passed over and the second returned.
        if (takeFront(answers, SaveAnswer::Cancel) == SaveAnswer::Yes)
            return name;
    }
}

std::optional<QColor> FakePlatform::chooseColour(const QColor& initial) {
    colourDialogInitials.push_back(initial);
    return takeFront(colours, std::optional<QColor>{});
}

void FakePlatform::setClipboardText(const QString& text) {
    clipboard = text;
}
void FakePlatform::openDocument(const QString& path, std::function<void()> failed) {
    openedDocuments.push_back(path);
    // The callback runs before this call returns; an empty one is skipped because calling it would
    // throw.
    if (documentHandlerFails && failed)
        failed();
}
void FakePlatform::showHelp(int context) {
    helpContexts.push_back(context);
}

void FakePlatform::confinePointer(QWidget*, const QRect& screenRect) {
    pointerConfined = true;
    confinedRect = screenRect;
}

void FakePlatform::releasePointer() {
    // confinedRect keeps its last value, so it can still be read after the release.
    pointerConfined = false;
}
void FakePlatform::movePointer(const QPoint& screenPoint) {
    pointerMoves.push_back(screenPoint);
}
QString FakePlatform::executablePath() const {
    return executable;
}

QString FakePlatform::documentsFolder() const {
    return documents;
}

} // namespace runivo

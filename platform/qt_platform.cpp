// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_platform.h"

#include "platform/help_viewer.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace runivo {

namespace {

const QString kTitle = QStringLiteral("Runivo editor");
// How long an opener's error exit still tells that the document was not shown, in tenths
// of a second.
constexpr int kOpenerWatchTenths = 100;

// Dialogs belong to the window the user is working in, so they stay above it.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

} // namespace

QString plainBoxText(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QtPlatform::QtPlatform() : m_previous(installPlatform(this)) {}

QtPlatform::~QtPlatform() {
    releasePointer();
    installPlatform(m_previous);
}

void QtPlatform::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kTitle, text, QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPlatform::showPlain(const QString& text) {
    // Without a parent the box opens centred on the screen rather than on a window.
    QMessageBox box(QMessageBox::NoIcon, QFileInfo(executablePath()).fileName(), plainBoxText(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

SaveAnswer QtPlatform::askYesNoCancel(const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel); // closing the box is Cancel too
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

std::optional<QString> QtPlatform::runFileDialog(const FileDialogSettings& settings,
                                                 bool forSaving) {
    QFileDialog dialog(dialogParent(), settings.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.confirmReplace);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The open dialog takes a name that does not exist: reading it reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(settings.filters);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    const QString last = m_lastNames.value(settings.key);
    if (!settings.folder.isEmpty()) {
        dialog.setDirectory(settings.folder);
        dialog.selectFile(settings.name);
    } else if (!last.isEmpty()) {
        const QFileInfo info(last);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    } else {
        dialog.setDirectory(QDir::currentPath());
        dialog.selectFile(settings.name);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    m_lastNames.insert(settings.key, chosen);
    // A choice in either dialog moves the working folder to the chosen file's folder; the
    // test page's template is looked for there first.
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return chosen;
}

std::optional<QString> QtPlatform::chooseOpenFile(const FileDialogSettings& settings) {
    return runFileDialog(settings, false);
}

std::optional<QString> QtPlatform::chooseSaveFile(const FileDialogSettings& settings) {
    return runFileDialog(settings, true);
}

std::optional<QColor> QtPlatform::chooseColour(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, dialogParent());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtPlatform::setClipboardText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

// The desktop's opener starts the handler and ends, or stays while a browser it started
// runs. It runs in the background of a small shell that waits for it a while and ends with
// its exit status, or with 0 once it has run longer: an error exit soon after the start
// means the document was not shown. The opener is no child of the editor's, so closing the
// editor leaves a browser it started running.
void QtPlatform::openDocument(const QString& path, std::function<void()> failed) {
    const QUrl url = QUrl::fromLocalFile(path);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url) && failed)
            failed();
        return;
    }
    static const QString watch = QStringLiteral(R"("$0" "$1" </dev/null & opener=$!
i=0
while [ "$i" -lt %1 ]; do
  kill -0 "$opener" 2>/dev/null || { wait "$opener"; exit; }
  sleep 0.1
  i=$((i + 1))
done)")
                                     .arg(kOpenerWatchTenths);
    auto* process = new QProcess(this); // deleted once it has ended
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const auto report = [failed] {
        if (failed)
            failed();
    };
    connect(process, &QProcess::finished, this,
            [process, report](int code, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || code != 0)
                    report();
                process->deleteLater();
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, report](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart) {
                    report();
                    process->deleteLater();
                }
            });
    process->start(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), watch, opener, url.toString()});
}

void QtPlatform::showHelp(int context) {
    showHelpTopic(context);
}

QPoint QtPlatform::clampedToConfinement(const QPoint& point) const {
    if (m_confinement.isEmpty())
        return point;
    return QPoint(std::clamp(point.x(), m_confinement.left(), m_confinement.right()),
                  std::clamp(point.y(), m_confinement.top(), m_confinement.bottom()));
}

void QtPlatform::confinePointer(QWidget* owner, const QRect& screenRect) {
    releasePointer();
    m_confinement = screenRect.normalized();
    if (owner) {
        m_grabber = owner;
        owner->installEventFilter(this);
        owner->grabMouse();
    }
    const QPoint now = QCursor::pos();
    const QPoint inside = clampedToConfinement(now);
    if (inside != now)
        QCursor::setPos(inside);
}

void QtPlatform::releasePointer() {
    m_confinement = QRect();
    if (m_grabber) {
        m_grabber->removeEventFilter(this);
        m_grabber->releaseMouse();
    }
    m_grabber.clear();
}

void QtPlatform::movePointer(const QPoint& screenPoint) {
    QCursor::setPos(clampedToConfinement(screenPoint));
}

// While confined, a pointer that leaves the rectangle is put back on its edge (where the
// window system lets a program move the pointer at all).
bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grabber && event->type() == QEvent::MouseMove && !m_confinement.isEmpty()) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint inside = clampedToConfinement(global);
        if (inside != global)
            QCursor::setPos(inside);
    }
    return QObject::eventFilter(watched, event);
}

QString QtPlatform::executablePath() const {
    return QCoreApplication::applicationFilePath();
}

QString QtPlatform::documentsFolder() const {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace runivo

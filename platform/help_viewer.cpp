// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"

#include "platform/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace runivo {

namespace {

constexpr int kMainTopic = 2;

QString topicPath(int context) {
    return QStringLiteral(":/help/topic-%1.html").arg(context);
}

// Narrower than this the topics are hard to read.
constexpr int kMinimumWidth = 360;

// A plain window: the browser with back, forward and contents buttons above it.
//
// It is always a window of its own with no owner: a dialog that owned it would draw it in
// its frame or take it along when it closes, and message and file dialogs are destroyed
// as they close. Input to every window outside a modal dialog's family is blocked while the
// dialog runs, so while one runs, also one opened after the help, the help counts as that
// dialog's transient (which lifts the block and nothing else). It remembers the window it
// was asked from and gives the focus back to it.
class HelpWindow : public QWidget {
  public:
    HelpWindow() {
        setWindowTitle(QStringLiteral("Runivo editor ヘルプ"));
        setObjectName(QStringLiteral("helpWindow"));
        setWindowIcon(QIcon(QStringLiteral(":/runivo/runivo.png")));
        // An open help window must not keep the program running once the main window closes.
        setAttribute(Qt::WA_QuitOnClose, false);

        m_browser = new QTextBrowser(this);
        auto* back = new QPushButton(QStringLiteral("戻る"), this);
        auto* forward = new QPushButton(QStringLiteral("進む"), this);
        auto* contents = new QPushButton(QStringLiteral("目次"), this);
        back->setEnabled(false);
        forward->setEnabled(false);
        connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
        connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
        connect(contents, &QPushButton::clicked, m_browser,
                [this] { m_browser->setSource(helpTopicUrl(kMainTopic)); });
        connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
        connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back);
        buttons->addWidget(forward);
        buttons->addWidget(contents);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(m_browser);
        resize(620, 640);
        m_browser->setFocus(); // the keys scroll the page from the start
        qApp->installEventFilter(this);
    }

    QTextBrowser* browser() const { return m_browser; }

    void showFor(QWidget* origin, const QUrl& topic) {
        keepUsableBeside(modalHost());
        m_browser->setSource(topic);
        m_browser->setFocus(); // the keys scroll the topic asked for
        if (origin)
            m_origin = origin;
        if (origin && (!isVisible() || frameGeometry().intersects(origin->frameGeometry())))
            PlaceBeside(*this, *origin, kMinimumWidth);
        show();
        // Asked from a dialog on a screen too narrow for both side by side: the dialog
        // moves too, so that little of either is hidden.
        if (origin && origin->isModal() && frameGeometry().intersects(origin->frameGeometry()))
            PlaceClearOfEachOther(*origin, *this, kMinimumWidth);
        raise();
        activateWindow();
    }

  protected:
    // Escape closes the help as it closes a dialog; the key reaches the window only from
    // its own controls, so a dialog beside it keeps its own Escape.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        if (QWidget* back = windowToActivate())
            back->activateWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowActivate) &&
            watched->isWidgetType() && watched != this) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->isWindow() || !widget->isModal())
                return false;
            if (type == QEvent::WindowActivate)
                keepAbove(*widget);
            else
                QTimer::singleShot(0, this, [this] { followModalDialogs(); });
            // A dialog that opens while the help is open stands beside it, so that both can
            // be read; no click can raise the help above a modal dialog.
            if (type == QEvent::Show && isVisible())
                PlaceClearOfEachOther(*widget, *this, kMinimumWidth);
        }
        return false;
    }

  private:
    static QWidget* modalHost() {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() ? modal : nullptr;
    }

    // The dialog that runs now, or else the window the help was asked from, or once that
    // closed too, the window it belonged to.
    QWidget* windowToActivate() const {
        if (QWidget* host = modalHost())
            return host;
        for (QWidget* window = m_origin; window; window = window->parentWidget()) {
            window = window->window();
            if (window->isVisible())
                return window;
        }
        return nullptr;
    }

    // A modal dialog opened or closed: the help keeps taking input beside whichever runs
    // now, where it stands. When one closes, the focus goes to the dialog that runs on, or
    // to the window the help was asked from, rather than to the help.
    void followModalDialogs() {
        keepUsableBeside(modalHost());
        QWidget* active = QApplication::activeWindow();
        if (isVisible() && (!active || active == this))
            if (QWidget* back = windowToActivate())
                back->activateWindow();
    }

    // A window manager may stack a dialog just above the window it belongs to, under a help
    // window it overlaps: once active, the dialog comes above the help, all its controls in
    // sight.
    void keepAbove(QWidget& dialog) {
        if (isVisible() && frameGeometry().intersects(dialog.frameGeometry()))
            dialog.raise();
    }

    void keepUsableBeside(QWidget* host) {
        create(); // the native window that carries the transient link
        QWindow* link = host ? host->windowHandle() : nullptr;
        if (windowHandle()->transientParent() != link)
            windowHandle()->setTransientParent(link);
    }

    QTextBrowser* m_browser;
    QPointer<QWidget> m_origin;
};

QPointer<HelpWindow> g_window;

HelpWindow& helpWindow() {
    if (!g_window) {
        g_window = new HelpWindow;
        // A window without an owner: released when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_window, &QObject::deleteLater);
    }
    return *g_window;
}

} // namespace

QUrl helpTopicUrl(int context) {
    const int topic = QFile::exists(topicPath(context)) ? context : kMainTopic;
    return QUrl(QStringLiteral("qrc") + topicPath(topic));
}

void showHelpTopic(int context) {
    HelpWindow& window = helpWindow();
    QWidget* origin = QApplication::activeModalWidget();
    if (!origin || origin == &window)
        origin = QApplication::activeWindow();
    if (origin == &window)
        origin = nullptr; // asked from a link of its own: it explains what it did before
    if (origin)
        origin = origin->window();
    window.showFor(origin, helpTopicUrl(context));
}

QTextBrowser* helpBrowser() {
    return g_window ? g_window->browser() : nullptr;
}

} // namespace runivo

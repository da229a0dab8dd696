// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_viewer.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace runivo {

namespace {

constexpr int kMainTopic = 2;

QString topicPath(int context) {
    return QStringLiteral(":/help/topic-%1.html").arg(context);
}

constexpr int kMinimumWidth = 360;

// Where a window of `size` (frame included) goes beside `origin` within `area`: on the side
// with room for it, the right one first, or else on the side with more room.
QRect besideOrigin(const QRect& origin, const QRect& area, QSize size) {
    size = size.boundedTo(area.size());
    const int roomRight = area.right() - origin.right();
    const int roomLeft = origin.left() - area.left();
    const bool right =
        roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    // Narrowed to the room, but never below a readable width: then it stands at the
    // screen's edge and covers as little of the origin as that width allows.
    QRect placed({0, 0},
                 QSize(std::min(size.width(), std::max(room, kMinimumWidth)), size.height()));
    if (right)
        placed.moveRight(std::min(area.right(), origin.right() + placed.width()));
    else
        placed.moveLeft(std::max(area.left(), origin.left() - placed.width()));
    placed.moveTop(std::clamp(origin.top(), area.top(), area.bottom() + 1 - placed.height()));
    return placed;
}

// The frame the window manager puts around a window, taken from a window that has one.
QMargins frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A plain window: the browser with back, forward and contents buttons above it.
//
// Input to every window outside a modal dialog's own family is blocked while the dialog
// runs, so the help window becomes a window of its own owned by the open modal dialog, also
// by one that opens while the help is already shown; without a modal dialog it stands
// alone. It remembers the window it was asked from and gives the focus back to it.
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
        attachTo(modalHost());
        m_browser->setSource(topic);
        if (origin)
            m_origin = origin;
        if (origin && (!isVisible() || frameGeometry().intersects(origin->frameGeometry())))
            placeBeside(*origin);
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        show();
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
        if (m_origin && m_origin->isVisible())
            m_origin->activateWindow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() &&
            watched != this) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal())
                QTimer::singleShot(0, this, [this] { followModalDialogs(); });
        }
        return false;
    }

  private:
    static QWidget* modalHost() {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->isVisible() ? modal : nullptr;
    }

    // A modal dialog opened or closed: the help keeps taking input beside whichever runs
    // now, and the focus stays with that dialog, or with the window a closed one came from.
    void followModalDialogs() {
        QWidget* host = modalHost();
        if (!isVisible() || parentWidget() == host)
            return;
        QWidget* active = host;
        if (!active && m_origin && m_origin->isVisible())
            active = m_origin;
        if (!active && parentWidget() && parentWidget()->parentWidget())
            active = parentWidget()->parentWidget()->window();
        attachTo(host);
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        if (active)
            active->activateWindow();
    }

    void attachTo(QWidget* host) {
        if (parentWidget() == host)
            return;
        const QRect where = geometry();
        const bool placed = testAttribute(Qt::WA_Moved);
        setParent(host, Qt::Window);
        if (placed)
            setGeometry(where);
        m_browser->setFocus(); // moving to another owner took the focus away
    }

    void placeBeside(const QWidget& origin) {
        const QScreen* screen =
            origin.screen() ? origin.screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // Before its first show the window has no frame yet; it will get the origin's.
        const QMargins frame = isVisible() ? frameOf(*this) : frameOf(origin);
        const QRect outer = besideOrigin(origin.frameGeometry(), screen->availableGeometry(),
                                         size().grownBy(frame));
        resize(outer.size().shrunkBy(frame));
        move(outer.topLeft()); // a window's position is that of its frame
    }

    QTextBrowser* m_browser;
    QPointer<QWidget> m_origin;
};

QPointer<HelpWindow> g_window;

HelpWindow& helpWindow() {
    if (!g_window) {
        g_window = new HelpWindow;
        // Owned by whichever dialog hosts it, or else released when the program ends.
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

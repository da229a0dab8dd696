#include "platform/help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace runivo {

namespace {

constexpr int kMainTopic = 2;

QString topicPath(int context) {
    return QStringLiteral(":/help/topic-%1.html").arg(context);
}

// A plain window: the browser with back, forward and contents buttons above it.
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
    }

    QTextBrowser* browser() const { return m_browser; }

  private:
    QTextBrowser* m_browser;
};

QPointer<HelpWindow> g_window;

// Input to every window outside a modal dialog's own family is blocked while the dialog
// runs, so the help window becomes a window of its own owned by that dialog; without a
// modal dialog it stands alone.
void attachTo(HelpWindow& window, QWidget* host) {
    if (window.parentWidget() == host)
        return;
    const QRect geometry = window.geometry();
    const bool placed = window.testAttribute(Qt::WA_Moved);
    window.setParent(host, Qt::Window);
    if (placed)
        window.setGeometry(geometry);
}

HelpWindow& helpWindow() {
    if (!g_window) {
        g_window = new HelpWindow;
        // Owned by whichever dialog hosts it, or else released when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, g_window, &QObject::deleteLater);
    }
    return *g_window;
}

bool g_placed = false;

} // namespace

QUrl helpTopicUrl(int context) {
    const int topic = QFile::exists(topicPath(context)) ? context : kMainTopic;
    return QUrl(QStringLiteral("qrc") + topicPath(topic));
}

void showHelpTopic(int context) {
    HelpWindow& window = helpWindow();
    QWidget* modal = QApplication::activeModalWidget();
    attachTo(window, modal == &window ? nullptr : modal);
    window.browser()->setSource(helpTopicUrl(context));
    if (!g_placed) {
        // At the right edge, covering the centred dialogs as little as the screen allows;
        // the first time only: later the window stays where the user put it.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            window.move(area.right() + 1 - window.frameGeometry().width(),
                        area.center().y() - window.height() / 2);
        }
        g_placed = true;
    }
    window.show();
    window.raise();
    window.activateWindow();
}

QTextBrowser* helpBrowser() {
    return g_window ? g_window->browser() : nullptr;
}

} // namespace runivo

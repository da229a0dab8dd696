// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/help_key.h"

#include "platform/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

namespace runivo {

namespace {

constexpr char kContextProperty[] = "runivoHelpContext";
constexpr int kMainTopic = 2;

// The topic of the window `widget` is in, else of the nearest window that owns it.
int ContextOf(QWidget* widget) {
    for (QWidget* window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        const QVariant context = window->property(kContextProperty);
        if (context.isValid())
            return context.toInt();
    }
    return kMainTopic;
}

// One filter for the whole program, so that F1 also works in the desktop's own dialogs
// and message boxes, which have no key handling of the editor's.
class HelpKey : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat())
            platform().showHelp(ContextOf(static_cast<QWidget*>(watched)));
        return true;
    }
};

void InstallHelpKey() {
    static HelpKey* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new HelpKey;
    installed->setParent(qApp); // released with the application
    qApp->installEventFilter(installed);
}

} // namespace

void SetHelpContext(QWidget& window, int context) {
    window.setProperty(kContextProperty, context);
    InstallHelpKey();
}

} // namespace runivo

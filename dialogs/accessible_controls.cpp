// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_controls.h"

#include "dialogs/grid_ruler.h"

#include <algorithm>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

namespace runivo {

namespace {

// A drop-down list as Qt presents it (its popup list as child, a press action that opens
// and closes it), except that an accessible name set on the control is its name. Without
// one, the name is the item shown, which is what Qt gives on this desktop, and the label
// whose buddy it is reaches the bus as its labelled-by relation.
class ComboBoxAccessible : public QAccessibleWidget {
  public:
    explicit ComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const QString shown =
                combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
            if (!shown.isEmpty())
                return shown;
        }
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (combo()->isEditable() && combo()->lineEdit()->rect().contains(x, y))
            return child(1);
        return nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction() && actionName != pressAction())
            QAccessibleWidget::doAction(actionName);
        else if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

  private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// The ruler is dragged by its divider; to a screen reader it is a slider whose value is
// the grid spacing, and setting the value moves the divider as a drag would.
class GridRulerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit GridRulerAccessible(GridRuler* ruler)
        : QAccessibleWidget(ruler, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The sections are only the ruler's drawing, not parts the user can reach.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return QString::number(ruler()->gridSection());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return ruler()->gridSection(); }
    void setCurrentValue(const QVariant& value) override {
        ruler()->setGridSection(std::clamp(value.toInt(), 0, GridRuler::kMaxGridSection));
    }
    QVariant maximumValue() const override { return GridRuler::kMaxGridSection; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    GridRuler* ruler() const { return static_cast<GridRuler*>(widget()); }
};

QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox*>(widget));
    if (className == QLatin1String("runivo::GridRuler"))
        return new GridRulerAccessible(static_cast<GridRuler*>(widget));
    // A plain frame (the forms' panels and bevels) is a border to Qt, which the bus shows
    // as a window frame; it is a pane, or a separator where it is only a line.
    if (className == QLatin1String("QFrame") && widget->metaObject() == &QFrame::staticMetaObject) {
        const auto shape = static_cast<QFrame*>(widget)->frameShape();
        const bool line = shape == QFrame::HLine || shape == QFrame::VLine;
        return new QAccessibleWidget(widget, line ? QAccessible::Separator : QAccessible::Pane);
    }
    if (className == QLatin1String("runivo::GridImage") ||
        className == QLatin1String("runivo::PreviewCanvas"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    QAccessible::installFactory(ControlFactory); // ignores a factory it already has
}

} // namespace runivo

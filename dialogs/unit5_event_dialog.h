// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <array>
#include <memory>
#include <QDialog>

class QComboBox;
class QLineEdit;

namespace Ui {
class Teventdialog;
}

namespace runivo {

// The part of an event that decides when it fires: conditions, combinator, run count.
struct ConditionFields {
    ShortText<2> combinator;
    std::uint8_t runCount = 0;
    std::array<Condition, 4> conditions{};

    static ConditionFields of(const EventRecord& record);
    void storeInto(EventRecord& record) const;
    friend bool operator==(const ConditionFields&, const ConditionFields&) = default;
};

// The event condition dialog: one instance serves every call.
class Teventdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Teventdialog(QWidget* parent = nullptr);
    ~Teventdialog() override;

    // Runs the dialog on `record`; true (and the record updated) only when the user ends
    // with OK while row 1 is in use.
    bool EditCondition(EventRecord& record);

    // The entry operation's two halves, so that a caller can drive the dialog itself.
    void beginEdit(const EventRecord& record);
    bool writeBack(bool okPressed, EventRecord& record) const;

    const ConditionFields& working() const { return m_working; }

    // OK keeps the dialog open on a value in use that no program may carry, after saying so.
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox5Change();
    void ComboBox7Change();
    void ComboBox2Change();
    void ComboBox4Change();
    void ComboBox6Change();
    void ComboBox8Change();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void Label2Click();

  private:
    struct Row {
        QComboBox* variable;
        QLineEdit* value;
        QComboBox* comparison;
    };

    void showRecord(const EventRecord& record);
    void variableChosen(int row);
    void comparisonChosen(int row);
    void valueChanged(int row);
    void setRowEnabled(int row, bool enabled);
    void setCombinatorEnabled(bool enabled);
    void readRunCount();

    std::unique_ptr<Ui::Teventdialog> m_ui;
    std::array<Row, 4> m_rows{};
    ConditionFields m_working;
};

} // namespace runivo

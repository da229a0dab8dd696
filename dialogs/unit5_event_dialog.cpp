// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit5_event_dialog.h"

#include "accessible_controls.h"
#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "expression_field.h"
#include "numeric_field.h"
#include "ui_unit5_event_dialog.h"

#include <QEvent>
#include <QSignalBlocker>

namespace runivo {

namespace {
// Edits an event's run condition: up to four rows of variable, value and comparison, a combinator
// joining them, and a run count. showRecord fills the controls with their signals blocked, then
// beginEdit copies the record's fields into m_working. From there each user action updates
// m_working, which accept checks and writeBack stores, so the widgets are not read again at the
// end. Rows open in order: one can be edited only when the row before it is in use.
constexpr int kHelpContext = 9;
constexpr std::string_view kAll = "&&";
constexpr std::string_view kAny = "||";

// Shows the item with the given code, or no item for a code outside the list.
void ShowCode(QComboBox* list, std::uint8_t code) {
    // In a list of four items, code 3 selects the last and code 4 gives -1, which shows no item.
    list->setCurrentIndex(code < list->count() ? code : -1);
}
} // namespace

ConditionFields ConditionFields::of(const EventRecord& record) {
    return {record.combinator, record.runCount, record.conditions};
}

// Writes back just the three fields this dialog edits, so whatever else the record holds is
// preserved.
void ConditionFields::storeInto(EventRecord& record) const {
    record.combinator = combinator;
    record.runCount = runCount;
    record.conditions = conditions;
}

Teventdialog::Teventdialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::Teventdialog) {
    InstallAccessibleControls(); // before the lists exist, so they are announced by row
    SetUpForm(*this, *m_ui, kHelpContext);
    // The position in m_rows is also the index into the record's conditions, so this order must
    // match theirs.
    m_rows = {Row{m_ui->ComboBox1, m_ui->Edit1, m_ui->ComboBox2},
              Row{m_ui->ComboBox3, m_ui->Edit2, m_ui->ComboBox4},
              Row{m_ui->ComboBox5, m_ui->Edit3, m_ui->ComboBox6},
              Row{m_ui->ComboBox7, m_ui->Edit4, m_ui->ComboBox8}};

    // Only the user's choice runs a list's rule, never the dialog showing an item itself.
    connect(m_ui->ComboBox1, &QComboBox::activated, this, &Teventdialog::ComboBox1Change);
    connect(m_ui->ComboBox3, &QComboBox::activated, this, &Teventdialog::ComboBox3Change);
    connect(m_ui->ComboBox5, &QComboBox::activated, this, &Teventdialog::ComboBox5Change);
    connect(m_ui->ComboBox7, &QComboBox::activated, this, &Teventdialog::ComboBox7Change);
    connect(m_ui->ComboBox2, &QComboBox::activated, this, &Teventdialog::ComboBox2Change);
    connect(m_ui->ComboBox4, &QComboBox::activated, this, &Teventdialog::ComboBox4Change);
    connect(m_ui->ComboBox6, &QComboBox::activated, this, &Teventdialog::ComboBox6Change);
    connect(m_ui->ComboBox8, &QComboBox::activated, this, &Teventdialog::ComboBox8Change);
    connect(m_ui->Edit1, &QLineEdit::textChanged, this, &Teventdialog::Edit1Change);
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, &Teventdialog::Edit2Change);
    connect(m_ui->Edit3, &QLineEdit::textChanged, this, &Teventdialog::Edit3Change);
    connect(m_ui->Edit4, &QLineEdit::textChanged, this, &Teventdialog::Edit4Change);
    connect(m_ui->Edit5, &QLineEdit::textChanged, this, &Teventdialog::Edit5Change);
    // "Becomes selected": a button that was already selected does nothing.
    const auto onSelected = [this](QRadioButton* button, void (Teventdialog::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onSelected(m_ui->RadioButton1, &Teventdialog::RadioButton1Click);
    onSelected(m_ui->RadioButton2, &Teventdialog::RadioButton2Click);
    onSelected(m_ui->RadioButton3, &Teventdialog::RadioButton3Click);
    onSelected(m_ui->RadioButton4, &Teventdialog::RadioButton4Click);
    // The label has no click signal connected here, so its mouse events are watched through
    // eventFilter.
    m_ui->Label2->installEventFilter(this);
}

Teventdialog::~Teventdialog() = default;

bool Teventdialog::EditCondition(EventRecord& record) {
    beginEdit(record);
    const bool ok = RunCentred(*this) == QDialog::Accepted;
    return writeBack(ok, record);
}

void Teventdialog::beginEdit(const EventRecord& record) {
    showRecord(record);
    m_working = ConditionFields::of(record);
}

bool Teventdialog::writeBack(bool okPressed, EventRecord& record) const {
    // OK with the first condition unused counts as no edit: the result is false and the record
    // stays untouched.
    if (!okPressed || !m_working.conditions[0].inUse())
        return false;
    m_working.storeInto(record);
    return true;
}

void Teventdialog::accept() {
    // The rows the program writes: those in use before the first that is not.
    for (std::size_t r = 0; r < m_rows.size() && m_working.conditions[r].inUse(); ++r) {
        // Rows count from 0 but are numbered from 1 for the user, so r = 0 is named 実行条件1の値.
        const std::string place = "実行条件" + std::to_string(r + 1) + "の値";
        // The first value refused ends the loop and keeps the dialog open, so later rows are not
        // checked yet.
        if (!AcceptExpressionField(place, m_working.conditions[r].value.view(), *m_rows[r].value))
            return;
    }
    QDialog::accept();
}

void Teventdialog::showRecord(const EventRecord& record) {
    // The controls are set without their handlers: the working copy is taken afterwards
    // from the record itself and must not see these changes.
    const QList<QWidget*> quiet = {m_ui->ComboBox1,    m_ui->ComboBox2,    m_ui->ComboBox3,
                                   m_ui->ComboBox4,    m_ui->ComboBox5,    m_ui->ComboBox6,
                                   m_ui->ComboBox7,    m_ui->ComboBox8,    m_ui->Edit1,
                                   m_ui->Edit2,        m_ui->Edit3,        m_ui->Edit4,
                                   m_ui->Edit5,        m_ui->RadioButton1, m_ui->RadioButton2,
                                   m_ui->RadioButton3, m_ui->RadioButton4};
    // The blockers live until the function returns, which covers every setter below; signals
    // resume after that.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* w : quiet)
        blockers.push_back(std::make_unique<QSignalBlocker>(w));

    for (std::size_t k = 0; k < m_rows.size(); ++k) {
        const Condition& c = record.conditions[k];
        ShowCode(m_rows[k].variable, c.variable);
        ShowCode(m_rows[k].comparison, c.comparison);
        m_rows[k].value->setText(FromCp932(c.value.view()));
    }
    // Each row depends on the one before it: with only condition 0 in use, rows 0 and 1 can be
    // edited while 2 and 3 are greyed.
    for (int k = 1; k < 4; ++k)
        setRowEnabled(k, record.conditions[static_cast<std::size_t>(k - 1)].inUse());
    setRowEnabled(0, true);
    // A combinator needs two conditions to join, so its buttons depend on the second one.
    setCombinatorEnabled(record.conditions[1].inUse());

    // Any combinator other than "&&" is shown as RadioButton2.
    if (record.combinator == kAll)
        m_ui->RadioButton1->setChecked(true);
    else
        m_ui->RadioButton2->setChecked(true);

    // A count of 0 has no number to show: it selects RadioButton4, and Edit5 keeps its earlier
    // text.
    if (record.runCount != 0) {
        m_ui->RadioButton3->setChecked(true);
        m_ui->Edit5->setText(QString::number(record.runCount));
    } else {
        m_ui->RadioButton4->setChecked(true);
    }
    // The radio handlers normally switch this field, but they are blocked here, so it is set
    // directly.
    m_ui->Edit5->setEnabled(record.runCount != 0);
}

void Teventdialog::setRowEnabled(int row, bool enabled) {
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    r.variable->setEnabled(enabled);
    r.value->setEnabled(enabled);
    r.comparison->setEnabled(enabled);
}

void Teventdialog::setCombinatorEnabled(bool enabled) {
    m_ui->RadioButton1->setEnabled(enabled);
    m_ui->RadioButton2->setEnabled(enabled);
}

// Stores the chosen variable and keeps the rows gapless. Choosing None in row 1 sets rows 2 and 3
// to None and greys them, and disables the combinator, while row 1 itself stays open for another
// choice.
void Teventdialog::variableChosen(int row) {
    const auto k = static_cast<std::size_t>(row);
    const int index = m_rows[k].variable->currentIndex();
    m_working.conditions[k].variable = static_cast<std::uint8_t>(index);
    // The last row has none after it to open or close, and it does not affect the combinator.
    if (row == 3)
        return;
    if (index == ConditionVariable::None) {
        for (std::size_t later = k + 1; later < m_rows.size(); ++later) {
            m_working.conditions[later].variable = ConditionVariable::None;
            // Setting the index from code does not emit activated, so this does not call
            // variableChosen again for the later row.
            m_rows[later].variable->setCurrentIndex(ConditionVariable::None);
            setRowEnabled(static_cast<int>(later), false);
        }
        // None in row 0 or row 1 leaves the second condition unused, so there is nothing left to
        // join.
        if (row <= 1)
            setCombinatorEnabled(false);
    } else {
        // Only the next row opens; the one after it waits until that row gets a variable.
        setRowEnabled(row + 1, true);
        if (row == 1)
            setCombinatorEnabled(true);
    }
}

void Teventdialog::comparisonChosen(int row) {
    const auto k = static_cast<std::size_t>(row);
    m_working.conditions[k].comparison =
        static_cast<std::uint8_t>(m_rows[k].comparison->currentIndex());
}

// Runs on every change of the text, so m_working holds the CP932 form that accept checks and
// writeBack stores.
void Teventdialog::valueChanged(int row) {
    const auto k = static_cast<std::size_t>(row);
    m_working.conditions[k].value = ToCp932(m_rows[k].value->text());
}

void Teventdialog::readRunCount() {
    // The count is held in 8 bits, so the filtered number is narrowed before it is stored.
    m_working.runCount = NarrowToU8(NumericFieldFilter(ToCp932(m_ui->Edit5->text())));
}

// The odd-numbered lists choose variables: ComboBox1, 3, 5 and 7 serve rows 0 to 3.
void Teventdialog::ComboBox1Change() {
    variableChosen(0);
}
void Teventdialog::ComboBox3Change() {
    variableChosen(1);
}
void Teventdialog::ComboBox5Change() {
    variableChosen(2);
}
void Teventdialog::ComboBox7Change() {
    variableChosen(3);
}
// The even-numbered lists choose comparisons: ComboBox2, 4, 6 and 8 serve rows 0 to 3.
void Teventdialog::ComboBox2Change() {
    comparisonChosen(0);
}
void Teventdialog::ComboBox4Change() {
    comparisonChosen(1);
}
void Teventdialog::ComboBox6Change() {
    comparisonChosen(2);
}
void Teventdialog::ComboBox8Change() {
    comparisonChosen(3);
}
void Teventdialog::Edit1Change() {
    valueChanged(0);
}
void Teventdialog::Edit2Change() {
    valueChanged(1);
}
void Teventdialog::Edit3Change() {
    valueChanged(2);
}
void Teventdialog::Edit4Change() {
    valueChanged(3);
}
void Teventdialog::Edit5Change() {
    readRunCount();
}
void Teventdialog::RadioButton1Click() {
    m_working.combinator = kAll;
}
void Teventdialog::RadioButton2Click() {
    m_working.combinator = kAny;
}

void Teventdialog::RadioButton3Click() {
    m_ui->Edit5->setEnabled(true);
    // RadioButton4 set the count to 0 but left the text, so reading it again brings the typed
    // number back.
    readRunCount();
}

void Teventdialog::RadioButton4Click() {
    m_ui->Edit5->setEnabled(false);
    // Zero is the stored form of this choice, the same value that showRecord tests when it picks
    // the button.
    m_working.runCount = 0;
}

void Teventdialog::Label2Click() {
    // Checking the button comes first because its handler enables Edit5, and a disabled field
    // cannot take the focus.
    m_ui->RadioButton3->setChecked(true);
    m_ui->Edit5->setFocus();
}

bool Teventdialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->Label2 && event->type() == QEvent::MouseButtonRelease) {
        Label2Click();
        // The release has been acted on, so it is not passed on to the label.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace runivo

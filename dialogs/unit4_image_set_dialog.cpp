// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit4_image_set_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "image_name.h"
#include "platform/platform.h"
#include "platform/show_status.h"
#include "ui_unit4_image_set_dialog.h"

#include <QFontDatabase>

namespace runivo {

namespace {
// Edits a list of image names by adding, inserting and removing rows, then returns it on OK. Each
// row shows decoded text but carries the original name bytes as item data. The list widget is the
// master copy: after each button, takeWorkingFromList rebuilds m_working from those bytes, and
// writeBack returns m_working. New names come from pickName, which may refuse and give nothing.
constexpr int kHelpContext = 3;
constexpr int kItemHeight = 18;

FileDialogSettings ImageFileDialog() {
    FileDialogSettings files;
    files.key = QStringLiteral("image");
    files.filters = {QStringLiteral("Imagefile (*.gif *.jpg *.png)")};
    files.defaultSuffix = QStringLiteral("gif");
    return files;
}
} // namespace

Timagesetdialog::Timagesetdialog(QWidget* parent) : QDialog(parent), m_ui(new Ui::Timagesetdialog) {
    SetUpForm(*this, *m_ui, kHelpContext);
    m_ui->ListBox1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Allows the view to measure one row for all of them, which holds because insertName gives
    // each item the same height.
    m_ui->ListBox1->setUniformItemSizes(true);
    connect(m_ui->Button1, &QPushButton::clicked, this, &Timagesetdialog::Button1Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &Timagesetdialog::Button3Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &Timagesetdialog::Button2Click);
}

Timagesetdialog::~Timagesetdialog() = default;

bool Timagesetdialog::EditImageSet(ImageList& images) {
    beginEdit(images);
    // Cancel returns before writeBack, so the caller's list keeps its contents.
    if (RunCentred(*this) != QDialog::Accepted)
        return false;
    writeBack(images);
    return true;
}

void Timagesetdialog::beginEdit(const ImageList& images) {
    m_ui->ListBox1->clear();
    for (const std::string& name : images)
        insertName(m_ui->ListBox1->count(), name);
    m_working = images;
}

// The index runs from 0 to the row count. In a list of three, index 3 appends, while index 1 moves
// the old rows 1 and 2 down by one.
void Timagesetdialog::insertName(int index, const std::string& name) {
    m_ui->ListBox1->insertItem(index, FromCp932(name));
    // The bytes are kept beside the text shown, so that a name survives unchanged.
    QListWidgetItem* item = m_ui->ListBox1->item(index);
    item->setData(Qt::UserRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    item->setSizeHint(QSize(0, kItemHeight));
}

// Reads the stored bytes, not the visible text, since decoding and encoding again might alter a
// name.
void Timagesetdialog::takeWorkingFromList() {
    m_working.clear();
    for (int i = 0; i < m_ui->ListBox1->count(); ++i)
        m_working.push_back(
            m_ui->ListBox1->item(i)->data(Qt::UserRole).toByteArray().toStdString());
}

std::optional<std::string> Timagesetdialog::pickName() {
    // A full list is refused before the file dialog, so the user does not pick in vain.
    if (auto refusal = ImageCountRefusal(static_cast<std::size_t>(m_ui->ListBox1->count()))) {
        ShowStatus(*refusal);
        return std::nullopt;
    }
    const std::optional<QString> path = platform().chooseOpenFile(ImageFileDialog());
    if (!path)
        return std::nullopt;
    // The path is checked while still Unicode, before the conversion to CP932 below can lose a
    // character.
    if (auto refusal = ImageNameRefusal(*path)) {
        ShowStatus(*refusal);
        return std::nullopt;
    }
    return ImageNameOfPath(ToCp932(*path));
}

void Timagesetdialog::Button1Click() {
    // Without a name nothing is inserted, and the rebuild that follows just yields the same list.
    if (auto name = pickName())
        insertName(m_ui->ListBox1->count(), *name);
    takeWorkingFromList();
}

// Inserts in front of the selected row, so that row and those below move down; with no selection
// it appends as Button1 does.
void Timagesetdialog::Button3Click() {
    if (auto name = pickName()) {
        const int selected = m_ui->ListBox1->currentRow();
        // A row can be current without being selected, so both are tested. The index test comes
        // first because item gives null for row -1.
        const bool hasSelection = selected >= 0 && m_ui->ListBox1->item(selected)->isSelected();
        insertName(hasSelection ? selected : m_ui->ListBox1->count(), *name);
    }
    takeWorkingFromList();
}

void Timagesetdialog::Button2Click() {
    const int selected = m_ui->ListBox1->currentRow();
    // takeItem passes ownership to the caller, so the temporary unique_ptr deletes the removed
    // item; with nothing selected the list stays as it is.
    if (selected >= 0 && m_ui->ListBox1->item(selected)->isSelected())
        std::unique_ptr<QListWidgetItem>(m_ui->ListBox1->takeItem(selected)).reset();
    takeWorkingFromList();
}

} // namespace runivo

// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit1_main_window.h"

#include "app/edit_menu.h"
#include "app/file_commands.h"
#include "app/listing_focus_frame.h"
#include "app/listing_font.h"
#include "app/main_window_forms.h"
#include "app/menu_bar_keys.h"
#include "app/output_commands.h"
#include "app/sample_menu.h"
#include "app/script_drop.h"
#include "app/unit14_about_box.h"
#include "dialogs/dialog_support.h"
#include "editing/edit_commands.h"
#include "platform/help_key.h"
#include "platform/platform.h"
#include "preview/preview_dialog.h"
#include "ui_unit1_main_window.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace runivo {

namespace {

constexpr int kMainHelpContext = 2;

AnimeScript NewScript() {
    AnimeScript script;
    ResetScript(script);
    return script;
}

} // namespace

Tmain::Tmain(MainWindowForms* forms, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::Tmain>()), m_forms(forms) {
    m_ui->setupUi(this);
    // Enter presses whichever of the three buttons has the focus; a main window has no
    // default-button handling of its own, so each button answers Enter itself.
    for (QPushButton* button : {m_ui->Button1, m_ui->Button2, m_ui->Button3})
        button->setAutoDefault(true);
    m_view = std::make_unique<ListBoxView>(*m_ui->ListBox1);
    m_colours = std::make_unique<ListColours>(*m_ui->ListBox1);
    ApplyListingFont(*m_ui->ListBox1);
    new ListingFocusFrame(*m_ui->ListBox1);   // owned by the list's viewport
    new MenuBarKeys(*this, *m_ui->MainMenu1); // owned by the window
    m_editMenu = std::make_unique<EditMenu>(
        EditMenu::Actions{m_ui->undo1, m_ui->redo1, m_ui->history1}, *this, m_document.history());
    // After every command, undo, redo or jump in the history window, and after New and Open.
    connect(&m_document, &ScriptDocument::changed, this, &Tmain::RebuildListing);
    setAcceptDrops(true);
    SetHelpContext(*this, kMainHelpContext);
    m_ui->ListBox1->installEventFilter(this);
    // The separators keep the names the menu gives them.
    const char* separatorNames[] = {"N2", "N3", "N4", "N5"};
    int next = 0;
    for (QMenu* menu : {m_ui->File1, m_ui->K2})
        for (QAction* action : menu->actions())
            if (action->isSeparator() && next < 4)
                action->setObjectName(QString::fromLatin1(separatorNames[next++]));
    connectHandlers();
}

Tmain::~Tmain() = default;

QListWidget* Tmain::ListBox1() const {
    return m_ui->ListBox1;
}
QPushButton* Tmain::Button1() const {
    return m_ui->Button1;
}
QPushButton* Tmain::Button2() const {
    return m_ui->Button2;
}
QPushButton* Tmain::Button3() const {
    return m_ui->Button3;
}

void Tmain::connectHandlers() {
    const std::pair<QAction*, void (Tmain::*)()> menu[] = {
        {m_ui->New1, &Tmain::New1Click},
        {m_ui->Open1, &Tmain::Open1Click},
        {m_ui->save1, &Tmain::save1Click},
        {m_ui->namedsave1, &Tmain::namedsave1Click},
        {m_ui->help1, &Tmain::help1Click},
        {m_ui->about1, &Tmain::about1Click},
        {m_ui->Exit1, &Tmain::Exit1Click},
        {m_ui->bgcol1, &Tmain::bgcol1Click},
        {m_ui->txtcol1, &Tmain::txtcol1Click},
        {m_ui->test1, &Tmain::test1Click},
        {m_ui->makehtml1, &Tmain::makehtml1Click},
        {m_ui->Makescript1, &Tmain::Makescript1Click},
        {m_ui->preview1, &Tmain::preview1Click},
        {m_ui->currenthtml1, &Tmain::currenthtml1Click},
        {m_ui->currentscript1, &Tmain::currentscript1Click},
    };
    for (const auto& [action, handler] : menu)
        connect(action, &QAction::triggered, this, handler);
    ListSamplesIn(*m_ui->samples1, [this](const Sample& sample) { samples1Click(sample); });
    connect(m_ui->Button1, &QPushButton::clicked, this, &Tmain::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &Tmain::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &Tmain::Button3Click);
    // The buttons follow the selection the user sees, which a click below the last line or a
    // Ctrl+click can take away without moving the current line.
    connect(m_ui->ListBox1, &QListWidget::itemSelectionChanged, this, &Tmain::ListBox1Click);
    connect(m_ui->ListBox1, &QListWidget::itemDoubleClicked, this, &Tmain::ListBox1DblClick);
}

void Tmain::UpdateCaption() {
    setWindowTitle(QStringLiteral("Runivo ") + QFile::decodeName(m_document.fileName().c_str()));
}

void Tmain::RebuildListing() {
    // The list box reports no selection changes while lines are replaced; the buttons are
    // set once the list is complete.
    const QSignalBlocker quiet(m_ui->ListBox1);
    runivo::RebuildListing(m_document.content(), m_listing, *m_view, [this] { UpdateButtons(); });
}

void Tmain::UpdateButtons() {
    const std::optional<LineCommands> commands = CommandsOfLine(m_listing, selectedLine());
    if (!commands)
        return;
    m_ui->Button2->setText(QString::fromUtf8(commands->editCaption.data(),
                                             static_cast<qsizetype>(commands->editCaption.size())));
    m_ui->Button2->setEnabled(commands->editActs);
    m_ui->Button3->setEnabled(commands->deleteActs);
}

// New and Open: the window shows `script` afresh, as a document of its own.
void Tmain::StartNewScript(AnimeScript script) {
    m_listing = {};
    m_view->clear();
    m_ui->Button1->setEnabled(true);
    m_ui->Button2->setEnabled(true);
    m_ui->Button3->setEnabled(false);
    for (QAction* action :
         {m_ui->save1, m_ui->namedsave1, m_ui->test1, m_ui->Makescript1, m_ui->makehtml1,
          m_ui->currenthtml1, m_ui->currentscript1, m_ui->preview1, m_ui->history1})
        action->setEnabled(true);
    m_document.start(std::move(script));
    UpdateCaption();
}

void Tmain::New1Click() {
    if (QuerySave(m_document) == QueryResult::GoOn)
        StartNewScript(NewScript());
}

void Tmain::OpenScriptFile(const std::string& path) {
    // The message of a file that cannot be read is shown over the new, untitled script that
    // then stays.
    StartNewScript(NewScript());
    AnimeScript script = NewScript();
    if (!LoadScript(script, path))
        return;
    StartNewScript(std::move(script));
    TellUnusableTexts(m_document.content());
}

void Tmain::Open1Click() {
    openAfterQuestion(
        [this] { return platform().chooseOpenFile(ScriptOpenDialog(m_document.fileName())); });
}

void Tmain::samples1Click(const Sample& sample) {
    openAfterQuestion([&sample] { return CopySampleForUser(sample); });
}

// The open command around the step that gives the path: the dialog, a drop or a sample.
void Tmain::openAfterQuestion(const std::function<std::optional<QString>()>& choosePath) {
    const QueryResult query = QuerySave(m_document);
    if (query == QueryResult::Failed)
        return; // the caption keeps its text after a file error
    if (query == QueryResult::GoOn) {
        if (const auto path = choosePath()) {
            OpenScriptFile(QFile::encodeName(*path).toStdString());
            return;
        }
    }
    UpdateCaption();
}

void Tmain::save1Click() {
    saveUnder(m_document.fileName());
}

void Tmain::namedsave1Click() {
    saveUnder(std::string());
}

void Tmain::saveUnder(const std::string& name) {
    if (SaveScript(m_document, name) != SaveOutcome::Failed)
        UpdateCaption();
}

void Tmain::Exit1Click() {
    close();
}

void Tmain::closeEvent(QCloseEvent* event) {
    if (QuerySave(m_document) != QueryResult::GoOn) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void Tmain::help1Click() {
    platform().showHelp(kMainHelpContext);
}

void Tmain::about1Click() {
    if (m_forms)
        RunCentred(m_forms->AboutBox());
}

void Tmain::bgcol1Click() {
    m_colours->chooseBackground();
}

void Tmain::txtcol1Click() {
    m_colours->chooseText();
}

void Tmain::test1Click() {
    WriteAndOpenTestPage(m_document.script());
}

void Tmain::makehtml1Click() {
    WriteNewHtmlPage(m_document.script());
}

void Tmain::Makescript1Click() {
    CopyScriptToClipboard(m_document.script());
}

void Tmain::currenthtml1Click() {
    WriteNewHtmlPage(m_document.script(), Dialect::Current);
}

void Tmain::currentscript1Click() {
    CopyScriptToClipboard(m_document.script(), Dialect::Current);
}

void Tmain::preview1Click() {
    if (m_forms)
        m_forms->previewdialog().ShowPreview(m_document.script(), UntitledScriptFolder());
}

void Tmain::ListBox1Click() {
    UpdateButtons();
}

std::optional<int> Tmain::selectedLine() const {
    // The line the user sees selected: the current line alone may have lost its selection.
    const QModelIndexList selected = m_ui->ListBox1->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first().row();
}

std::optional<LineTarget> Tmain::selectedTarget() const {
    return TargetOfLine(m_listing, selectedLine());
}

// The editing commands: each returns its step, the document takes it, and its changed
// signal rebuilds the listing.
void Tmain::Button1Click() {
    if (m_forms)
        m_document.apply(CreateEvent(m_document.content(), m_forms->entryOperations()));
}

void Tmain::Button2Click() {
    if (m_forms)
        m_document.apply(
            EditSelectedLine(m_document.content(), selectedTarget(), m_forms->entryOperations()));
}

void Tmain::Button3Click() {
    m_document.apply(DeleteSelectedItem(m_document.content(), selectedTarget()));
}

void Tmain::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedScriptPath(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore(); // the pointer shows that the drop is not accepted
}

void Tmain::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = DroppedScriptPath(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The save question is a modal box: it waits until the drag has ended at its source.
    QMetaObject::invokeMethod(
        this, [this, path] { openAfterQuestion([path] { return path; }); }, Qt::QueuedConnection);
}

void Tmain::ListBox1DblClick() {
    Button2Click();
}

// In the list box Enter presses 編集 and Delete presses 削除, as long as they act.
bool Tmain::eventFilter(QObject* watched, QEvent* event) {
    // Qt makes the first line current when a list without a current line gets the focus
    // (after every dialog, for one). In the listing that would silently select "初期設定"
    // and disable 編集, so the list keeps having no line until the user picks one.
    if (watched == m_ui->ListBox1 && event->type() == QEvent::FocusIn &&
        m_ui->ListBox1->currentRow() < 0) {
        const QSignalBlocker quiet(m_ui->ListBox1);
        static_cast<QObject*>(m_ui->ListBox1)->event(event); // the list's own focus handling
        m_ui->ListBox1->selectionModel()->setCurrentIndex(QModelIndex(),
                                                          QItemSelectionModel::NoUpdate);
        return true;
    }
    if (watched == m_ui->ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QPushButton* target = nullptr;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            target = m_ui->Button2;
        else if (key == Qt::Key_Delete)
            target = m_ui->Button3;
        if (target) {
            if (target->isEnabled())
                target->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace runivo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/list_box_view.h"
#include "app/list_colours.h"
#include "editing/edit_commands.h"
#include "editing/script_document.h"
#include "model/listing.h"

#include <functional>
#include <memory>
#include <optional>
#include <QMainWindow>

namespace Ui {
class Tmain;
}

class QListWidget;
class QPushButton;

namespace runivo {

class EditMenu;
class MainWindowForms;
struct Sample;

// The main window: the script's listing, the edit buttons and the menu. Commands live in
// their own files; the handlers here only call them and bring the window up to date.
class Tmain : public QMainWindow {
    Q_OBJECT

  public:
    // `forms` opens every form the commands need; without it (a lone window in a test) the
    // commands that open a form do nothing.
    explicit Tmain(MainWindowForms* forms = nullptr, QWidget* parent = nullptr);
    ~Tmain() override;

    // The one script: everything the window shows of it comes from here.
    ScriptDocument& document() { return m_document; }
    const ScriptListing& listing() const { return m_listing; }
    QListWidget* ListBox1() const;
    QPushButton* Button1() const;
    QPushButton* Button2() const;
    QPushButton* Button3() const;
    // The menu "編集" with the script's history.
    EditMenu& editMenu() { return *m_editMenu; }

    // Opens a script as the open command does once its dialog has given the path.
    void OpenScriptFile(const std::string& path);

    // Sets the edit buttons from the selected line.
    void UpdateButtons();

    void New1Click();
    void Open1Click();
    // "サンプルを開く": a copy of the chosen sample, opened as the open command would.
    void samples1Click(const Sample& sample);
    void save1Click();
    void namedsave1Click();
    void Exit1Click();
    void help1Click();
    void about1Click();
    void bgcol1Click();
    void txtcol1Click();
    void test1Click();
    void makehtml1Click();
    void Makescript1Click();
    // The same two outputs in the program for today's browsers.
    void currenthtml1Click();
    void currentscript1Click();
    void preview1Click();
    void ListBox1Click();

    // The editing commands behind the buttons and the list box.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ListBox1DblClick();

  signals:
    // The window has closed for good: the program ends with it, even while the help
    // window is still open.
    void closed();

  protected:
    // FormCloseQuery: however the close was asked for, unsaved changes are offered first.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // One dropped script file opens as the open command would; other drops are refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Brings the list box up to the document and sets the edit buttons: after every change
    // of the document's content.
    void RebuildListing();
    void applyStep(std::optional<EditStep> step);
    void connectHandlers();
    void StartNewScript(AnimeScript script);
    void UpdateCaption();
    std::optional<int> selectedLine() const;
    std::optional<LineTarget> selectedTarget() const;
    void openAfterQuestion(const std::function<std::optional<QString>()>& choosePath);
    void saveUnder(const std::string& name);

    std::unique_ptr<Ui::Tmain> m_ui;
    ScriptDocument m_document;
    ListingWords m_words; // the listing's fixed words, in the editor's language
    ScriptListing m_listing;
    std::unique_ptr<ListBoxView> m_view;
    std::unique_ptr<ListColours> m_colours;
    std::unique_ptr<EditMenu> m_editMenu;
    MainWindowForms* m_forms;
};

} // namespace runivo

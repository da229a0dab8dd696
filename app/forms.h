#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace runivo {

class Tmain;
class Tstartpointdialog;
class Txyspeeddialog;
class Timagesetdialog;
class Teventdialog;
class Tframetimingdialog;
class Tanimespeeddialog;
class Timagesizedialog;
class Tendtypedialog;
class Txyacceleratedialog;
class Taddprogramdialog;
class Tflagsetdialog;
class TAboutBox;
class Tpreviewdialog;
class EntryOperations;
class FormEntryOperations;

// Every window of the program, each created once for the whole run and reused. The
// dialogs stay hidden until a command shows one modally.
class Forms {
  public:
    Forms();
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    Tmain* main = nullptr;
    Tstartpointdialog* startpointdialog = nullptr;
    Txyspeeddialog* xyspeeddialog = nullptr;
    Timagesetdialog* imagesetdialog = nullptr;
    Teventdialog* eventdialog = nullptr;
    Tframetimingdialog* frametimingdialog = nullptr;
    Tanimespeeddialog* animespeeddialog = nullptr;
    Timagesizedialog* imagesizedialog = nullptr;
    Tendtypedialog* endtypedialog = nullptr;
    Txyacceleratedialog* xyacceleratedialog = nullptr;
    Taddprogramdialog* addprogramdialog = nullptr;
    Tflagsetdialog* flagsetdialog = nullptr;
    TAboutBox* AboutBox = nullptr;
    Tpreviewdialog* previewdialog = nullptr;

    // The dialogs' entry operations, as the editing commands and the chooser call them.
    EntryOperations& entryOperations();

    // Every form created, in creation order: the main window first.
    std::vector<QWidget*> all() const;

  private:
    template <typename Form> Form* create();

    std::vector<std::unique_ptr<QWidget>> m_owned; // in creation order; freed in reverse
    std::unique_ptr<FormEntryOperations> m_entryOperations;
};

// The forms of the running program, or nullptr while none exist (a test's lone window).
Forms* currentForms();

} // namespace runivo

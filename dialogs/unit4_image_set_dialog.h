// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"

#include <memory>
#include <optional>
#include <QDialog>
#include <string>

namespace Ui {
class Timagesetdialog;
}

namespace runivo {

// The character image set dialog: builds an image list from picked files.
class Timagesetdialog : public QDialog {
    Q_OBJECT

  public:
    explicit Timagesetdialog(QWidget* parent = nullptr);
    ~Timagesetdialog() override;

    // True, with `images` replaced by the dialog's names, when the user ends with OK.
    bool EditImageSet(ImageList& images);

    void beginEdit(const ImageList& images);
    void writeBack(ImageList& images) const { images = m_working; }

    const ImageList& working() const { return m_working; }

  private slots:
    void Button1Click();
    void Button3Click();
    void Button2Click();

  private:
    // Asks for a file and gives its name, or nothing when the user cancels or the
    // name cannot be kept (the user has then been told why).
    std::optional<std::string> pickName();
    void insertName(int index, const std::string& name);
    void takeWorkingFromList();

    std::unique_ptr<Ui::Timagesetdialog> m_ui;
    ImageList m_working;
};

} // namespace runivo

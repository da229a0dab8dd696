// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/anime_script.h"
#include "start_point_geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <QDialog>
#include <QPoint>
#include <string>

namespace Ui {
class Tstartpointdialog;
}

class QImage;

namespace runivo {

// The start position dialog: two position texts typed or picked on the grid, first the
// reference on each axis in the overview, then the offset from it in fine mode.
class Tstartpointdialog : public QDialog {
    Q_OBJECT
  public:
    explicit Tstartpointdialog(QWidget* parent = nullptr);
    ~Tstartpointdialog() override;

    // Runs the dialog modally; on OK the texts are replaced by the fields' texts.
    bool EditStartPoint(PositionText& x, PositionText& y, std::int16_t boxWidth,
                        std::int16_t boxHeight);

    // The steps of EditStartPoint, for driving the dialog without a blocking exec().
    void beginEdit(const PositionText& x, const PositionText& y, std::int16_t boxWidth,
                   std::int16_t boxHeight);
    bool writeBack(bool accepted, PositionText& x, PositionText& y) const;

    // OK keeps the dialog open on a text that no program may carry, after saying so.
    void accept() override;
    // Closing by any means ends fine mode first, so the pointer is never left confined.
    void done(int result) override;

    bool fineMode() const { return m_fineMode; }
    int scale() const { return m_scale; }
    AnchorCorner anchor() const { return m_anchor; }
    const QImage& image() const;

  private slots:
    void Image1MouseDown(Qt::MouseButton button, QPoint pixel);
    void Image1MouseMove(QPoint pixel);

  private:
    void drawImage();
    void overviewMove(int x, int y);
    void overviewPress(int x, int y);
    void fineMove(int x, int y);
    void finePress(Qt::MouseButton button);
    void zoom(ZoomStep step);
    void drawCharacterBox(int x, int y);
    void leaveFineMode();
    void resetEdgeLabels();
    void writeFineAxisLabels();
    QPoint imageToGlobal(QPoint pixel) const;

    std::unique_ptr<Ui::Tstartpointdialog> m_ui;
    std::int16_t m_boxWidth = 32;
    std::int16_t m_boxHeight = 32;
    bool m_fineMode = false;
    int m_scale = 1;
    AnchorCorner m_anchor = AnchorCorner::TopLeft;
    std::string m_xPrefix;
    std::string m_yPrefix;
    QString m_pendingX;
    QString m_pendingY;
    std::optional<QPoint> m_previousBox;
};

} // namespace runivo

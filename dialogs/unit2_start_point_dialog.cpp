// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit2_start_point_dialog.h"

#include "codec/cp932_codec.h"
#include "dialog_support.h"
#include "expression_field.h"
#include "grid_drawing.h"
#include "grid_image.h"
#include "platform/platform.h"
#include "ui_unit2_start_point_dialog.h"

#include <QPainter>

namespace runivo {

namespace {
// Lets the user type a start position or pick it on a grid in two stages. In the overview, moving
// marks the nearest reference lines and a left press fixes the anchor and the text prefixes. Fine
// mode then confines the pointer, zooms as it moves and builds pending texts from prefix and
// offset, which a left press copies into the fields. Every way out of fine mode goes through
// leaveFineMode, which releases the pointer. The fields alone hold the result, which writeBack
// converts to CP932.
constexpr int kHelpContext = 4;
constexpr int kWaitScale = 8; // redraws above this scale take long enough to announce
const QColor kGridSilver(192, 192, 192);
const QColor kReferenceRed(255, 0, 0);
const QColor kBoxBlue(0, 0, 255);
} // namespace

Tstartpointdialog::Tstartpointdialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::Tstartpointdialog>()) {
    SetUpForm(*this, *m_ui, kHelpContext);
    connect(m_ui->Image1, &GridImage::pressed, this, &Tstartpointdialog::Image1MouseDown);
    connect(m_ui->Image1, &GridImage::moved, this, &Tstartpointdialog::Image1MouseMove);
}

Tstartpointdialog::~Tstartpointdialog() = default;

const QImage& Tstartpointdialog::image() const {
    return m_ui->Image1->image();
}

bool Tstartpointdialog::EditStartPoint(PositionText& x, PositionText& y, std::int16_t boxWidth,
                                       std::int16_t boxHeight) {
    beginEdit(x, y, boxWidth, boxHeight);
    const bool accepted = RunCentred(*this) == QDialog::Accepted;
    return writeBack(accepted, x, y);
}

void Tstartpointdialog::beginEdit(const PositionText& x, const PositionText& y,
                                  std::int16_t boxWidth, std::int16_t boxHeight) {
    // The dialog can be driven without a modal run, so an earlier session may still hold the
    // pointer when a new one begins.
    if (m_fineMode)
        leaveFineMode();
    m_scale = 1;
    m_previousBox.reset();
    m_boxWidth = boxWidth;
    m_boxHeight = boxHeight;
    m_ui->Edit1->setText(FromCp932(x.view()));
    m_ui->Edit2->setText(FromCp932(y.view()));
    resetEdgeLabels();
    m_ui->Label11->setText(QStringLiteral("1"));
    drawImage();
}

bool Tstartpointdialog::writeBack(bool accepted, PositionText& x, PositionText& y) const {
    if (accepted) {
        // PositionText keeps the first 10 bytes, backing off to a whole character.
        x = ToCp932(m_ui->Edit1->text());
        y = ToCp932(m_ui->Edit2->text());
    }
    return accepted;
}

void Tstartpointdialog::accept() {
    // Checked as writeBack stores them: cut to their first 10 bytes.
    const PositionText x(ToCp932(m_ui->Edit1->text()));
    const PositionText y(ToCp932(m_ui->Edit2->text()));
    // The message box needs the pointer the fine mode holds.
    if (m_fineMode)
        leaveFineMode();
    // The second check runs only if the first passes, so a bad x is dealt with before y is looked
    // at, and a failure in either keeps the dialog open.
    if (AcceptExpressionField("x", x.view(), *m_ui->Edit1) &&
        AcceptExpressionField("y", y.view(), *m_ui->Edit2))
        QDialog::accept();
}

// QDialog's accept and reject both end here, which makes this the one place that covers OK, Cancel
// and Escape alike.
void Tstartpointdialog::done(int result) {
    if (m_fineMode)
        leaveFineMode();
    QDialog::done(result);
}

QPoint Tstartpointdialog::imageToGlobal(QPoint pixel) const {
    return m_ui->Image1->mapToGlobal(pixel);
}

// Repaints the whole canvas, which also wipes the overview's cross lines and the character box, so
// callers draw those again afterwards.
void Tstartpointdialog::drawImage() {
    QImage& canvas = m_ui->Image1->canvas();
    if (m_fineMode && m_scale > kWaitScale) {
        QPainter wait(&canvas);
        wait.setPen(Qt::black);
        wait.setFont(font());
        wait.drawText(QRect(112, 112, 140, 40), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("wait..."));
        // An image can have only one active painter, so this one ends before the main painter
        // opens on the same canvas.
        wait.end();
        // repaint shows the notice at once; update would merely queue it, and the finished grid
        // would replace it before it was seen.
        m_ui->Image1->repaint();
    }
    QPainter painter(&canvas);
    painter.fillRect(canvas.rect(), Qt::white);
    const int step = GridStep(m_fineMode, m_scale);
    // The end value is included so that the far edge gets a line too: a step of 32 draws at 0, 32
    // and so on up to 256, nine lines each way. The step must be positive or the loop would not
    // end.
    for (int s = 0; s <= 256; s += step) {
        VerticalLine(painter, s, 1, kGridSilver);
        HorizontalLine(painter, s, 1, kGridSilver);
    }
    if (m_fineMode) {
        const auto edges = AnchorEdges(m_anchor);
        painter.setPen(QPen(kReferenceRed, 1));
        // Three points make two joined segments, the reference edges that fine offsets are
        // measured from.
        const QPoint points[] = {{edges[0].first, edges[0].second},
                                 {edges[1].first, edges[1].second},
                                 {edges[2].first, edges[2].second}};
        painter.drawPolyline(points, 3);
    }
    painter.end();
    m_ui->Image1->update();
}

void Tstartpointdialog::resetEdgeLabels() {
    m_ui->Label3->setText(QStringLiteral("左端"));
    m_ui->Label4->setText(QStringLiteral("中央"));
    m_ui->Label5->setText(QStringLiteral("右端"));
    m_ui->Label6->setText(QStringLiteral("上端"));
    m_ui->Label7->setText(QStringLiteral("中央"));
    m_ui->Label8->setText(QStringLiteral("下端"));
}

// Fills two of the three labels on each axis and skips the one where overviewPress put the
// reference name. When x runs leftward, Label3 and Label4 get numbers and Label5 keeps the name;
// otherwise Label4 and Label5 get them and Label3 keeps it.
void Tstartpointdialog::writeFineAxisLabels() {
    const auto [x1, x2] = FineAxisLabels(XLeftward(m_anchor), m_scale);
    (XLeftward(m_anchor) ? m_ui->Label3 : m_ui->Label4)->setText(QString::number(x1));
    (XLeftward(m_anchor) ? m_ui->Label4 : m_ui->Label5)->setText(QString::number(x2));
    const auto [y1, y2] = FineAxisLabels(YUpward(m_anchor), m_scale);
    (YUpward(m_anchor) ? m_ui->Label6 : m_ui->Label7)->setText(QString::number(y1));
    (YUpward(m_anchor) ? m_ui->Label7 : m_ui->Label8)->setText(QString::number(y2));
}

void Tstartpointdialog::Image1MouseMove(QPoint pixel) {
    // Positions are clamped to the image first, so the code behind works on pixels inside it.
    const int x = ClampToImage(pixel.x()), y = ClampToImage(pixel.y());
    if (m_fineMode)
        fineMove(x, y);
    else
        overviewMove(x, y);
}

void Tstartpointdialog::Image1MouseDown(Qt::MouseButton button, QPoint pixel) {
    // Fine mode needs no press position, because the last move already left its result in the
    // pending texts.
    if (m_fineMode)
        finePress(button);
    else if (button == Qt::LeftButton)
        overviewPress(ClampToImage(pixel.x()), ClampToImage(pixel.y()));
}

void Tstartpointdialog::overviewMove(int x, int y) {
    const int cx = CellOf(x), cy = CellOf(y);
    // Starting from a fresh grid removes the cross lines of the previous move.
    drawImage();
    QPainter painter(&m_ui->Image1->canvas());
    VerticalLine(painter, ReferenceOf(cx), 2, kReferenceRed);
    HorizontalLine(painter, ReferenceOf(cy), 2, kReferenceRed);
    painter.end();
    m_xPrefix = XPrefixFor(cx);
    m_yPrefix = YPrefixFor(cy);
    m_ui->Label9->setText(QStringLiteral("(%1,%2)").arg(QString::fromLatin1(m_xPrefix.c_str()),
                                                        QString::fromLatin1(m_yPrefix.c_str())));
}

void Tstartpointdialog::overviewPress(int x, int y) {
    const int cx = CellOf(x), cy = CellOf(y);
    // A press normally follows a move over the same cell; set the prefixes here as well so
    // a press that arrives without one still picks the cell it lands on.
    m_xPrefix = XPrefixFor(cx);
    m_yPrefix = YPrefixFor(cy);
    m_anchor = AnchorFor(cx, cy);
    (XLeftward(m_anchor) ? m_ui->Label5 : m_ui->Label3)
        ->setText(QString::fromUtf8(XReferenceName(cx)));
    (YUpward(m_anchor) ? m_ui->Label8 : m_ui->Label6)
        ->setText(QString::fromUtf8(YReferenceName(cy)));
    // Set before drawImage and the axis labels, since the drawing chooses its grid step and
    // reference edges by this flag.
    m_fineMode = true;
    m_scale = 1;
    // The pending texts start as the present ones, so a left press before any fine move leaves
    // both fields unchanged.
    m_pendingX = m_ui->Edit1->text();
    m_pendingY = m_ui->Edit2->text();
    platform().confinePointer(m_ui->Image1,
                              QRect(imageToGlobal(QPoint(0, 0)), m_ui->Image1->image().size()));
    drawImage();
    writeFineAxisLabels();
}

void Tstartpointdialog::zoom(ZoomStep step) {
    const int next = ZoomedScale(m_scale, step);
    // At either end of the zoom range the scale stays put; returning here avoids moving the
    // pointer and redrawing for nothing.
    if (next == m_scale)
        return;
    m_scale = next;
    platform().movePointer(imageToGlobal(QPoint(kGridCentre, kGridCentre)));
    m_ui->Label11->setText(QString::number(m_scale));
    // drawImage is about to wipe the old outline. If it were still remembered, the next XOR pass
    // would draw it again instead of erasing it.
    m_previousBox.reset();
    writeFineAxisLabels();
    drawImage();
}

void Tstartpointdialog::drawCharacterBox(int x, int y) {
    QPainter painter(&m_ui->Image1->canvas());
    // NOT-XOR: drawing the same outline twice gives the pixels back, which erases it.
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    // The box shrinks with the scale, by integer division: a width of 32 at scale 4 spans 8
    // pixels.
    const auto outline = [&](QPoint at) {
        OutlineBox(painter,
                   {at.x(), at.y(), at.x() + m_boxWidth / m_scale, at.y() + m_boxHeight / m_scale},
                   kBoxBlue);
    };
    // The old outline goes first, before the new one can cross it; after a reset there is none to
    // erase.
    if (m_previousBox)
        outline(*m_previousBox);
    outline(QPoint(x, y));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.end();
    m_previousBox = QPoint(x, y);
    m_ui->Image1->update();
}

void Tstartpointdialog::fineMove(int x, int y) {
    const ZoomStep step = ZoomTest(m_anchor, x, y);
    // Zooming comes before the box and the offsets, so both are worked out at the new scale.
    if (step != ZoomStep::None)
        zoom(step);
    drawCharacterBox(x, y);
    const int ox = FineOffset(x, XLeftward(m_anchor), m_scale);
    const int oy = FineOffset(y, YUpward(m_anchor), m_scale);
    m_pendingX = QString::fromLatin1(m_xPrefix.c_str()) + QString::number(ox);
    m_pendingY = QString::fromLatin1(m_yPrefix.c_str()) + QString::number(oy);
    m_ui->Label9->setText(QStringLiteral("(%1,%2)").arg(m_pendingX, m_pendingY));
}

void Tstartpointdialog::finePress(Qt::MouseButton button) {
    // Only the left button commits the pending texts; any other button leaves fine mode with the
    // fields as they were.
    if (button == Qt::LeftButton) {
        m_ui->Edit1->setText(m_pendingX);
        m_ui->Edit2->setText(m_pendingY);
    }
    leaveFineMode();
}

// Undoes what the press and the zooming set up, but does not repaint: the fine picture stays until
// the next overview move or beginEdit draws the grid again.
void Tstartpointdialog::leaveFineMode() {
    resetEdgeLabels();
    platform().releasePointer();
    m_previousBox.reset();
    m_scale = 1;
    m_ui->Label11->setText(QStringLiteral("1"));
    m_fineMode = false;
}

} // namespace runivo

/*
 * Paints what a cell shows beyond plain text: check boxes, buttons, drop arrows and style
 * swatches, along with the grid's row marker. paintCellExtras picks the drawing by the cell's
 * class and brackets it with save and restore, so the helpers may change pen, brush, font and clip
 * freely. Cells for which cellDrawsOwnText is true get their text or sample here, so the delegate
 * skips its own text for them. Button areas are computed relative to the cell and moved into place
 * by cellArea.
 */
#include "uikit/sheet/ui/GridCellPainter.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "uikit/sheet/ButtonCells.h"
#include "uikit/sheet/ComboCell.h"
#include "uikit/sheet/CurveCell.h"
#include "uikit/sheet/StyleCells.h"
#include "uikit/sheet/TimeCell.h"
#include "uikit/ui/StyleSamples.h"

namespace {

// The width of a control's sunken edge, which the swatches keep clear of.
constexpr int kEdge = 2;

// Red sits in the lowest byte and blue in the third: 0x0000FF gives pure red and 0xFF0000 pure
// blue. STYLE_NO_COLOR is tested first, and any other value has its top byte ignored.
QColor qColorOf(int color) {
  if (color == STYLE_NO_COLOR) return Qt::black;
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The cell's own text colour, or none when it has the default.
std::optional<QColor> ownTextColour(const CGridCell& cell) {
  if (cell.GetTextColor() == GRID_DEFAULT_COLOR) return std::nullopt;
  return qColorOf(int(cell.GetTextColor()));
}

void drawPushButton(QPainter& painter, QWidget* grid, const QRect& rect, const QString& label, bool enabled,
                    bool pressed, std::optional<QColor> labelColour = std::nullopt) {
  QStyleOptionButton option;
  option.initFrom(grid);
  option.rect = rect;
  // A disabled button keeps the palette's own colour, so that it still looks disabled.
  if (labelColour && enabled) option.palette.setColor(QPalette::ButtonText, *labelColour);
  option.text = label;
  // Raised stays set while pressed; Sunken is added to it.
  option.state = QStyle::State_Raised | (pressed ? QStyle::State_Sunken : QStyle::State_None);
  if (enabled) option.state |= QStyle::State_Enabled;
  grid->style()->drawControl(QStyle::CE_PushButton, &option, &painter, grid);
}

void drawDropButton(QPainter& painter, QWidget* grid, const QRect& rect) {
  QStyleOption option;
  option.initFrom(grid);
  option.rect = rect;
  grid->style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, grid);
  // The arrow is inset by 2 pixels so that it stays inside the button's border.
  option.rect = rect.adjusted(2, 2, -2, -2);
  grid->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, grid);
}

void drawCheckbox(QPainter& painter, QWidget* grid, const CGridCellCheckbox& cell, const QRect& rect,
                  bool selected) {
  const int side = CGridCellCheckbox::BoxSide(rect.width(), rect.height());
  QStyleOptionButton option;
  option.initFrom(grid);
  option.rect = QRect(rect.left() + 1, rect.top() + 1, side, side);
  option.state = (cell.GetData() ? QStyle::State_On : QStyle::State_Off) |
                 (cell.IsDisabled() ? QStyle::State_None : QStyle::State_Enabled);
  grid->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, grid);
  // On a selected cell white replaces even the cell's own colour, to stand out from the highlight.
  painter.setPen(selected ? QColor(Qt::white) : ownTextColour(cell).value_or(grid->palette().color(QPalette::Text)));
  // The text starts 5 pixels after the box's side length: with a side of 13 it begins 18 pixels
  // into the cell, and the width shrinks by the same 18.
  const QRect text(rect.left() + side + 5, rect.top(), rect.width() - side - 5, rect.height());
  painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(QString::fromStdString(cell.GetText()), Qt::ElideRight,
                                                    text.width()));
}

// The swatch of a style cell: (L + 4, T, R - 15, B) with its drop button (R - 15, T, R - 4, B).
void drawStyleSwatch(QPainter& painter, QWidget* grid, const CGridCell& cell, const QRect& rect) {
  // No frame or drop button either: the cell has nothing to show and no picker to open.
  if (const auto* picker = dynamic_cast<const GridPickerCell*>(&cell); picker && !picker->HasValue()) return;
  // QRect::right() is the last pixel inside, so a cell 100 wide starting at 0 has its right at 99:
  // the swatch covers 4 to 84 and the button 85 to 95, side by side without overlap.
  const QRect swatch(QPoint(rect.left() + 4, rect.top()), QPoint(rect.right() - 15, rect.bottom()));
  const QRect button(QPoint(rect.right() - 14, rect.top()), QPoint(rect.right() - 4, rect.bottom()));
  // Stays without a style unless the cell is a colour or pattern cell; the test further down uses
  // that to tell filled swatches from drawn samples.
  QBrush fill;
  if (const auto* color = dynamic_cast<const CGridCellColorCtrl*>(&cell)) {
    fill = qColorOf(int(color->GetData()));
  } else if (const auto* pattern = dynamic_cast<const CGridCellPatternCtrl*>(&cell)) {
    // The record can be read without a test because a pattern cell without one has already
    // returned above.
    fill = kitPatternBrush(pattern->GetData()->pattern, qColorOf(pattern->GetData()->color), Qt::white);
  }
  // The swatch's frame is a push button without a label, drawn first so that the sample lands on
  // top of it.
  drawPushButton(painter, grid, swatch, {}, !cell.IsDisabled(), false);
  drawDropButton(painter, grid, button);
  const QRect inner = swatch.adjusted(4, 4, -4, -4);
  if (fill.style() != Qt::NoBrush) {
    // White goes down first, so whatever a pattern brush leaves open shows white instead of the
    // button's face.
    painter.fillRect(inner, Qt::white);
    painter.fillRect(inner, fill);
    painter.setPen(Qt::black);
    painter.drawRect(inner);
  } else if (const auto* line = dynamic_cast<const CGridCellLineCtrl*>(&cell); line && line->GetData()) {
    QPen pen(qColorOf(line->GetData()->color), line->GetData()->width);
    pen.setStyle(line->GetData()->style == 1 ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.drawLine(swatch.left() + 4, swatch.center().y(), swatch.right() - 4, swatch.center().y());
  } else if (const auto* point = dynamic_cast<const CGridCellPointCtrl*>(&cell); point && point->GetData()) {
    const int r = point->GetData()->radius;
    painter.setBrush(qColorOf(point->GetData()->color));
    painter.setPen(Qt::NoPen);
    // The radius is not limited to the swatch, so a large point reaches beyond it.
    painter.drawEllipse(swatch.center(), r, r);
  } else if (const auto* symbol = dynamic_cast<const CGridCellSymbolCtrl*>(&cell); symbol && symbol->GetData()) {
    // The symbol's glyph of the layer font in a centred square of the swatch, as the symbol buttons show it.
    const QRect band = swatch.adjusted(0, 6, 0, -6);
    // The smaller side keeps the glyph square: a swatch 81 wide and 30 high leaves a band 18 high,
    // hence an 18 pixel square starting 9 pixels left of the centre.
    const int side = std::min(band.width(), band.height());
    const QRect square(band.center().x() - side / 2, band.top(), side, side);
    // Intersecting keeps any clip the view has already set; the restore in paintCellExtras removes
    // this one.
    painter.setClipRect(swatch, Qt::IntersectClip);
    kitDrawSymbolSample(painter, square, symbol->GetData()->symbol, qColorOf(symbol->GetData()->color));
  } else if (const auto* text = dynamic_cast<const CGridCellTextCtrl*>(&cell); text && text->GetData()) {
    painter.setFont(kitQFontOfHandle(text->GetData()->font));
    painter.setPen(qColorOf(text->GetData()->color));
    const QRect sample = swatch.adjusted(kEdge + 1, kEdge + 1, -kEdge - 1, -kEdge - 1);
    painter.drawText(sample, Qt::AlignBottom | Qt::AlignLeft | Qt::TextSingleLine, QStringLiteral("AaBbCc"));
  }
}

bool isStyleCell(const CGridCell& cell) {
  return dynamic_cast<const CGridCellColorCtrl*>(&cell) || dynamic_cast<const CGridCellPatternCtrl*>(&cell) ||
         dynamic_cast<const CGridCellLineCtrl*>(&cell) || dynamic_cast<const CGridCellPointCtrl*>(&cell) ||
         dynamic_cast<const CGridCellSymbolCtrl*>(&cell) || dynamic_cast<const CGridCellTextCtrl*>(&cell);
}

// Compares the top left corner alone, so the area given to the painter has to start exactly where
// the grid's pressed area does. A null pointer means that nothing is pressed.
bool isPressed(const GridRect* pressed, const GridRect& area) {
  return pressed && pressed->left == area.left && pressed->top == area.top;
}

}  // namespace

// Moves an area measured from the cell's corner into the painter's coordinates: one starting at
// (84, 0) in a cell at (200, 50) starts at (284, 50).
QRect cellArea(const QRect& cellRect, const GridRect& area) {
  return QRect(cellRect.left() + area.left, cellRect.top() + area.top, area.width(), area.height());
}

void paintRowMarker(QPainter& painter, const QRect& cellRect, const QColor& colour) {
  constexpr int kMarkerWidth = 6;
  // The arrow shrinks with the row: a height of 20 gives the full 6, a height of 10 gives 4, and a
  // height of 3 gives 0, which draws nothing.
  const int middle = cellRect.center().y(), half = std::min(kMarkerWidth, cellRect.height() / 2 - 1);
  if (half <= 0) return;
  const QPoint arrow[] = {{cellRect.left() + 2, middle - half},
                          {cellRect.left() + 2 + half, middle},
                          {cellRect.left() + 2, middle + half}};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(arrow, 3);
  painter.restore();
}

// Has to agree with paintCellExtras: a class listed here without a drawing there would show no
// text, and one that draws its text there but is missing here would show it twice.
bool cellDrawsOwnText(const CGridCell& cell) {
  return dynamic_cast<const CGridCellCheckbox*>(&cell) || dynamic_cast<const CGridCellButton*>(&cell) ||
         isStyleCell(cell);
}

void paintCellExtras(QPainter& painter, QWidget* grid, const CGridCell& cell, const QRect& cellRect,
                     const GridButtonMetrics& metrics, bool selected, const GridRect* pressed) {
  const int w = cellRect.width();
  const int h = cellRect.height();
  painter.save();
  if (const auto* checkbox = dynamic_cast<const CGridCellCheckbox*>(&cell)) {
    drawCheckbox(painter, grid, *checkbox, cellRect, selected);
  } else if (dynamic_cast<const CGridCellButton*>(&cell)) {
    // The push button leaves 4 pixels free on the left and right and fills the cell's height.
    const GridRect area{4, 0, w - 4, h};
    drawPushButton(painter, grid, cellArea(cellRect, area), QString::fromStdString(cell.GetText()),
                   !cell.IsDisabled(), isPressed(pressed, area), ownTextColour(cell));
  } else if (dynamic_cast<const CGridCellTextAndButton*>(&cell)) {
    const GridRect area = dotsButtonRect(w, h, metrics);
    drawPushButton(painter, grid, cellArea(cellRect, area), QStringLiteral("..."), !cell.IsDisabled(),
                   isPressed(pressed, area));
  } else if (const auto* curve = dynamic_cast<const CGridCellFltXYCrv*>(&cell)) {
    const GridRect upper = CGridCellFltXYCrv::UpperButton(w, h, metrics);
    // A curve cell in constant mode has its "..." button drawn as disabled, while the drop button
    // below is drawn the same in any mode, so the mode can be changed back.
    const bool live = !cell.IsDisabled() && curve->GetMode() != CURVE_CONSTANT;
    // Live, the "..." takes the cell's text colour: the blue of the curve or dataset label.
    drawPushButton(painter, grid, cellArea(cellRect, upper), QStringLiteral("..."), live, isPressed(pressed, upper),
                   ownTextColour(cell));
    drawDropButton(painter, grid, cellArea(cellRect, CGridCellFltXYCrv::LowerButton(w, h, metrics)));
  } else if (const auto* combo = dynamic_cast<const CGridCellCombo*>(&cell); combo && combo->GetShowButton()) {
    if (isEditableCell(cell))
      drawDropButton(painter, grid, cellArea(cellRect, {w - metrics.buttonWidth(w), 0, w, metrics.buttonHeight(h)}));
  } else if (const auto* time = dynamic_cast<const CGridCellTimeCtrl*>(&cell)) {
    // The same conditions as in CGridCellTimeCtrl::OnClickDown, so the button is shown just where
    // a click on it can open the picker.
    if (isEditableCell(cell) && time->GetShowButton() && time->GetData())
      drawDropButton(painter, grid, cellArea(cellRect, {w - metrics.buttonWidth(w), 0, w, metrics.buttonHeight(h)}));
  } else if (isStyleCell(cell) && w > 2 * kEdge + 8 && h > 2 * kEdge) {
    drawStyleSwatch(painter, grid, cell, cellRect);
  }
  painter.restore();
}

/*
 * Each button passes its current values to a modal style dialog and copies them back only when
 * DoModal returns 1, so a cancel leaves the button as it was. The copying comes before
 * ValueChosen, because that call repaints and notifies the dialog at once. ValueChosen sends its
 * notice after every OK, even when nothing differs. The text button also translates between its
 * own font record and the handles of the font table.
 */
#include "uikit/ui/ColorButtonStyles.h"

#include <QFontDialog>
#include <QPainter>

#include "uikit/ui/ColourValue.h"
#include "uikit/ui/DlgChooseLineStyle.h"
#include "uikit/ui/DlgChoosePattern.h"
#include "uikit/ui/DlgChoosePointRadius.h"
#include "uikit/ui/DlgChooseSymbol.h"
#include "uikit/ui/FontDialogFloat.h"
#include "uikit/ui/StyleSamples.h"

void CColorButtonLine::ChooseValue() {
  CDlgChooseLineStyle dialog(m_nWidth, m_nStyle, GetColor(), this);
  if (dialog.DoModal() != 1) return;
  m_nWidth = dialog.m_nWidth;
  m_nStyle = dialog.m_nStyle;
  // Must precede ValueChosen, which sends the stored colour with its notice.
  SetColor(dialog.m_crColour);
  ValueChosen();
}

void CColorButtonLine::DrawSample(QPainter& painter, const QRect& rect) {
  kitDrawLineSample(painter, rect, kitQColor(ShownColor()), m_nWidth, m_nStyle);
}

void CColorButtonPoint::ChooseValue() {
  CDlgChoosePointRadius dialog(m_nRadius, GetColor(), this);
  if (dialog.DoModal() != 1) return;
  m_nRadius = dialog.m_nRadius;
  SetColor(dialog.m_crColour);
  ValueChosen();
}

void CColorButtonPoint::DrawSample(QPainter& painter, const QRect& rect) {
  kitDrawPointSample(painter, rect, kitQColor(ShownColor()), m_nRadius);
}

void CColorButtonPattern::ChooseValue() {
  // The opaque flag only goes in; it is not read back, so the dialog cannot change it for the
  // button.
  CDlgChoosePattern dialog(m_nPattern, GetColor(), m_bOpaque, this);
  if (dialog.DoModal() != 1) return;
  m_nPattern = dialog.m_nPattern;
  SetColor(dialog.m_crColour);
  ValueChosen();
}

void CColorButtonPattern::DrawSample(QPainter& painter, const QRect& rect) {
  kitDrawPatternSample(painter, rect, m_nPattern, ShownColor(), m_bOpaque);
}

void CColorButtonSymbol::ChooseValue() {
  CDlgChooseSymbol dialog(m_nSize, m_nSymbol, GetColor(), this);
  if (dialog.DoModal() != 1) return;
  m_nSize = dialog.m_nSize;
  m_nSymbol = dialog.m_nSymbol;
  SetColor(dialog.m_crColour);
  ValueChosen();
}

void CColorButtonSymbol::DrawSample(QPainter& painter, const QRect& rect) {
  // The symbol size is not passed on, so a change of m_nSize alone leaves the sample looking the
  // same.
  kitDrawSymbolSample(painter, rect, m_nSymbol, kitQColor(ShownColor()));
}

// Neither branch touches the button's colour; the notice that follows carries the old one, and the
// receiver has to read the font and number fields itself.
void CColorButtonText::ChooseValue() {
  const QFont start = kitQFont(m_font.value_or(drDefaultFont()));
  if (m_bPlainFont) {
    QFontDialog dialog(start, this);
    // Qt's own dialog is forced, with the list limited to scalable fonts.
    dialog.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    if (dialog.exec() != QDialog::Accepted) return;
    m_font = kitFontRecord(dialog.selectedFont());
  } else {
    CFontDialogFloat dialog(m_bAutoPrecision, m_bScientific, m_nPrecision, m_nFillMode, m_crFill, start, this);
    if (dialog.DoModal() != 1) return;
    m_bAutoPrecision = dialog.m_bAutomatic;
    m_bScientific = dialog.m_bScientific;
    m_nPrecision = dialog.m_nPrecision;
    m_nFillMode = dialog.m_nFillMode;
    m_crFill = dialog.m_crFill;
    m_font = kitFontRecord(dialog.m_font);
  }
  ValueChosen();
}

namespace {

// Compares field by field; a field added to drFont must be added here too, or a change in it alone
// would keep the old handle.
bool sameFont(const drFont& a, const drFont& b) {
  return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
         a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet &&
         a.outPrecision == b.outPrecision && a.clipPrecision == b.clipPrecision && a.quality == b.quality &&
         a.pitchAndFamily == b.pitchAndFamily && a.faceName == b.faceName;
}

}  // namespace

void CColorButtonText::SetFontHandle(FontHandle handle) {
  // When no record is found, m_font keeps whatever it held before.
  if (const drFont* font = drGetFont(handle)) m_font = *font;
}

FontHandle CColorButtonText::FontHandleFor(FontHandle handle) const {
  // The font table keeps every record, so a new handle is made only for a font really changed.
  const drFont* current = drGetFont(handle);
  // An empty m_font returns the handle unchanged, while a set one whose handle has no record gets
  // a new handle. The result is not remembered here, so the caller must keep it: asking again with
  // the old handle calls drNewFont again.
  if (m_font && !(current && sameFont(*current, *m_font))) return drNewFont(*m_font);
  return handle;
}

void CColorButtonText::DrawSample(QPainter& painter, const QRect& rect) {
  // Only mode 3 paints a fill; in other modes the button's bevel shows behind the text.
  if (m_nFillMode == 3) painter.fillRect(rect, kitQColor(m_crFill));
  painter.setFont(kitQFont(m_font.value_or(drDefaultFont())));
  painter.setPen(kitQColor(ShownColor()));
  painter.drawText(rect, Qt::AlignBottom | Qt::AlignHCenter | Qt::TextSingleLine, m_strSample);
}

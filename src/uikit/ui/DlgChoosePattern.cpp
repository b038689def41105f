/*
 * Shows the pattern choices as boxes on one canvas and marks the chosen one with a thick frame. A
 * click sets m_nPattern at once, whereas m_crColour is written in OnOK, so the members form the
 * result only after OK. Clicks and colour changes request a repaint, which reads the pattern
 * member and the colour button.
 */
#include "uikit/ui/DlgChoosePattern.h"

#include <QFormLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/StyleSamples.h"

namespace {

enum { IDC_COLOUR = 17305, IDC_PATTERNS = 17487 };

QRect toQRect(const KitRect& r) { return {r.left, r.top, r.width(), r.height()}; }

}  // namespace

CDlgChoosePattern::CDlgChoosePattern(int pattern, uint32_t colour, bool opaque, QWidget* parent)
    : CDialogZELT(3350, parent),
      m_nPattern(pattern),
      m_crColour(colour),
      m_bOpaque(opaque),
      m_colour(new CColorButton(IDC_COLOUR, this)),
      m_patterns(new CCanvasWindowZELT(IDC_PATTERNS, this)) {
  setWindowTitle("Fill Pattern");
  auto* form = new QFormLayout;
  form->addRow("Color:", m_colour);
  m_colour->setMinimumSize(70, 24);
  m_patterns->setFixedSize(5 * 40, 4 * 40);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_patterns);
  layout->addLayout(kitOkCancelRow(this));
}

bool CDlgChoosePattern::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_colour->SetColor(m_crColour);
  return true;
}

void CDlgChoosePattern::OnOK() {
  m_crColour = m_colour->GetColor();
  CDialogZELT::OnOK();
}

void CDlgChoosePattern::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int) {
  if (notice == CPN_SELCHANGE) m_patterns->update();
}

void CDlgChoosePattern::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  for (int pattern = 0; pattern < kPatternChoices; ++pattern) {
    const QRect box = toQRect(patternBox(pattern, width, height));
    kitDrawPatternSample(*painter, box, pattern, m_colour->ShownColor(), false);
    painter->setPen(QPen(Qt::black, pattern == m_nPattern ? 3 : 1));
    // drawRect's right and bottom lines fall one pixel past the rectangle, hence the -1 for a thin
    // frame. The thick frame goes just outside the sample: for a box covering x 5 to 34, its 3
    // pixel lines are centred on 3 and 36 and cover 2 to 4 and 35 to 37.
    painter->drawRect(pattern == m_nPattern ? box.adjusted(-2, -2, 1, 1) : box.adjusted(0, 0, -1, -1));
  }
}

void CDlgChoosePattern::OnCanvasButtonDown(int, int x, int y, mouseeventrec*) {
  const int pattern = patternAt(x, y, m_patterns->width(), m_patterns->height());
  // A negative result means the click hit no box; the earlier choice stays.
  if (pattern < 0) return;
  m_nPattern = pattern;
  m_patterns->update();
}

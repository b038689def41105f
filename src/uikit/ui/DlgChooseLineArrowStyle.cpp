/*
 * Extends the line dialog with a placement list, two size fields and a preview that shows the line
 * with its arrow heads. The constructor adds the controls to the base's m_body, and OnInitDialog
 * fills them from the members. While the dialog is up, a change only repaints the preview from
 * what the controls show; the members are written in OnOK.
 */
#include "uikit/ui/DlgChooseLineArrowStyle.h"

#include <algorithm>
#include <QFormLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColourValue.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/EditZELTInt.h"
#include "uikit/ui/StyleSamples.h"

namespace {

enum { IDC_PLACEMENT = 1053, IDC_ARROW_LENGTH = 18, IDC_ARROW_HALF_WIDTH = 19, IDC_PREVIEW = 61 };
constexpr int kMaxArrowSize = 100;

// direction is 1 for a head pointing right and -1 for one pointing left; the base lies length
// behind the tip. With the tip at x 5, direction -1 and length 10, the base is at 5 + 10 = 15, and
// a halfWidth of 4 spreads it 4 above and 4 below.
void drawArrowHead(QPainter& painter, QPointF tip, double direction, int length, int halfWidth) {
  const QPointF base = tip - QPointF(direction * length, 0);
  painter.drawPolygon(QPolygonF({tip, base + QPointF(0, halfWidth), base - QPointF(0, halfWidth)}));
}

}  // namespace

CDlgChooseLineArrowStyle::CDlgChooseLineArrowStyle(int width, int style, uint32_t colour, int placement,
                                                   int arrowLength, int arrowHalfWidth, QWidget* parent)
    : CDlgChooseLineStyle(3390, width, style, colour, parent),
      m_nPlacement(placement),
      m_nArrowLength(arrowLength),
      m_nArrowHalfWidth(arrowHalfWidth),
      m_placement(new CComboBoxZELT(IDC_PLACEMENT, this)),
      m_length(new CEditZELTInt(IDC_ARROW_LENGTH, this)),
      m_halfWidth(new CEditZELTInt(IDC_ARROW_HALF_WIDTH, this)),
      m_preview(new CCanvasWindowZELT(IDC_PREVIEW, this)) {
  setWindowTitle("Line Arrow Style");
  for (const char* text : {"None", "Start", "End", "Both"}) m_placement->AddString(text);
  auto* form = new QFormLayout;
  form->addRow("Arrows:", m_placement);
  form->addRow("Arrow length:", m_length);
  form->addRow("Arrow half-width:", m_halfWidth);
  m_body->addLayout(form);
  m_preview->setMinimumSize(200, 40);
  m_body->addWidget(m_preview);
  // Connected after the list is filled, so adding the four strings does not reach LineChanged.
  connect(m_placement, &QComboBox::currentIndexChanged, this, [this] { LineChanged(); });
  connect(m_length, &QLineEdit::textChanged, this, [this] { LineChanged(); });
  connect(m_halfWidth, &QLineEdit::textChanged, this, [this] { LineChanged(); });
}

bool CDlgChooseLineArrowStyle::OnInitDialog() {
  CDlgChooseLineStyle::OnInitDialog();
  // The list has rows 0 to 3, so a placement outside them goes to the nearest one: 7 selects row
  // 3, "Both".
  m_placement->setCurrentIndex(std::clamp(m_nPlacement, 0, 3));
  m_length->SetIntRange(0, kMaxArrowSize);
  m_length->SetInt(m_nArrowLength);
  m_halfWidth->SetIntRange(0, kMaxArrowSize);
  m_halfWidth->SetInt(m_nArrowHalfWidth);
  return true;
}

void CDlgChooseLineArrowStyle::OnOK() {
  m_nPlacement = m_placement->currentIndex();
  m_nArrowLength = m_length->GetInt();
  m_nArrowHalfWidth = m_halfWidth->GetInt();
  CDlgChooseLineStyle::OnOK();
}

void CDlgChooseLineArrowStyle::LineChanged() { m_preview->update(); }

void CDlgChooseLineArrowStyle::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  const QColor colour = kitQColor(m_colour->ShownColor());
  // Leaves 5 pixels free at each end, where the arrow tips go: a canvas 200 wide has them at x 5
  // and 195.
  const QRect line(5, 0, width - 10, height);
  kitDrawLineSample(*painter, line, colour, CurrentWidth(), CurrentStyle());
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(colour);
  painter->setBrush(colour);
  const double y = height / 2.0;
  const int placement = m_placement->currentIndex();
  if (arrowAtStart(placement)) drawArrowHead(*painter, {5.0, y}, -1.0, m_length->GetInt(), m_halfWidth->GetInt());
  if (arrowAtEnd(placement))
    drawArrowHead(*painter, {width - 5.0, y}, 1.0, m_length->GetInt(), m_halfWidth->GetInt());
}

/*
 * Edits a text, its size and colour, and the fill behind it, with a preview that repaints on each
 * change. The preview reads the controls, not the members, so it shows values not yet accepted;
 * OnOK then copies them into the members. Two helper functions translate between fill styles and
 * rows of the fill list, in both directions.
 */
#include "uikit/ui/DlgChooseTextAtts.h"

#include <QFormLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "uikit/StyleValues.h"
#include "uikit/ui/CanvasWindowZELT.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColourValue.h"
#include "uikit/ui/ComboBoxZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTInt.h"

namespace {

enum {
  IDC_SIZE = 2133, IDC_TEXT = 1006, IDC_FILL_STYLE = 17401, IDC_COLOUR = 17301, IDC_FILL_COLOUR = 17302,
  IDC_PREVIEW = 61,
};
// Upper limit of the size field. The lower limit is 0, which the preview and OnOK both raise to 1.
constexpr int kMaxTextSize = 200;

// The fill list reads no fill, the background colour, the fill colour.
int fillListIndex(int fillStyle) {
  switch (fillStyle) {
    case TEXT_FILL_BACKGROUND: return 1;
    case TEXT_FILL_SPECIFIED: return 2;
    default: return 0;
  }
}

// Reverses fillListIndex for rows 1 and 2. Any other index, including the -1 of a combo box with
// nothing selected, becomes TEXT_NO_FILL.
int fillStyleOfIndex(int index) {
  switch (index) {
    case 1: return TEXT_FILL_BACKGROUND;
    case 2: return TEXT_FILL_SPECIFIED;
    default: return TEXT_NO_FILL;
  }
}

}  // namespace

CDlgChooseTextAtts::CDlgChooseTextAtts(int size, uint32_t colour, const QString& text, int fillStyle,
                                       uint32_t fillColour, QWidget* parent)
    : CDialogZELT(1132, parent),
      m_nSize(size),
      m_crColour(colour),
      m_strText(text),
      m_nFillStyle(fillStyle),
      m_crFill(fillColour),
      m_size(new CEditZELTInt(IDC_SIZE, this)),
      m_text(new CEditZELT(IDC_TEXT, this)),
      m_fillStyle(new CComboBoxZELT(IDC_FILL_STYLE, this)),
      m_colour(new CColorButton(IDC_COLOUR, this)),
      m_fill(new CColorButton(IDC_FILL_COLOUR, this)),
      m_preview(new CCanvasWindowZELT(IDC_PREVIEW, this)) {
  setWindowTitle("Text Attributes");
  // The order must match fillListIndex and fillStyleOfIndex, which know the rows by position and
  // not by their text.
  for (const char* f : {"None", "Background", "Specified"}) m_fillStyle->AddString(f);
  auto* form = new QFormLayout;
  form->addRow("Text:", m_text);
  form->addRow("Size:", m_size);
  form->addRow("Color:", m_colour);
  form->addRow("Fill:", m_fillStyle);
  form->addRow("Fill color:", m_fill);
  m_preview->setMinimumSize(200, 60);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_preview);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_text, &QLineEdit::textChanged, m_preview, qOverload<>(&QWidget::update));
  connect(m_size, &QLineEdit::textChanged, m_preview, qOverload<>(&QWidget::update));
  connect(m_fillStyle, &QComboBox::currentIndexChanged, m_preview, qOverload<>(&QWidget::update));
}

bool CDlgChooseTextAtts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_size->SetIntRange(0, kMaxTextSize);
  m_size->SetInt(m_nSize);
  m_text->SetText(m_strText);
  m_fillStyle->setCurrentIndex(fillListIndex(m_nFillStyle));
  m_colour->SetColor(m_crColour);
  m_fill->SetColor(m_crFill);
  return true;
}

void CDlgChooseTextAtts::OnOK() {
  m_nSize = textSizeAtLeastOne(m_size->GetInt());
  m_crColour = m_colour->GetColor();
  m_strText = m_text->text();
  const int index = m_fillStyle->currentIndex();
  // Compares rows, not styles, to keep a style the list cannot show. Such a value maps to row 0;
  // if row 0 is still chosen the rows are equal and the member stays as it was, where a plain
  // assignment would turn it into TEXT_NO_FILL.
  if (index != fillListIndex(m_nFillStyle)) m_nFillStyle = fillStyleOfIndex(index);
  m_crFill = m_fill->GetColor();
  CDialogZELT::OnOK();
}

void CDlgChooseTextAtts::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int) {
  if (notice == CPN_SELCHANGE) m_preview->update();
}

// The preview shows the fill colour behind the text only for that choice: the background colour is
// the graphics window's, which the dialog does not know.
void CDlgChooseTextAtts::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  // The fill is painted first, as it would otherwise cover the text.
  if (fillStyleOfIndex(m_fillStyle->currentIndex()) == TEXT_FILL_SPECIFIED)
    painter->fillRect(0, 0, width, height, kitQColor(m_fill->ShownColor()));
  QFont font = painter->font();
  // Qt requires a pixel size above 0, while the field admits 0.
  font.setPixelSize(textSizeAtLeastOne(m_size->GetInt()));
  painter->setFont(font);
  painter->setPen(kitQColor(m_colour->ShownColor()));
  // Keeps 4 pixels free on each side: a canvas 200 wide leaves 192 for the text.
  painter->drawText(QRect(4, 0, width - 8, height), Qt::AlignHCenter | Qt::AlignVCenter, m_text->text());
}

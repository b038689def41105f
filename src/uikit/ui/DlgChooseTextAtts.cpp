#include "uikit/ui/DlgChooseTextAtts.h"

#include <algorithm>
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
  IDC_SIZE = 2133, IDC_TEXT = 1006, IDC_ALIGNMENT = 17401, IDC_COLOUR = 17301, IDC_BACKGROUND = 17302,
  IDC_PREVIEW = 61,
};
constexpr int kMaxTextSize = 200;

}  // namespace

CDlgChooseTextAtts::CDlgChooseTextAtts(int size, uint32_t colour, const QString& text, int alignment,
                                       uint32_t background, QWidget* parent)
    : CDialogZELT(1132, parent),
      m_nSize(size),
      m_crColour(colour),
      m_strText(text),
      m_nAlignment(alignment),
      m_crBackground(background),
      m_size(new CEditZELTInt(IDC_SIZE, this)),
      m_text(new CEditZELT(IDC_TEXT, this)),
      m_alignment(new CComboBoxZELT(IDC_ALIGNMENT, this)),
      m_colour(new CColorButton(IDC_COLOUR, this)),
      m_background(new CColorButton(IDC_BACKGROUND, this)),
      m_preview(new CCanvasWindowZELT(IDC_PREVIEW, this)) {
  setWindowTitle("Text Attributes");
  for (const char* a : {"Left", "Center", "Right"}) m_alignment->AddString(a);
  auto* form = new QFormLayout;
  form->addRow("Text:", m_text);
  form->addRow("Size:", m_size);
  form->addRow("Alignment:", m_alignment);
  form->addRow("Color:", m_colour);
  form->addRow("Background:", m_background);
  m_preview->setMinimumSize(200, 60);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_preview);
  layout->addLayout(kitOkCancelRow(this));
  connect(m_text, &QLineEdit::textChanged, m_preview, qOverload<>(&QWidget::update));
  connect(m_size, &QLineEdit::textChanged, m_preview, qOverload<>(&QWidget::update));
  connect(m_alignment, &QComboBox::currentIndexChanged, m_preview, qOverload<>(&QWidget::update));
}

bool CDlgChooseTextAtts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_size->SetIntRange(0, kMaxTextSize);
  m_size->SetInt(m_nSize);
  m_text->SetText(m_strText);
  m_alignment->setCurrentIndex(std::clamp(m_nAlignment, 0, 2));
  m_colour->SetColor(m_crColour);
  m_background->SetColor(m_crBackground);
  return true;
}

void CDlgChooseTextAtts::OnOK() {
  m_nSize = textSizeAtLeastOne(m_size->GetInt());
  m_crColour = m_colour->GetColor();
  m_strText = m_text->text();
  m_nAlignment = m_alignment->currentIndex();
  m_crBackground = m_background->GetColor();
  CDialogZELT::OnOK();
}

void CDlgChooseTextAtts::OnColourPickerNotice(ColourPickerNotice notice, uint32_t, int) {
  if (notice == CPN_SELCHANGE) m_preview->update();
}

void CDlgChooseTextAtts::OnCanvasDraw(int, int width, int height, QPainter* painter, CCanvasWindowZELT*) {
  painter->fillRect(0, 0, width, height, kitQColor(m_background->ShownColor()));
  QFont font = painter->font();
  font.setPixelSize(textSizeAtLeastOne(m_size->GetInt()));
  painter->setFont(font);
  painter->setPen(kitQColor(m_colour->ShownColor()));
  const Qt::Alignment align[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  painter->drawText(QRect(4, 0, width - 8, height), align[std::clamp(m_alignment->currentIndex(), 0, 2)] | Qt::AlignVCenter,
                    m_text->text());
}

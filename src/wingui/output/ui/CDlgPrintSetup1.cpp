#include "wingui/output/ui/CDlgPrintSetup1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "uikit/ui/KitControl.h"

namespace {

double* marginOf(drPrintSettings& s, int index) {
  switch (index) {
    case 0: return &s.top;
    case 1: return &s.bottom;
    case 2: return &s.left;
    default: return &s.right;
  }
}

}  // namespace

CDlgPrintSetup1::CDlgPrintSetup1(drPrintSetupContext* context, QWidget* parent)
    : CPrintSetupPage(4524, "&Margins", context, parent), m_keepAspect(new QCheckBox("Maintain aspect ratio", this)) {
  static constexpr const char* kLabels[4] = {"Top:", "Bottom:", "Left:", "Right:"};
  static constexpr int kIds[4] = {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT};
  for (int i = 0; i < 4; ++i) {
    m_margins[i] = new QLineEdit(this);
    setKitControlId(m_margins[i], kIds[i]);
    Controls()->addWidget(new QLabel(kLabels[i], this), i / 2, (i % 2) * 2);
    Controls()->addWidget(m_margins[i], i / 2, (i % 2) * 2 + 1);
    connect(m_margins[i], &QLineEdit::textChanged, this, [this, i] { OnMarginChanged(i); });
  }
  setKitControlId(m_keepAspect, IDC_KEEP_ASPECT);
  Controls()->addWidget(m_keepAspect, 2, 0, 1, 4);
  connect(m_keepAspect, &QCheckBox::toggled, this, [this] { OnKeepAspect(); });
}

bool CDlgPrintSetup1::OnSetActive() {
  m_filling = true;
  for (int i = 0; i < 4; ++i) m_margins[i]->setText(drLengthEditText(*marginOf(Layout(), i)));
  m_keepAspect->setChecked(Layout().keepAspect);
  m_filling = false;
  ShowPictureSize();
  RedrawPreview();
  return CPrintSetupPage::OnSetActive();
}

void CDlgPrintSetup1::OnMarginChanged(int index) {
  if (m_filling) return;
  double value = 0.0;
  if (!drParseLength(m_margins[index]->text(), &value)) return;
  *marginOf(Layout(), index) = value;
  Recompute();
}

void CDlgPrintSetup1::OnKeepAspect() {
  if (m_filling) return;
  Layout().keepAspect = m_keepAspect->isChecked();
  Recompute();
}

void CDlgPrintSetup1::Recompute() {
  drMarginsChanged(&Layout(), m_context->worldWidth);
  ShowPictureSize();
  RedrawPreview();
}

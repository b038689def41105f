/*
 * Edits the four margins and the aspect setting directly in the shared print layout. Activating
 * the page loads the fields from the layout, limits them to what printer and paper allow, and
 * writes the limited values back. After that each edit goes through Recompute, which updates the
 * layout before the size text and preview are refreshed. m_filling keeps the page's own filling of
 * the fields from being taken for user edits.
 */
#include "wingui/output/ui/CDlgPrintSetup1.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/SpinButtonCtrlZELT.h"

namespace {

// Each margin's spin control has the id after its edit's.
constexpr int kMarginIds[4] = {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT};

// The index follows kMarginIds, kLabels and m_margins; all of them must keep the order top,
// bottom, left, right.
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
  for (int i = 0; i < 4; ++i) {
    m_margins[i] = new CEditZELTFloat(kMarginIds[i], this);
    auto* edit = new QHBoxLayout;
    edit->setSpacing(0);
    edit->addWidget(m_margins[i]);
    edit->addWidget(new CSpinButtonCtrlZELT(kMarginIds[i] + 1, this));
    // Two margins to a row, each taking a label column and an edit column: index 3 lands in row 1,
    // columns 2 and 3.
    Controls()->addWidget(new QLabel(kLabels[i], this), i / 2, (i % 2) * 2);
    Controls()->addLayout(edit, i / 2, (i % 2) * 2 + 1);
    connect(m_margins[i], &QLineEdit::textChanged, this, [this, i] { OnMarginChanged(i); });
  }
  setKitControlId(m_keepAspect, IDC_KEEP_ASPECT);
  Controls()->addWidget(m_keepAspect, 2, 0, 1, 4);
  connect(m_keepAspect, &QCheckBox::toggled, this, [this] { OnKeepAspect(); });
}

bool CDlgPrintSetup1::OnInitDialog() {
  for (int id : kMarginIds) dlgPairControls(this, id, id + 1);
  return CPrintSetupPage::OnInitDialog();
}

bool CDlgPrintSetup1::OnSetActive() {
  // Setting the fields below can emit textChanged, which would otherwise write back and recompute
  // with only some margins loaded.
  m_filling = true;
  const std::array<drMarginRange, 4> limits = drMarginLimits(Layout(), m_context->printer);
  for (int i = 0; i < 4; ++i) {
    m_margins[i]->SetDoubleRange(limits[i].low, limits[i].high);
    // The spin control takes whole numbers, so its limits lose their fractions: 0.25 to 7.75
    // becomes 0 to 7. The edit keeps the exact range.
    static_cast<CSpinButtonCtrlZELT*>(kitDialogItem(this, kMarginIds[i] + 1))
        ->SetRange(static_cast<int>(limits[i].low), static_cast<int>(limits[i].high));
    m_margins[i]->SetDouble(*marginOf(Layout(), i), 3);
  }
  // A margin the printer or the paper no longer allows is taken as far as it may go.
  bool clamped = false;
  for (int i = 0; i < 4; ++i) {
    double& margin = *marginOf(Layout(), i);
    // Compared before the next line overwrites the margin; once one margin differs, clamped stays
    // true.
    clamped = clamped || margin != m_margins[i]->GetDouble();
    margin = m_margins[i]->GetDouble();
  }
  // Runs once, after all four margins are stored, so the picture is not refitted to a mix of old
  // and new values.
  if (clamped) drMarginsChanged(&Layout(), m_context->worldWidth);
  m_keepAspect->setChecked(Layout().keepAspect);
  m_filling = false;
  ShowPictureSize();
  RedrawPreview();
  return CPrintSetupPage::OnSetActive();
}

void CDlgPrintSetup1::OnMarginChanged(int index) {
  if (m_filling) return;
  *marginOf(Layout(), index) = m_margins[index]->GetDouble();
  Recompute();
}

void CDlgPrintSetup1::OnKeepAspect() {
  if (m_filling) return;
  Layout().keepAspect = m_keepAspect->isChecked();
  Recompute();
}

void CDlgPrintSetup1::Recompute() {
  // Must come first, as the size text and preview show the layout it updates.
  drMarginsChanged(&Layout(), m_context->worldWidth);
  ShowPictureSize();
  RedrawPreview();
}

/*
 * Edits a copy of the contour label options, with special care for the spacing, which
 * cnAutoLabelSpacing works out into the global options and not into the copy. The constructor and
 * OnAutospace both call it and then fetch the result from there. The text style travels outside
 * the usual exchange: OnInitDialog loads it into the button, and DoDataExchange only stores it
 * back when saving.
 */
#include "display/ui/DlgContourLabelOpts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "display/ui/TextStyleButton.h"
#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {

enum {
  IDD_CONTOUR_LABEL_OPTIONS = 147, IDC_LABEL_STYLE = 1058, IDC_AUTOSPACE = 26, IDC_SPACING = 4,
  IDC_CLOSEST = 23, IDC_UNDER_CURSOR = 24, IDC_HORIZONTAL = 29, IDC_PARALLEL = 30,
};

// Reads the box on screen, since m_options.autospace changes only with an exchange and is out of
// date right after a click. A box that isn't found counts as unchecked.
bool autospaceChecked(QWidget* dialog) {
  auto* box = qobject_cast<QAbstractButton*>(kitDialogItem(dialog, IDC_AUTOSPACE));
  return box && box->isChecked();
}

}  // namespace

CDlgContourLabelOpts::CDlgContourLabelOpts(const ContourLabelOptions& options, QWidget* parent)
    : CDialogZELT(IDD_CONTOUR_LABEL_OPTIONS, parent), m_options(options), m_style(new CColorButtonText(IDC_LABEL_STYLE, this)) {
  setWindowTitle("Contour Label Options");
  // A stored automatic spacing may no longer suit the data, so it is worked out afresh before the
  // controls are loaded.
  if (m_options.autospace) {
    cnAutoLabelSpacing();
    m_options.spacing = cnGetLabelOptions().spacing;
  }
  auto* layout = new QVBoxLayout(this);
  auto* styleRow = new QHBoxLayout;
  styleRow->addWidget(new QLabel("Contour label", this));
  styleRow->addWidget(m_style);
  layout->addLayout(styleRow);
  layout->addWidget(new CToggleBoxZELT("Automatically determine label spacing", IDC_AUTOSPACE, this));
  auto* spacingRow = new QHBoxLayout;
  spacingRow->addWidget(new QLabel("Label spacing:", this));
  spacingRow->addWidget(new CEditZELTFloat(IDC_SPACING, this));
  layout->addLayout(spacingRow);
  auto* value = new QGroupBox("Label value", this);
  auto* valueLayout = new QVBoxLayout(value);
  valueLayout->addWidget(new CRadioButtonZELT("Value of closest contour", IDC_CLOSEST, value));
  valueLayout->addWidget(new CRadioButtonZELT("Value under cursor", IDC_UNDER_CURSOR, value));
  layout->addWidget(value);
  auto* orientation = new QGroupBox("Label orientation", this);
  auto* orientationLayout = new QVBoxLayout(orientation);
  orientationLayout->addWidget(new CRadioButtonZELT("Always horizontal", IDC_HORIZONTAL, orientation));
  orientationLayout->addWidget(new CRadioButtonZELT("Parallel to contour", IDC_PARALLEL, orientation));
  layout->addWidget(orientation);
  layout->addLayout(kitOkCancelRow(this));
  connect(qobject_cast<QAbstractButton*>(kitDialogItem(this, IDC_AUTOSPACE)), &QAbstractButton::clicked, this,
          [this] { OnAutospace(); });
}

bool CDlgContourLabelOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  m_style->m_strSample = "123";
  dpLoadTextStyleButton(*m_style, m_options.attributes);
  UpdateData(false);
  dlgEnableItem(this, IDC_SPACING, !m_options.autospace);
  return true;
}

void CDlgContourLabelOpts::DoDataExchange(CDataExchange& dx) {
  CDialogZELT::DoDataExchange(dx);
  unsigned char autospace = m_options.autospace;
  dlgDDXCheckByte(dx, IDC_AUTOSPACE, autospace);
  m_options.autospace = autospace != 0;
  dlgDDXDouble(dx, IDC_SPACING, m_options.spacing, -1);
  // The position in the group is the stored value: 0 for the closest contour, 1 for the value
  // under the cursor. The orientation below works alike, with 0 for horizontal.
  dlgDDXRadio(dx, IDC_CLOSEST, m_options.placement);
  dlgDDXRadio(dx, IDC_HORIZONTAL, m_options.parallel);
  if (dx.m_bSaveAndValidate) dpStoreTextStyleButton(*m_style, m_options.attributes);
}

void CDlgContourLabelOpts::OnAutospace() {
  const bool automatic = autospaceChecked(this);
  dlgEnableItem(this, IDC_SPACING, !automatic);
  // Switching to a typed spacing leaves the last number in the edit as a starting point.
  if (!automatic) return;
  // Set aside because the next call overwrites it. With 50 in the global options and 80 worked
  // out, the edit shows 80 and the global options return to 50.
  const double typed = cnGetLabelOptions().spacing;
  cnAutoLabelSpacing();
  m_options.spacing = cnGetLabelOptions().spacing;
  cnGetLabelOptions().spacing = typed;  // the global options change only on OK
  dlgSetItemDouble(this, IDC_SPACING, m_options.spacing, -1);
}

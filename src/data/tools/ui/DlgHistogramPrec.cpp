/*
 * Edits the precision settings of a histogram through a reference, so the settings object must
 * outlive the dialog. The two check boxes share one stored value, precisionOption: a click turns
 * it into a new option, and UpdateControls then derives the checked and enabled states from that
 * option alone.
 */
#include "data/tools/ui/DlgHistogramPrec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "data/tools/HistogramPlot.h"
#include "uikit/ui/ButtonZELT.h"

namespace {
enum { IDD_HISTOGRAM_PREC = 4354, IDC_AUTO = 2345, IDC_PRECISION = 2347, IDC_SCIENTIFIC = 2346 };
}

CDlgHistogramPrec::CDlgHistogramPrec(HistogramSettings& settings, QWidget* parent)
    : CDialogZELT(IDD_HISTOGRAM_PREC, parent),
      m_settings(settings),
      m_auto(new QCheckBox("Auto precision", this)),
      m_precision(new QSpinBox(this)),
      m_scientific(new QCheckBox("Scientific notation", this)) {
  setWindowTitle("X-Axis Precision");
  setKitControlId(m_auto, IDC_AUTO);
  setKitControlId(m_precision, IDC_PRECISION);
  setKitControlId(m_scientific, IDC_SCIENTIFIC);
  auto* grid = new QGridLayout;
  grid->addWidget(m_auto, 0, 0, 1, 2);
  grid->addWidget(new QLabel("Precision:", this), 1, 0);
  grid->addWidget(m_precision, 1, 1);
  grid->addWidget(m_scientific, 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  auto* ok = new CButtonZELT("OK", IDC_KIT_OK, this);
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(new CButtonZELT("Cancel", IDC_KIT_CANCEL, this));
  buttons->addWidget(new CButtonZELT("Help...", IDC_KIT_HELP, this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // The first argument tells fnHistogramPrecisionClick which box was clicked. The clicked signal
  // is not emitted by setChecked, so UpdateControls can set both boxes without starting these
  // handlers again.
  connect(m_auto, &QCheckBox::clicked, this, [this](bool checked) {
    m_settings.precisionOption = fnHistogramPrecisionClick(true, checked);
    UpdateControls();
  });
  connect(m_scientific, &QCheckBox::clicked, this, [this](bool checked) {
    m_settings.precisionOption = fnHistogramPrecisionClick(false, checked);
    UpdateControls();
  });
}

bool CDlgHistogramPrec::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  // The range comes before the value because a spin box clamps what it is given: a stored 20 is
  // shown as 16, and OK would then store 16.
  m_precision->setRange(0, 16);
  m_precision->setValue(m_settings.precision);
  UpdateControls();
  return true;
}

void CDlgHistogramPrec::UpdateControls() {
  const HistogramPrecisionControls c = fnHistogramPrecisionControls(m_settings.precisionOption);
  m_auto->setChecked(c.autoChecked);
  m_scientific->setChecked(c.scientificChecked);
  m_precision->setEnabled(c.precisionEnabled);
  m_scientific->setEnabled(c.scientificEnabled);
}

void CDlgHistogramPrec::OnOK() {
  // The number is stored even while the spin box is disabled, so it is still there when the option
  // enables the box again.
  m_settings.precision = m_precision->value();
  CDialogZELT::OnOK();
}

/*
 * Shows a set of DEM smoothing options for editing and writes them back only when the user
 * accepts. The dialog holds a reference to the caller's options rather than a copy: opening fills
 * the controls from them, and OK reads every control back into the same object. The caller's
 * options must therefore outlive the dialog.
 */
#include "io/datafiles/dem/import/ui/CDlgDEMSmoothingOpts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "uikit/ui/CheckButtonsZELT.h"
#include "uikit/ui/DialogButtons.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/EditZELTInt.h"

namespace {
enum { IDC_THREE = 9, IDC_FIVE = 10, IDC_ITERATIONS = 3, IDC_MAX_CHANGE = 4, IDC_RATIO = 5, IDC_STORE = 7 };
}

CDlgDEMSmoothingOpts::CDlgDEMSmoothingOpts(DemSmoothingOptions& options, QWidget* parent)
    : CDialogZELT(-1, parent),
      m_options(options),
      m_three(new CRadioButtonZELT("3 x 3", IDC_THREE, this)),
      m_five(new CRadioButtonZELT("5 x 5", IDC_FIVE, this)),
      m_iterations(new CEditZELTInt(IDC_ITERATIONS, this)),
      m_maxChange(new CEditZELTFloat(IDC_MAX_CHANGE, this)),
      m_ratio(new CEditZELTFloat(IDC_RATIO, this)),
      m_store(new CToggleBoxZELT("Store current elevations", IDC_STORE, this)) {
  setWindowTitle("DEM Smoothing Options");
  // The radio buttons are created with the dialog as parent; the row layout of the group box then
  // takes them over as its own children.
  auto* sizes = new QGroupBox("Filter Size", this);
  auto* sizeRow = new QHBoxLayout(sizes);
  sizeRow->addWidget(m_three);
  sizeRow->addWidget(m_five);
  // The button group keeps the two sizes exclusive, so reading one of them is enough to know the
  // choice.
  auto* group = new QButtonGroup(this);
  group->addButton(m_three);
  group->addButton(m_five);
  auto* form = new QFormLayout;
  form->addRow("Number of iterations", m_iterations);
  form->addRow("Maximum change in elevations", m_maxChange);
  form->addRow("Filter ratio", m_ratio);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sizes);
  layout->addLayout(form);
  layout->addWidget(m_store);
  layout->addWidget(new QLabel("Memory required to store current elevations:", this));
  layout->addLayout(kitHelpOkCancelRow(this));
}

bool CDlgDEMSmoothingOpts::OnInitDialog() {
  CDialogZELT::OnInitDialog();
  (m_options.filterSize != 3 ? m_five : m_three)->setChecked(true);
  m_iterations->SetInt(m_options.iterationCount);
  m_maxChange->SetDouble(m_options.maxElevationChange, -1);
  m_ratio->SetDouble(m_options.filterRatio, -1);
  m_store->setChecked(m_options.storeElevations);
  return true;
}

// Stores the controls before the base class ends the dialog, so the options are already current
// when DoModal returns. Only two sizes can come back: a filterSize of 7 is shown as 5 x 5, and OK
// then stores 5.
void CDlgDEMSmoothingOpts::OnOK() {
  m_options.filterSize = m_five->isChecked() ? 5 : 3;
  m_options.iterationCount = m_iterations->GetInt();
  m_options.maxElevationChange = m_maxChange->GetDouble();
  m_options.filterRatio = m_ratio->GetDouble();
  m_options.storeElevations = m_store->isChecked();
  CDialogZELT::OnOK();
}

bool dmRunSmoothingOptionsDialog(DemSmoothingOptions& options) {
  CDlgDEMSmoothingOpts dialog(options, QApplication::activeWindow());
  return dialog.DoModal() == IDC_KIT_OK;
}

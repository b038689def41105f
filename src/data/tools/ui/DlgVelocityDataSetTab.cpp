/*
 * Supplies the velocity page's fields and computation to CFlowDataSetTab, which handles the tree,
 * the paths and the creation of the dataset. The base resolves the paths and then calls Compute,
 * which adds the grid and the anisotropy factor.
 */
#include "data/tools/ui/DlgVelocityDataSetTab.h"

#include <QLabel>
#include <QVBoxLayout>

#include "base/Messages.h"
#include "data/tools/VelocityFlux.h"
#include "data/tree/TreeKinds.h"
#include "uikit/ui/EditZELTFloat.h"

namespace {
enum { IDD_VELOCITY_TAB = 4560, IDC_ANISOTROPY = 3138 };
constexpr int ANISOTROPY_DIGITS = 3;
}  // namespace

// The order of the fields is the order of the datasets in Compute: head, Kh, porosity. With no
// wrong-selection text, "Map >" does nothing when another kind of node is selected.
CDlgVelocityDataSetTab::CDlgVelocityDataSetTab(QWidget* parent)
    : CFlowDataSetTab(IDD_VELOCITY_TAB, "Create Velocity Data Set",
                      {{3131, 3132, "Head data set (scalar):", TI_FUNC, "Invalid path to the head data set.", nullptr},
                       {3133, 3134, "Horizontal Hydraulic Conductivity (Kh) data set (scalar):", TI_FUNC,
                        "Invalid path to the horizontal hydraulic conductivity data set.", nullptr},
                       {3135, 3136, "Porosity data set (scalar):", TI_FUNC, "Invalid path to the porosity data set.",
                        nullptr}},
                      "velocity", {TI_FUNC}, parent),
      m_anisotropyEdit(new CEditZELTFloat(IDC_ANISOTROPY, this)) {
  // Added after the base constructor has laid out the path fields, so the factor appears below
  // them and above the name.
  FieldLayout()->addWidget(new QLabel("Vertical anisotropy factor (Kz / Kh):", this));
  FieldLayout()->addWidget(m_anisotropyEdit);
}

bool CDlgVelocityDataSetTab::OnInitDialog() {
  CFlowDataSetTab::OnInitDialog();
  m_anisotropyEdit->SetDouble(m_anisotropy, ANISOTROPY_DIGITS);
  return true;
}

functionrec* CDlgVelocityDataSetTab::Compute(const std::vector<functionrec*>& datasets, const std::string& name) {
  const EFlowGrid* grid = fnGetFlowGrid();
  // Returning null tells the base that nothing was made, so it does not mark the project modified.
  if (!grid) {
    utMessage(MSG_WARNING, FLOW_NO_GRID_TEXT);
    return nullptr;
  }
  // The factor is read from the edit only now, at computation; m_anisotropy keeps the last one
  // used.
  m_anisotropy = m_anisotropyEdit->GetDouble();
  return fnComputeVelocityDataSet(*grid, m_anisotropy, name, datasets[0], datasets[1], datasets[2]);
}

/*
 * Limits the general feature-properties dialog to points and supplies the type names for both the
 * cells of the type column and the filter combo from one list in m_types. The opening function
 * runs the dialog and stores its tables only on OK.
 */
#include "models/art3d/ui/CDlgART3DFProp.h"

#include "data/attributes/ui/AttSheet.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "map/display/MapDisplaySettings.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

constexpr const char* kPoints = "Points";
constexpr const char* kType = "Type";
constexpr const char* kAnyType = "ANY/NONE";

}  // namespace

// ART3D points are observation points only once the coverage measures something.
CDlgART3DFProp::CDlgART3DFProp(coveragerec* coverage, QWidget* parent) : CDlgFProp(coverage, parent) {
  std::vector<std::string>& points = m_types[kPoints];
  points.push_back(CONMOD_NONE);
  if (fcCountObservations(m_atts) > 0) points.push_back("obs. pt");
}

CDlgART3DFProp::~CDlgART3DFProp() = default;

void CDlgART3DFProp::GetCellChoices(int column, std::vector<std::string>& options) {
  options.clear();
  std::string name;
  GetColumnName(name, column);
  // The column is recognised by its heading, not its position; other columns get an empty list.
  if (name == kType) options = m_types[kPoints];
}

void CDlgART3DFProp::FillTypeFilter() {
  CComboBoxZELT* combo = TypeFilterCombo();
  // Cleared before the checks below, so an early return leaves an empty filter rather than the
  // previous table's types.
  combo->clear();
  std::string kind;
  GetCurrentFeatureType(kind);
  const EAttTable* table = Table(kind);
  if (kind != kPoints || !table || !table->HasColumn(kType)) return;
  for (const std::string& type : m_types[kPoints])
    combo->AddString(QString::fromStdString(type == CONMOD_NONE ? kAnyType : type));
}

bool artOpenFeatureProperties(coveragerec* coverage) {
  if (!coverage) return false;
  CDlgART3DFProp dialog(coverage);
  // The feature kind is registered before the selections are collected for it.
  dialog.AddFeatureType(kPoints);
  dialog.CollectSelections();
  if (dialog.DoModal() != 1) return false;
  dialog.StoreTables();
  feSetMapDisplayDirty();
  return true;
}

void artInstallFeatureProperties() { fcSetModelAttributeTable("ART3D", artOpenFeatureProperties); }

/*
 * Answers the base table's lookups by column name for flow rates and concentrations.
 */
#include "models/femwater/ui/CDlgFPropFwPointSourceBc.h"

#include "models/femwater/FemwaterBcTables.h"

namespace {

constexpr int kVolumeRateUnits = 20200, kFPropFwPointSourceBcConcentrationUnits = 20450;

}  // namespace

int CDlgFPropFwPointSourceBc::UnitsOf(const std::string& column) const {
  if (column == fwcol::kFlowConst || column == fwcol::kFlowTrans) return kVolumeRateUnits;
  if (column == fwcol::kConcConst || column == fwcol::kConcTrans) return kFPropFwPointSourceBcConcentrationUnits;
  return 0;
}

std::vector<std::string> CDlgFPropFwPointSourceBc::ChoicesOf(const std::string& column) const {
  if (column != fwcol::kFlowValue && column != fwcol::kConcValue) return {};
  // The run type decides the list: the two kind columns offer constant and curve when
  // m_transientAllowed is true, otherwise the constant alone.
  if (m_transientAllowed) return {kFwConstant, kFwTransient};
  return {kFwConstant};
}

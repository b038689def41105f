#include "models/femwater/ui/CDlgFPropFwNodeBc.h"

#include "models/femwater/FemwaterBcTables.h"

namespace {

constexpr int kLengthUnits = 20000, kConcentrationUnits = 20450;

}  // namespace

int CDlgFPropFwNodeBc::UnitsOf(const std::string& column) const {
  if (column == fwcol::kHeadConst || column == fwcol::kHeadTrans) return kLengthUnits;
  if (column == fwcol::kConcConst || column == fwcol::kConcTrans) return kConcentrationUnits;
  return 0;
}

std::vector<std::string> CDlgFPropFwNodeBc::ChoicesOf(const std::string& column) const {
  if (column == fwcol::kHeadValue || column == fwcol::kConcValue) return {kFwConstant, kFwTransient};
  return {};
}

/*
 * Answers the base table's two questions by column name: which unit a column's numbers carry, and
 * which kinds its cells offer. A column that matches no test gets unit 0 and an empty list.
 */
#include "models/femwater/ui/CDlgFPropFwNodeBc.h"

#include "models/femwater/FemwaterBcTables.h"

namespace {

constexpr int kFPropFwNodeBcLengthUnits = 20000, kFPropFwNodeBcConcentrationUnits = 20450;

}  // namespace

int CDlgFPropFwNodeBc::UnitsOf(const std::string& column) const {
  if (column == fwcol::kHeadConst || column == fwcol::kHeadTrans) return kFPropFwNodeBcLengthUnits;
  if (column == fwcol::kConcConst || column == fwcol::kConcTrans) return kFPropFwNodeBcConcentrationUnits;
  return 0;
}

std::vector<std::string> CDlgFPropFwNodeBc::ChoicesOf(const std::string& column) const {
  if (column == fwcol::kHeadValue || column == fwcol::kConcValue) return {kFwConstant, kFwTransient};
  return {};
}

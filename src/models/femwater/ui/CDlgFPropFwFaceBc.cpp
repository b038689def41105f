/*
 * Answers, by column name, which units code a face boundary-condition column carries and which
 * choices its cells offer.
 */
#include "models/femwater/ui/CDlgFPropFwFaceBc.h"

#include "models/femwater/FemwaterBcTables.h"

namespace {

constexpr int kFPropFwFaceBcVelocityUnits = 20100;

}  // namespace

// The face concentrations carry no units: their kind decides what they measure.
int CDlgFPropFwFaceBc::UnitsOf(const std::string& column) const {
  return column == fwcol::kFlowConst || column == fwcol::kFlowTrans ? kFPropFwFaceBcVelocityUnits : 0;
}

std::vector<std::string> CDlgFPropFwFaceBc::ChoicesOf(const std::string& column) const {
  if (column == fwcol::kFlowBc || column == fwcol::kConcBc) {
    // kFwFaceNone goes in ahead of the listed kinds, for flow and concentration alike.
    std::vector<std::string> choices{kFwFaceNone};
    for (const char* kind : fwFaceBcChoices()) choices.emplace_back(kind);
    return choices;
  }
  if (column == fwcol::kFlowValue || column == fwcol::kConcValue) return {kFwConstant, kFwTransient};
  // Columns not named above offer no choices.
  return {};
}

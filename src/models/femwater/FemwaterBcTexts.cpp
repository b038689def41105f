/*
 * Builds one line of text from two optional boundary values, flow or head first and concentration
 * second, with one shared formatter. The output string is replaced, so it comes back empty when
 * neither value can be shown.
 */
#include "models/femwater/FemwaterBcTexts.h"

#include <cstdio>

#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/FemwaterMeshValues.h"
#include "plots/series/XYSeries.h"

namespace {

// "<label> = constant = <value><gap>" or "<label> = <curve name>"; empty for a missing value or
// one of another type.
std::string valuePart(const fwbcrec* bc, const char* label, const char* gap) {
  if (!bc) return {};
  if (bc->valueType == FW_TRANSIENT) return std::string(label) + " = " + xyGetSeriesName(bc->curveId);
  // A type that is neither transient nor constant drops the whole part, label included.
  if (bc->valueType != FW_CONSTANT) return {};
  char number[64];
  // Five significant digits: 1234.567 becomes 1234.6.
  std::snprintf(number, sizeof number, "%1.5g", bc->value);
  return std::string(label) + " = constant = " + number + gap;
}

}  // namespace

void gnGetSourceSinkBCText(const fwwellrec& well, std::string& text) {
  text = valuePart(well.flow.get(), "SOURCE/SINK BC flow rate", "  ") +
         valuePart(well.conc.get(), "SOURCE/SINK BC concentration", "");
}

void gnGetDirichletBCText(const bdnoderec& node, std::string& text) {
  text = valuePart(node.headBc.get(), "DIRICHLET BC head", "  ") +
         valuePart(node.concBc.get(), "DIRICHLET BC concentration", "");
}

#include "geom/scatter/ScatterDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "display/ColorRampSettings.h"
#include "display/NumberFormat.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/draw/DrawState.h"

namespace {

constexpr int kLabelDx = 8;

bool isActive(const vertexrec& v) { return (v.flags & VERTEX_ACTIVE) != 0; }

bool isShown(const vertexrec& v, const scatterdispopts& o) { return isActive(v) || o.inactivePoint.IsOn(); }

// dy counts up the screen; the text routine's offset runs down it.
void drawLabel(const std::string& text, const vertexrec& v, const EDispAttFontKVX& att, int dy) {
  const int dx = static_cast<int>(std::lround(kLabelDx * drGetOutputScaleX()));
  const int scaledDy = static_cast<int>(std::lround(dy * drGetOutputScaleY()));
  dpDrawTextRotated(text, {v.x, v.y, v.z}, nullptr, nullptr, att.font, dx, -scaledDy);
}

}  // namespace

void scGetDataColorRange(const scatterrec& set, int kind, double& low, double& high) {
  const scatterdispopts& o = scGetDisplayOptions(kind);
  if (o.specifiedRange) {
    low = o.minValue, high = o.maxValue;
    return;
  }
  auto& datasets = const_cast<functionlisttype&>(set.points.scalars);
  // The range over all steps: a point keeps its colour for a value as the steps play.
  if (functionrec* active = datasets.GetActive(false); active && active->GetNumTimesteps() > 0) {
    low = active->minimum, high = active->maximum;
    return;
  }
  low = high = set.points.head ? set.points.head->scalarValue : 0.0;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    low = std::min<double>(low, v->scalarValue);
    high = std::max<double>(high, v->scalarValue);
  }
}

ScatterLabelOffsets scLabelOffsets(bool namesOn, bool numbersOn, bool valuesOn) {
  return {3 * ((numbersOn ? 1 : 0) + (valuesOn ? 1 : 0)), (namesOn ? -6 : 0) + (valuesOn ? 4 : 0),
          (namesOn ? -6 : 0) + (numbersOn ? -6 : 0)};
}

bool dpDrawScatterSymbols(const scatterrec& set, const EDispAttSymbol& symbol, int kind) {
  const scatterdispopts& o = scGetDisplayOptions(kind);
  dpSetDispAtt(symbol);
  double low = 0.0, high = 0.0;
  if (o.colorOption == SCATTER_COLOR_DATA) {
    // Contours with specified colours may have left their palette as the ramp.
    dpSetColorRamp(0);
    scGetDataColorRange(set, kind, low, high);
  }
  bool drawn = false;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    if (!isActive(*v)) continue;
    if (o.colorOption == SCATTER_COLOR_DATA) {
      dpSetColorByFraction(dpValueFraction(low, high, v->scalarValue));
    } else if (o.colorOption == SCATTER_COLOR_MATERIAL) {
      // A missing material is made, as the rest of the display does, so no point shows another's colour.
      dpSetColor(mlGetMaterialById(v->materialId)->color);
    }
    dpDrawSymbol(v->x, v->y, v->z, symbol.id, symbol.size);
    drawn = true;
  }
  if (o.inactivePoint.IsOn()) {
    dpSetColor(o.inactivePoint.GetColor());
    for (const vertexrec* v = set.points.head; v; v = v->next) {
      if (isActive(*v)) continue;
      dpDrawSymbol(v->x, v->y, v->z, symbol.id, symbol.size);
      drawn = true;
    }
  }
  dpSetLineStyle(0, 1);
  return drawn;
}

bool dpDrawScatterNames(const scatterrec& set, const EDispAttFontKVX& labels, int kind) {
  const scatterdispopts& o = scGetDisplayOptions(kind);
  const int dy = scLabelOffsets(true, o.pointNumbers.IsOn(), o.pointScalar.IsOn()).nameDy;
  bool drawn = false;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    if (v->name.empty() || !isShown(*v, o)) continue;
    drawLabel(v->name, *v, labels, dy);
    drawn = true;
  }
  return drawn;
}

bool dpDrawScatterNumbers(const scatterrec& set, int kind) {
  const scatterdispopts& o = scGetDisplayOptions(kind);
  const int dy = scLabelOffsets(o.pointLabels.IsOn(), true, o.pointScalar.IsOn()).numberDy;
  bool drawn = false;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    if (!isShown(*v, o)) continue;
    drawLabel(std::to_string(v->id), *v, o.pointNumbers, dy);
    drawn = true;
  }
  return drawn;
}

bool dpDrawScatterValues(const scatterrec& set, const EDispAttFontKVX& labels, int kind) {
  const scatterdispopts& o = scGetDisplayOptions(kind);
  const int dy = scLabelOffsets(o.pointLabels.IsOn(), o.pointNumbers.IsOn(), true).valueDy;
  bool drawn = false;
  for (const vertexrec* v = set.points.head; v; v = v->next) {
    if (!isShown(*v, o)) continue;
    drawLabel(dpFormatNumberText(v->scalarValue, labels), *v, labels, dy);
    drawn = true;
  }
  return drawn;
}

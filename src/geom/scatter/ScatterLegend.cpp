#include "geom/scatter/ScatterLegend.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "display/ColorLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterDrawing.h"
#include "geom/scatter/ScatterSet.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/TextExtent.h"

namespace {

constexpr FontHandle kLegendFont = 2;
constexpr int kEntryHeight = 18;

std::vector<const scatterrec*> legendSets(int kind) {
  std::vector<const scatterrec*> sets;
  if (!scGetDisplayOptions(kind).pointSymbolsLegend.IsOn()) return sets;
  for (const scatterrec* s = scGetScatterList(kind).head; s; s = s->next)
    if (s->visible) sets.push_back(s);
  return sets;
}

const char* title(int kind) { return kind == SCATTER_KIND_2D ? "2D Scatter Pt Symbols" : "3D Scatter Pt Symbols"; }

void drawLegend(int kind, dpLegendPosition& place) {
  const std::vector<const scatterrec*> sets = legendSets(kind);
  if (sets.empty()) return;
  const int entry = static_cast<int>(kEntryHeight * drGetOutputScaleY() + 0.5);
  const int textColumn = place.x + dpLegendSampleColumnWidth();
  // Built upwards: the last set at the bottom, the title on top.
  for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
    EDispAttSymbol symbol = (*it)->symbolAtt;
    symbol.DrawLegendSample(textColumn, place.y, (*it)->name);
    place.y -= entry;
  }
  drColor background;
  drGetBackgroundColor(&background);
  dpDrawTextRotated(title(kind), {double(place.x), double(place.y), 0.0}, &background, nullptr, kLegendFont, 0, 0);
  place.y -= entry;
}

int labelWidth() {
  int widest = 0;
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    const std::vector<const scatterrec*> sets = legendSets(kind);
    if (sets.empty()) continue;
    widest = std::max(widest, drGetTextWidth(title(kind), kLegendFont) - dpLegendSampleColumnWidth());
    for (const scatterrec* s : sets) widest = std::max(widest, drGetTextWidth(s->name, kLegendFont));
  }
  return widest;
}

// The active set of the kind while its points are shown, else null.
const scatterrec* shownActiveSet(int kind) {
  const scatterrec* set = scGetActiveScatterSet(scGetScatterList(kind));
  return set && set->symbolAtt.IsOn() ? set : nullptr;
}

void drawDataLegend(int kind, dpLegendFrame& frame) {
  const scatterrec* set = shownActiveSet(kind);
  if (!set || scGetDisplayOptions(kind).colorOption != SCATTER_COLOR_DATA) return;
  functionrec* active = const_cast<functionlisttype&>(set->points.scalars).GetActive(false);
  if (!active) return;
  scGetDataColorRange(*set, kind, frame.minimum, frame.maximum);
  frame.title = active->GetName();
  dpDrawValueColorLegend(frame);
}

void buildDataLegend(int kind, dpLegendFrame& frame, unsigned char force) {
  dpBuildColorLegendList(kind == SCATTER_KIND_2D ? "Legend_2DScatterData" : "Legend_3DScatterData",
                         shownActiveSet(kind) != nullptr, frame, force,
                         [kind](dpLegendFrame& f) { drawDataLegend(kind, f); });
}

}  // namespace

void scDraw2DScatterLegend(dpLegendPosition& place) { drawLegend(SCATTER_KIND_2D, place); }

void scDraw3DScatterLegend(dpLegendPosition& place) { drawLegend(SCATTER_KIND_3D, place); }

void scInstallScatterLegend() {
  dpSetModelLegend(dpModelLegend::Scatter, {labelWidth, [](dpLegendPosition& position, unsigned char force) {
                                              dpListBuild b;
                                              b.name = "Legend_Scatter";
                                              b.needsRebuild = true;
                                              b.optionOn = labelWidth() > 0;
                                              b.objectShown = true;
                                              b.body = [&position] {
                                                scDraw2DScatterLegend(position);
                                                scDraw3DScatterLegend(position);
                                                return false;
                                              };
                                              dpBuildLegendList(std::move(b), kLegendFont, force);
                                            }});
  dpSetColorLegend(dpColorLegend::Scatter2D, [](dpLegendFrame& frame, unsigned char force) {
    buildDataLegend(SCATTER_KIND_2D, frame, force);
  });
  dpSetColorLegend(dpColorLegend::Scatter3D, [](dpLegendFrame& frame, unsigned char force) {
    buildDataLegend(SCATTER_KIND_3D, frame, force);
  });
}

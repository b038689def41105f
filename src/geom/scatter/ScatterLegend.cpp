/*
 * Feeds two legend columns from the scatter lists. Symbol legends list the visible sets of each
 * dimension, and their width and their drawing both start from the same filtered list, so the
 * space measured fits the entries drawn. Data colour bars follow the active set of a dimension
 * instead. Drawing code runs only through the callbacks that scInstallScatterLegend hands to the
 * display layer, apart from the two public draw functions, which can also be called directly.
 */
#include "geom/scatter/ScatterLegend.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/drawing/DrawCallbacks.h"
#include "data/DataSet.h"
#include "display/AttributeLegend.h"
#include "display/ColorLegend.h"
#include "display/DisplayListBuild.h"
#include "display/LegendLayout.h"
#include "display/LegendLists.h"
#include "geom/scatter/ScatterDisplayOptions.h"
#include "geom/scatter/ScatterDrawing.h"
#include "geom/scatter/ScatterSet.h"

namespace {

// Empty while the kind's symbol legend option is off, so the callers need no test of their own.
// The pointers belong to the scatter list and serve only for the call at hand.
std::vector<const scatterrec*> legendSets(int kind) {
  std::vector<const scatterrec*> sets;
  if (!scGetDisplayOptions(kind).pointSymbolsLegend.IsOn()) return sets;
  for (const scatterrec* s = scGetScatterList(kind).head; s; s = s->next)
    if (s->visible) sets.push_back(s);
  return sets;
}

const char* title(int kind) { return kind == SCATTER_KIND_2D ? "2D Scatter Pt Symbols" : "3D Scatter Pt Symbols"; }

void drawLegend(int kind, dpLegendPosition& place) {
  std::vector<EDispAtt*> samples;
  std::vector<std::string> names;
  for (const scatterrec* set : legendSets(kind)) {
    // samples and names are filled in step: entry i of one belongs to entry i of the other. The
    // cast is needed because the block takes non-const attributes.
    samples.push_back(const_cast<EDispAttSymbol*>(&set->symbolAtt));
    names.push_back(set->name);
  }
  dpDrawLegendBlock(place, title(kind), names, samples);
}

// Both dimensions share one column, so the wider one decides: 120 for 2D and 90 for 3D give 120.
int labelWidth() {
  int widest = 0;
  for (const int kind : {SCATTER_KIND_2D, SCATTER_KIND_3D}) {
    std::vector<std::string> names;
    for (const scatterrec* set : legendSets(kind)) names.push_back(set->name);
    widest = std::max(widest, dpAttributeLegendWidth(title(kind), names));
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
  // The lookup needs a non-const list, hence the cast. Without an active dataset there is no name
  // for the title, so no bar is drawn.
  functionrec* active = const_cast<functionlisttype&>(set->points.scalars).GetActive(false);
  if (!active) return;
  // The range comes from the function that also serves the data colours of the points, written
  // straight into the frame before the bar is drawn.
  scGetDataColorRange(*set, kind, frame.minimum, frame.maximum);
  frame.title = active->GetName();
  dpDrawValueColorLegend(frame);
}

void buildDataLegend(int kind, dpLegendFrame& frame, unsigned char force) {
  // Each dimension has a list name of its own, so the two bars do not share a display list.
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
                                              // The width doubles as the switch: 0 turns the list
                                              // off.
                                              b.optionOn = labelWidth() > 0;
                                              b.objectShown = true;
                                              // The position is captured by reference, so the 3D
                                              // block starts where the 2D block left y and lands
                                              // above it.
                                              b.body = [&position] {
                                                scDraw2DScatterLegend(position);
                                                scDraw3DScatterLegend(position);
                                                return false;
                                              };
                                              dpBuildLegendList(std::move(b), kAttributeLegendFont, force);
                                            }});
  dpSetColorLegend(dpColorLegend::Scatter2D, [](dpLegendFrame& frame, unsigned char force) {
    buildDataLegend(SCATTER_KIND_2D, frame, force);
  });
  dpSetColorLegend(dpColorLegend::Scatter3D, [](dpLegendFrame& frame, unsigned char force) {
    buildDataLegend(SCATTER_KIND_3D, frame, force);
  });
}

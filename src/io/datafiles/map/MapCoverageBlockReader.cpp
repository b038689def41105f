// The reader of one coverage block that another card file carries: the geometry cards, the layer and
// material cards the block's writer adds, the name and default elevation; every other card is passed
// over. It reads into a coverage of its own, outside the project's list.
#include <string>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapFileReader.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/FeatureSorts.h"
#include "map/topology/FeatureDeletion.h"

namespace {

bool isGeometryCard(int card) {
  switch (card) {
    case MC_POINT: case MC_NODE: case MC_XY: case MC_ID: case MC_END: case MC_ARC: case MC_NODES: case MC_ARCVERTICES:
    case MC_ARCS: case MC_POLYGON: case MC_HARCS: return true;
    default: return false;
  }
}

// A name a project coverage bears gets " 2", " 3", ... until it is free; the list bounds the search.
std::string freeName(const std::string& name) {
  if (!feFindCoverageByName(name, &feCoverageList)) return name;
  for (int n = 2; n <= feCoverageList.count + 2; ++n) {
    const std::string tried = name + " " + std::to_string(n);
    if (!feFindCoverageByName(tried, &feCoverageList)) return tried;
  }
  return name;
}

void layers(const MapReadState& state, std::string& line) {
  int begin = 0, end = 0;
  if (!ioReadInt(line, begin) || !ioReadInt(line, end)) return;
  if (state.curPoint && state.curPoint->info) {
    state.curPoint->info->props.beginLayer = begin;
    state.curPoint->info->props.endLayer = end;
  } else if (state.curArc) {
    state.curArc->props.beginLayer = begin;
    state.curArc->props.endLayer = end;
  }
}

// The name goes to the point table when the coverage has a set already (its caller usually makes it).
void pointName(const MapReadState& state, std::string& line) {
  ECovAtts* atts = state.curCovAtts();
  EAttTable* points = atts ? atts->GetTable(FK_POINT) : nullptr;
  std::string name;
  if (!points || !state.curPoint || !state.curPoint->info || !ioReadToken(line, name)) return;
  const int row = atts->FindRow(FK_POINT, state.curPoint->info->id);
  if (row >= 0) points->SetStringValueByName(row, ATT_NAME_COLUMN, name);
}

}  // namespace

bool feiReadBlockFeatureProperty(MapReadState& state, int card, std::string& line) {
  int whole = 0;
  switch (card) {
    case MC_BELAYERS: layers(state, line); return true;
    case MC_NODETYPE:
      if (state.curArc && ioReadInt(line, whole)) state.curArc->props.values[1] = whole;
      return true;
    case MC_MATID:
      if (state.curPolygon && ioReadInt(line, whole)) state.curPolygon->props.materialId = whole;
      return true;
    default: return false;
  }
}

namespace {

// One card; true at ENDCOV.
bool blockCard(MapReadState& state, int card, std::string& line) {
  coveragerec& coverage = *state.curCoverage;
  std::string text;
  double value = 0.0;
  switch (card) {
    case MC_COVNAME:
      if (ioReadToken(line, text)) coverage.SetName(freeName(text));
      return false;
    case MC_COVELEV:
      if (ioReadDouble(line, value)) coverage.SetDefaultElevation(value);
      return false;
    case MC_ENDCOV:
      state.universalNext = true;
      feiPutPointsInFileOrder(coverage);
      return true;
    case MC_NAME: pointName(state, line); return false;
    default:
      if (!feiReadBlockFeatureProperty(state, card, line) && isGeometryCard(card)) feiReadFeatureCard(state, card, line);
      return false;
  }
}

void finishBlock(MapReadState& state) {
  coveragerec* coverage = state.curCoverage;
  feSortFeatureArcs(&coverage->arcs);
  feSortFeaturePolys(&coverage->polygons);
  for (farcrec* arc : state.closedArcs)
    if (!arc->vertices) feDeleteFeatureArc(coverage, arc, true);
}

}  // namespace

bool feReadMapFileCoverage(std::FILE* file, coveragerec** slot) {
  coveragerec* previous = feGetActiveCoverage();
  coveragerec* made = nullptr;
  feNewFeatureCoverage(&made, nullptr, false, nullptr);
  *slot = made;
  if (!made) return false;
  feSetActiveCoverage(made, false);
  MapReadState state;
  state.mapFile = file;
  state.version5 = state.embedded = true;
  state.curCoverage = made;
  std::string line;
  bool ended = false;
  while (!ended && !state.failed && ioReadLine(line, file)) ended = blockCard(state, feiReadMapCardToken(line), line);
  // The line after ENDCOV is the frame's: its caller reads on after it.
  if (ended) ioReadLine(line, file);
  if (!state.failed) finishBlock(state);
  feSetActiveCoverage(previous, false);
  return ended;
}

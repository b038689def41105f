// The coverage and geometry cards of a map file, for the reader of the older generation and the
// reader of version 5 alike; where the two differ, state.version5 chooses.
#include <algorithm>
#include <new>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/GuidText.h"
#include "data/tree/TreeLookups.h"
#include "map/conmod/ConceptModel.h"
#include "map/conmod/ConceptModelTreeItem.h"
#include "map/conmod/ConceptModels.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/features/ArcPolygonMeasures.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/PointInPolygon.h"
#include "map/features/TopologyLinks.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapCardValues.h"
#include "io/datafiles/map/MapReadState.h"
#include "map/topology/FeatureDeletion.h"
#include "map/topology/PolygonLoops.h"

namespace {

const char* routine(const MapReadState& state) {
  return state.version5 && !state.embedded ? "feiReadMapFileGeom" : "feReadMapFile";
}

// In a file of the older generation every coverage gets a conceptual model of its own; equal models
// are merged once the file has been read.
void beginCoverage(MapReadState& state) {
  ETreeItemConMod* model = state.version5 ? nullptr : fcNewConceptModel(ptGetMapRoot());
  state.curConMod = model ? model->GetModel() : nullptr;
  coveragerec* made = nullptr;
  feNewFeatureCoverage(&made, &feCoverageList, true, model);
  if (!made) {
    state.failed = true;
    return;
  }
  state.curCoverage = made;
  state.ClearFeature();
  state.nodesById.clear();
  state.arcsById.clear();
  feSetActiveCoverage(made, true);
  state.fluxObsTransient = false;
  state.sinkTypesSeen.clear();
  state.arealTypesSeen.clear();
  state.obsTypesSeen.clear();
}

// Another coverage's id makes the file's id give way to a free one; a coverage never collides with
// the provisional id it was made with, so a file read into an empty project keeps its ids.
void takeCoverageId(coveragerec* coverage, int id) {
  coveragerec* holder = feFindCoverageByNumber(id, &feCoverageList);
  coverage->number = holder && holder != coverage ? feNewCoverageId(&feCoverageList) : id;
}

// A GUID that another coverage holds, or a text that is no GUID, gives a new one; the translation
// table lets the attribute file find the coverage under the text it was written with.
void takeCoverageGuid(coveragerec* coverage, const std::string& text) {
  Guid guid = utParseGuid(text);
  const coveragerec* holder = guid == Guid{} ? nullptr : feFindCoverageByGuid(guid, &feCoverageList);
  if (guid == Guid{} || (holder && holder != coverage)) {
    guid = newGuid();
    fcMapCoverageGuid(text, utGuidToText(guid));
  }
  // The set moves with the coverage, so that what earlier cards of the block chose stays.
  const ECovAtts* current = fcGetCoverageAtts(coverage);
  ECovAtts moved = current ? *current : ECovAtts(utGuidToText(guid));
  fcRemoveCoverageAtts(coverage);
  coverage->guid = guid;
  moved.SetCoverageGuid(utGuidToText(guid));
  fcSetCoverageAtts(coverage, moved);
}

// Layers of their own (0) mean the BCF package, whose areal properties the coverage then offers.
void trueLayer(MapReadState& state, int value) {
  state.curConMod->m_flowPackage = value == 0 ? "BCF" : "LPF";
  ECovAtts* atts = fcGetCoverageAtts(state.curCoverage);
  if (value != 0 || !atts) return;
  feiTakeAllArealNames(*atts);
  atts->UpdateAllTables();
}

// The layer range of the current feature, or the coverage's default one after END.
void layerRange(MapReadState& state, ECovAtts& atts, std::string& line) {
  int from = 0, to = 0;
  if (!ioReadInt(line, from) || !ioReadInt(line, to)) return;
  int kind = FK_POLYGON, id = -1;
  if (state.curPoint) {
    kind = FK_POINT, id = state.curPoint->info->id;
  } else if (state.curArc) {
    kind = FK_ARC, id = state.curArc->id;
  } else if (state.curPolygon) {
    id = state.curPolygon->id;
  } else {
    atts.m_fromLayer = from;
    atts.m_toLayer = to;
    return;
  }
  (kind == FK_POLYGON ? state.arealTypesSeen : state.sinkTypesSeen).insert("Layer range");
  // A node has no row in the point table, and the universal polygon none in the polygon table.
  if ((state.curPoint && state.curPoint->type == 'n') || state.curPolygon == state.curCoverage->polygons.head) return;
  atts.SetIntValue(kind, id, "From layer", from);
  atts.SetIntValue(kind, id, "To layer", to);
}

// Steady or transient flow observations: the coverage offers the one kind that fits.
void fluxOptions(MapReadState& state, ECovAtts& atts, std::string& line) {
  int transient = 0;
  if (!ioReadInt(line, transient)) return;
  std::set<std::string> names;
  atts.GetAllBcsNames(names);
  if (transient != 0) {
    state.fluxObsTransient = true;
    names.erase("Observed Flow");
    int accumulated = 0;
    if (ioReadInt(line, accumulated) && accumulated != 0)
      utMessage(MSG_WARNING, "MODFLOW 2000 only supports observed flux rates, thus accumulated volume for transient "
                             "fluxes is no longer supported in KVX. You will need to adjust your observed fluxes "
                             "accordingly.");
  } else {
    names.erase("Trans. Observed Flow");
  }
  atts.SetBcsList(names);
  atts.UpdateAllTables();
}

bool coverageCard(MapReadState& state, int card, std::string& line) {
  if (card == MC_BEGCOV) {
    beginCoverage(state);
    return true;
  }
  if (card == MC_ENDCOV) {
    feiFinishCoverageBlock(state);
    return true;
  }
  coveragerec* coverage = state.curCoverage;
  if (!coverage) return card == MC_ACTCOV || card == MC_HIDDEN || card == MC_COVNAME || card == MC_COVELEV ||
                        card == MC_COVATTS || card == MC_FCOVID || card == MC_FCOVGUID || card == MC_TRUELAYER ||
                        card == MC_FLOWPACKAGE || card == MC_BELAYERS || card == MC_FLUXOPTS;
  std::string text;
  double value = 0.0;
  int id = 0;
  switch (card) {
    case MC_ACTCOV: state.activeCoverage = coverage; return true;
    case MC_HIDDEN: coverage->SetVisible(0, true); return true;
    case MC_COVNAME:
      ioReadToken(line, text);
      coverage->SetName(text);
      if (state.curConMod) state.curConMod->SetName(text);
      return true;
    case MC_TRUELAYER:
      if (state.curConMod && ioReadInt(line, id)) trueLayer(state, id);
      return true;
    case MC_FLOWPACKAGE:
      if (state.curConMod && ioReadInt(line, id) && id >= 0 && id <= 2)
        state.curConMod->m_flowPackage = id == 0 ? "LPF" : id == 1 ? "BCF" : "HUF";
      return true;
    case MC_COVATTS:
      if (!state.version5) feiReadCoverageType(state, line);
      return true;
    case MC_BELAYERS:
      if (ECovAtts* atts = state.curCovAtts(); atts && !state.version5) layerRange(state, *atts, line);
      return true;
    case MC_FLUXOPTS:
      if (ECovAtts* atts = state.curCovAtts(); atts && !state.version5) fluxOptions(state, *atts, line);
      return true;
    case MC_COVELEV:
      if (ioReadDouble(line, value)) coverage->SetDefaultElevation(value);
      return true;
    case MC_FCOVID:
      if (ioReadInt(line, id)) takeCoverageId(coverage, id);
      return true;
    case MC_FCOVGUID:
      if (ioReadToken(line, text)) takeCoverageGuid(coverage, text);
      return true;
    default: return false;
  }
}

void newPoint(MapReadState& state, unsigned char type) {
  state.ClearFeature();
  if (!state.curCoverage) return;
  fpointrec* made = nullptr;
  feNewFeaturePoint(state.curCoverage, &made, type, nullptr);
  state.curPoint = made;
  if (made && type == 'n') {
    state.nodesById[made->info->id].push_back({++state.nodeSerial, made});
    state.curNodeId = made->info->id;
  }
}

void renumberNode(MapReadState& state, fpointrec* node, int id) {
  auto& old = state.nodesById[node->info->id];
  const auto at = std::find_if(old.begin(), old.end(), [node](const auto& entry) { return entry.node == node; });
  if (at == old.end()) return;
  const MapReadState::BlockNode moved = *at;
  old.erase(at);
  if (old.empty()) state.nodesById.erase(node->info->id);
  auto& now = state.nodesById[id];
  now.insert(std::upper_bound(now.begin(), now.end(), moved.serial,
                              [](long serial, const auto& entry) { return serial < entry.serial; }),
             moved);
}

// The feature's row follows its id, so that the cards after ID find it. The feature was made last of
// its kind, so its row is the last holding its id: an earlier feature may have taken that id.
void renumberRow(const MapReadState& state, int kind, int oldId, int newId) {
  ECovAtts* atts = state.curCovAtts();
  EAttTable* table = atts ? atts->GetTable(kind) : nullptr;
  if (!table || oldId == newId) return;
  const int column = table->GetColumnIndex(ATT_ID_COLUMN);
  for (int row = table->GetNumRows() - 1; row >= 0; --row) {
    int id = 0;
    if (table->GetIntValue(row, column, id) && id == oldId) {
      table->SetIntValue(row, column, newId);
      return;
    }
  }
}

void setId(MapReadState& state, std::string& line) {
  int id = 0;
  if (!ioReadInt(line, id)) return;
  if (fpointrec* point = state.curPoint) {
    if (point->type == 'n') {
      renumberNode(state, point, id);
      state.curNodeId = id;
    } else {
      renumberRow(state, FK_POINT, point->info->id, id);
    }
    point->info->id = id;
    feRaisePointIdCounter(id);
  } else if (state.curArc) {
    renumberRow(state, FK_ARC, state.curArc->id, id);
    state.curArc->id = id;
    if (state.curArc->startNode) state.arcsById.emplace(id, state.curArc);
  } else if (state.curArcGroup) {
    renumberRow(state, FK_ARCGROUP, state.curArcGroup->id, id);
    state.curArcGroup->id = id;
  } else if (state.curPolygon) {
    renumberRow(state, FK_POLYGON, state.curPolygon->id, id);
    state.curPolygon->id = id;
  }
}

// The node of each end as a search of the node list from its newest node finds it: the search stops
// once both ids have a match, and each end takes the last match met up to there (counted, so that a
// version-5 read can report an id matched twice).
struct MapNodeMatch {
  fpointrec* node = nullptr;
  std::size_t count = 0;
};

MapNodeMatch matchBeforeStop(const std::vector<MapReadState::BlockNode>* nodes, long stop) {
  if (!nodes) return {};
  const auto first = std::lower_bound(nodes->begin(), nodes->end(), stop,
                                      [](const auto& entry, long serial) { return entry.serial < serial; });
  return {first->node, static_cast<std::size_t>(nodes->end() - first)};
}

void tieArcToNodes(MapReadState& state, std::string& line) {
  // A second NODES card of an arc would hang it into node lists twice.
  if (!state.curCoverage || !state.curArc || state.curArc->startNode) return;
  int startId = 0, endId = 0;
  if (!ioReadInt(line, startId) || !ioReadInt(line, endId)) return;
  const auto nodesOf = [&state](int id) {
    const auto found = state.nodesById.find(id);
    return found == state.nodesById.end() || found->second.empty() ? nullptr : &found->second;
  };
  const std::vector<MapReadState::BlockNode>* starts = nodesOf(startId);
  const std::vector<MapReadState::BlockNode>* ends = nodesOf(endId);
  // With an id missing the search runs through the whole list.
  const long stop = starts && ends ? std::min(starts->back().serial, ends->back().serial) : 0;
  const MapNodeMatch startMatch = matchBeforeStop(starts, stop);
  const MapNodeMatch endMatch = matchBeforeStop(ends, stop);
  fpointrec* start = startMatch.node;
  fpointrec* end = endMatch.node;
  for (const auto& [id, match] : {std::pair{startId, startMatch}, std::pair{endId, endMatch}}) {
    if (!match.node)
      utMessage(MSG_WARNING, "Error finding point " + std::to_string(id) + " while creating arc.");
    else if (match.count > 1 && state.version5)
      utMessage(MSG_INFO, "Multiple points with id " + std::to_string(id) + " found while creating arc.");
  }
  farcrec* arc = state.curArc;
  if (!start || !end) {
    feiDeleteArc(state.curCoverage, arc, false);
    state.curArc = nullptr;
    return;
  }
  arc->startNode = start;
  arc->endNode = end;
  feLinkArcToNode(start, arc, 0);
  feLinkArcToNode(end, arc, 1);
  feComputeArcLabelPoint(state.curCoverage, arc);
  // Only arcs tied to their nodes can be named by polygons and groups.
  state.arcsById.emplace(arc->id, arc);
  if (startId == endId) state.closedArcs.push_back(arc);
}

// Each vertex is made only once its line has been read: the count bounds the lines, never a size.
bool readVertices(MapReadState& state, std::string& line) {
  farcrec* arc = state.curArc;
  if (!arc) return true;
  int count = 0;
  ioReadInt(line, count);
  fvertexlink* first = nullptr;
  fvertexlink* last = nullptr;
  std::string entry;
  for (int i = 0; i < count && ioReadLine(entry, state.mapFile); ++i) {
    Point3d at{0.0, 0.0, state.curCoverage->GetDefaultElevation()};
    ioReadDouble(entry, at.x), ioReadDouble(entry, at.y), ioReadDouble(entry, at.z);
    fpointrec* vertex = nullptr;
    feNewFeaturePoint(state.curCoverage, &vertex, 'v', &at);
    auto* link = vertex ? new (std::nothrow) fvertexlink{vertex, nullptr, last} : nullptr;
    if (!link) {
      utOutOfMemory(routine(state));
      return false;
    }
    (last ? last->next : first) = link;
    last = link;
  }
  // A second ARCVERTICES card puts its vertices in front of those of the first.
  if (last) {
    last->next = arc->vertices;
    if (arc->vertices) arc->vertices->prev = last;
    arc->vertices = first;
  }
  // An arc whose NODES card is still to come has no label point yet: NODES computes it.
  if (arc->startNode && arc->endNode) feComputeArcLabelPoint(state.curCoverage, arc);
  return true;
}

// The arcs of the n lines that follow; missing set when a line names no arc of the block.
std::vector<farcrec*> readArcLines(MapReadState& state, int count, const char* what, bool layers, bool* missing) {
  std::vector<farcrec*> arcs;
  std::string entry;
  for (int i = 0; i < count && ioReadLine(entry, state.mapFile); ++i) {
    int id = 0;
    const bool read = ioReadInt(entry, id);
    const auto found = read ? state.arcsById.find(id) : state.arcsById.end();
    if (found == state.arcsById.end()) {
      utMessage(MSG_WARNING, "Error finding arc " + std::to_string(id) + " while creating " + what + ".");
      *missing = true;
      continue;
    }
    farcrec* arc = found->second;
    if (layers) {
      int first = 0, second = 0;
      if (ioReadInt(entry, first) && arc->startNode) arc->startNode->info->props.value = first;
      if (ioReadInt(entry, second) && arc->endNode) arc->endNode->info->props.value = second;
    }
    arcs.push_back(arc);
  }
  return arcs;
}

void readGroupArcs(MapReadState& state, int count) {
  bool missing = false;
  std::vector<farcrec*> arcs = readArcLines(state, count, "arc group", false, &missing);
  // Entries go to the front; the version-5 reader then turns the list round to the order of the lines.
  if (state.version5) std::reverse(arcs.begin(), arcs.end());
  for (farcrec* arc : arcs) {
    arc->grouped = 1;
    state.curArcGroup->arcLinks = new farcgrouplink{arc, state.curArcGroup->arcLinks};
  }
}

void dropPolygon(MapReadState& state) {
  feDeleteFeaturePoly(state.curCoverage, state.curPolygon);
  state.curPolygon = nullptr;
}

void readPolygonArcs(MapReadState& state, int count, bool hole) {
  if (!hole && count != 0 && state.curPolygon->id == 0 && !state.curPolygon->outside) {
    utMessage(MSG_WARNING,
              "KVX 2.0 pre-beta map file detected.  Universal polygon will not be defined.  Rebuild the polygon "
              "topology using the \"Build Polygons\" command in the Map Module.");
    fpolyrec* made = nullptr;
    feNewFeaturePoly(state.curCoverage, &made);
    state.curPolygon = made;
    if (!made) return;
  }
  bool missing = false;
  const bool universal = state.curPolygon == state.curCoverage->polygons.head;
  const std::vector<farcrec*> arcs = readArcLines(state, count, "polygon", !hole && state.version5, &missing);
  if (!hole && state.curPolygon->outside) return;  // a polygon has one outer boundary
  if (missing) {
    // The universal polygon stays: a hole naming no arc is dropped alone.
    if (!universal) dropPolygon(state);
    return;
  }
  if (arcs.empty()) return;
  const int n = static_cast<int>(arcs.size());
  if (hole)
    feBuildInsidePolygonFromArcs(state.curCoverage, state.curPolygon, arcs.data(), n);
  else
    feBuildPolygonFromArcs(state.curCoverage, state.curPolygon, arcs.data(), n);
  feComputePolygonCentroid(state.curPolygon);
}

void newPolygon(MapReadState& state) {
  state.ClearFeature();
  if (!state.curCoverage) return;
  if (state.universalNext) {
    state.universalNext = false;
    state.curPolygon = state.curCoverage->polygons.head;
    return;
  }
  fpolyrec* made = nullptr;
  feNewFeaturePoly(state.curCoverage, &made);
  state.curPolygon = made;
}

bool geometryCard(MapReadState& state, int card, std::string& line) {
  switch (card) {
    case MC_POINT: newPoint(state, 'p'); return true;
    case MC_NODE: newPoint(state, 'n'); return true;
    case MC_XY:
      if (state.curPoint) ioReadDouble(line, state.curPoint->x) && ioReadDouble(line, state.curPoint->y) && ioReadDouble(line, state.curPoint->z);
      return true;
    case MC_ID: setId(state, line); return true;
    case MC_ARC: {
      state.ClearFeature();
      if (state.curCoverage) feNewFeatureArc(state.curCoverage, &state.curArc);
      return true;
    }
    case MC_NODES: tieArcToNodes(state, line); return true;
    case MC_ARCVERTICES:
      if (!readVertices(state, line)) state.failed = true;
      return true;
    case MC_ARCGROUP: {
      state.ClearFeature();
      if (state.curCoverage) feNewFeatureArcGroup(state.curCoverage, &state.curArcGroup);
      return true;
    }
    case MC_POLYGON: newPolygon(state); return true;
    case MC_ARCS:
    case MC_HARCS: {
      int count = 0;
      ioReadInt(line, count);
      if (state.curPolygon)
        readPolygonArcs(state, count, card == MC_HARCS);
      else if (card == MC_ARCS && state.curArcGroup)
        readGroupArcs(state, count);
      return true;
    }
    default: return false;
  }
}

void reversePointList(fpointlist& list) {
  fpointrec* reversed = nullptr;
  for (fpointrec* p = list.head; p;) {
    fpointrec* next = p->next;
    p->next = reversed;
    p->prev = next;
    reversed = p;
    p = next;
  }
  list.head = reversed;
}

}  // namespace

void feiPutPointsInFileOrder(coveragerec& coverage) {
  reversePointList(coverage.points);
  reversePointList(coverage.nodes);
}

void feiFinishCoverageBlock(MapReadState& state) {
  state.universalNext = true;
  state.ClearFeature();
  coveragerec* coverage = state.curCoverage;
  if (!coverage) return;
  // The clean-up below settles this block's closed arcs; those of a block left without ENDCOV wait for
  // the end of the read.
  std::erase_if(state.closedArcs, [coverage](const farcrec* arc) { return arc->owner == coverage; });
  for (farcrec* arc = coverage->arcs.head; arc;) {
    farcrec* next = arc->next;
    if (!arc->startNode || !arc->endNode)
      feiDeleteArc(coverage, arc, false);
    else if (arc->startNode == arc->endNode && !arc->vertices)
      feDeleteFeatureArc(coverage, arc, false);
    arc = next;
  }
  for (fpolyrec* polygon = coverage->polygons.head ? coverage->polygons.head->next : nullptr; polygon;) {
    fpolyrec* next = polygon->next;
    if (!polygon->outside && !polygon->insideLoops) feDeleteFeaturePoly(coverage, polygon);
    polygon = next;
  }
  feiPutPointsInFileOrder(*coverage);
  // The node cards' values live in the arc table's end columns from here on, a node's conductance in
  // the arcs' own.
  ECovAtts* atts = fcGetCoverageAtts(coverage);
  if (atts && state.nodeAtts.GetNumRows() > 0) {
    atts->SetNodeTable(state.nodeAtts);
    feiCarryNodeConductances(state, *atts);
  }
  state.nodeAtts.Clear();
  state.nodeRowUsed = false;
  state.nodeCondRows.clear();
  state.arcCondIds.clear();
  // An older file's coverage offers the boundary conditions and areal properties its cards named.
  if (atts && !state.version5) {
    atts->SetBcsList(state.sinkTypesSeen);
    atts->SetArealList(state.arealTypesSeen);
    atts->UpdateAllTables();
  }
  state.nodesById.clear();
  state.arcsById.clear();
}

ECovAtts* MapReadState::curCovAtts() const { return fcGetCoverageAtts(curCoverage); }

bool feiReadFeatureCard(MapReadState& state, int card, std::string& line) {
  if (card == MC_END) {
    state.ClearFeature();
    state.shapeOpen = state.lineOpen = false;
    return true;
  }
  return coverageCard(state, card, line) || geometryCard(state, card, line);
}

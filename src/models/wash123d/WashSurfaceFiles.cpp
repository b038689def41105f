/*
 * Writes each surface-flow file in a fixed order: solver, iteration and tracking cards, initial
 * conditions, material cards, boundary conditions and last the curves. While the conditions are
 * written, EWsBcCurves collects the curves they use and gives the ids printed on the cards, so the
 * curve block can only follow them. The caller's curve counter is handed on by reference through
 * every step. The 1D file also sets up its initial-condition record and builds conveyance curves
 * on the way.
 */
#include "models/wash123d/WashSurfaceFiles.h"

#include <set>
#include <vector>

#include "core/files/CardFiles.h"
#include "geom/mesh/ElementTopology2D.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/WashBcCurves.h"
#include "models/wash123d/WashCardFile.h"
#include "models/wash123d/WashMaterialCards.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// Collected once per file, so that choosing a card for an entry is a set lookup and not a walk
// along the node list.
std::set<int> boundaryNodesOf2DMesh() {
  std::set<int> ids;
  for (const noderec* n = me2DMesh().nodes.first.get(); n; n = n->next.get())
    if (elIsBoundaryNode(n)) ids.insert(n->id);
  return ids;
}

// Each id is followed by a space and the list ends its line; an empty list still writes a blank
// line.
void writeIds(std::FILE* file, const std::vector<std::int32_t>& ids) {
  for (int id : ids) std::fprintf(file, "%d ", id);
  std::fputc('\n', file);
}

// The list's id at the position; -1 where the list stops short.
int idAt(const std::vector<std::int32_t>& ids, std::size_t position) {
  // A lake with two curves thus prints -1 in the third and fourth curve fields and keeps its
  // card's field count.
  return position < ids.size() ? ids[position] : -1;
}

// Stage and depth share a card and differ in the last field, 1 for stage and 0 for depth. Whether
// the node is on the mesh boundary picks the card's name: a stage at boundary node 12 with curve 3
// gives "OB1 12 3 1", at an interior node "OB3 12 3 1".
void write2DEntry(std::FILE* file, int kind, const EWs2DBcEntry& e, int c, const std::set<int>& boundary) {
  const bool onBoundary = boundary.count(e.id) > 0;
  switch (kind) {
    case WS2D_RAINFALL: std::fprintf(file, "RF1 %d %d\n", e.id2, c); break;
    case WS2D_EVAPOTRANSPIRATION: std::fprintf(file, "ET1 %d %d\n", e.id2, c); break;
    case WS2D_SOURCE_SINK: std::fprintf(file, "SS1 %d %d\n", e.id, c); break;
    case WS2D_STAGE: std::fprintf(file, "%s %d %d 1\n", onBoundary ? "OB1" : "OB3", e.id, c); break;
    case WS2D_DEPTH: std::fprintf(file, "%s %d %d 0\n", onBoundary ? "OB1" : "OB3", e.id, c); break;
    // The flux kinds share OB2 and are told apart by the number after the two node ids, 1 to 4.
    // The entry's one curve fills both of the last fields.
    case WS2D_UPSTREAM_FLUX: std::fprintf(file, "OB2 %d %d 1 %d %d\n", e.id, e.secondNodeId, c, c); break;
    case WS2D_DOWNSTREAM_FLUX: std::fprintf(file, "OB2 %d %d 2 %d %d\n", e.id, e.secondNodeId, c, c); break;
    case WS2D_RIVER_FLUX: std::fprintf(file, "OB2 %d %d 3 %d %d\n", e.id, e.secondNodeId, c, c); break;
    case WS2D_TIDAL_STAGE: std::fprintf(file, "%s %d %d 1\n", onBoundary ? "OB5" : "OB6", e.id, c); break;
    case WS2D_TIDAL_DEPTH: std::fprintf(file, "%s %d %d 0\n", onBoundary ? "OB5" : "OB6", e.id, c); break;
    case WS2D_DOWNSTREAM_VARIABLE: std::fprintf(file, "OB2 %d %d 4 %d %d\n", e.id, e.secondNodeId, c, c); break;
    case WS2D_VARIABLE: std::fprintf(file, "OB4 %d %d\n", e.id, c); break;
    // Discharge sections end here and write nothing.
    default: break;
  }
}

void writeGate(std::FILE* file, const char* card, const EWs1DBcEntry& e, int c) {
  std::fprintf(file, "%s %d %d %d %d %d ", card, e.int2, e.int3, e.int7, e.int4, e.int8);
  // With int9 equal to 1 the card goes on with the curve and a second line holding "0.0";
  // otherwise it ends after int8.
  if (e.int9 == 1) std::fprintf(file, "101 1 %d 0.0\n0.0", c);
  std::fputc('\n', file);
}

void write1DEntry(std::FILE* file, int kind, const EWs1DBcEntry& e, int c, int& reach) {
  const std::vector<std::int32_t>& curves = e.curveIdList;
  switch (kind) {
    case WS1D_RAINFALL: std::fprintf(file, "RF1 %d %d\n", e.id2, c); break;
    case WS1D_EVAPOTRANSPIRATION: std::fprintf(file, "ET1 %d %d\n", e.id2, c); break;
    case WS1D_SOURCE_SINK: std::fprintf(file, "SS1 %d %d\n", e.id, c); break;
    // The number after the node id gives the kind, and for kinds 1 to 3 also the place of the
    // curve. With curve 7 at node 5, upstream flow writes "OB1 5 2 0 7 0 0" and downstream flow
    // "OB1 5 3 0 0 7 0".
    case WS1D_STAGE: std::fprintf(file, "OB1 %d 1 %d 0 0 1\n", e.id, c); break;
    case WS1D_DEPTH: std::fprintf(file, "OB1 %d 1 %d 0 0 0\n", e.id, c); break;
    case WS1D_UPSTREAM_FLOW: std::fprintf(file, "OB1 %d 2 0 %d 0 0\n", e.id, c); break;
    case WS1D_DOWNSTREAM_FLOW: std::fprintf(file, "OB1 %d 3 0 0 %d 0\n", e.id, c); break;
    case WS1D_DEAD_END: std::fprintf(file, "OB1 %d 4 0 0 0 0\n", e.id); break;
    case WS1D_TIDAL_STAGE: std::fprintf(file, "OB5 %d 1 %d 0 0 1\n", e.id, c); break;
    case WS1D_TIDAL_DEPTH: std::fprintf(file, "OB5 %d 1 %d 0 0 0\n", e.id, c); break;
    case WS1D_CROSS_SECTIONS:
      // The ids come from the entry's own list and not from c, which is 0 for this kind.
      std::fprintf(file, "CS1 %d %d %d %d\n", e.id, idAt(curves, 0), idAt(curves, 1), idAt(curves, 2));
      break;
    case WS1D_CONVEYANCE: std::fprintf(file, "CS2 %d %s\n", e.id, daFormatCardReal(e.value).c_str()); break;
    case WS1D_REACHES:
      // Reaches are numbered from 1 in the order of their entries. The count on the card tells how
      // many ids stand on the next line.
      std::fprintf(file, "RH1 %d %d\n", ++reach, static_cast<int>(e.idList.size()));
      writeIds(file, e.idList);
      break;
    case WS1D_LAKES:
      std::fprintf(file, "JT1 %d %d %d %d %d %d %s %s\n", e.int1, e.int5, idAt(curves, 0), idAt(curves, 1),
                   idAt(curves, 2), idAt(curves, 3), daFormatCardReal(e.value2).c_str(),
                   daFormatCardReal(e.value3).c_str());
      break;
    case WS1D_LAKE_NODES:
      std::fprintf(file, "JT2 %d %d\n", e.int1, e.int6);
      // The first list decides for both: when it is empty neither line is written, and when it is
      // not, the second line is written even if its list is empty.
      if (!e.idList.empty()) {
        writeIds(file, e.idList);
        writeIds(file, e.idList2);
      }
      break;
    case WS1D_SINGLE_GATES: writeGate(file, "ST1", e, c); break;
    case WS1D_MULTIPLE_GATES: writeGate(file, "ST2", e, c); break;
    default: break;
  }
}

}  // namespace

bool wsiWrite2DBcCards(const EWsSimulation& sim, std::FILE* file, int& curveCounter) {
  // Leaves before the curve counter is used.
  if (!file) return false;
  EWsBcCurves curves(curveCounter);
  const std::set<int> boundary = boundaryNodesOf2DMesh();
  for (std::size_t kind = 0; kind < sim.bc2D.KindCount(); ++kind)
    for (const EWs2DBcEntry& e : sim.bc2D.Entries(kind)) {
      // Discharge cross sections go to the global file and take no curve.
      const int c = kind == WS2D_DISCHARGE_SECTION ? 0 : curves.Settle(e.curveId, e.value);
      write2DEntry(file, static_cast<int>(kind), e, c, boundary);
    }
  // Must come after the loop, which is what fills curves.
  return wsiWriteBcCurves(file, curves, sim.timeControl.GetTotalTime());
}

bool wsiWrite1DBcCards(const EWsSimulation& sim, const EWsBcKinds<EWs1DBcEntry>& lists, std::FILE* file,
                       int& curveCounter) {
  if (!file) return false;
  EWsBcCurves curves(curveCounter);
  // Shared by all entries of this file, so the numbering starts again at 1 with each file written.
  int reach = 0;
  for (std::size_t kind = 0; kind < lists.KindCount(); ++kind)
    for (const EWs1DBcEntry& e : lists.Entries(kind)) {
      int c = 0;
      // These cards print several curve ids of their own, so the ids are entered directly and
      // Settle is not asked for one. Without this the curve block would lack curves that the cards
      // name. The -1 entries mean no curve and are left out.
      if (kind == WS1D_CROSS_SECTIONS || kind == WS1D_LAKES) {
        for (int id : e.curveIdList)
          if (id != -1) curves.seriesIds.insert(id);
      } else if (kind != WS1D_CONVEYANCE) {
        c = curves.Settle(e.curveId, e.value);
      }
      write1DEntry(file, static_cast<int>(kind), e, c, reach);
    }
  return wsiWriteBcCurves(file, curves, sim.timeControl.GetTotalTime());
}

bool wsiWrite2DFlowFile(const EWsSimulation& sim, const std::string& path, int& curveCounter) {
  EWsCardFile file;
  if (!file.Open(path, "PLV2BC")) return false;
  sim.solv2DFlow.WriteCards(file.get());
  sim.iter2DFlow.WriteCard(file.get());
  sim.track2DFlow.WriteCard(file.get());
  sim.ic2DFlow.Write(file.get(), 2);
  wsiWriteMaterialCards(file.get(), "2bc");
  const bool cards = wsiWrite2DBcCards(sim, file.get(), curveCounter);
  // The result of the cards is kept until here and Finish stands first in the condition, so the
  // file is finished even when the cards failed.
  return file.Finish() && cards;
}

bool wsiWrite1DFlowFile(EWsSimulation& sim, const std::string& path, int& curveCounter) {
  EWsCardFile file;
  if (!file.Open(path, "PLV1BC")) return false;
  sim.solv1DFlow.WriteCards(file.get());
  sim.iter1DFlow.WriteCard(file.get());
  sim.track1DFlow.WriteCard(file.get());
  // The record needs the simulation's name and its 1D lists before Write is called. The pointer
  // refers to the simulation's own store, not to the copy made below, and is still set after this
  // function returns.
  sim.ic1DFlow.outputPath = sim.name;
  sim.ic1DFlow.bc1DLists = &sim.bc1D;
  sim.ic1DFlow.Write(file.get(), 1);
  wsiWriteMaterialCards(file.get(), "1bc");
  // The conveyance curves are built on a copy: the store keeps its profiles for the next save.
  EWsBcKinds<EWs1DBcEntry> lists = sim.bc1D;
  // Has to run before the cards are written, since it changes the lists that they are written
  // from.
  sim.BuildConveyanceCurves(lists);
  const bool cards = wsiWrite1DBcCards(sim, lists, file.get(), curveCounter);
  return file.Finish() && cards;
}

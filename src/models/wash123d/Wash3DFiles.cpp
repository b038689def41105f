/*
 * Writes the 3D flow and 3D transport files, the domain's option cards first and the boundary
 * conditions last. Each boundary-condition writer walks its store kind by kind, and EWsBcCurves
 * turns a condition's series or constant into a curve number while collecting what was used. The
 * curve block therefore has to come after the last card. The curve counter belongs to the caller
 * and moves on from file to file, so generated ids do not repeat within a save.
 */
#include "models/wash123d/Wash3DFiles.h"

#include <cmath>
#include <set>
#include <vector>

#include "base/text/QuoteIfBlank.h"
#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/wash123d/WashBcCurves.h"
#include "models/wash123d/WashCardFile.h"
#include "models/wash123d/WashMaterialCards.h"
#include "models/wash123d/WashSimulation.h"

namespace {

constexpr double kFloatEpsilon = 1.1920928955078125e-07;

// True when the angle lies below the bound by more than rounding noise: for 89.9 the margin is
// about 0.00002, so an angle of 89.9 itself gives false.
bool above(double bound, double angle) { return bound - angle > std::fabs(angle + bound) * kFloatEpsilon; }

// Node conditions write id, face conditions id2 with the face number; c is the curve number the
// caller has settled.
void writeFlowEntry(std::FILE* file, int kind, const EWs3DFlowBcEntry& e, int c, EWsBcCurves& curves) {
  switch (kind) {
    case WS3D_WELLS:
      if (e.idList.empty()) {
        std::fprintf(file, "PS1 %d %d\n", e.id, c);
      } else {
        std::fprintf(file, "PS6 %d %d %s\n", static_cast<int>(e.idList.size()), c, utQuoteIfBlank(e.name).c_str());
        for (int id : e.idList) std::fprintf(file, "%d ", id);
        std::fputc('\n', file);
      }
      break;
    case WS3D_SPECIFIED_HEAD: std::fprintf(file, "DB1 %d %d 1\n", e.id, c); break;
    case WS3D_EQUIVALENT_HEAD: std::fprintf(file, "DB1 %d %d 2\n", e.id, c); break;
    case WS3D_SPECIFIED_FLUX: std::fprintf(file, "CB1 %d %d %d\n", e.id2, e.faceNumber, c); break;
    case WS3D_VARIABLE_FLUX:
      if (e.coupled) {
        std::fprintf(file, "RS5 %d %d %d\n", e.id2, e.faceNumber, c);
      } else {
        // A second value goes through the same curves as the first and may add a constant of its
        // own; without one the card ends in "0 0".
        const int second = e.hasValue2 ? curves.Settle(e.curveId2, e.value2) : 0;
        std::fprintf(file, "RS1 %d %d %d %d %d\n", e.id2, e.faceNumber, c, e.hasValue2, second);
      }
      break;
    case WS3D_ENFORCED_HEAD: std::fprintf(file, "RS3 %d %d\n", e.id, c); break;
    case WS3D_INITIAL_ENFORCED_HEAD: std::fprintf(file, "RS2 %d %d\n", e.id, c); break;
    default: break;  // discharge cross sections go to the global file
  }
}

}  // namespace

void wsiWriteInterfaceBoundaryNodes(std::FILE* file) {
  meshrec& mesh = me3DMesh();
  if (!mesh.boundaryFaces && mesh.elements.count > 0)
    bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  std::set<int> top, side;
  for (const bdfacerec* face = mesh.boundaryFaces; face; face = face->next) {
    noderec* n[4] = {};
    int count = 0;
    elGetFaceNodes(face->element, face->face, &n[0], &n[1], &n[2], &n[3], &count);
    if (count < 3 || !n[0] || !n[1] || !n[2]) continue;
    const double angle = bdFaceAngleFromUp(face->element, face->face);
    // An angle of 0 is top, 90 is side, and 180 passes neither test and is left out. The band from
    // 89.9 to 90.1 lets slightly tilted faces count as sides.
    std::set<int>* into = above(89.9, angle) ? &top : above(90.1, angle) ? &side : nullptr;
    if (!into) continue;
    for (int i = 0; i < count; ++i)
      if (n[i]) into->insert(n[i]->id);
  }
  for (int id : top)
    if (side.count(id)) std::fprintf(file, "IB1 %d\n", id);
}

bool wsiWrite3DFlowBcCards(const EWsSimulation& sim, std::FILE* file, int& curveCounter) {
  if (!file) return false;
  EWsBcCurves curves(curveCounter);
  for (std::size_t kind = 0; kind < sim.bc3DFlow.KindCount(); ++kind)
    for (const EWs3DFlowBcEntry& e : sim.bc3DFlow.Entries(kind)) {
      // Cross sections write no card here, yet take part in the numbering as every kind does.
      const int c = curves.Settle(e.curveId, e.value);
      writeFlowEntry(file, static_cast<int>(kind), e, c, curves);
    }
  wsiWriteInterfaceBoundaryNodes(file);
  return wsiWriteBcCurves(file, curves, sim.timeControl.GetTotalTime());
}

bool wsiWrite3DTransportBcCards(const EWsSimulation& sim, std::FILE* file, int& curveCounter) {
  if (!file) return false;
  EWsBcCurves curves(curveCounter);
  const int m = static_cast<int>(sim.chemicals.size());
  for (std::size_t kind = 0; kind < sim.bc3DTransport.KindCount(); ++kind)
    for (const EWs3DTransportBcEntry& e : sim.bc3DTransport.Entries(kind)) {
      switch (kind) {
        case WS3T_WELL_CONCENTRATION: std::fprintf(file, "PS2 %d %d\n", e.nodeId, m); break;
        case WS3T_SPECIFIED_CONCENTRATION: std::fprintf(file, "DB2 %d %d\n", e.nodeId, m); break;
        case WS3T_MASS_FLUX: std::fprintf(file, "NB2 %d %d %d\n", e.elementId, e.faceNumber, m); break;
        case WS3T_VARIABLE_CONCENTRATION: std::fprintf(file, "RS2 %d %d %d\n", e.elementId, e.faceNumber, m); break;
        default: break;
      }
      // A position without a chemical, or without its value, writes no line.
      for (std::size_t k = 0; k < e.curveIds.size() && k < sim.chemicals.size(); ++k) {
        if (e.curveIds[k] == -1 && k >= e.values.size()) continue;
        // With chemicals 1 and 2, curveIds {7, -1}, values {0, 2.5}, the counter at 10000 and 2.5
        // not used before, the lines are "1 7" and "2 10001". The 0.0 for a missing value is
        // ignored, since the entry then has a series.
        const int c = curves.Settle(e.curveIds[k], k < e.values.size() ? e.values[k] : 0.0);
        std::fprintf(file, "%d %d\n", sim.chemicals[k].id, c);
      }
    }
  return wsiWriteBcCurves(file, curves, sim.timeControl.GetTotalTime());
}

bool wsiWrite3DFlowFile(const EWsSimulation& sim, const std::string& path, int& curveCounter) {
  EWsCardFile file;
  if (!file.Open(path, "PLV3BC")) return false;
  // 1 only for a transient run that does not start from a steady state; the other three
  // combinations give 0.
  const int runType = sim.transient && !sim.steadyStateIC ? 1 : 0;
  sim.solv3DFlow.WriteCards(file.get(), runType);
  sim.iter3DFlow.WriteCard(file.get());
  sim.ic3DFlow.WriteCards(file.get());
  wsiWriteMaterialCards(file.get(), "3bc");
  const bool cards = wsiWrite3DFlowBcCards(sim, file.get(), curveCounter);
  // Finish stands first so that it runs even when the cards failed; the other way round, && would
  // skip it.
  return file.Finish() && cards;
}

bool wsiWrite3DTransportFile(const EWsSimulation& sim, const std::string& path, int& curveCounter) {
  EWsCardFile file;
  if (!file.Open(path, "PLV3TP")) return false;
  sim.solv3DTransport.WriteCards(file.get());
  sim.iter3DTransport.WriteCard(file.get());
  sim.track3DTransport.WriteCard(file.get());
  sim.ic3DTransport.WriteCards(file.get(), sim.chemicals);
  wsiWriteMaterialCards(file.get(), "3tp");
  const bool cards = wsiWrite3DTransportBcCards(sim, file.get(), curveCounter);
  return file.Finish() && cards;
}

#include "models/seep2d/Seep2dConditions.h"

#include <limits>
#include <new>
#include <set>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "data/NodeList.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/TinSelections.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/seep2d/MeshEdges.h"
#include "models/seep2d/Seep2dDisplayOptions.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

bool joins(const meshedgerec* edge, const noderec* a, const noderec* b) {
  return (edge->node1 == a && edge->node2 == b) || (edge->node1 == b && edge->node2 == a);
}

bool neighbourIn(const elementrec* e, const noderec* a, const noderec* b) {
  if (e->numNodes == 3) return e->nodes[0] == b || e->nodes[1] == b || e->nodes[2] == b;
  if (e->numNodes != 4) return false;
  const int at = elGetNodeIndex(e, a);
  if (at >= 4) return false;
  return e->nodes[(at + 1) % 4] == b || e->nodes[(at + 3) % 4] == b;
}

template <typename Visit>
void forEachPair(const std::vector<MeshNodeString>& strings, Visit visit) {
  for (const MeshNodeString& string : strings)
    for (std::size_t i = 1; i < string.size(); ++i) visit(string[i - 1], string[i]);
}

template <typename NodeGoes>
void deleteMeshEdgesWithAnEnd(NodeGoes goes) {
  meshedgerec** link = &spGetMeshEdges();
  while (*link) {
    meshedgerec* edge = *link;
    if (goes(edge->node1) || goes(edge->node2)) {
      *link = edge->next;
      delete edge;
      spSetDisplayAttsDirty(1);
    } else {
      link = &edge->next;
    }
  }
}

}  // namespace

seep2dnodebcrec* spiEnsureNodeBC(noderec* node, const char* routine) {
  if (!node->seep2dBc) {
    node->seep2dBc.reset(new (std::nothrow) seep2dnodebcrec);
    if (!node->seep2dBc) utOutOfMemory(routine);
  }
  return node->seep2dBc.get();
}

std::vector<noderec*> spiNodesToChange() {
  std::vector<noderec*> nodes = seSelectedMeshNodes(me2DMesh());
  if (!nodes.empty()) return nodes;
  for (const MeshNodeString& string : meGet2DNodeStrings()) nodes.insert(nodes.end(), string.begin(), string.end());
  return nodes;
}

bool spiSetNodeBCs(const std::vector<noderec*>& nodes, int type, double value) {
  spSetDisplayAttsDirty(1);
  for (noderec* node : nodes) {
    seep2dnodebcrec* bc = spiEnsureNodeBC(node, "spAssignSeep2DNodeBC");
    if (!bc) return false;
    bc->type = type;
    bc->value = value;
  }
  return true;
}

void spiClearNodeBCs(bool all) {
  spSetDisplayAttsDirty(1);
  if (all) {
    for (noderec* node = me2DMesh().nodes.first.get(); node; node = node->next.get()) node->seep2dBc.reset();
    return;
  }
  for (noderec* node : seSelectedMeshNodes(me2DMesh())) node->seep2dBc.reset();
}

void spiClearSelectedBCs(bool all) {
  spSetDisplayAttsDirty(1);
  if (all) {
    spFreeMeshEdges();
    return;
  }
  const std::vector<MeshNodeString>& strings = meGet2DNodeStrings();
  forEachPair(strings, [](const noderec* a, const noderec* b) { spiDeleteMeshEdge(a, b); });
  for (const MeshNodeString& string : strings)
    for (noderec* node : string) node->seep2dBc.reset();
}

void spiFreeAllBCs() {
  spiClearNodeBCs(true);
  spFreeMeshEdges();
}

bool spiNodesAdjacent(const noderec* a, const noderec* b) {
  for (const elementlinkrec* use = a->elementUses; use; use = use->next)
    if (neighbourIn(use->element, a, b)) return true;
  return false;
}

bool spiDeleteMeshEdge(const noderec* a, const noderec* b) {
  for (meshedgerec** link = &spGetMeshEdges(); *link; link = &(*link)->next) {
    if (!joins(*link, a, b)) continue;
    meshedgerec* edge = *link;
    *link = edge->next;
    delete edge;
    return true;
  }
  return false;
}

void spiDeleteMeshEdgesAtSelectedNodes() {
  deleteMeshEdgesWithAnEnd([](const noderec* node) { return (node->flags & NODE_SELECTED) != 0; });
}

void spiDeleteMeshEdgesAtNodes(const std::set<const noderec*>& nodes) {
  deleteMeshEdgesWithAnEnd([&nodes](const noderec* node) { return nodes.count(node) != 0; });
}

seep2dfluxsurvey spiSurveyFluxStrings(const std::vector<MeshNodeString>& strings) {
  seep2dfluxsurvey survey;
  bool found = false;
  int withEdge = 0, withoutEdge = 0;
  for (const MeshNodeString& string : strings) {
    for (std::size_t i = 1; i < string.size(); ++i) {
      const noderec* a = string[i - 1];
      const noderec* b = string[i];
      if (!spiNodesAdjacent(a, b)) {
        survey.adjacent = false;
        return survey;
      }
      bool pairHasEdge = false;
      for (const meshedgerec* edge = spGetMeshEdges(); edge; edge = edge->next) {
        if (!joins(edge, a, b) || edge->type == 0) continue;
        pairHasEdge = true;
        if (!found) {
          found = true;
          survey.initial = edge->value;
        } else if (edge->value != survey.initial) {
          survey.mixed = true;
        }
      }
      ++(pairHasEdge ? withEdge : withoutEdge);
    }
    if (withEdge > 0 && withoutEdge > 0) survey.mixed = true;
  }
  return survey;
}

bool spiSetFluxes(const std::vector<MeshNodeString>& strings, double value) {
  spSetDisplayAttsDirty(1);
  bool ok = true;
  forEachPair(strings, [&](noderec* a, noderec* b) {
    if (!ok) return;
    bool found = false;
    for (meshedgerec* edge = spGetMeshEdges(); edge; edge = edge->next) {
      if (!joins(edge, a, b)) continue;
      found = true;
      edge->value = value;
      edge->type = SEEP_EDGE_FLUX;
    }
    if (found) return;
    meshedgerec* edge = spNewMeshEdge(spGetMeshEdges());
    if (!edge) {
      ok = false;
      return;
    }
    edge->node1 = a, edge->node2 = b, edge->value = value;
  });
  return ok;
}

void spDeleteBoundaryConditions() {
  const bool anySelected = !seSelectedMeshNodes(me2DMesh()).empty() || !meGet2DNodeStrings().empty();
  if (!anySelected) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Delete all Seep 2D Boundary Conditions?", &ok);
    if (!ok) return;
    spiFreeAllBCs();
    setProjectModifiedFlags(PM_SEEP2D, 1);
    drRequestRedraw(0);
    return;
  }
  spiClearNodeBCs(false);
  spiClearSelectedBCs(false);
  seUnselectAll();
  setProjectModifiedFlags(PM_SEEP2D, 1);
  drRequestRedraw(0);
}

void spAssignSeep2DFluxBC() {
  std::vector<MeshNodeString>& strings = meGet2DNodeStrings();
  if (strings.empty()) {
    utMessage(MSG_INFO, "You must enter some node strings first.");
  } else {
    const seep2dfluxsurvey survey = spiSurveyFluxStrings(strings);
    if (!survey.adjacent) {
      utMessage(MSG_ERROR, "Selected Nodes in string must be adjacent.");
      seClearNodeStrings(&strings, false);
      return;
    }
    double value = survey.initial;
    if (utAskReal(value, -1, 0.0, std::numeric_limits<double>::max(), "Enter the flux rate   ", "Seep 2D Flux BC", 0,
                  4) &&
        !survey.mixed)
      spiSetFluxes(strings, value);
  }
  seClearNodeStrings(&strings, false);
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_SEEP2D, 1);
}

#pragma once
// The SEEP2D conditions: node conditions (head, exit face, flow rate) owned by the 2D mesh nodes,
// and flux conditions on mesh edges (MeshEdges.h), edited from the node selection and the node
// strings of the 2D mesh. Every change marks the SEEP2D display lists for rebuilding.
#include <set>
#include <vector>

#include "geom/mesh/edit/MeshNodeStrings.h"

struct noderec;
struct seep2dnodebcrec;

enum { SEEP_BC_HEAD = 0, SEEP_BC_EXIT_FACE = 1, SEEP_BC_FLOW_RATE = 2 };

// The condition of the node, attached as a head of 0.0 when it has none; null after the
// out-of-memory report naming routine.
seep2dnodebcrec* spiEnsureNodeBC(noderec* node, const char* routine);
// The nodes Node BC changes: the selected 2D mesh nodes, or without any every node of every node
// string, string by string.
std::vector<noderec*> spiNodesToChange();
// Gives every node the condition; false after an out-of-memory report (the nodes before keep theirs).
bool spiSetNodeBCs(const std::vector<noderec*>& nodes, int type, double value);

// Every node's condition with all, else those of the selected nodes.
void spiClearNodeBCs(bool all);
// The whole edge list with all; else for each node string the first edge between each pair of
// consecutive nodes and the conditions of all its nodes.
void spiClearSelectedBCs(bool all);
void spiFreeAllBCs();

// Whether an element that uses a has b as a neighbour: any node of a triangle, the nodes before
// and after a in a quadrilateral.
bool spiNodesAdjacent(const noderec* a, const noderec* b);
// Removes the first flux edge that joins the two nodes in either order; false when none does.
bool spiDeleteMeshEdge(const noderec* a, const noderec* b);
// Drops every flux edge with a selected node (0x04) at an end: the node deletion calls it first.
void spiDeleteMeshEdgesAtSelectedNodes();
// Drops every flux edge with one of the nodes at an end: a 2D mesh edit calls it before it deletes
// nodes it did not select, such as midside nodes left without elements.
void spiDeleteMeshEdgesAtNodes(const std::set<const noderec*>& nodes);

// What Flux BC finds on the node strings before it asks for the rate.
struct seep2dfluxsurvey {
  bool adjacent = true;   // every pair of consecutive nodes is adjacent
  double initial = 0.0;   // the first rate found on the pairs' edges
  bool mixed = false;     // rates differ, or some pairs have an edge and some none
};
seep2dfluxsurvey spiSurveyFluxStrings(const std::vector<MeshNodeString>& strings);
// Sets the rate on every edge joining each pair in either order, a new edge for a pair without
// one; false after an out-of-memory report.
bool spiSetFluxes(const std::vector<MeshNodeString>& strings, double value);

// Delete BC: without selected nodes or node strings, "Delete all Seep 2D Boundary Conditions?" first.
void spDeleteBoundaryConditions();
// Flux BC: the rate is asked of the user; non-adjacent pairs fail with an error and change nothing
// but the node strings.
void spAssignSeep2DFluxBC();

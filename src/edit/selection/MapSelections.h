#pragma once
// The selection of the map module's feature objects on the active coverage (points, nodes and
// vertices, arcs, arc groups and polygons), each kind kept by the objects' ids. The map module installs
// the candidates of its active coverage and clears these selections when another coverage becomes
// active; without a coverage nothing can be selected and every query answers 0.
#include <array>
#include <functional>
#include <vector>

enum class seFeatureKind { Point, Node, Vertex, Arc, ArcGroup, Polygon };

// Bits of the point kinds that the counts and collections take.
enum : int { SE_FEATURE_POINTS = 0x1, SE_FEATURE_NODES = 0x2, SE_FEATURE_VERTICES = 0x4 };

struct seFeatureRef {
  seFeatureKind kind = seFeatureKind::Point;
  int id = 0;
};

// The ids that a select-all of a kind takes in the active coverage: shown points, nodes and vertices,
// arcs whose display state is not 0, every arc group, shown polygons with an id above 0.
using seFeatureCandidates = std::function<std::vector<int>(seFeatureKind)>;
void seSetFeatureCandidates(seFeatureCandidates candidates);
// Puts the active coverage's arcs in editing state (display state 2, their vertices shown) back to
// state 1; true when there was one. The arc clear runs it.
void seSetEditedArcsReset(std::function<bool()> reset);

bool seIsFeatureSelected(seFeatureKind kind, int id);
// Flips the mark of a point, node or vertex and draws it; never refused.
void seToggleFeaturePoint(seFeatureKind kind, int id);
// Ids of points, nodes and vertices, indexed by their kind.
using seFeaturePointIds = std::array<std::vector<int>, 3>;
// Flips the marks of many at once (each id given once) and runs draw once to show them (the caller
// holds their records).
void seToggleFeaturePoints(const seFeaturePointIds& ids, const std::function<void()>& draw);
// Select an unselected object, or unselect a selected one only with mayUnselect, drawing it when the
// mark changes; true when it changed. Polygons of id 0 or less (the universal polygon) never are.
bool seToggleFeatureArc(int id, bool mayUnselect);
bool seToggleFeatureArcGroup(int id, bool mayUnselect);
bool seToggleFeaturePoly(int id, bool mayUnselect);

// Unselect every object of a kind, drawing each off unless noDraw; the points' clear takes points,
// nodes and vertices. The arcs' clear also ends the editing state of every arc, a change as well.
void seClearSelectedFeaturePoints(bool noDraw);
void seClearSelectedFeatureArcs(bool noDraw);
void seClearSelectedFeatureArcGroups(bool noDraw);
void seClearSelectedFeaturePolys(bool noDraw);
// All four clears above: what a change of coverage or Unselect All leaves.
void seClearSelectedFeatures(bool noDraw);
// Add every candidate of a kind not yet selected; the points' mode takes points and nodes (0),
// vertices (1) or all three (2).
void seSelectAllFeaturePoints(int mode);
void seSelectAllFeatureArcs();
void seSelectAllFeatureArcGroups();
void seSelectAllFeaturePolys();

// kinds: SE_FEATURE_POINTS, SE_FEATURE_NODES, SE_FEATURE_VERTICES or'ed; points, then nodes, then
// vertices, each in the order selected.
int seCountSelectedFeaturePoints(int kinds);
int seGetSelectedFeaturePoints(std::vector<seFeatureRef>& selected, int kinds);
int seCountSelectedFeatureArcs();
bool seAnyFeatureArcSelected();
std::vector<int> seGetSelectedFeatureArcs();
int seCollectSelectedFeatureArcs(std::vector<int>& arcs);
int seCountSelectedFeatureArcGroups();
std::vector<int> seGetSelectedFeatureArcGroups();
int seCollectSelectedFeatureArcGroups(std::vector<int>& groups);
int seCountSelectedFeaturePolys();
std::vector<int> seGetSelectedFeaturePolys();
int seCollectSelectedFeaturePolys(std::vector<int>& polygons);

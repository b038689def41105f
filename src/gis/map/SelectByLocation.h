#pragma once
// Select By Location: the features of target layers selected by their spatial relation to the
// features of a source layer (all of them or its selection), optionally buffered. GEOS answers the
// relations; three choices are refined further by the features' own shapes.
#include <memory>
#include <vector>

#include "gis/map/ComResult.h"

class aoLayer;
class aoMap;

// The relation choices in the order the dialog lists them.
enum : int {
  kLocationIntersect = 0, kLocationWithinDistance = 1, kLocationCompletelyContain = 2, kLocationCompletelyWithin = 3,
  kLocationCentreIn = 4, kLocationShareSegment = 5, kLocationTouchBoundary = 6, kLocationIdentical = 7,
  kLocationCrossedByOutline = 8, kLocationContain = 9, kLocationContainedBy = 10,
};

enum class aoLocationRefinement { None, Completely, Centre, Identical };

// The spatial relation (Geometry.h) of the choice, for the geometry kinds of source and target.
int aoLocationRelation(int choice, int sourceKind, int targetKind, aoLocationRefinement& refinement);

struct aoLocationQuery {
  int method = 0;
  // Rows of the layer list, in row order.
  std::vector<int> targets;
  int relationChoice = kLocationIntersect;
  int source = 0;
  bool useSelected = false;
  bool buffer = false;
  double distance = 0.0;
};

// The map's feature layers, in map order: the rows of the dialog's lists.
std::vector<std::shared_ptr<aoLayer>> aoLocationLayers(const aoMap& map);
// One Apply: E_FAIL when the source row names no layer (nothing is selected then).
HRESULT aoApplyLocationQuery(const std::vector<std::shared_ptr<aoLayer>>& layers, const aoLocationQuery& query);
// "Select By Location...": the dialog, modal; nothing without a map. Returns 0.
HRESULT aoSelectByLocation();

#include "geom/borehole/horizons/NeighbourBoreholePairs.h"

#include <cmath>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "geom/scatter/natneigh/PlanarTriangulation.h"

namespace {

bool samePair(const EAutoHorPair& pair, const boreholerec* a, const boreholerec* b) {
  return (pair.boreholeA->guid == a->guid && pair.boreholeB->guid == b->guid) ||
         (pair.boreholeA->guid == b->guid && pair.boreholeB->guid == a->guid);
}

void addPair(std::vector<EAutoHorPair>& pairs, boreholerec* a, boreholerec* b) {
  if (!a || !b || a == b || !a->IsVertical() || !b->IsVertical()) return;
  for (const EAutoHorPair& pair : pairs)
    if (samePair(pair, a, b)) return;
  EAutoHorPair pair;
  pair.boreholeA = a;
  pair.boreholeB = b;
  pair.distance = std::hypot(a->top.x - b->top.x, a->top.y - b->top.y);
  pairs.push_back(pair);
}

std::function<std::vector<std::pair<boreholerec*, boreholerec*>>()>& sectionPairs() {
  static std::function<std::vector<std::pair<boreholerec*, boreholerec*>>()> source;
  return source;
}

}  // namespace

void abSetSectionBoreholePairs(std::function<std::vector<std::pair<boreholerec*, boreholerec*>>()> source) {
  sectionPairs() = std::move(source);
}

void abGetNeighbourBoreholePairs(const ETreeItem* folder, std::vector<EAutoHorPair>& pairs) {
  pairs.clear();
  if (!folder) return;
  std::vector<ETreeItem*> items;
  ptFindItemsOfKind(folder, TI_BRHOLE, items);
  std::vector<boreholerec*> holes;
  std::vector<Point3d> tops;
  for (ETreeItem* item : items) {
    if (boreholerec* hole = bhGetItemBorehole(item)) {
      holes.push_back(hole);
      tops.push_back(hole->top);
    }
  }
  PlanarTriangulation triangulation;
  if (gmTriangulatePoints(tops, triangulation))
    for (const auto& corners : triangulation.corners)
      for (int i = 0; i < 3; ++i) addPair(pairs, holes[corners[i]], holes[corners[(i + 1) % 3]]);
  if (sectionPairs())
    for (const auto& [a, b] : sectionPairs()()) addPair(pairs, a, b);
}

#pragma once
// Small coverages built by hand for the feature tests: nodes, arcs with vertices and polygons with
// loops, linked as the polygon builder links them, and freed whole at the end.
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/tree/TreeServices.h"
#include "map/features/ArcGroups.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureAllocation.h"
#include "map/features/FeatureRecords.h"
#include "map/features/TopologyLinks.h"

// A loop entry: the arc and whether the loop runs against it.
struct LoopArc {
  farcrec* arc;
  bool against = false;
};

class CoverageBuilder {
 public:
  CoverageBuilder() { feNewFeatureCoverage(&coverage, nullptr, false, nullptr); }
  ~CoverageBuilder() { Free(coverage); }
  CoverageBuilder(const CoverageBuilder&) = delete;
  CoverageBuilder& operator=(const CoverageBuilder&) = delete;

  fpointrec* Node(double x, double y, double z = 0.0) { return Point('n', x, y, z); }
  fpointrec* Point(unsigned char type, double x, double y, double z = 0.0) {
    fpointrec* p = nullptr;
    const Point3d at{x, y, z};
    feNewFeaturePoint(coverage, &p, type, &at);
    return p;
  }
  // An arc from start to end through vertices at the given positions, hung into its nodes.
  farcrec* Arc(fpointrec* start, fpointrec* end, std::initializer_list<std::pair<double, double>> vertices = {}) {
    farcrec* arc = nullptr;
    feNewFeatureArc(coverage, &arc);
    arc->startNode = start;
    arc->endNode = end;
    fvertexlink* last = nullptr;
    for (const auto& [x, y] : vertices) {
      auto* link = new fvertexlink{Point('v', x, y), nullptr, last};
      (last ? last->next : arc->vertices) = link;
      last = link;
    }
    feLinkArcToNodes(arc);
    return arc;
  }
  // A closed ring of straight arcs through the corners, each arc from one corner to the next.
  std::vector<farcrec*> Ring(const std::vector<std::pair<double, double>>& corners) {
    std::vector<fpointrec*> nodes;
    for (const auto& [x, y] : corners) nodes.push_back(Node(x, y));
    std::vector<farcrec*> arcs;
    for (std::size_t i = 0; i < nodes.size(); ++i) arcs.push_back(Arc(nodes[i], nodes[(i + 1) % nodes.size()]));
    return arcs;
  }
  static std::vector<LoopArc> Along(const std::vector<farcrec*>& arcs) {
    std::vector<LoopArc> loop;
    for (farcrec* a : arcs) loop.push_back({a, false});
    return loop;
  }
  fpolyrec* Polygon(const std::vector<LoopArc>& outside, std::initializer_list<std::vector<LoopArc>> holes = {}) {
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(coverage, &polygon);
    polygon->outside = Chain(polygon, outside);
    finsidelooprec** next = &polygon->insideLoops;
    for (const std::vector<LoopArc>& hole : holes) {
      *next = new finsidelooprec{Chain(polygon, hole), nullptr};
      next = &(*next)->next;
    }
    return polygon;
  }
  // A polygon of the coverage over the box, its loop of four arcs between new nodes run
  // counter-clockwise from (x0, y0).
  static fpolyrec* Box(coveragerec* c, double x0, double y0, double x1, double y1) {
    std::vector<fpointrec*> corners;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
      fpointrec* p = nullptr;
      const Point3d at{x, y, 0.0};
      feNewFeaturePoint(c, &p, 'n', &at);
      corners.push_back(p);
    }
    std::vector<farcrec*> sides;
    for (std::size_t n = 0; n < corners.size(); ++n) {
      farcrec* a = nullptr;
      feNewFeatureArc(c, &a);
      a->startNode = corners[n];
      a->endNode = corners[(n + 1) % corners.size()];
      feLinkArcToNodes(a);
      sides.push_back(a);
    }
    fpolyrec* polygon = nullptr;
    feNewFeaturePoly(c, &polygon);
    polygon->outside = Chain(polygon, Along(sides));
    return polygon;
  }
  static int VertexCount(const farcrec* arc) {
    int n = 0;
    for (const fvertexlink* l = arc->vertices; l; l = l->next) ++n;
    return n;
  }
  // Links a free side of each arc into one loop of the polygon, in the order given.
  static farcsiderec* Chain(fpolyrec* polygon, const std::vector<LoopArc>& arcs) {
    farcsiderec* head = nullptr;
    farcsiderec** next = &head;
    for (const LoopArc& entry : arcs) {
      farcsiderec* side = entry.arc->side1.polygon ? &entry.arc->side2 : &entry.arc->side1;
      side->polygon = polygon;
      side->direction = entry.against ? kSideAgainst : kSideAlong;
      *next = side;
      next = &side->next;
    }
    return head;
  }

  static void Free(coveragerec* c) {
    if (!c) return;
    if (c->treeItem) ptDeleteItem(c->treeItem, false);
    for (fpolyrec* p = c->polygons.head; p;) {
      fpolyrec* next = p->next;
      for (finsidelooprec* loop = p->insideLoops; loop;) {
        finsidelooprec* after = loop->next;
        delete loop;
        loop = after;
      }
      delete p;
      p = next;
    }
    feDeleteAllArcGroups(c);
    feFreeAllArcs(c);
    feFreePointList(&c->nodes, 'n');
    feFreePointList(&c->points, 'p');
    delete c;
  }
  // Frees every coverage of the global list and resets it.
  static void FreeCoverageList() {
    for (coveragerec* c = feCoverageList.head; c;) {
      coveragerec* next = c->next;
      Free(c);
      c = next;
    }
    feResetCoverageList(nullptr, false);
  }

  coveragerec* coverage = nullptr;
};

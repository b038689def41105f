#pragma once
// A small 3D mesh record with two material zones, for the visibility and zone edits.
#include <initializer_list>

#include "geom/mesh/record/MeshRecord.h"

// Elements A (material 1, nodes 0 1 2) and B (material 2, nodes 1 2 3) sharing an edge.
struct TwoZoneMesh {
  meshrec mesh{6};
  noderec* nodes[4] = {};
  elementrec* a = nullptr;
  elementrec* b = nullptr;

  TwoZoneMesh() {
    for (noderec*& n : nodes) n = noNewListNode(&mesh.nodes, true, true);
    a = element(1, {0, 1, 2});
    b = element(2, {1, 2, 3});
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, 1);
    mlNewMaterialzone(mesh.materialZones, mesh.numMaterialZones, 2);
  }
  elementrec* element(int material, std::initializer_list<int> corners) {
    elementrec* e = nullptr;
    elNewElement(&mesh.elements, &e, material, 3, -1);
    int k = 0;
    for (int c : corners) e->nodes[k++] = nodes[c];
    noAddElementToNodes(e);
    return e;
  }
  bool shown(int node) const { return (nodes[node]->flags & NODE_SHOWN) != 0; }
  bool shown(const elementrec* e) const { return (e->flags & ELEMENT_SHOWN) != 0; }
  bool zoneShown(int id) const { return mlFindMaterialzone(mesh.materialZones, id)->visible != 0; }
};

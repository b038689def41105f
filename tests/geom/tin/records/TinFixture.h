#pragma once
// TIN tests start and end with an empty TIN list and explorer; helpers build small TINs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "data/tree/ProjectTree.h"
#include "geom/tin/Tin.h"
#include "platform/RecordingUserInterface.h"

class TinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    tnResetTinModule();
  }
  void TearDown() override {
    tnResetTinModule();
    ptResetTree();
  }

  // Vertices in the given order (ids 1..n), appended.
  static std::vector<vertexrec*> addVertices(tinrec& tin, std::initializer_list<Point3d> points) {
    std::vector<vertexrec*> added;
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(tin.vertices, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
      added.push_back(v);
    }
    return added;
  }

  // A triangle with the given corners, linked into them.
  static tintrianglerec* addTriangle(trianglelistrec& list, vertexrec* a, vertexrec* b, vertexrec* c) {
    tintrianglerec* t = nullptr;
    trNewTriangle(list, t);
    t->corner[0] = a, t->corner[1] = b, t->corner[2] = c;
    return trLinkTriangleToVertices(t);
  }

  // The triangles in the vertex's link list, each once.
  static std::multiset<const tintrianglerec*> linkedTriangles(const vertexrec& v) {
    std::multiset<const tintrianglerec*> linked;
    for (const trianglelinkrec* l = v.triangleLinks; l; l = l->next) linked.insert(l->triangle);
    return linked;
  }

  // Every triangle of the list sits exactly once in each of its corners' link lists, and no vertex
  // links a triangle that does not use it.
  static void expectLinksExact(const tinrec& tin) {
    for (const vertexrec* v = tin.vertices.head; v; v = v->next) {
      std::multiset<const tintrianglerec*> expected;
      for (const tintrianglerec* t = tin.triangles.head; t; t = t->next) {
        for (const vertexrec* c : t->corner) {
          if (c == v) expected.insert(t);
        }
      }
      EXPECT_EQ(linkedTriangles(*v), expected) << "vertex " << v->id;
    }
  }

  RecordingUserInterface ui;
};

#pragma once
// Analytic primitives (sphere, cylinder, parallelepiped) turned into one closed, outward-facing
// triangle list. Each primitive is tessellated face by face into a chain of six lists, each face a
// regular grid of quads split into two triangles; the chain is then merged so that the faces share
// their seam points. Cost is linear in the cells.
#include "base/geom/Point3d.h"

struct trilistrec;

enum PrimitiveType { PR_SPHERE = 2, PR_CYLINDER = 3, PR_PPIPED = 6 };

struct primitiverec {
  struct {
    double radius = 0.0;
    Point3d centre;
  } sphere;
  struct {
    int capped = 0;  // nonzero: the two end discs are made
    double radius = 0.0;
    double length = 0.0;            // computed by prSetupPrimitive
    double transform[4][4] = {};    // computed: rows of the rotation whose middle column is the axis
    Point3d base, top;              // centres of the base and the top disc
  } cylinder;
  struct {
    Point3d origin, e1, e2, e3;
    int orientation = 1;  // computed: +1 when e1 . (e2 x e3) is negative
  } ppiped;
};

// Computes the derived fields of the primitive of that type: 0, or 1 for an unknown type.
int prSetupPrimitive(primitiverec& primitive, int type);
// Frees the chain given in, tessellates the primitive (a face edge with division number n is cut into
// n + 1 cells), gives every face smoothed normals when lighting is on, sets the extents from the
// primitive and merges the faces into one list. 1 with the list in chain, 0 when tessellation failed
// (out of memory, reported; chain is then null).
int prPrimitiveToTriList(int type, const primitiverec& primitive, trilistrec*& chain, int subdivisionMode, double d1,
                         double d2, double d3);
// The face chains, before merging; null after an out-of-memory report.
trilistrec* priSphereTesselate(const primitiverec& primitive, int divisions);
trilistrec* priCylinderTesselate(const primitiverec& primitive, int divisionsAround, int divisionsAlong);
trilistrec* priPpipedTesselate(const primitiverec& primitive, int d1, int d2, int d3);
// Gives every list of the chain the primitive's bounding box.
void prSetPrimitiveExtents(trilistrec* chain, const primitiverec& primitive, int type);

#pragma once
// Closed solids the solid and cross-section tests are built from.
#include "core/geometry/TriList.h"
#include "geom/solid/Primitives.h"

// The closed box from the corner with the given edge lengths (12 triangles on 8 points).
inline trilistrec* sgTestBox(const Point3d& corner, double dx, double dy, double dz) {
  primitiverec p;
  p.ppiped.origin = corner;
  p.ppiped.e1 = {dx, 0, 0}, p.ppiped.e2 = {0, dy, 0}, p.ppiped.e3 = {0, 0, dz};
  prSetupPrimitive(p, PR_PPIPED);
  trilistrec* list = nullptr;
  prPrimitiveToTriList(PR_PPIPED, p, list, 2, 0, 0, 0);
  return list;
}

// A sphere of 12 (divisions + 1)^2 triangles.
inline trilistrec* sgTestSphere(const Point3d& centre, double radius, int divisions) {
  primitiverec p;
  p.sphere.centre = centre;
  p.sphere.radius = radius;
  prSetupPrimitive(p, PR_SPHERE);
  trilistrec* list = nullptr;
  prPrimitiveToTriList(PR_SPHERE, p, list, 2, divisions, 0, 0);
  return list;
}

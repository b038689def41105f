#pragma once
// Single solids made from primitives: the values each primitive's dialog asks for, the triangle
// lists built from them, and adding the new solid. The dialogs themselves are installed by the GUI.
#include <functional>
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

struct solidrec;
struct trilistrec;

struct CubeValues {
  std::string name = "New Cube";
  bool centred = false;  // "Specify cube center"; else the point is the corner of least x, y and z
  Point3d point;
  double dx = 100.0, dy = 100.0, dz = 100.0;
};
struct SphereValues {
  std::string name = "New Sphere";
  Point3d centre;
  double radius = 100.0;
  int divisions = 8;
};
struct CylinderValues {
  std::string name = "New Cylinder";
  Point3d base;
  Point3d top{0.0, 0.0, 100.0};
  double radius = 50.0;
  int divisions = 8;
};
struct PrismValues {
  std::string name = "New Prism";
  double top = 10.0, bottom = 0.0;
  int solidCount = 0;  // 0: no solids gave the proposed elevations
};

// The dialogs: each edits the values and answers true on OK.
struct PrimitiveDialogs {
  std::function<bool(CubeValues&)> cube;
  std::function<bool(SphereValues&)> sphere;
  std::function<bool(CylinderValues&)> cylinder;
  std::function<bool(PrismValues&)> prism;
  // The rubber-band polygon in screen pixels; false when the user abandoned it.
  std::function<bool(std::vector<IntPoint2d>&)> trackPolygon;
};
void spSetPrimitiveDialogs(PrimitiveDialogs dialogs);

// The parallelepiped with origin q1 and edges q2 - q1, q3 - q1, q4 - q1 (12 triangles on 8 points).
trilistrec* spiMakeBoxTriList(const Point3d& q1, const Point3d& q2, const Point3d& q3, const Point3d& q4);
trilistrec* spBuildCubeList(const CubeValues& values);
trilistrec* spBuildSphereList(const SphereValues& values);
trilistrec* spBuildCylinderList(const CylinderValues& values);
// The prism over the ring (plan points, any orientation) from the bottom to the top elevation, facing
// outward whichever elevation is higher; null for fewer than three points.
trilistrec* spBuildPrismList(const std::vector<Point2d>& ring, double top, double bottom);
// The corners of a polygon tracked in the window: the points in order without repeats. Enter on a
// closed polygon adds the cursor point, which is the last corner clicked or the first one again.
std::vector<IntPoint2d> spPrismCorners(const std::vector<IntPoint2d>& tracked);
// The largest maximum z and the smallest minimum z of the solids; their number.
int spiGetSolidsElevationRange(double& maximum, double& minimum);

// Makes the solid with the name and the list (taken over) in the default material. Without a list
// nothing is made and the failure is reported; null then.
solidrec* spAddPrimitiveSolid(const std::string& name, trilistrec* list);

// The commands: dialog and, on OK, the solid.
void spCreateCube();
void spCreateSphere();
void spCreateCylinder();
// Requires plan view ("You must be in planview to create a prism."); failed is set when the prism
// could not be made.
void spMakeAPrism(bool& failed);

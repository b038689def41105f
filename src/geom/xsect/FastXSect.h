#pragma once
// The cross-section cutter. The cutting plane holds a segment drawn on the screen and the viewing
// direction (a vertical wall under the line in plan view); only the strip of it between the lines
// through the segment's ends along the viewing direction is kept. Each ComputeXSect cuts one closed
// triangulated surface, closes the cut into outlines, triangulates them in the plane in a working
// TIN and adds the result as one layer to the target section.
#include <set>
#include <utility>
#include <vector>

#include "base/geom/Point3d.h"

struct xsectrec;
struct tinrec;
struct trianglerec;

using XSectPolyline = std::vector<Point3d>;

// p orders before q: x, then y, then z, each compared within gmTolerance.
bool xsiPointLess(const Point3d& p, const Point3d& q);
// Drops every segment (consecutive pairs of points) that occurs more than once in either direction
// and leaves the others, each with its smaller end first, in point order.
void xsiRemoveDuplicateSegments(std::vector<Point3d>& segments);

class EFastXSect {
 public:
  EFastXSect();
  virtual ~EFastXSect();
  EFastXSect(const EFastXSect&) = delete;
  EFastXSect& operator=(const EFastXSect&) = delete;

  // Cuts the current input surface; failures are reported and leave no layer. Afterwards the input
  // is detached and the working lists are empty, ready for the next surface or segment.
  virtual void ComputeXSect();
  virtual xsectrec* SetXSection(xsectrec* section);

  // Sets the plane from a segment in window pixels and gives the cutter a fresh, empty working TIN.
  void SetCutLine(int x1, int y1, int x2, int y2);
  void SetInput(const Point3d* points, int pointCount, const trianglerec* triangles, int triangleCount);
  void SetMaterialId(int id) { m_materialId = id; }

  void ComputeMatrices();
  void BuildSectionLines();
  void ExtractSegments(const std::vector<int>& classes, std::vector<Point3d>& segments) const;
  void TransformLinesToPlane();
  // Moves every outline into the closed loops; throws ioError "Unable to cut cross section" when the
  // open pieces keep multiplying.
  void CloseSectionLoops();
  void SplitLoopsAtRepeatedPoints();
  // Rebuilds the working TIN as the triangulated section in world coordinates; false when a loop
  // could not be forced into the triangulation.
  bool TriangulateLoops();
  void BuildLayer();

  // Plane coefficients of the cut and the class of a point against it: 0 on the plane, 1 on the side
  // of the reference point, 2 on the other.
  void PlaneCoefficients(double plane[4], Point3d& reference) const;
  static int ClassifyPoint(const double plane[4], const Point3d& reference, const Point3d& p);

  const std::vector<XSectPolyline>& ClosedLoops() const { return m_closedLoops; }
  std::vector<XSectPolyline>& OpenPolylines() { return m_openPolylines; }
  const std::vector<int>& LoopDepths() const { return m_loopDepths; }
  tinrec* WorkingTin() const { return m_tin; }
  xsectrec* Target() const { return m_section; }
  const double* WorldToPlane() const { return m_worldToPlane; }

 protected:
  // Steps 1 to 5 of a cut, and the clean-up that always follows.
  void CutCurrentSurface();
  void ClearWorkingState();

  Point3d m_a{0, 0, 0}, m_b{0, 0, 0}, m_v{0, 0, 0};
  xsectrec* m_section = nullptr;
  int m_screen[4] = {0, 0, 0, 0};
  std::vector<XSectPolyline> m_closedLoops;
  std::vector<XSectPolyline> m_openPolylines;
  tinrec* m_tin = nullptr;
  unsigned char m_firstLayer = 1;
  double m_worldToPlane[16] = {};
  double m_planeToWorld[16] = {};
  int m_pointCount = 0;
  int m_triangleCount = 0;
  std::set<std::pair<int, int>> m_loopEdges;
  const Point3d* m_points = nullptr;
  const trianglerec* m_triangles = nullptr;
  int m_materialId = -1;
  std::vector<int> m_loopDepths;
};

// Solid sections: the solid driver fills the input and the material from each solid.
class EFastXSectSolid : public EFastXSect {};

/*
 * Measures the reach of objects in view coordinates and compares or joins the results. The extent
 * functions differ only in how they walk their points: each passes a visitor to one shared
 * template, which transforms every point it is handed and grows the box by it. A box keeps its
 * bounds in pairs, so axis 1 uses entries 2 and 3.
 */
#include "geom/xsect/XSectBoxes.h"

#include <algorithm>

#include "base/geom/Tolerance.h"
#include "core/geometry/TriList.h"
#include "core/view/ViewTransform.h"
#include "data/NodeList.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/MeshRecord.h"

bool xsBoxesOverlap(const XSectBox& box1, const XSectBox& box2) {
  for (int axis = 0; axis < 3; ++axis) {
    const double min1 = box1[2 * axis], max1 = box1[2 * axis + 1];
    const double min2 = box2[2 * axis], max2 = box2[2 * axis + 1];
    // Touching boxes count as overlapping: one ending at 5 and one starting at 5 differ by 0,
    // which is above the negative tolerance. The negated form also turns down boxes holding NaN.
    if (!(max1 - min2 > -gmTolerance && max2 - min1 > -gmTolerance)) return false;
  }
  return true;
}

XSectBox xsUnionBoxes(const XSectBox& box1, const XSectBox& box2) {
  XSectBox out;
  for (int axis = 0; axis < 3; ++axis) {
    // A box of zeros from an object without points is not recognised as empty here: joined with 10
    // to 12 it gives 0 to 12.
    out[2 * axis] = std::min(box1[2 * axis], box2[2 * axis]);
    out[2 * axis + 1] = std::max(box1[2 * axis + 1], box2[2 * axis + 1]);
  }
  return out;
}

void xsGrowBox(unsigned char& firstPoint, double x, double y, double z, XSectBox& box) {
  const double p[3] = {x, y, z};
  for (int axis = 0; axis < 3; ++axis) {
    double& low = box[2 * axis];
    double& high = box[2 * axis + 1];
    // The first point sets both bounds, so the zeros a new box starts with do not count: points at
    // 10 and 12 give 10 to 12.
    if (firstPoint)
      low = high = p[axis];
    else if (p[axis] < low)
      low = p[axis];
    else if (p[axis] > high)
      high = p[axis];
  }
  firstPoint = 0;
}

namespace {

// Grows the box by each point, in view coordinates, that the visitor hands over.
template <class Visit>
XSectBox viewBoxOf(Visit visitPoints) {
  XSectBox box{0, 0, 0, 0, 0, 0};
  unsigned char first = 1;
  visitPoints([&](const Point3d& point) {
    const Point3d p = maWorldToViewCopy(point, true);
    xsGrowBox(first, p.x, p.y, p.z, box);
  });
  return box;
}

}  // namespace

XSectBox xsGetSolidViewBox(const trilistrec& list) {
  return viewBoxOf([&](auto grow) {
    for (const Point3d& point : list.points) grow(point);
  });
}

XSectBox xsGetMeshViewBox(const meshrec& mesh) {
  return viewBoxOf([&](auto grow) {
    for (const noderec* node = mesh.nodes.first.get(); node; node = node->next.get()) grow({node->x, node->y, node->z});
  });
}

XSectBox xsGetGridViewBox() {
  return viewBoxOf([](auto grow) {
    const int count = geNum3DGridNodes();
    // Grid node ids start at 1, so the count itself is the last valid id.
    for (int id = 1; id <= count; ++id) {
      Point3d location;
      geGet3DNodeLocation(&location, id);
      grow(location);
    }
  });
}

// The meshes in the data extents: a 1D mesh alone is data to frame while it is shown.
#include <gtest/gtest.h>

#include <memory>

#include "app/mesh/MeshExtents.h"
#include "core/view/DataExtents.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/OneDMeshStore.h"

namespace {

// Sets a 1D mesh of two points and recomputes the data extents while it is shown, while it is
// hidden, and while it is hidden but every object is asked for. Only the plain hidden case may
// report that there is no data.
TEST(MeshExtentsTest, AShown1DMeshCountsByItsPoints) {
  meRegisterMeshExtents();
  auto mesh = std::make_unique<E1DMesh>();
  mesh->AddPoint(-5.0, 2.0, 1.0);
  mesh->AddPoint(30.0, 12.0, 4.0);
  mesh->AddSegment(0, 1);
  meSet1DMesh(std::move(mesh));
  struct Case {
    const char* what;
    bool visible;
    int options;
    bool empty;
  };
  for (const Case& c : {Case{"shown", true, 0, false}, Case{"hidden", false, 0, true},
                        Case{"hidden, every object", false, kExtentsEveryObject, false}}) {
    SCOPED_TRACE(c.what);
    ptGet1DMesh()->visible = c.visible ? 1 : 0;
    bool empty = true;
    ComputeDataExtents(&empty, c.options, kExtentsAllParts);
    EXPECT_EQ(empty, c.empty);
    // Without data there are no bounds to compare.
    if (c.empty) continue;
    double minX, minY, minZ, maxX, maxY, maxZ;
    GetDataExtents(&minX, &minY, &minZ, &maxX, &maxY, &maxZ);
    // The three bounds checked come from both points: the lowest x from the first, the highest y
    // and z from the second.
    EXPECT_EQ(minX, -5.0);
    EXPECT_EQ(maxY, 12.0);
    EXPECT_EQ(maxZ, 4.0);
  }
  meSet1DMesh(nullptr);
}

}  // namespace

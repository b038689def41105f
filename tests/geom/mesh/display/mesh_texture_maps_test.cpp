// The draped image on the 2D and 3D meshes: each mesh takes a texture over its own box, the 3D mesh
// over its upward faces, after which its ordinary lists are made again without their zone.
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/display/MeshTextureMaps.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "gis/images/DrapedSurfaces.h"

namespace {

std::vector<const trilistrec*> zoneLists(const meshrec& mesh, bool textureZone) {
  std::vector<const trilistrec*> lists;
  for (const materialzone* z = mesh.materialZones.get(); z; z = z->next.get())
    if (z->trilist && (z->id == kTextureZone) == textureZone) lists.push_back(z->trilist);
  return lists;
}

TEST(MeshTextureMapsTest, EachMeshTakesATextureOverItsOwnBox) {
  GlobalMesh mesh2D(me2DMesh()), mesh3D(me3DMesh());
  // The meshes lie apart: a texture shared between them would leave one outside 0..1.
  const std::vector<noderec*> n =
      mesh2D.nodes({{100, 5, 0}, {101, 5, 0}, {102, 5, 0}, {100, 6, 0}, {101, 6, 0}, {102, 6, 0}});
  mesh2D.element({n[0], n[1], n[4], n[3]}, 1);
  mesh2D.element({n[1], n[2], n[5], n[4]}, 2);
  mesh3D.stackedCubes();
  EMesh2DDispOpts& options2D = mdGet2DMeshDispOpts();
  EMesh3DDispOpts& options3D = mdGet3DMeshDispOpts();
  options2D.textureMap.SetOn(1);
  options3D.textureMap.SetOn(1);
  {
    DrapedImage image;
    dpDisplay2DMeshTextureMap(0);
    dpDisplay3DMeshTextureMap(0);
    EXPECT_TRUE(zoneLists(*mesh3D, true).empty()) << "the upward faces are back in their material zones";
    EXPECT_TRUE(me3DMesh().boundaryListsCurrent);

    const struct {
      TextureSurface surface;
      std::vector<const trilistrec*> lists;
      SurfaceBox box;
    } cases[] = {
        {TextureSurface::Mesh2D, zoneLists(*mesh2D, false), {100, 5, 102, 6}},
        {TextureSurface::Mesh3D, zoneLists(*mesh3D, false), {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(static_cast<int>(c.surface));
      expectTextureOverBox(c.surface, c.lists, c.box);
    }
  }
  options2D.textureMap.SetOn(0);
  options3D.textureMap.SetOn(0);
}

}  // namespace

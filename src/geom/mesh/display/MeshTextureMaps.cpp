#include "geom/mesh/display/MeshTextureMaps.h"

#include <vector>

#include "base/memory/ScopeEnd.h"
#include "core/drawing/DispAtt.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "display/DisplayListBuild.h"
#include "display/TriListDrawing.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "geom/mesh/record/MeshBoundaryTrilists.h"
#include "geom/mesh/record/MeshRecord.h"
#include "gis/images/ImageTextures.h"

namespace {

// The mesh's list is compiled again while its option is dirty or the mesh's textures are to be made;
// the surface lists are made (by makeLists) only then, and the textures from them before the list
// records. restore, when given, makes the mesh's ordinary lists again once the surface lists are drawn.
void buildTextureList(meshrec& mesh, const char* name, EDispAtt& option, TextureSurface surface, unsigned char force,
                      std::vector<trilistrec*> (*makeLists)(meshrec&), void (*restore)()) {
  const bool shown = option.IsOn() && mesh.visible && mesh.elements.head && txDrapedImageId() != 0;
  std::vector<trilistrec*> lists;
  EScopeEnd restoreLists;
  if (shown && (force || option.IsDirty() || !imageTextures(surface).built)) {
    lists = makeLists(mesh);
    if (restore) restoreLists.Set(restore);
    if (dpPrepareTrilistTextures(surface, lists)) option.SetDirty(1);
  }
  dpListBuild b;
  b.name = name;
  b.needsRebuild = option.IsDirty() != 0;
  b.optionOn = option.IsOn() != 0;
  b.objectShown = mesh.visible;
  b.shownExtra = shown;
  b.body = [&lists, surface] {
    dpDrapeTrilists(surface, lists);
    return false;
  };
  b.markBuilt = [&option] { option.SetDirty(0); };
  dpBuildList(b, force);
}

std::vector<trilistrec*> elementGroupLists(meshrec& mesh) {
  bdRebuild2DMeshMaterialTrilists();
  std::vector<trilistrec*> lists;
  for (const materialzone* zone = mesh.materialZones.get(); zone; zone = zone->next.get())
    if (zone->trilist && zone->trilist->numPoints > 0) lists.push_back(zone->trilist);
  return lists;
}

// The upward faces go into a zone of their own only while the texture mode is on, and leave the
// material zones without them until the ordinary lists are made again. The upward faces are found in
// the boundary selection lists, made here for it when the mesh has none.
std::vector<trilistrec*> upwardFaceLists(meshrec& mesh) {
  const bool transient = !mesh.boundaryFaces;
  if (transient) bdBuildBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  bdSetTextureZoneMode(true);
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
  bdSetTextureZoneMode(false);
  if (transient) bdFreeBoundarySelectionLists(mesh.boundaryNodes, mesh.boundaryFaces, false, false);
  const materialzone* upward = mlFindMaterialzone(mesh.materialZones, kTextureZone);
  return upward && upward->trilist ? std::vector<trilistrec*>{upward->trilist} : std::vector<trilistrec*>{};
}

// Without the upward zone, whose faces go back to their material zones.
void restoreZoneLists() {
  meshrec& mesh = me3DMesh();
  mlRemoveMaterialzone(mesh.materialZones, mesh.numMaterialZones, kTextureZone);
  bdBuildAllMeshboundaryTrilists(0.0, 1.0, "");
}

}  // namespace

void dpDisplay2DMeshTextureMap(unsigned char force) {
  buildTextureList(me2DMesh(), "2dMesh_TextureMap", mdGet2DMeshDispOpts().textureMap, TextureSurface::Mesh2D, force,
                   elementGroupLists, nullptr);
}

void dpDisplay3DMeshTextureMap(unsigned char force) {
  buildTextureList(me3DMesh(), "3dMesh_TextureMap", mdGet3DMeshDispOpts().textureMap, TextureSurface::Mesh3D, force,
                   upwardFaceLists, restoreZoneLists);
}

#include "geom/grid/GridTextureMaps.h"

#include <vector>

#include "base/memory/ScopeEnd.h"
#include "core/drawing/DispAtt.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "display/DisplayListBuild.h"
#include "display/TriListDrawing.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoView.h"
#include "gis/images/ImageTextures.h"

namespace {

std::vector<trilistrec*> zoneLists(const gridrec& grid) {
  std::vector<trilistrec*> lists;
  for (const materialzone* zone = grid.materialZones.get(); zone; zone = zone->next.get())
    if (zone->trilist) lists.push_back(zone->trilist);
  return lists;
}

// The grid's list is compiled again when its bit is set or the grid's textures are to be made; the
// surface lists are made (by makeLists) only then, and the textures from them before the list records.
// restore, when given, makes the grid's ordinary lists again once the surface lists are drawn.
void buildTextureList(gridrec& grid, const char* name, const EDispAtt& option, bool shown, TextureSurface surface,
                      unsigned char force, std::vector<trilistrec*> (*makeLists)(gridrec&), void (*restore)()) {
  std::vector<trilistrec*> lists;
  EScopeEnd restoreLists;
  const bool stale = dpTestRebuildFlag(grid.displayDirty, kGridListTextureMap) || !imageTextures(surface).built;
  if (shown && (force || stale)) {
    lists = makeLists(grid);
    if (restore) restoreLists.Set(restore);
    if (dpPrepareTrilistTextures(surface, lists)) grid.displayDirty |= kGridListTextureMap;
  }
  dpListBuild b;
  b.name = name;
  b.needsRebuild = dpTestRebuildFlag(grid.displayDirty, kGridListTextureMap);
  b.optionOn = option.IsOn() != 0;
  b.objectShown = grid.exists() && grid.visible;
  b.shownExtra = shown;
  b.body = [&lists, surface] {
    dpDrapeTrilists(surface, lists);
    return false;
  };
  b.markBuilt = [&grid] { grid.displayDirty &= ~kGridListTextureMap; };
  dpBuildList(b, force);
}

bool draped(const gridrec& grid, const EDispAtt& option) {
  return option.IsOn() && grid.exists() && grid.visible && txDrapedImageId() != 0;
}

std::vector<trilistrec*> cellGroupLists(gridrec& grid) {
  if (!grid.boundaryListsCurrent) gdBuildAll2DGridMaterialTrilists();
  return zoneLists(grid);
}

// The top faces go into a zone of their own only while the switch is on, and leave the material
// zones without them until the ordinary lists are made again.
std::vector<trilistrec*> topFaceLists(gridrec& grid) {
  gdTopFaceSwitch = true;
  gdBuildAllGridBoundaryTrilists();
  gdTopFaceSwitch = false;
  const materialzone* top = mlFindMaterialzone(grid.materialZones, kTextureZone);
  return top && top->trilist ? std::vector<trilistrec*>{top->trilist} : std::vector<trilistrec*>{};
}

}  // namespace

void dpDisplay2DGridTextureMap(unsigned char force) {
  gridrec& grid = ge2DGrid();
  EDispAtt& option = gd2DGridDisp.textureMap;
  buildTextureList(grid, "2dGrid_TextureMap", option, draped(grid, option), TextureSurface::Grid2D, force,
                   cellGroupLists, nullptr);
}

void dpDisplay3DGridTextureMap(unsigned char force) {
  gridrec& grid = ge3DGrid();
  EDispAtt& option = gd3DGridDisp.textureMap;
  buildTextureList(grid, "3dGrid_TextureMap", option, draped(grid, option) && !orIsOrthoActive(),
                   TextureSurface::Grid3D, force, topFaceLists, [] { gdBuildAllGridBoundaryTrilists(); });
}

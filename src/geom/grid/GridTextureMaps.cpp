#include "geom/grid/GridTextureMaps.h"

#include <array>
#include <vector>

#include "base/memory/ScopeEnd.h"
#include "core/drawing/DispAtt.h"
#include "core/geometry/TriList.h"
#include "data/materials/MaterialZones.h"
#include "display/DisplayListBuild.h"
#include "display/TriListDrawing.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridZoneLists.h"
#include "geom/grid/OrthoView.h"
#include "gis/images/ImageTextures.h"

namespace {

// The grid's list is compiled again when its bit is set or the grid's textures are to be made; the
// surface lists are made (by makeLists) only then, and the textures from them before the list records.
// restore runs once the surface lists are drawn: it makes the grid's ordinary lists again, or frees
// the surface lists.
void buildTextureList(gridrec& grid, const char* name, const EDispAtt& option, bool shown, TextureSurface surface,
                      unsigned char force, std::vector<trilistrec*> (*makeLists)(gridrec&),
                      void (*restore)(std::vector<trilistrec*>& lists)) {
  std::vector<trilistrec*> lists;
  EScopeEnd restoreLists;
  const bool stale = dpTestRebuildFlag(grid.displayDirty, kGridListTextureMap) || !imageTextures(surface).built;
  if (shown && (force || stale)) {
    lists = makeLists(grid);
    restoreLists.Set([&lists, restore] { restore(lists); });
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

std::vector<trilistrec*> cellTriangles(gridrec&) { return {gd2DGridCellTriangles()}; }

// The 2D grid's triangles live only while its texture list is recorded.
void freeLists(std::vector<trilistrec*>& lists) {
  for (trilistrec*& list : lists) soFreeTriList(list);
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

trilistrec* gd2DGridCellTriangles() {
  const gridrec& g = ge2DGrid();
  std::vector<int> pointOfNode(g.nodes.size(), -1);
  trilistrec* list = nullptr;
  for (const gridcellrec* cell : g.cells) {
    if (!(cell->gridFlags & GRID_CELL_VISIBLE)) continue;
    if (!list && !(list = soInitTriList())) return nullptr;
    int corners[4];
    geGet2DCellNodeIds(static_cast<int>(cell->id()), corners);
    for (int id : corners) {
      if (pointOfNode[id - 1] >= 0) continue;
      Point3d p;
      geGet2DNodeLocation(&p, id);
      pointOfNode[id - 1] = static_cast<int>(list->points.size());
      list->points.push_back(p);
      list->elementIds.push_back(id);
    }
    // Corners in the order geGet2DCellNodeIds gives them, around the cell: split along 0-2.
    for (const auto& split : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
      trianglerec t;
      for (int k = 0; k < 3; ++k) t.corner[k] = pointOfNode[corners[split[k]] - 1];
      list->triangles.push_back(t);
      ++list->numTriangles;
    }
  }
  if (!list) return nullptr;
  list->numPoints = static_cast<int>(list->points.size());
  soComputeTriListExtents(list);
  return list;
}

void dpDisplay2DGridTextureMap(unsigned char force) {
  gridrec& grid = ge2DGrid();
  EDispAtt& option = gd2DGridDisp.textureMap;
  buildTextureList(grid, "2dGrid_TextureMap", option, draped(grid, option), TextureSurface::Grid2D, force,
                   cellTriangles, freeLists);
}

void dpDisplay3DGridTextureMap(unsigned char force) {
  gridrec& grid = ge3DGrid();
  EDispAtt& option = gd3DGridDisp.textureMap;
  buildTextureList(grid, "3dGrid_TextureMap", option, draped(grid, option) && !orIsOrthoActive(),
                   TextureSurface::Grid3D, force, topFaceLists,
                   [](std::vector<trilistrec*>&) { gdBuildAllGridBoundaryTrilists(); });
}

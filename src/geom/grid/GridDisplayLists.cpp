#include "geom/grid/GridDisplayLists.h"

#include <utility>

#include "core/drawing/DrawCallbacks.h"
#include "data/tools/GridNodeElevation.h"
#include "display/ArrowListBuild.h"
#include "display/ColorFill.h"
#include "display/contour/ContourOptionSlots.h"
#include "display/contour/ContourOptions.h"
#include "geom/grid/Grid2DContours.h"
#include "geom/grid/GridAdapters.h"
#include "geom/grid/GridArrows.h"
#include "geom/grid/GridBoundaryContours.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/grid/GridDrawing.h"
#include "geom/grid/GridDrawing2D.h"
#include "geom/grid/GridLabels.h"
#include "geom/grid/GridLabels2D.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/GridTextureMaps.h"
#include "geom/grid/GridTriads.h"
#include "geom/grid/LayerBoundaryEdges.h"
#include "geom/grid/LayerContours.h"
#include "geom/grid/OrthoEdgeList.h"
#include "geom/grid/OrthoView.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/Projection.h"

namespace {

constexpr int k2DContourSlot = 2;
constexpr int k3DContourSlot = 4;

bool methodDrawsFill(int method) { return method == kContourColorFill || method == kContourLinearAndFill; }
bool methodDrawsLines(int method) { return method == kContourLinear || method == kContourLinearAndFill; }

dpListBuild listBuild(gridrec& grid, const char* name, unsigned bit, bool optionOn, std::function<bool()> body) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = dpTestRebuildFlag(grid.displayDirty, bit);
  b.optionOn = optionOn;
  b.objectShown = grid.exists() && grid.visible;
  b.body = std::move(body);
  b.markBuilt = [&grid, bit] { grid.displayDirty &= ~bit; };
  return b;
}

// A label list: shown with its attribute, drawn in its colour.
dpListBuild labelList(gridrec& grid, const char* name, unsigned bit, const EDispAttFontKVX& att, void (*draw)()) {
  dpListBuild b = listBuild(grid, name, bit, att.IsOn() != 0, [&att, draw] {
    dpSetDispAtt(att);
    draw();
    return false;
  });
  b.font = att.font;
  return b;
}

// A triad follows the view scale: rebuilt when forced or while its line attribute is dirty, shown
// with its text attribute.
dpListBuild triadList(gridrec& grid, const char* name, EDispAttLine& lines, const EDispAttFontKVX& text,
                      void (*draw)()) {
  dpListBuild b;
  b.name = name;
  b.needsRebuild = lines.IsDirty() != 0;
  b.optionOn = text.IsOn() != 0;
  b.objectShown = grid.exists() && grid.visible;
  b.font = text.font;
  b.body = [draw] {
    draw();
    return false;
  };
  b.markBuilt = [&lines] { lines.SetDirty(0); };
  return b;
}

// The 3D grid's colour-filled contours: the triangles the routine contours are painted in bands.
std::function<bool()> filledContours(void (*contour)(unsigned char*)) {
  return [contour] {
    cnSelectContourOptions(k3DContourSlot);
    cnBeginColorFill();
    unsigned char abort = 0;
    contour(&abort);
    cnEndColorFill(abort != 0);
    return abort != 0;
  };
}

std::function<bool()> lineContours(void (*contour)(unsigned char*)) {
  return [contour] {
    cnSelectContourOptions(k3DContourSlot);
    unsigned char abort = 0;
    contour(&abort);
    return abort != 0;
  };
}

void layerLinearContours(unsigned char* abort) { gdDisplay3DGridLayerLinearContours(abort); }

// A contour list that ends up shown brings in the contour colour legend.
dpListBuild contourList(gridrec& grid, const char* name, unsigned bit, bool optionOn, std::function<bool()> body) {
  dpListBuild b = listBuild(grid, name, bit, optionOn, std::move(body));
  b.onShown = [] { dpSetContourLegendFlag(1); };
  return b;
}

dpListBuild arrowList(gridrec& grid, const char* name, const EDispAtt& vectors, void (*build)()) {
  dpListBuild b = listBuild(grid, name, kGridListVectors, vectors.IsOn() != 0, [&grid, &vectors, build] {
    arBuildAndDrawArrows(grid.vectorData, grid.vectorArrowTrilist, vectors.GetColor(), build);
    return false;
  });
  b.onShown = [] { dpSetVectorLegendFlag(1); };
  return b;
}

// While a slice is shown, the 3D grid's lists are drawn over its faces: what sits at the cell
// centres (arrows, numbers, layer contours) would otherwise hide under the faces of the slice.
void drawOnTopInSlice(std::vector<dpListBuild>& lists) {
  if (!orGetOrthoMode()) return;
  for (dpListBuild& b : lists)
    b.body = [body = std::move(b.body)] {
      drSetProjectionMode(kProjectOnTop);
      const bool stopped = body();
      drSetProjectionMode(kProjectWorld);
      return stopped;
    };
}

// The 3D grid's colour fills, in their drawing order: made with the grid's lists while a slice is
// shown, else in the translucent pass after every opaque list.
std::vector<dpListBuild> filled3DGridBuilds() {
  gridrec& g = ge3DGrid();
  const grid3ddisprec& o = gd3DGridDisp;
  const int method = cnGetContourOptions(k3DContourSlot).method;
  const bool contours = o.gridContours.IsOn() != 0 && methodDrawsFill(method);
  const bool onFaces = o.contourType == kGridContours && !orGetOrthoMode();
  std::vector<dpListBuild> lists;
  lists.push_back(contourList(g, "3dGrid_LayerFilledContours", kGridListLayerFilledContours, contours && !onFaces,
                              filledContours(gdDisplay3DGridLayerFilledContours)));
  lists.push_back(contourList(g, "3dGrid_FilledContours", kGridListFilledContours, contours && onFaces,
                              filledContours(gdDisp3DgridBoundaryContours)));
  return lists;
}

}  // namespace

std::vector<dpListBuild> gd3DGridListBuilds() {
  gridrec& g = ge3DGrid();
  const grid3ddisprec& o = gd3DGridDisp;
  const int method = cnGetContourOptions(k3DContourSlot).method;
  const bool contours = o.gridContours.IsOn() != 0;
  // The contour type chooses only in the general view: a slice shows its layer contours.
  const bool onFaces = o.contourType == kGridContours && !orGetOrthoMode();
  std::vector<dpListBuild> lists;
  lists.push_back(listBuild(g, "3dGrid_Faces", kGridListFaces, o.faces.IsOn() != 0, [] {
    drIncrementPolygonOffset(1);
    if (orGetOrthoMode()) gdDisplayOrtho3DGridFaces();
    else gdDisplay3DGridFaces();
    drIncrementPolygonOffset(0);
    return false;
  }));
  if (orGetOrthoMode())
    for (dpListBuild& b : filled3DGridBuilds()) lists.push_back(std::move(b));
  lists.push_back(listBuild(g, "3dGrid_Cells", kGridListCells, o.cells.IsOn() || o.inactiveCell.IsOn(), [] {
    if (orGetOrthoMode()) return !orDrawEdgeList(1);
    // Back in general mode the slice's runs give way to the zone lists.
    if (!ge3DGrid().edgeList.empty()) orFreeEdgeList();
    gdDisplay3DGridCells();
    return false;
  }));
  lists.push_back(listBuild(g, "3dGrid_Shell", kGridListShell, o.gridShell.IsOn() != 0, [] {
    gdDisplay3DGridShell();
    return false;
  }));
  lists.push_back(contourList(g, "3dGrid_LinearContours", kGridListLinearContours,
                            contours && onFaces && methodDrawsLines(method), lineContours(gdDraw3DGridBoundaryContours)));
  lists.push_back(contourList(g, "3dGrid_LayerLinearContours", kGridListLayerLinearContours,
                            contours && !onFaces && methodDrawsLines(method), lineContours(layerLinearContours)));
  lists.push_back(listBuild(g, "3dGrid_LayerBoundaries", kGridListLayerBoundaries, o.layerBoundary.IsOn() != 0, [] {
    // In general mode every rebuild outlines afresh; in ortho mode the edge list build keeps it.
    if (!orGetOrthoMode()) gdiFreeBoundaryList();
    if (ge3DGrid().exists()) gdDrawLayerBoundaryEdges();
    return false;
  }));
  lists.push_back(arrowList(g, "3dGrid_Vectors", o.vectors, arCreate3DGridArrows));
  lists.push_back(listBuild(g, "3dGrid_Nodes", kGridListNodes, o.node.IsOn() != 0, [] {
    if (!ge3DGrid().nodes.empty()) gdDisplayAllMeshCentered3DCellNodes();
    return false;
  }));
  lists.push_back(labelList(g, "3dGrid_CellNum", kGridListCellNumbers, o.cellNumber, gdDisplayAll3DCellNumbers));
  lists.push_back(labelList(g, "3dGrid_NodeNumbers", kGridListNodeNumbers, o.nodeNumber, gdDisplayAll3DNodeNumbers));
  lists.push_back(labelList(g, "3dGrid_IJKIndices", kGridListIjkIndices, o.ijkIndicesFill, gdDisplayAll3DOrientationIndices));
  lists.push_back(triadList(g, "3dGrid_IJKTriad", gd3DGridDisp.ijkOrientation, o.ijkFont, gdDraw3DGridTriad));
  lists.push_back(labelList(g, "3dGrid_ScalarValues", kGridListScalarValues, o.scalarValue, gdDisplayAll3DScalarValues));
  drawOnTopInSlice(lists);
  return lists;
}

std::vector<dpListBuild> gd2DGridListBuilds() {
  gridrec& g = ge2DGrid();
  const grid2ddisprec& o = gd2DGridDisp;
  std::vector<dpListBuild> lists;
  lists.push_back(listBuild(g, "2dGrid_Faces", kGridListFaces, o.cellMaterials.IsOn() != 0, [] {
    drIncrementPolygonOffset(1);
    bool abort = false;
    gdDrawAll2DCellFaces(&abort);
    drIncrementPolygonOffset(0);
    return abort;
  }));
  // Built while inactive cells are drawn, shown only with the cell edges on.
  dpListBuild cells = listBuild(g, "2dGrid_Cells", kGridListCells, o.cell.IsOn() || o.inactiveCell.IsOn(),
                                gdDisplay2DGridCells);
  cells.shownExtra = o.cell.IsOn() != 0;
  lists.push_back(std::move(cells));
  const int method = cnGetContourOptions(k2DContourSlot).method;
  lists.push_back(contourList(g, "2dGrid_LinearContours", kGridListLinearContours,
                            o.displayContours.IsOn() && methodDrawsLines(method), [] {
                              cnSelectContourOptions(k2DContourSlot);
                              bool abort = false;
                              gdDisplay2DGridLinearContours(&abort);
                              return abort;
                            }));
  // The outline of the active part; it has the bit the 3D grid gives its layer boundaries.
  lists.push_back(listBuild(g, "2dGrid_Boundary", kGridListLayerBoundaries, o.gridBoundary.IsOn() != 0, [&o] {
    dpSetDispAtt(o.gridBoundary);
    gdDrawAll2DGridBoundary();
    return false;
  }));
  lists.push_back(arrowList(g, "2dGrid_Vector_Arrows", o.vectors, arCreate2DGridArrows));
  lists.push_back(listBuild(g, "2dGrid_Nodes", kGridListNodes, o.node.IsOn() != 0, [] {
    gdDrawAll2DNodes();
    return false;
  }));
  lists.push_back(labelList(g, "2dGrid_ScalarVals", kGridListScalarValues, o.scalarValue, dpDrawGridScalarValues));
  lists.push_back(labelList(g, "2dGrid_CellNumbers", kGridListCellNumbers, o.cellNumber, gdDisplayAll2DCellNumbers));
  lists.push_back(labelList(g, "2dGrid_NodeNumbers", kGridListNodeNumbers, o.nodeNumber, gdDisplayAll2DNodeNumbers));
  lists.push_back(labelList(g, "2dGrid_ij", kGridListIjkIndices, o.ijIndices, gdDisplayAll2DOrientationIndices));
  lists.push_back(triadList(g, "2dGrid_ijk", gd2DGridDisp.ijOrientation, o.ijText, gdDraw2DGridTriad));
  return lists;
}

void dpDisplay3DGridLists(unsigned char force) {
  geRefreshGridElevations(false);
  const bool slice = orGetOrthoMode() != 0;
  for (const dpListBuild& b : gd3DGridListBuilds()) {
    dpBuildList(b, force);
    // A slice takes no image, but its texture list is still decided here, between the two fills,
    // so that one shown before the slice was chosen does not stay on screen.
    if (slice && b.name == "3dGrid_LayerFilledContours") dpDisplay3DGridTextureMap(force);
  }
}

void dpDisplay2DGridLists(unsigned char force) {
  for (const dpListBuild& b : gd2DGridListBuilds()) dpBuildList(b, force);
}

void dpDisplay2DGridTranslucentLists(unsigned char force) {
  gridrec& g = ge2DGrid();
  const int method = cnGetContourOptions(k2DContourSlot).method;
  dpListBuild filled = contourList(g, "2dGrid_FilledContours", kGridListFilledContours,
                                 gd2DGridDisp.displayContours.IsOn() && methodDrawsFill(method), [] {
                                   // The faces take their colours from the fill; without one
                                   // (no data range) nothing is painted.
                                   cnSelectContourOptions(k2DContourSlot);
                                   cnBeginColorFill();
                                   bool abort = false;
                                   if (cnIsColorFillPrepared()) gdDrawAll2DCellFaces(&abort);
                                   cnEndColorFill(abort);
                                   return abort;
                                 });
  dpBuildList(filled, force);
}

std::vector<dpListBuild> gd3DGridTranslucentListBuilds() {
  if (orGetOrthoMode()) return {};
  return filled3DGridBuilds();
}

void dpDisplay3DGridTranslucentLists(unsigned char force) {
  std::vector<dpListBuild> fills = gd3DGridTranslucentListBuilds();
  if (!fills.empty()) dpBuildList(fills.front(), force);
  dpDisplay3DGridTextureMap(force);
  if (fills.size() > 1) dpBuildList(fills.back(), force);
}

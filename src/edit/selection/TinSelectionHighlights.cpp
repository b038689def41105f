/*
 * Draws the highlights of selected vertices and registers the drawing of the TIN selections. Each
 * registered function reads its selection list when it runs, so nothing has to be registered again
 * when a selection changes.
 */
#include "edit/selection/TinSelectionHighlights.h"

#include "core/shell/CurrentModule.h"
#include "display/HighlightDrawing.h"
#include "display/SelectionHighlights.h"
#include "edit/selection/TinSelections.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinHighlights.h"
#include "geom/tin/VertexList.h"

void seHighlightSelectedVertex(const vertexrec& vertex, bool xorFlag) {
  dpHighlightPoint(vertex.x, vertex.y, vertex.z, xorFlag, tnGetCurrentModule());
}

void seInstallTinSelectionHighlights() {
  dpSetModulePointSize(MODULE_TIN, [] { return tnGetDisplayOptions().vertices.radius; });
  dpSetSelectionDrawing(dpSelectionKind::TinVertices, [] {
    // The flag is false here, whereas a toggle passes true so that a second drawing takes the
    // highlight off.
    for (const vertexrec* vertex : seSelectedVertices()) seHighlightSelectedVertex(*vertex, false);
  });
  dpSetSelectionDrawing(dpSelectionKind::TinTriangles, [] {
    for (const tintrianglerec* triangle : seSelectedTriangles()) dpHighlightTinTriangle(*triangle, false);
  });
  dpSetSelectionDrawing(dpSelectionKind::VertexStrings, [] {
    for (const auto& string : seSelectedVertexStrings()) dpHighlightVertexString(string, true);
  });
}

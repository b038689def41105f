/*
 * Answers whether any of many separate selections is non-empty by running a table of small tests
 * until one says yes. Modules above this layer append their own tests to a shared list, which a
 * single entry of the table goes through. No answer is cached, so each call sees the selections as
 * they stand. The cross-section count at the end is independent of the table.
 */
#include "edit/selection/AnySelection.h"

#include <functional>
#include <utility>
#include <vector>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "edit/selection/BoreholeSelections.h"
#include "edit/selection/BoundaryFacePatches.h"
#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MaterialZoneSelections.h"
#include "edit/selection/MeshElementSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/OneDMeshSelections.h"
#include "edit/selection/ScatterSetSelection.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/VertexStrings.h"
#include "edit/selection/WellSelections.h"
#include "geom/grid/GridFrame.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"

namespace {

// A static inside the function is built at first use, so a test can be added even while other
// globals are still being initialised. Tests are not removed again: whatever one captures must
// stay alive as long as seAnythingSelected may be called.
std::vector<std::function<bool()>>& moduleSelections() {
  static std::vector<std::function<bool()>> selections;
  return selections;
}

}  // namespace

// The function must hold a target, since calling an empty std::function throws. Adding the same
// test twice only runs it twice.
void seAddSelectionPresence(std::function<bool()> anySelected) { moduleSelections().push_back(std::move(anySelected)); }

bool seAnythingSelected() {
  // The results are or-ed, so the order of the entries affects the cost but not the answer.
  const std::function<bool()> kinds[] = {
      [] { return !seSelectedVertices().empty(); },
      [] { return !seSelectedTriangles().empty(); },
      [] { return !seSelectedTins().empty(); },
      [] { return !seSelectedBoreholes().empty(); },
      [] { return seCountSelectedInterfaces() > 0; },
      [] { return !seSelectedBhRegions().empty(); },
      [] { return seCountSelectedSolids() > 0; },
      [] { return !seSelectedXSects().empty(); },
      [] { return seCountSelectedBoundaryFaces() > 0; },
      [] { return seCountSelectedWells() > 0; },
      [] { return !seSelectedMeshNodes(me2DMesh()).empty(); },
      [] { return seCountSelectedElements(me2DMesh().elements) > 0; },
      [] { return !seSelectedMeshNodes(me3DMesh()).empty(); },
      [] { return seCountSelected3DMeshElements() > 0; },
      [] { return seAnyMaterialZoneSelected(); },
      [] { return seCountSelectedScatterSets(scGet2DScatterList()) > 0; },
      [] { return seCountSelectedScatterSets(scGet3DScatterList()) > 0; },
      [] { return seCountSelected2DGridCells() > 0 || seCountSelectedGridCells() > 0; },
      [] { return seCountSelected2DGridNodes() > 0 || seCountSelectedGridNodes() > 0; },
      [] { return !seSelectedVertexStrings().empty(); },
      [] { return !meGet2DNodeStrings().empty() || !meGet3DNodeStrings().empty(); },
      [] { return seCountSelected1DMeshNodes() > 0 || seCountSelected1DMeshElements() > 0; },
      [] { return seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES) > 0; },
      [] { return seAnyFeatureArcSelected(); },
      [] { return seCountSelectedFeatureArcGroups() > 0; },
      [] { return seCountSelectedFeaturePolys() > 0; },
      [] {
        // Vertices are counted apart from lines, so one selected vertex is enough.
        for (seDrawingKind kind : {seDrawingKind::Line, seDrawingKind::Vertex, seDrawingKind::Shape, seDrawingKind::Text})
          if (seSelectedDrawingObjects(kind).Count() > 0) return true;
        return false;
      },
      [] {
        // The pointer is tested first: a project without a grid frame counts as not selected.
        const gridframerec* frame = gdGetGridFrame();
        return frame && frame->selected;
      },
      [] {
        for (const std::function<bool()>& selected : moduleSelections())
          if (selected()) return true;
        return false;
      },
      [] {
        // The tree gives its selection as a list, which is gathered whole just to see whether it
        // is empty; that happens only after the other entries have said no.
        std::vector<ETreeItem*> items;
        ptGetSelectedItems(items);
        return !items.empty();
      },
  };
  for (const auto& selected : kinds)
    if (selected()) return true;
  return false;
}

// With 8 cross sections in the project and 2 of them selected in the tree, fromTree gives 2 and
// its absence 8. Selected tree items of other kinds are not counted.
int seCountSelectedXSectionsEx(bool fromTree) {
  if (!fromTree) return xsGetXSectionCount();
  std::vector<ETreeItem*> items;
  ptGetSelectedItemsOfKind(items, TI_REGXSECT);
  return static_cast<int>(items.size());
}

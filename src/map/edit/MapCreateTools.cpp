/*
 * Handles the presses of the three map creation tools, which one handler registered with the tool
 * dispatch receives and sorts by tool. Points and vertices are made by a single click, while an
 * arc is handed to a builder that runs until the arc is done. The changes end in finishCreation,
 * which marks the map display and the project as changed and requests a redraw.
 */
#include "map/edit/MapCreateTools.h"

#include "core/drawing/DispAtt.h"
#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "core/view/ViewRecord.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ToolDispatch.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcBuilder.h"
#include "map/edit/ClickEditing.h"
#include "map/edit/FeaturePointFeedback.h"
#include "map/edit/FeaturePointRefs.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "wingui/draw/Attributes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kPlanView = 2;

// A click this many pixels from the first point of the arc closes the arc there.
int edArcClosingTolerance() { return 5; }

void finishCreation() {
  feSetMapDisplayDirty();
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void createArc(int x, int y) {
  coveragerec* coverage = feEnsureActiveCoverage();
  EArcBuilder builder({x, y}, coverage);
  drSetPointSize(3);
  drSetDrawMode(1);
  drColor background;
  drGetBackgroundColor(&background);
  drSetColor(background);
  builder.m_penWidth = 1;
  builder.m_penColor = dpGetEditLineAtt().GetColor();
  builder.SetSnapTolerance(edArcClosingTolerance());
  farcrec* arc = builder.CreateArc();
  // The mode and background colour set for the builder must be left before the end nodes are
  // drawn.
  drSetDrawMode(0);
  drSetColorIndex(1);
  if (arc) {
    dpDrawFeaturePoint(arc->startNode);
    dpDrawFeaturePoint(arc->endNode);
  }
  finishCreation();
}

void createTool(int tool, MouseToolEvent event, int x, int y) {
  // Tested first, so that an ignored press cannot create a default coverage.
  if (event.button != 1 || event.doubleClick || maGetViewMode() != kPlanView) return;
  switch (tool) {
    case kToolCreateMapPoint:
      if (feCreateNodeAtClick(x, y, feEnsureActiveCoverage(), event.shift || event.control)) finishCreation();
      break;
    case kToolCreateMapVertex: {
      // A plain click drops the selected points even when it hits no arc; with Shift or Control
      // they stay until a vertex has really been inserted.
      if (!event.shift && !event.control) seClearSelectedFeaturePoints(false);
      farcrec* arc = nullptr;
      coveragerec* coverage = feEnsureActiveCoverage();
      if (fpointrec* vertex = feInsertVertexAtClick(x, y, &arc, coverage)) {
        // The new vertex alone is selected, to be moved or typed at next.
        seClearSelectedFeaturePoints(false);
        feToggleFeaturePointMark(coverage, vertex);
        finishCreation();
      }
      break;
    }
    case kToolCreateMapArc: createArc(x, y); break;
    default: break;
  }
}

}  // namespace

void feInstallMapCreateTools() {
  edAddModuleToolHandler({kToolCreateMapPoint, kToolCreateMapVertex, kToolCreateMapArc}, createTool);
}

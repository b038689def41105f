/*
 * Routes mouse presses, context-menu clicks, double clicks and keys to whichever tool is current.
 * The entry functions decode the flags, pass the event to the dispatch and then flush the
 * feedback. The dispatch tries the view tools, then the handlers registered at run time, then the
 * built-in modules in a fixed order, and stops at the first that claims the tool. The registered
 * handlers, the menu host and the last menu point are kept here for the life of the program.
 */
#include "edit/tools/ToolDispatch.h"

#include <algorithm>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/AnySelection.h"
#include "edit/selection/MouseGestures.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/VertexStrings.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ModuleTools.h"
#include "plots/widget/PlotList.h"
#include "wingui/draw/Primitives2D.h"

namespace {

// Empty until edSetToolContextMenuHost is called, so it is tested before each use.
ToolContextMenuHost contextMenuHost;
int contextMenuX = 0, contextMenuY = 0;

struct ModuleTools {
  std::vector<int> tools;
  ModuleToolHandler handler;
};

// The list is created on first use, so a handler can be registered during static initialization of
// another source file, whatever the order of those files.
std::vector<ModuleTools>& moduleTools() {
  static std::vector<ModuleTools> handlers;
  return handlers;
}

// Finds the entry that claims the tool, the earliest registered one if several do. The pointer
// leads into the vector and may dangle after another registration, so use it at once and do not
// store it.
const ModuleTools* moduleToolsOf(int tool) {
  for (const ModuleTools& m : moduleTools())
    if (std::find(m.tools.begin(), m.tools.end(), tool) != m.tools.end()) return &m;
  return nullptr;
}

// A double click ends the open string of the string tools. Every other tool has acted on the first
// press already: running it again would undo a merge or swap, or repeat a creation.
bool takesDoubleClick(int tool) {
  return tool == kToolSelect2DMeshNodeStrings || tool == kToolSelect3DMeshNodeStrings ||
         tool == kToolSelectVertexStrings;
}

// The explorer's commands that a graphics-window pop-up never offers.
const std::vector<int> kExplorerOnlyCommands = {38311, 38308, 38537, 38312, 38309, 38306, 38332};

}  // namespace

// Translates the flag bits into an event. If several buttons are down, left wins over middle and
// middle over right; with none down the event keeps its default button. Flags of 5, for instance,
// are left (1) plus Shift (4) and give button 1 with shift set.
MouseToolEvent ouDecodeMouseFlags(int flags) {
  MouseToolEvent event;
  event.extra = (flags & MK_XBUTTON1_FLAG) ? 1 : 0;
  event.shift = (flags & MK_SHIFT_FLAG) ? 1 : 0;
  event.control = (flags & MK_CONTROL_FLAG) ? 1 : 0;
  if (flags & MK_LBUTTON_FLAG)
    event.button = 1;
  else if (flags & MK_MBUTTON_FLAG)
    event.button = 2;
  else if (flags & MK_RBUTTON_FLAG)
    event.button = 3;
  return event;
}

// Tells the window whether a press belongs to the dispatch. The list has to keep step with the
// built-in handlers: a new tool handled there but neither listed here nor registered would be
// answered with false.
bool edDispatchesTool(int tool) {
  switch (tool) {
    case kToolSelectVertices:
    case kToolSelectTriangles:
    case kToolSelectTinsId:
    case kToolSelectVertexStrings:
    case kToolCreateVertices:
    case kToolCreateTriangles:
    case kToolSwapEdges:
    case kToolContourLabels:
    case kToolSelectBoreholes:
    case kToolSelectSegments:
    case kToolSelectContacts:
    case kToolSelectScatterPoints2D:
    case kToolSelectScatterSet2D:
    case kToolCreateScatterPoints2D:
    case kToolSelectScatterPoints3D:
    case kToolSelectScatterSets3D:
    case kToolCreateScatterPoints3D:
    case kToolSelect2DMeshNodes:
    case kToolSelect2DMeshElements:
    case kToolSelect2DMeshNodeStrings:
    case kToolCreate2DMeshNodes:
    case kToolMergeSplit2DMeshElements:
    case kToolSwap2DMeshEdges:
    case kToolSelect3DMeshNodes:
    case kToolSelect3DMeshElements:
    case kToolSelect3DMeshBoundaryNodes:
    case kToolSelect3DMeshBoundaryFaces:
    case kToolSelect3DMeshNodeStrings:
    case kToolSelect2DGridCells:
    case kToolSelect2DGridI:
    case kToolSelect2DGridJ:
    case kToolSelect2DGridNode:
    case kToolSelect3DGridCells:
    case kToolSelect3DGridI:
    case kToolSelect3DGridJ:
    case kToolSelect3DGridK:
    case kToolSelect3DGridNode:
    case kToolSelect1DMeshNodes:
    case kToolSelect1DMeshElements:
    case kToolSelect1DMeshBranches:
    case kToolSelectSolids:
    case kToolSelectSolidXSections:
    case kToolSelectMeshXSections:
    case kToolSelectGridXSections:
    case kToolSelect3DMeshMaterialZones:
    case kToolSelect3DGridMaterialZones:
    case kToolGisIdentify:
    case kToolGisSelectFeatures:
    case kToolGisSelectElements:
      return true;
    default:
      return moduleToolsOf(tool) != nullptr;
  }
}

void edToolMouseEvent(int flags, int x, int y) {
  edDispatchToolEvent(ouDecodeMouseFlags(flags), flags, x, y);
  // The drag window is released only after the tool has returned, because a tool may go on reading
  // from it, as etiPickTriangleVertices does.
  inReleaseDragWindow();
  edFlushToolFeedback();
}

void edToolContextMenuClick(int flags, int x, int y) {
  // Marks the press as already over for the mouse gestures, since no button is held during a
  // context-menu request. It must be taken back afterwards, or the next real press would count as
  // over too.
  inSetPressOver(true);
  edToolMouseEvent(flags, x, y);
  inSetPressOver(false);
}

void edToolDoubleClick(int flags, int x, int y) {
  MouseToolEvent event = ouDecodeMouseFlags(flags);
  event.doubleClick = 1;
  const int tool = tnGetCurrentTool();
  if (tool == kToolSelectTinsId && event.button == 1) {
    // The feedback is flushed whether or not the click was taken; only an untaken one goes on to
    // the properties below.
    const bool handled = edSelectTinsDoubleClick(x, y);
    edFlushToolFeedback();
    if (handled) return;
  } else if (takesDoubleClick(tool)) {
    edDispatchToolEvent(event, flags, x, y);
    edFlushToolFeedback();
  }
  // A double click on an object with a select tool opens its properties, as Edit > Properties does.
  if (event.button == 1 && seAnythingSelected() && seHasSelectionProperties()) gnEditSelectionAttributes(false);
}

// Passes a key action to the string tool that is current, with an empty event and position 0, 0
// because no mouse is involved. For other tools it returns false and flushes nothing.
bool edToolKey(int action) {
  const int tool = tnGetCurrentTool();
  if (tool == kToolSelect2DMeshNodeStrings)
    seUpdateNodeStringSelection(meGet2DNodeStrings(), 2, action, MouseToolEvent{}, 0, 0);
  else if (tool == kToolSelect3DMeshNodeStrings)
    seUpdateNodeStringSelection(meGet3DNodeStrings(), 3, action, MouseToolEvent{}, 0, 0);
  else if (tool == kToolSelectVertexStrings)
    seUpdateVertexStringSelection(action, MouseToolEvent{}, 0, 0);
  else
    return false;
  edFlushToolFeedback();
  return true;
}

void edDispatchToolEvent(MouseToolEvent event, int flags, int x, int y) {
  const int tool = tnGetCurrentTool();
  if (tool == kToolPan || tool == kToolZoom || tool == kToolRotate) {
    edViewToolEvent(event, x, y);
    return;
  }
  // Registered handlers come before the built-in ones, so registering a built-in id takes that
  // tool over.
  if (const ModuleTools* module = moduleToolsOf(tool)) {
    module->handler(tool, event, x, y);
    return;
  }
  // From here each module answers true when the current tool is its own, which ends the search.
  if (edTinToolEvent(event, x, y)) return;
  if (edBoreholeToolEvent(event, x, y)) return;
  if (edSolidToolEvent(event, x, y)) return;
  if (ed1DMeshToolEvent(event, x, y)) return;
  if (ed2DMeshToolEvent(event, x, y)) return;
  if (ed2DGridToolEvent(event, x, y)) return;
  if (ed2DScatterToolEvent(event, x, y)) return;
  if (ed3DMeshToolEvent(event, x, y)) return;
  if (ed3DGridToolEvent(event, x, y)) return;
  if (ed3DScatterToolEvent(event, x, y)) return;
  // The drawing-object and map tools are among the registered module tools; an id that nobody
  // claims is ignored.
  edGisToolEvent(flags, x, y);
}

void edFlushToolFeedback() {
  // Without a flagged change this does nothing, so it can follow every event at little cost.
  if (!seGetSelectionChanged()) return;
  drFlush();
  // The flag is cleared before the bar and the plots are updated, so a change flagged during those
  // updates survives for the next flush.
  seSetSelectionChanged(0);
  ewUpdateXYZFBar();
  plSelectPointAll(-1);  // the plots that follow the selection rebuild
}

void edShowToolContextMenu(int menu, int x, int y, const std::vector<int>& extraIds) {
  // The point is stored before the host is tested, so it is up to date even when no menu can be
  // shown.
  contextMenuX = x, contextMenuY = y;
  if (!contextMenuHost) return;
  // Works on a copy, leaving the fixed list as it is: its seven ids plus two extra ones make nine
  // to remove.
  std::vector<int> removed = kExplorerOnlyCommands;
  removed.insert(removed.end(), extraIds.begin(), extraIds.end());
  contextMenuHost(menu, x, y, removed);
}

void edGetToolContextMenuPoint(int& x, int& y) { x = contextMenuX, y = contextMenuY; }

// Entries are only added. A second handler for an id already claimed is never reached, because the
// lookup stops at the first match.
void edAddModuleToolHandler(std::vector<int> tools, ModuleToolHandler handler) {
  moduleTools().push_back({std::move(tools), std::move(handler)});
}

void edSetToolContextMenuHost(ToolContextMenuHost host) { contextMenuHost = std::move(host); }

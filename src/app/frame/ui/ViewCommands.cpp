/*
 * Ties command numbers to the functions that change the view, the light or what is shown. Menu
 * items and their tool-bar buttons have different numbers but share one handler, so both act
 * alike. The handlers keep no state of their own: they work on the current graphics window, the
 * lighting state and the project's modified flags, and several end by asking for a redraw.
 */
#include "app/frame/ui/ViewCommands.h"

#include <QGuiApplication>

#include <array>
#include <vector>

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/drawing/DispAtt.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ui/ViewDialogs.h"
#include "data/tree/ExplorerActions.h"
#include "display/ConvertToCad.h"
#include "display/DisplaySwitches.h"
#include "display/DxfRecorder.h"
#include "edit/tools/ToolDispatch.h"
#include "edit/visibility/ObjectVisibility.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/Lighting.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

struct StandardViewCommand {
  int id;
  int view;  // as maSetStandardView
};

// Menu items and tool-bar buttons of the standard views, and the k, i and j axis commands.
constexpr std::array<StandardViewCommand, 12> kStandardViews{{
    {37718, 2}, {32816, 2}, {32832, 2},  // plan
    {37716, 0}, {32818, 0}, {32834, 0},  // front
    {37720, 1}, {32819, 1}, {32835, 1},  // side
    {37717, 3}, {32817, 3},  // oblique
    {37719, 4},              // previous
}};
// Each of these numbers is also listed by hand in removeViewCommands; a new one must be added
// there too, or its handler stays registered. The standard views need no such care, as both
// functions loop over the same table.
constexpr int kViewAngle = 37721, kWindowBounds = 37715, kFrameImage = 37315, kFrameButton = 32826;
constexpr int kRefresh = 37324, kRefreshButton = 32825, kConvertToCad = 37343;
constexpr int kUseLightSource = 32827;
constexpr int kHide = 37317, kShow = 37332, kIsolate = 37318, kHideButton = 32820, kShowButton = 32821,
              kIsolateButton = 32822;

// Makes the main window current before framing, whichever one was current, and does not switch
// back afterwards.
void frameWindowZero() {
  drSetCurrentGraphicsWindow(0, -1);
  FrameAllData(0, 0);
}

// The light is stored with the main graphics window current: the layer keeps it only for a window.
void toggleLightSource() {
  // drSetLighting takes the whole state at once, so the other six values are read first and passed
  // back unchanged; only lightSource flips between 0 and 1.
  drLighting state = drGetLightingState();
  drSetCurrentGraphicsWindow(0, -1);
  drSetLighting(state.lighting, state.lightSource ? 0 : 1, state.smooth, state.fourth, state.ambient, state.lightX,
                state.lightY);
  drRequestRedraw(0);
}

// Redraws the display; with Shift held every list is rebuilt, otherwise only the changed ones.
void refreshDisplay() { dpRequestRefresh(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier); }

}  // namespace

void registerViewCommands() {
  for (const StandardViewCommand& command : kStandardViews)
    cmSetCommandHandler(command.id, [view = command.view] { SetStandardViewAndFrame(view); });
  cmSetCommandHandler(kViewAngle, [] {
    // When the dialog returns false the command ends here, with nothing marked as modified and no
    // redraw requested.
    if (!maEditViewAngle()) return;
    edViewTurned();
    setProjectModifiedFlags(PM_DATA, 1);
    drRequestRedraw(0);
  });
  cmSetCommandHandler(kWindowBounds, [] {
    drSetCurrentGraphicsWindow(0, -1);
    if (!maWindowBounds()) return;
    dpSetRebuildAll(1);
    drRequestRedraw(0);
  });
  cmSetCommandHandler(kFrameImage, frameWindowZero);
  cmSetCommandHandler(kFrameButton, frameWindowZero);
  cmSetCommandHandler(kRefresh, refreshDisplay);
  cmSetCommandHandler(kRefreshButton, refreshDisplay);
  dxFollowCadPointPreference();
  cmSetCommandHandler(kConvertToCad, dpConvertToCad);
  // The items passed in are ignored: the action runs the same conversion as the menu command, then
  // marks the project modified.
  ptSetExplorerAction("Convert to CAD", [](const std::vector<ETreeItem*>&) {
    dpConvertToCad();
    setProjectModifiedFlags(PM_DATA, 1);
  });
  cmSetCommandHandler(kUseLightSource, toggleLightSource);
  cmSetEnableRule(kUseLightSource, [] { return true; });
  // Reads the state whenever it is asked, so the check mark follows changes made elsewhere too.
  cmSetCheckRule(kUseLightSource, [] { return drGetLightingState().lightSource != 0; });
  for (int id : {kHide, kHideButton}) cmSetCommandHandler(id, dpHideSelected);
  for (int id : {kShow, kShowButton}) cmSetCommandHandler(id, dpShowHidden);
  for (int id : {kIsolate, kIsolateButton}) cmSetCommandHandler(id, dpIsolateSelected);
}

void removeViewCommands() {
  for (const StandardViewCommand& command : kStandardViews) cmRemoveCommandHandler(command.id);
  for (int id : {kViewAngle, kWindowBounds, kFrameImage, kFrameButton, kRefresh, kRefreshButton, kConvertToCad,
                 kUseLightSource, kHide, kShow, kIsolate, kHideButton, kShowButton, kIsolateButton})
    cmRemoveCommandHandler(id);
}

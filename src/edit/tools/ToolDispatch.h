#pragma once
// The mouse-tool dispatch of the main graphics window: a press (or a right click's context menu)
// with a non-view tool current is decoded into a MouseToolEvent and offered to the module handlers in
// a fixed order; the first that claims the current tool runs it. Tools run on the UI thread and
// follow the mouse themselves until the button is released.
#include <functional>
#include <vector>

#include "edit/selection/MouseToolEvent.h"

// Windows-style mouse flags of a press, as the window passes them.
enum : int {
  MK_LBUTTON_FLAG = 0x01,
  MK_RBUTTON_FLAG = 0x02,
  MK_SHIFT_FLAG = 0x04,
  MK_CONTROL_FLAG = 0x08,
  MK_MBUTTON_FLAG = 0x10,
  MK_XBUTTON1_FLAG = 0x20,
};

MouseToolEvent ouDecodeMouseFlags(int flags);

// True for the module tools the dispatch runs; the window leaves presses of other tools to the
// layer. The view tools are not among them: the window hands over only their own buttons' presses.
bool edDispatchesTool(int tool);
// Entry from the graphics window: x, y in client pixels.
void edToolMouseEvent(int flags, int x, int y);
// A right click told as a context-menu request, with no button held any more: a click for the tool.
void edToolContextMenuClick(int flags, int x, int y);
// The window's double-click path: "Select TINs" and the string tools get it with doubleClick = 1;
// unless "Select TINs" took it, the properties of the selection then open.
void edToolDoubleClick(int flags, int x, int y);
// Backspace and Delete (back up), Enter (end) and Escape (clear) while a string tool is current;
// false when the current tool takes no keys.
bool edToolKey(int action);
void edDispatchToolEvent(MouseToolEvent event, int flags, int x, int y);
// "Pan", "Zoom" and "Rotate", which the dispatch runs before any module's tools.
void edViewToolEvent(MouseToolEvent event, int x, int y);
// After the view has turned: the 3D mesh display and the plot axes are built again for the new
// direction and contour labels laid along their contours take their slant on the screen anew.
void edViewTurned();
// After every user event: when highlights were drawn, show them, clear the flag and refresh the
// coordinate bar.
void edFlushToolFeedback();

// Tools of modules above the edit layer: the handler runs the claimed tool ids itself.
using ModuleToolHandler = std::function<void(int tool, MouseToolEvent event, int x, int y)>;
void edAddModuleToolHandler(std::vector<int> tools, ModuleToolHandler handler);

// Shows the first pop-up of the menu resource at the window point, without the explorer's
// own commands and the extra ids.
void edShowToolContextMenu(int menu, int x, int y, const std::vector<int>& extraIds = {});
// The window point where the last tool pop-up was opened, for its commands that act at that point.
void edGetToolContextMenuPoint(int& x, int& y);
// The main frame shows pop-up menus for the tools; tests record them.
using ToolContextMenuHost = std::function<void(int menu, int x, int y, const std::vector<int>& removed)>;
void edSetToolContextMenuHost(ToolContextMenuHost host);

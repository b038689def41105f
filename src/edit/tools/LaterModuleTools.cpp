// The tool handlers of modules that do not exist yet: no tool of theirs can be current, so each
// claims nothing until its module replaces it.
#include "edit/selection/MouseToolEvent.h"
#include "edit/tools/ModuleTools.h"

void edDrawingToolEvent(MouseToolEvent, int, int) {}

/*
 * The picture comes wholly from lists compiled earlier; the triad goes on after them, before the
 * flush.
 */
#include "display/QuickRedraw.h"

#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Primitives2D.h"

void dpQuickRedraw() {
  if (!drCurrentGLRecord()) return;
  drClearCurrentWindow();
  drDrawDisplayLists();
  if (drGetAxisTriad().shown) drDrawAxisTriad();
  drFlush();
}

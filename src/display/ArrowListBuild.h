#pragma once
// The steps every object's arrow builder shares: find the active vector dataset, set the arrows'
// up vector and automatic sizes, and turn the gathered points into the object's arrow list.
#include <vector>

#include "wingui/draw/Colors.h"

class functionlisttype;
class functionrec;
struct trilistrec;

struct ArrowPoints {
  std::vector<float> vectors;     // three per point
  std::vector<double> positions;  // three per point
};

// The active dataset of the list when it has a time step, after setting the up vector ((0, 0, 1),
// turned to face the viewer when asked) and the automatic sizes; else null with the slot freed.
functionrec* arBeginArrowList(functionlisttype& vectors, trilistrec*& slot, bool upTowardViewer);
// Replaces the slot's list by the arrows of the points; the slot stays empty when no point gives an
// arrow or memory runs out. Each triangle gets its flat normal; with recomputeExtents the data extents
// then include the arrows.
void arFinishArrowList(trilistrec*& slot, const ArrowPoints& points, bool recomputeExtents);
// The display list's body: with an active vector dataset, the builder makes the slot's list, which
// is then outlined in the colour with line width 1.
void arBuildAndDrawArrows(functionlisttype& vectors, trilistrec*& slot, const drColor& color, void (*build)());

#pragma once
// The CAD recorder: a table of drawing callbacks that turns one pass of the display-list builders
// into DXF entities. Every display list begun becomes (or continues) a layer of that name; lines
// drawn with move-to and draw-to become polylines, facets 3D faces, texts and points their entities.
#include <string>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"

class dxDrawing;
struct dpDrawingCallbacks;

// Entities go into the drawing (not owned) until dxEndRecording. Outside a recording the recorder's
// routines do nothing.
void dxBeginRecording(dxDrawing* drawing);
// Writes the pending polyline and closes the recording.
void dxEndRecording();

// Registers the recorder as the display's CAD target; with the points setting every symbol and
// marker is recorded as a DXF point.
void dxRegisterRecorder(bool pointsSetting);
const dpDrawingCallbacks& dxRecorderCallbacks();

// One text entity at the anchor, height in world units, angle in degrees, in the current colour.
void dxRecordText(const std::string& text, const Point3d& anchor, double height, double angle);
// A marker: a DXF point with the points setting, otherwise a filled square for marker kind 1 and a
// circle for any other kind, sized from the window layer's point size.
void dxRecordPoint(double x, double y, double z, int marker);

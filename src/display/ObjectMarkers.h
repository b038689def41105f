#pragma once
// The parts every object marker of the object selection tools shares: the name centred below the
// marker on a box of the background colour, and a letter centred on the marker. Screen pixels, drawn
// in the marker font inside a marker scope or a pixel-mode scope of the caller.
#include <functional>
#include <string>

#include "base/geom/Point3d.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/Projection.h"

// While a marker is drawn: screen pixels, the marker font and the colour, depth writes off and the
// polygon offset on; afterwards depth writes on, copy mode and no offset.
class dpMarkerDrawingScope {
 public:
  explicit dpMarkerDrawingScope(const drColor& color);
  ~dpMarkerDrawingScope();
  dpMarkerDrawingScope(const dpMarkerDrawingScope&) = delete;
  dpMarkerDrawingScope& operator=(const dpMarkerDrawingScope&) = delete;

 private:
  drPixelModeScope screen_;
};

// The display's background colour, in which markers are erased and their names boxed.
drColor dpMarkerBackgroundColor();
// How a tool's markers are erased: drawn again in the background colour, with line width 2 and then
// 1 again.
void dpDrawInBackground(const std::function<void(const drColor& background)>& drawMarkers);

// The origin (left end of the baseline) that centres the text on the screen point.
Point3d dpCentredTextOrigin(const std::string& text, double x, double y);
// The name centred `drop` pixels below the rounded screen point, on a background box reaching 2 pixels
// beyond the text each way, then drawn in the colour.
void dpDrawMarkerName(const std::string& name, double x, double y, int drop, const drColor& color);
// The name at the same place without the box: the selected look.
void dpDrawMarkerNameOnly(const std::string& name, double x, double y, int drop);
void dpDrawCentredLetter(const char* letter, double x, double y);

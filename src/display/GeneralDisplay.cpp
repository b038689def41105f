/*
 * Keeps one module-level record of general display settings and moves its values between the view,
 * the drawing layer and the settings store. Filling reads the view's state into a record and
 * applying pushes a record back out; both work on the record they are given, which may be a copy.
 * The grid exchange works on the module record alone, so grid attributes changed in a copy are
 * saved only once that copy has been assigned to it.
 */
#include "display/GeneralDisplay.h"

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "core/view/BackgroundGrid.h"
#include "core/view/ViewRecord.h"
#include "wingui/draw/Attributes.h"
#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/CurrentWindow.h"

namespace {

constexpr int kMainGraphicsWindow = 0;
constexpr int kGridStandardColor = 1;

// Built on first use, because its constructor asks the drawing layer for a standard colour.
generaldisplayrec& moduleRecord() {
  static generaldisplayrec record;
  return record;
}

// Lines and points are given as multiples of the grid step: with spacing 0.1 and multiple 5, lines
// lie 0.5 apart.
maBackgroundGrid backgroundGridOf(const generaldisplayrec& rec) {
  maBackgroundGrid grid;
  grid.linesOn = rec.gridLine.IsOn();
  grid.lineColor = rec.gridLine.GetColor();
  grid.lineWidth = rec.gridLine.width;
  grid.lineStyle = rec.gridLine.style;
  grid.lineMultiple = rec.lineSpacingIncrement;
  grid.pointsOn = rec.gridPoint.IsOn();
  grid.pointColor = rec.gridPoint.GetColor();
  grid.pointSize = rec.gridPoint.radius;
  grid.pointMultiple = rec.pointSpacingIncrement;
  return grid;
}

// Shared by the constructor and the settings exchange; background, triad and z magnification are
// left untouched, so resetting the grid does not disturb them.
void setDrawingGridDefaults(generaldisplayrec& rec) {
  rec.gridSpacing = 0.1;
  rec.snap = 0;
  rec.gridPoint.SetAll(0, drGetStandardColorPacked(kGridStandardColor), 1);
  rec.pointSpacingIncrement = 1;
  rec.gridLine.SetAll(0, drGetStandardColorPacked(kGridStandardColor), 1, 1);
  rec.lineSpacingIncrement = 5;
}

}  // namespace

generaldisplayrec::generaldisplayrec() { setDrawingGridDefaults(*this); }

generaldisplayrec::generaldisplayrec(const generaldisplayrec& other) { *this = other; }

// Assigns field by field so that gridShown keeps the target's own value; a field added to the
// record must be added here too, or copies will lose it.
generaldisplayrec& generaldisplayrec::operator=(const generaldisplayrec& other) {
  background = other.background;
  triad = other.triad;
  gridLine = other.gridLine;
  gridPoint = other.gridPoint;
  zMagnification = other.zMagnification;
  gridSpacing = other.gridSpacing;
  triadSize = other.triadSize;
  lineSpacingIncrement = other.lineSpacingIncrement;
  pointSpacingIncrement = other.pointSpacingIncrement;
  snap = other.snap;
  return *this;
}

generaldisplayrec& dpGetGeneralDisplay() { return moduleRecord(); }

void dpResetGeneralDisplay() { moduleRecord() = generaldisplayrec(); }

void dpFillGeneralDisplayFromView(generaldisplayrec& rec) {
  // The layer's colour holds also while no window is current, when asking the window would give nothing.
  rec.background.SetColor(drLayerBackgroundColor());
  const drAxisTriad triad = drGetAxisTriad();
  rec.triad.SetOn(triad.shown);
  rec.triad.SetColor(triad.color);
  rec.triadSize = triad.width;
  rec.zMagnification = maGetZMagnification();
  maGetSnapSettings(&rec.snap, &rec.gridSpacing);
}

void dpApplyGeneralDisplay(generaldisplayrec& rec) {
  maSetSnap(rec.snap, rec.gridSpacing);
  rec.gridShown = rec.gridLine.IsOn() || rec.gridPoint.IsOn() ? 1 : 0;
  SetBackgroundGridOptions(backgroundGridOf(rec));
  maSetZMagnification(rec.zMagnification);
  drSetBackgroundColor(rec.background.GetColor(), kMainGraphicsWindow, -1);
  // The record holds no triad position, so the current one is read back and passed on unchanged;
  // the one size serves as both width and height.
  const drAxisTriad triad = drGetAxisTriad();
  drSetAxisTriad(rec.triad.IsOn(), triad.x, triad.y, rec.triadSize, rec.triadSize, rec.triad.GetColorRef());
}

void dpExchangeDrawingGridOptions(int mode) {
  constexpr const char* kSection = "Drawing Grid Options";
  generaldisplayrec& rec = moduleRecord();
  // Saving takes snap and spacing from the view, which may have changed them since the record was
  // last filled.
  if (mode == 1) {
    maGetSnapSettings(&rec.snap, &rec.gridSpacing);
  } else {
    setDrawingGridDefaults(rec);
  }
  if (mode != 0 && mode != 1) {
    // The grid on the screen follows the options it is drawn from; only the snap waits for a read.
    SetBackgroundGridOptions(backgroundGridOf(rec));
    return;
  }
  const unsigned char write = mode == 1 ? 1 : 0;
  stBeginSection(kSection);
  stExchangeDouble(kSection, "Grid Spacing", &rec.gridSpacing, write, 0);
  stExchangeChar(kSection, "Snap To Grid", &rec.snap, write, 0);
  rec.gridPoint.Exchange(kSection, "Grid Point", mode);
  stExchangeInt(kSection, "Grid Point Spacing", &rec.pointSpacingIncrement, write, 0);
  rec.gridLine.Exchange(kSection, "Grid Line", mode);
  stExchangeInt(kSection, "Grid Line Spacing", &rec.lineSpacingIncrement, write, 0);
  if (mode == 1) return;
  // Reached only after a read: the view and the background grid take over the loaded values.
  maSetSnap(rec.snap, rec.gridSpacing);
  SetBackgroundGridOptions(backgroundGridOf(rec));
}

#pragma once
// Edit > Coordinate Transformation...: every object of the project moved from one coordinate system
// to another, kind after kind, with what each kind rebuilds afterwards.
#include <functional>

class ECoordinateSystem;

// The wizard that picks the source and target systems over the plan extents of the data; false when
// the user cancels. The coordinate dialogs install it.
using CoordConversionWizard = std::function<bool(double xmin, double xmax, double ymin, double ymax,
                                                 ECoordinateSystem& from, ECoordinateSystem& to)>;
void gnSetCoordConversionWizard(CoordConversionWizard wizard);

// The command: refuses CAD data unless the user lets it go, inch and centimetre units and an empty
// project; then runs the wizard and converts everything.
void gnConvertAllCoordinates();
// The conversion itself, in the busy state with its progress texts. A kind that fails (by its own
// rule) ends the run; the clean-up runs either way. False when anything failed.
bool gnConvertAllObjects(const ECoordinateSystem& from, const ECoordinateSystem& to);

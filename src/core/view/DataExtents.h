#pragma once
// The data extents: the bounding box of everything the project shows, in world coordinates and in
// view coordinates (rotated and z-magnified, for framing a turned view), with the coordinate
// tolerances derived from it. Each kind of object contributes through an extents provider that its
// module registers; the providers run in the order of their rank.
#include <functional>
#include <optional>

#include "base/geom/Point3d.h"
#include "base/geom/Tolerance.h"

// Option bits of ComputeDataExtents.
enum : int {
  kExtentsNoAnnotations = 1,  // leave out drawing objects, axes and texts
  kExtentsEveryObject = 2,    // count objects whatever their display state
  kExtentsDisplayedGrid = 4,  // the 3D grid counts only its displayed part
  kExtentsViewBox = 8,        // also compute the view box
};

// Parts of ComputeDataExtents.
enum : int { kExtentsAllParts = 0, kExtentsCadOnly = 1, kExtentsImagesOnly = 2 };
// The parts a provider serves, as bits 1 << part.
enum : unsigned {
  kServesAllParts = 1u << kExtentsAllParts,
  kServesCadOnly = 1u << kExtentsCadOnly,
  kServesImagesOnly = 1u << kExtentsImagesOnly,
};

struct maExtentsBox {
  Point3d min, max;
};

// An empty box: minima at the largest double, maxima at its negative.
maExtentsBox maEmptyExtentsBox();

// What a provider is handed: the options and part asked for, and the boxes to grow.
class maExtentsScan {
 public:
  maExtentsScan(int options, int part, maExtentsBox& world, maExtentsBox& view);
  int options() const { return options_; }
  int part() const { return part_; }
  bool everyObject() const { return (options_ & kExtentsEveryObject) != 0; }
  // Grows the world box by the point and, when the view box is asked for, the view box by the
  // point in view coordinates. Marks the scan as having found something.
  void add(const Point3d& point);
  // Grows both boxes by the eight corners of a world box: a box turned with the view reaches
  // beyond what its two extreme corners show.
  void addBox(const Point3d& low, const Point3d& high);
  // Grows only the view box, when it is asked for, by a point already in view coordinates: what has
  // a size in pixels rather than in the world, as a text beside its anchor.
  void addView(const Point3d& viewPoint);
  bool found() const { return found_; }

 private:
  int options_, part_;
  maExtentsBox& world_;
  maExtentsBox& view_;
  bool found_ = false;
};

using maExtentsProvider = std::function<void(maExtentsScan&)>;

// Registers a provider under a name (registering the name again replaces it). Rank orders the
// providers as the kinds are listed: TINs 1, solids 2, ... drawing objects and axes 15. A provider
// runs only for the parts it serves: most kinds count only when all parts are asked for.
void maRegisterExtentsProvider(const char* name, int rank, maExtentsProvider provider,
                               unsigned parts = kServesAllParts);
void maUnregisterExtentsProvider(const char* name);

// Each output may be null.
void GetDataExtents(double* minX, double* minY, double* minZ, double* maxX, double* maxY, double* maxZ);
void SetDataExtents(double minX, double minY, double minZ, double maxX, double maxY, double maxZ);
void GetViewDataExtents(double* minX, double* minY, double* minZ, double* maxX, double* maxY, double* maxZ);
// Grows the stored world box by the point, and with withView the stored view box too.
void ExtendDataExtents(const Point3d& point, bool withView);
// Grows the given boxes instead of the stored ones.
void ExtendDataExtentsBoxes(const Point3d& point, bool withView, maExtentsBox& world, maExtentsBox& view);

// Recomputes both boxes and the tolerances from the registered providers. Nothing found: *empty is
// set and both boxes become all zeros.
void ComputeDataExtents(bool* empty, int options, int part);
// The Frame command: fits the view to the data with a 5% margin (an empty project frames 0..100 on
// each axis). Returns 1 when the fit moved the view's offset; the display lists are then rebuilt.
int FrameAllData(int displayedGridPart, int part);
// Marks every display list for rebuilding (the display layer stands above the view).
void maSetRebuildDisplayHook(std::function<void()> hook);
// Switches to a standard view (type as maSetStandardView) and frames the data; false when the view
// was that one already.
bool SetStandardViewAndFrame(int view);
// While the override answers, the plan, front and side views (2, 0, 1) go to it instead (the 3D
// grid's ortho mode picks a slice direction); its answer says whether anything changed, and a
// change frames the slice shown and marks the project modified.
void SetStandardViewOverride(std::function<std::optional<bool>(int view)> override);
// Called when a standard view switches to or from plan view (the contour labels are discarded).
void maSetPlanViewSwitchHook(std::function<void()> hook);

// The xy tolerance of the data extents (the z one is gmToleranceZ, which every geometry routine reads).
double GetXYTolerance();

// Plan-view images that fill the data extents exactly are framed without margin; the image module
// reports the union of its shown images' boxes here (false when none is shown).
void maSetImageExtentsSource(std::function<bool(maExtentsBox&)> source);

// Called after every extents computation, once the tolerances are new: the dataset module keeps its
// data tolerance from them.
void maSetExtentsComputedHook(std::function<void()> hook);

// Empties the boxes and resets the tolerances (a new project); the providers stay registered.
void maResetDataExtents();

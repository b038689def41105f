/*
 * Gathers the bounding box of the project's data from registered providers and frames the view on
 * it. ComputeDataExtents empties the shared world and view boxes, lets the matching providers feed
 * points through a maExtentsScan, and derives the geometric tolerances from the result.
 * FrameAllData runs it twice: the first pass yields the world box for a first fit, and the second
 * also fills the view box, measured in the view that fit has set. SetStandardViewAndFrame changes
 * the view and ends in FrameAllData.
 */
#include "core/view/DataExtents.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <string>

#include "core/project/ProjectState.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// The rank orders the scans, lowest first; parts is a bit mask in which bit n means that the
// provider answers for part n.
struct Provider {
  int rank;
  unsigned parts;
  maExtentsProvider scan;
};

struct ExtentsState {
  maExtentsBox world = maEmptyExtentsBox();
  maExtentsBox view = maEmptyExtentsBox();
  double xyTolerance = kDefaultGeometricTolerance;
};

ExtentsState state;
std::map<std::string, Provider>& providers() {
  // Built on first use, so a provider can register from a static initializer in another source
  // file whatever the order of initialization.
  static std::map<std::string, Provider> instance;
  return instance;
}
std::function<bool(maExtentsBox&)> imageExtents;
std::function<void()> extentsComputed;

void grow(maExtentsBox& box, const Point3d& p) {
  box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
  box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
}

// A caller passes null for each bound it does not need.
void copyOut(const maExtentsBox& box, double* minX, double* minY, double* minZ, double* maxX, double* maxY,
             double* maxZ) {
  if (minX) *minX = box.min.x;
  if (minY) *minY = box.min.y;
  if (minZ) *minZ = box.min.z;
  if (maxX) *maxX = box.max.x;
  if (maxY) *maxY = box.max.y;
  if (maxZ) *maxZ = box.max.z;
}

void updateTolerances() {
  const maExtentsBox& w = state.world;
  state.xyTolerance = ComputeXYTolerance(w.min.x, w.max.x, w.min.y, w.max.y);
  // The geometry routines compare coordinates with it: what counts as equal scales with the model.
  gmTolerance = state.xyTolerance;
  gmToleranceZ = ComputeZTolerance(w.min.z, w.max.z);
}

int fitWorld(int fit, const maExtentsBox& box) {
  return maSetViewBounds(fit, 1, box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z, 0);
}

// In plan view, shown images that cover exactly the data extents are framed without margin.
bool imagesFillTheExtents() {
  maExtentsBox images;
  // Without an image source, or when the source returns false, the usual margin applies.
  if (maGetViewMode() != kViewPlan || !imageExtents || !imageExtents(images)) return false;
  // World box and tolerance are those of the latest ComputeDataExtents, so this is to be asked
  // after it. Heights are not compared.
  const double t = state.xyTolerance;
  const maExtentsBox& w = state.world;
  return std::fabs(images.min.x - w.min.x) <= t && std::fabs(images.max.x - w.max.x) <= t &&
         std::fabs(images.min.y - w.min.y) <= t && std::fabs(images.max.y - w.max.y) <= t;
}

}  // namespace

// The corners are inverted so that the first point becomes both of them: for x = 3, the smaller of
// DBL_MAX and 3 is 3, and so is the larger of -DBL_MAX and 3.
maExtentsBox maEmptyExtentsBox() { return {{DBL_MAX, DBL_MAX, DBL_MAX}, {-DBL_MAX, -DBL_MAX, -DBL_MAX}}; }

maExtentsScan::maExtentsScan(int options, int part, maExtentsBox& world, maExtentsBox& view)
    : options_(options), part_(part), world_(world), view_(view) {}

void maExtentsScan::add(const Point3d& point) {
  ExtendDataExtentsBoxes(point, (options_ & kExtentsViewBox) != 0, world_, view_);
  found_ = true;
}

// All eight corners are added because in a rotated view any of them can be the outermost one.
void maExtentsScan::addBox(const Point3d& low, const Point3d& high) {
  for (double x : {low.x, high.x})
    for (double y : {low.y, high.y})
      for (double z : {low.z, high.z}) add({x, y, z});
}

// For points already in view coordinates: they leave the world box alone, and without the view box
// option they are ignored and do not count as found.
void maExtentsScan::addView(const Point3d& viewPoint) {
  if (!(options_ & kExtentsViewBox)) return;
  grow(view_, viewPoint);
  found_ = true;
}

void maRegisterExtentsProvider(const char* name, int rank, maExtentsProvider provider, unsigned parts) {
  // Registering a name again replaces its earlier provider.
  providers()[name] = {rank, parts, std::move(provider)};
}

void maUnregisterExtentsProvider(const char* name) { providers().erase(name); }

void GetDataExtents(double* minX, double* minY, double* minZ, double* maxX, double* maxY, double* maxZ) {
  copyOut(state.world, minX, minY, minZ, maxX, maxY, maxZ);
}

// Replaces the world box alone; the view box and the tolerances stay as they were until the next
// ComputeDataExtents.
void SetDataExtents(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
  state.world = {{minX, minY, minZ}, {maxX, maxY, maxZ}};
}

void GetViewDataExtents(double* minX, double* minY, double* minZ, double* maxX, double* maxY, double* maxZ) {
  copyOut(state.view, minX, minY, minZ, maxX, maxY, maxZ);
}

void ExtendDataExtents(const Point3d& point, bool withView) {
  ExtendDataExtentsBoxes(point, withView, state.world, state.view);
}

void ExtendDataExtentsBoxes(const Point3d& point, bool withView, maExtentsBox& world, maExtentsBox& view) {
  grow(world, point);
  if (withView) grow(view, maWorldToViewCopy(point, true));
}

void ComputeDataExtents(bool* empty, int options, int part) {
  state.world = maEmptyExtentsBox();
  state.view = maEmptyExtentsBox();
  // Providers of equal rank run in the order of their names, since a multimap keeps equal keys in
  // insertion order. The pointers lead into the provider map, so a scan must not replace or remove
  // a provider.
  std::multimap<int, const maExtentsProvider*> ordered;
  // Part 3 gives the mask 8, which selects a provider whose parts are 0x0A (bits 1 and 3). A part
  // outside 0 to 31 gives 0, so no provider runs and the result is empty; the test also keeps the
  // shift within the width of the mask.
  const unsigned asked = part >= 0 && part < 32 ? 1u << part : 0u;
  for (const auto& [name, provider] : providers())
    if (provider.parts & asked) ordered.emplace(provider.rank, &provider.scan);
  maExtentsScan scan(options, part, state.world, state.view);
  for (const auto& [rank, provider] : ordered) (*provider)(scan);
  *empty = !scan.found();
  // Done before the tolerances are computed, so that the inverted DBL_MAX bounds reach neither
  // them nor the callers.
  if (*empty) state.world = state.view = maExtentsBox{};
  updateTolerances();
  // Comes last, so the hook finds boxes and tolerances settled. One FrameAllData call runs it
  // twice.
  if (extentsComputed) extentsComputed();
}

namespace {

std::function<void()> rebuildDisplayHook;
std::function<void()> planViewSwitchHook;
std::function<std::optional<bool>(int view)> standardViewOverride;

}  // namespace

void maSetRebuildDisplayHook(std::function<void()> hook) { rebuildDisplayHook = std::move(hook); }

int FrameAllData(int displayedGridPart, int part) {
  const int options = displayedGridPart ? kExtentsDisplayedGrid : 0;
  bool empty = false;
  ComputeDataExtents(&empty, options, part);
  // The result of this first fit is what the function returns, and it decides below whether the
  // display is rebuilt.
  const int moved = fitWorld(1, state.world);
  ComputeDataExtents(&empty, options | kExtentsViewBox, part);
  if (empty) {
    // With no data, a cube of side 100 at the origin is framed and stays behind as the world
    // extents.
    SetDataExtents(0, 0, 0, 100, 100, 100);
    fitWorld(1, state.world);
  } else {
    // The margin goes on a copy, in x and y only, so the stored view box keeps the bounds of the
    // data itself.
    maExtentsBox box = state.view;
    if (!imagesFillTheExtents()) maAddBoxMargin(box.min.x, box.min.y, box.max.x, box.max.y);
    maSetViewBounds(2, 1, box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z, 0);
  }
  // The lists are recorded relative to the view's offset.
  if (moved && rebuildDisplayHook) rebuildDisplayHook();
  setProjectModifiedFlags(PM_DATA, 1);
  int number, item;
  drGetCurrentGraphicsWindow(&number, &item);
  if (number >= 0) drRequestRedraw(number);
  return moved;
}

void SetStandardViewOverride(std::function<std::optional<bool>(int view)> override) {
  standardViewOverride = std::move(override);
}

void maSetPlanViewSwitchHook(std::function<void()> hook) { planViewSwitchHook = std::move(hook); }

bool SetStandardViewAndFrame(int view) {
  // Read before the view changes, for the comparison with the new mode below.
  const bool wasPlan = maGetView().mode == kViewPlan;
  bool ortho = false;
  // The override is asked only about views 0 to 2. No answer leaves the change to
  // maSetStandardView, false ends the call with nothing framed, and true means that the view has
  // been dealt with and only the framing remains.
  if (standardViewOverride && view >= 0 && view <= 2)
    if (const std::optional<bool> changed = standardViewOverride(view)) {
      if (!*changed) return false;
      ortho = true;
    }
  if (!ortho) {
    if (view == maGetView().mode) return false;
    maSetStandardView(view);
  }
  // Labels placed in plan view do not fit another view, nor the reverse.
  if (wasPlan != (maGetView().mode == kViewPlan) && planViewSwitchHook) planViewSwitchHook();
  if (rebuildDisplayHook) rebuildDisplayHook();
  maSetViewBounds(0, 0, 0, 0, 0, 0, 0, 0, 0);
  // In ortho mode only the slice shown is framed.
  FrameAllData(ortho ? 1 : 0, kExtentsAllParts);
  return true;
}

double GetXYTolerance() { return state.xyTolerance; }

void maSetImageExtentsSource(std::function<bool(maExtentsBox&)> source) { imageExtents = std::move(source); }

void maSetExtentsComputedHook(std::function<void()> hook) { extentsComputed = std::move(hook); }

// Boxes and tolerances return to their initial values, including the two shared with the geometry
// routines; providers, image source and hooks stay installed.
void maResetDataExtents() {
  state = ExtentsState{};
  gmTolerance = state.xyTolerance;
  gmToleranceZ = ComputeZTolerance(0, 0);
}

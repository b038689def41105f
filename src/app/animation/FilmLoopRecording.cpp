/*
 * Records a film in one of two frame loops, transient or steady, after flRecordFilmLoop has built
 * the frame times, picked the active data sets, checked the range and opened the AVI. Each loop
 * prepares the display for a frame, redraws, draws overlays such as the clock on top and then
 * appends the picture. Frame times reach the data set interpolation through the globals
 * flAnimationTime and flVectorAnimationTime, which must be set before values are taken. Small
 * guard objects hold what the film changes and put it back in their destructors, so early returns
 * restore it too.
 */
#include "app/animation/FilmLoopRecording.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/animation/ClockDateContext.h"
#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/drawing/DispAtt.h"
#include "core/shell/CurrentModule.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "display/DrawScene.h"
#include "geom/animation/AnimationClock.h"
#include "geom/animation/AnimationOpts.h"
#include "geom/animation/DataSetInterpolation.h"
#include "geom/animation/ParticleSets.h"
#include "geom/grid/GridDisplayOptions.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "geom/mesh/display/MeshDisplayOptions.h"
#include "geom/xsect/XSectCoordAxis.h"
#include "geom/xsect/XSectDisplay.h"
#include "geom/xsect/records/XSection.h"
#include "platform/BusyState.h"
#include "platform/MessageBoxes.h"
#include "plots/animation/AnimationState.h"
#include "plots/animation/CameraView.h"
#include "plots/animation/FlowTrace.h"
#include "wingui/draw/DisplayPalette.h"
#include "wingui/output/FilmLoop.h"

namespace {

constexpr int kQuality = 10000;
constexpr int kFullScale = 100;
constexpr int kGraphicsWindow = 0;
constexpr double kShowWholePathlines = -9999999;
constexpr int kEndFlowTrace = -999;

// The camera of frame k: applied on the first frame and whenever it differs from the one before.
void moveCamera(const std::vector<ECameraView>& path, int k) {
  // An empty path, from a film without a moving view, ends here and leaves the camera where it is.
  if (static_cast<std::size_t>(k) >= path.size()) return;
  // Testing k == 0 first keeps k - 1 from indexing before the path. With views A, A, B the camera
  // is applied on frames 0 and 2.
  if (k == 0 || !(path[static_cast<std::size_t>(k)] == path[static_cast<std::size_t>(k - 1)]))
    path[static_cast<std::size_t>(k)].Apply();
}

std::vector<ECameraView> cameraPath(const EAnimationOpts& o) {
  if (!o.movingView || o.keyViews.empty()) return {};
  return fliBuildCameraPath(o.keyViews, o.numberOfFrames);
}

bool stopped() { return ouEscapePressed() != 0; }

bool appendFrame(int k) { return drAddFilmLoopFrame(kGraphicsWindow, k, nullptr, kFullScale, 0) >= 0; }

// The index of the driving data set's first step at or past the begin time; -1 (after the warning)
// when the steps do not reach into the range.
int scanIndex(const EAnimationOpts& o, EDataSet* driver) {
  // The driver is read only past this line, so it may be null when data sets are not animated.
  if (o.frameSpacing == 1 || !o.animateDataSet) return 0;
  const int n = driver->GetNumTimesteps();
  int index = 0;
  double time = driver->GetTime(0);
  while (time < o.beginTime && index < n) time = driver->GetTime(index++);
  if (index < n - 1) return index;
  ouBeep();
  utMessage(MSG_WARNING, "Data set time steps are not in the time range specified.");
  return -1;
}

EDataSet* drivingDataSet(const EAnimationOpts& o, EDataSet* scalar, EDataSet* vector) {
  // Every value other than 0 picks the vector set, so mode 2, where either set may follow the
  // frames, also counts the vector as its driver.
  return o.drivingDataSet == 0 ? scalar : vector;
}

// What a transient film changes besides the frames, put back whether it ends or stops.
class TransientState {
 public:
  TransientState(EDataSet* scalar, EDataSet* vector, int module, EParticles* particles, std::vector<int> sets)
      : scalar_(scalar), vector_(vector), module_(module), particles_(particles), sets_(std::move(sets)) {
    // The step is saved on construction, so the object must exist before the recording moves the
    // vector set to another step.
    if (vector_) savedStep_ = vector_->GetCurrentTimestep();
  }
  ~TransientState() {
    if (particles_)
      for (int set : sets_) particles_->SetDisplayTime(kShowWholePathlines, set);
    // The step goes back before the refresh below, which would otherwise show the step the film
    // ended on.
    if (vector_) vector_->SetCurrentTimestep(savedStep_);
    // The modules show the current steps again.
    for (auto [dataset, isVector] : {std::pair{scalar_, false}, std::pair{vector_, true}})
      if (dataset) {
        // The interpolated frame values are dropped before the refresh, so that it works from the
        // set's own steps.
        dataset->FreeAnimationValues();
        fnRefreshActiveFunction(isVector, module_);
      }
    flFreeAnimatedValues();
    fliDrawClock(nullptr, 0, 2, 0, 0.0f);
  }
  // A copy would run the restoring destructor a second time.
  TransientState(const TransientState&) = delete;
  TransientState& operator=(const TransientState&) = delete;

 private:
  EDataSet* scalar_;
  EDataSet* vector_;
  int module_;
  EParticles* particles_;
  std::vector<int> sets_;
  int savedStep_ = 0;
};

// The scalar values of the frame into flAnimatedValues; false when there are none.
bool takeScalarFrame(EDataSet& scalar, int module) {
  std::vector<float> values;
  std::vector<unsigned char> active;
  // Reads the time from flAnimationTime, so the caller sets that first. A false result ends the
  // recording, and the caller's TransientState then restores the display.
  if (!fliInterpolateScalarDataSet(flAnimationTime, scalar, values, active) || values.empty()) return false;
  scalar.SetAnimationValues(values, active);
  flSetAnimatedValues(values);
  fnRefreshActiveFunction(false, module);
  return true;
}

bool takeVectorFrame(EDataSet& vector, int module) {
  std::vector<EVector3f> vectors;
  std::vector<unsigned char> active;
  if (!fliInterpolateVectorDataSet(flVectorAnimationTime, vector, vectors, active) || vectors.empty()) return false;
  vector.SetAnimationVectors(vectors, active);
  // The step index follows the frames but never runs past the last step.
  const int step = vector.GetCurrentTimestep();
  // With 5 steps, index 3 becomes 4 and 4 stays 4; a negative index is left alone.
  if (step >= 0 && step + 1 < vector.GetNumTimesteps()) vector.SetCurrentTimestep(step + 1);
  fnRefreshActiveFunction(true, module);
  return true;
}

// The user's iso-surfaces, kept aside while a film builds its own and put back when it ends.
class SavedIsoSurfaces {
 public:
  // Construction saves nothing: copying can fail, and Save can report that where a constructor
  // could not.
  SavedIsoSurfaces() = default;
  SavedIsoSurfaces(const SavedIsoSurfaces&) = delete;
  SavedIsoSurfaces& operator=(const SavedIsoSurfaces&) = delete;
  bool Save() {
    // The surface records must exist before they are copied, so they are initialised here when
    // nothing has allocated them yet.
    if (!isIsoState.allocated && !isInitIsoSurface()) return false;
    saved_ = isCopyIsoSurfaces(isIsoState.surfaces, isIsoState.caps, surfaces_, caps_);
    return saved_;
  }
  ~SavedIsoSurfaces() {
    // Without a successful Save there is no copy to put back, and the current surfaces are left as
    // they are.
    if (!saved_) return;
    isFreeIsoSurfaces();
    // The film's surfaces were freed just above; the records count as allocated again only if the
    // copy back succeeds.
    if (isCopyIsoSurfaces(surfaces_, caps_, isIsoState.surfaces, isIsoState.caps)) isIsoState.allocated = 1;
  }

 private:
  IsoSurfaceArray surfaces_;
  IsoCapArray caps_;
  bool saved_ = false;
};

// The module's switch for drawing iso-surfaces, on for a sweep and put back afterwards.
class IsoSurfaceSwitch {
 public:
  // Only the 3D grid and 3D mesh modules have a switch here. In any other module att_ stays null,
  // nothing is changed and Sweeps() is false.
  explicit IsoSurfaceSwitch(int module)
      : att_(module == MODULE_3DGRID ? &gd3DGridDisp.isosurfaces
             : module == MODULE_3DMESH ? &mdGet3DMeshDispOpts().isosurfaces
                                       : nullptr) {
    if (!att_) return;
    // The old setting is read before it is overwritten, since the destructor needs it.
    wasOn_ = att_->IsOn();
    att_->SetOn(1);
  }
  ~IsoSurfaceSwitch() {
    if (att_) att_->SetOn(wasOn_);
  }
  IsoSurfaceSwitch(const IsoSurfaceSwitch&) = delete;
  IsoSurfaceSwitch& operator=(const IsoSurfaceSwitch&) = delete;
  bool Sweeps() const { return att_ != nullptr; }

 private:
  EDispAtt* att_;
  unsigned char wasOn_ = 0;
};

}  // namespace

int fliRecordTransientFrames(EDataSet* scalar, EDataSet* vector, int module) {
  const EAnimationOpts& o = flFilmLoopOptions;
  EDataSet* driver = drivingDataSet(o, scalar, vector);
  if (o.animateDataSet && !driver) return 1;
  EParticles* particles = o.animateParticles ? flGetParticleSets(module) : nullptr;
  // With data set animation off, nulls are passed even if active sets exist, so the destructor
  // does not refresh sets the film never touched.
  TransientState restore(o.animateDataSet ? scalar : nullptr, o.animateDataSet ? vector : nullptr, module, particles,
                         particles ? particles->GetAnimatedSets() : std::vector<int>{});
  flDateContext dates;
  const flClockKind clock =
      o.displayClock ? fliChooseClockContext(o.animateDataSet ? driver : nullptr, module, dates) : flClockKind::None;
  // A plain clock gets a null calendar; only a dated one passes the reference date on.
  const flDateContext* calendar = clock == flClockKind::Dated ? &dates : nullptr;
  if (clock != flClockKind::None) fliDrawClock(calendar, 0, 1, flFrameCount, 0.0f);
  if (o.animateDataSet) {
    // A set that does not drive the film is frozen at the time of its current step. This has to be
    // read before the vector's step is moved below.
    if (o.drivingDataSet == 0 && vector) flVectorAnimationTime = vector->GetTime(vector->GetCurrentTimestep());
    if (o.drivingDataSet == 1 && scalar) flAnimationTime = scalar->GetTime(scalar->GetCurrentTimestep());
    if (o.drivingDataSet == 2) {
      if (!o.scalarFollowsFrames && scalar) flAnimationTime = scalar->GetTime(scalar->GetCurrentTimestep());
      if (!o.vectorFollowsFrames && vector) flVectorAnimationTime = vector->GetTime(vector->GetCurrentTimestep());
    }
    if (vector) vector->SetCurrentTimestep(scanIndex(o, driver));
  }
  const std::vector<int> sets = particles ? particles->GetAnimatedSets() : std::vector<int>{};
  const std::vector<ECameraView> path = cameraPath(o);
  for (int k = 0; k < o.numberOfFrames; ++k) {
    const double t = static_cast<std::size_t>(k) < o.frameTimes.size() ? o.frameTimes[static_cast<std::size_t>(k)] : 0.0;
    if (o.animateDataSet) {
      // Mode 0 moves the scalar time, mode 1 the vector time, and mode 2 whichever of them has its
      // follow flag set. A time not moved here keeps the value given before the loop.
      if (o.drivingDataSet == 0 || (o.drivingDataSet == 2 && o.scalarFollowsFrames)) flAnimationTime = t;
      if (o.drivingDataSet == 1 || (o.drivingDataSet == 2 && o.vectorFollowsFrames)) flVectorAnimationTime = t;
      if (scalar && !takeScalarFrame(*scalar, module)) return 1;
      if (vector && !takeVectorFrame(*vector, module)) return 1;
    }
    // The list is empty whenever particles is null, so the pointer is not used then.
    for (int set : sets) particles->SetDisplayTime(t, set);
    moveCamera(path, k);
    dpSetRebuildAll(1);
    const int interrupted = dpUpdateDisplay();
    // Reset before the interruption test, so that stopping early does not leave the full rebuild
    // switched on.
    dpSetRebuildAll(0);
    // Drawn after the redraw, which would paint over it, and before the append, so the clock is
    // part of the stored picture.
    if (clock != flClockKind::None) fliDrawClock(calendar, k, 0, flFrameCount, static_cast<float>(t));
    if (interrupted || stopped()) {
      ouBeep();
      return 1;
    }
    if (!appendFrame(k)) {
      utMessage(MSG_WARNING, "There was frame creation problem in the AVI, Frame " + std::to_string(k));
      utMessage(MSG_WARNING, flFilmFileName);
    }
  }
  return 0;
}

// Expects the caller to have saved the user's iso-surfaces: a sweep clears them on its first frame
// and clears its own at the end, without putting the user's back.
int fliRecordSteadyFrames(EDataSet* scalar, int module) {
  const EAnimationOpts& o = flFilmLoopOptions;
  const int n = o.numberOfFrames;
  std::optional<IsoSurfaceSwitch> isoSwitch;
  if (o.animateCrossSections && o.animateIsoSurface) isoSwitch.emplace(module);
  const bool sweeping = isoSwitch && isoSwitch->Sweeps();
  const std::vector<ECameraView> path = cameraPath(o);
  const bool cutting = o.animateCrossSections && o.animateCuttingPlane &&
                       (module == MODULE_3DGRID || module == MODULE_3DMESH);
  const bool axes[3] = {o.animateXPlane, o.animateYPlane, o.animateZPlane};
  const double begins[3] = {o.xBegin, o.yBegin, o.zBegin}, ends[3] = {o.xEnd, o.yEnd, o.zEnd};
  xsectrec* made[3] = {nullptr, nullptr, nullptr};
  int result = 0;
  for (int k = 0; k < n && result == 0; ++k) {
    // The fraction runs from 0 on the first frame to 1 on the last. With 5 frames, frame 2 gives
    // 0.5, so a plane going from 10 to 30 stands at 20. A single frame stays at the begin values,
    // which also avoids dividing by zero.
    const double s = n > 1 ? static_cast<double>(k) / (n - 1) : 0.0;
    const double isoValue = o.isoBeginValue + (o.isoEndValue - o.isoBeginValue) * s;
    if (sweeping) {
      if (k == 0) isClearIsoSurfaces();
      isSetAnimationIsoSurface(isoValue, module == MODULE_3DMESH ? 1 : 0, o.capBelow, o.capAbove);
    }
    if (cutting) {
      for (int axis = 0; axis < 3; ++axis) {
        if (!axes[axis]) continue;
        // The axis's section from the previous frame goes before the next is cut, so cuts do not
        // pile up from frame to frame; on the first frame the pointer is still null.
        xsDeleteXSection(made[axis]);
        const double c = begins[axis] + (ends[axis] - begins[axis]) * s;
        if (module == MODULE_3DGRID)
          xsComputeCoordAxisGridXSection(c, axis);
        else
          xsComputeCoordAxisMeshXSection(c, axis);
        made[axis] = xsGetFirstXSection();
      }
    }
    moveCamera(path, k);
    if (o.animateFlowTrace) {
      // Frames count from 1 here, so no frame number can equal the negative end value sent after
      // the loop.
      flSetFrame(k + 1);
      // The phase moved: the flow-trace lists are drawn again.
      for (xsectrec* section = xsGetFirstXSection(); section; section = section->next)
        section->displayFlags |= XSECT_FLOW_TRACE_LIST;
    }
    const int interrupted = dpUpdateDisplay();
    if (sweeping && o.displayValues && scalar) fliDrawIsoValueLabel(scalar->GetName(), isoValue);
    // Sets the result instead of returning, so the loop ends but the clean-up below still runs.
    // The interrupted frame is not appended.
    if (interrupted || stopped()) result = 1;
    else appendFrame(k);
  }
  if (sweeping) isClearIsoSurfaces();
  for (xsectrec*& section : made) xsDeleteXSection(section);
  if (o.animateFlowTrace) flSetFrame(kEndFlowTrace);
  return result;
}

int flRecordFilmLoop() {
  EWaitCursor wait;
  wait.Begin();
  EAnimationOpts& o = flFilmLoopOptions;
  o.DropOutOfRangeViews();
  if (!o.BuildFrameTimes()) return 1;
  // Key views past a frame count that shrank with the frame times never reach the camera path.
  o.DropOutOfRangeViews();
  flFilmFileName = o.filmFileName;
  drFillPaletteFromRamp();
  const int module = tnGetCurrentModule();
  EDataSet* scalar = nullptr;
  EDataSet* vector = nullptr;
  const bool transient = o.transientOrSteady == 0;
  if (o.animateDataSet || o.animateCrossSections || o.animateFlowTrace) {
    const flModuleDataSetLists lists = flGetModuleDataSetLists(module);
    scalar = lists.scalars ? lists.scalars->GetActive(true) : nullptr;
    vector = lists.vectors ? lists.vectors->GetActive(true) : nullptr;
    // Leaves before any film is opened when the set that should drive the frames is missing.
    if (transient && o.animateDataSet && !drivingDataSet(o, scalar, vector)) return 1;
  }
  // The range is checked before the film is made, so an older film of the name stays as it was.
  if (transient && o.animateDataSet && scanIndex(o, drivingDataSet(o, scalar, vector)) < 0) return 1;
  // Lives until this function returns, so the user's surfaces come back after the frame loop and
  // also when opening the film fails.
  SavedIsoSurfaces savedIsoSurfaces;
  if (!savedIsoSurfaces.Save()) return 1;
  drCloseFilmLoop();
  if (drOpenFilmLoop(flFilmFileName, kGraphicsWindow, o.numberOfFrames, kQuality, kFullScale, 0, o.framesPerSecond) != 0) {
    ouBeep();
    utMessage(MSG_WARNING, "There was a problem initializing the AVI file.");
    return 1;
  }
  // Without a name the film gets a made one in the current folder: Play must find that file later,
  // whatever folder is current then.
  if (flFilmFileName.empty()) flFilmFileName = std::filesystem::absolute(drGetFilmLoopFileName()).string();
  // Raised only around the frame loops; both hand back a result on an early stop, so the flag is
  // lowered in that case too.
  flAnimating = true;
  if (o.animateFlowTrace) o.PushFlowTraceParameters();
  const int result = transient ? fliRecordTransientFrames(scalar, vector, module) : fliRecordSteadyFrames(scalar, module);
  flAnimating = false;
  return result;
}

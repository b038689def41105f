#pragma once
// The options of a film loop: what moves (data set, particles, cutting planes or iso-surface, flow
// trace, camera), over which times and how many frames. The program keeps one record,
// flFilmLoopOptions, holding the choices of the last animation; the wizard edits a copy prepared for
// the current module and puts it back on Finish, and the recording reads only the global record.
#include <string>
#include <vector>

#include "plots/animation/CameraView.h"

class EDataSet;

class EAnimationOpts {
 public:
  EAnimationOpts() = default;  // the defaults
  virtual ~EAnimationOpts() = default;
  EAnimationOpts(const EAnimationOpts&) = default;
  EAnimationOpts& operator=(const EAnimationOpts&) = default;

  std::string filmFileName;
  int transientOrSteady = 1;  // 0 transient (data set and/or particles), 1 steady
  bool animateDataSet = false;
  bool animateParticles = false;
  bool animateCrossSections = false;
  bool animateFlowTrace = false;
  bool movingView = false;
  int framesPerSecond = 10;
  bool dataSetAvailable = false;
  bool particlesAvailable = false;
  bool crossSectionsAvailable = false;
  bool flowTraceAvailable = false;
  EDataSet* scalarDataSet = nullptr;  // not owned
  EDataSet* vectorDataSet = nullptr;  // not owned
  double beginTime = 0.0;
  double endTime = 1.0;
  int frameSpacing = 0;  // 0 match time steps, 1 a constant time interval
  std::vector<double> frameTimes;
  int numberOfFrames = 12;
  int framesBetweenTimeSteps = 0;
  double timeInterval = 1.0;
  bool displayClock = false;
  bool twoDimensionalModule = false;
  int drivingDataSet = 0;  // 0 scalar, 1 vector, 2 both (the same time steps)
  bool scalarFollowsFrames = false;
  bool vectorFollowsFrames = false;
  bool animateCuttingPlane = false;
  bool animateXPlane = false, animateYPlane = false, animateZPlane = false;
  double xBegin = 0.0, yBegin = 0.0, zBegin = 0.0;
  double xEnd = 1.0, yEnd = 1.0, zEnd = 1.0;
  double particlesPerTriangle = 2.0;
  double decayRatio = 0.5;
  double velocityMagnitudeLimit = 1.0;
  double velocityScale = 1.0;
  bool animateIsoSurface = false;
  double isoBeginValue = 0.0, isoEndValue = 1.0;
  bool capBelow = false, capAbove = false;
  bool displayValues = false;
  std::vector<ECameraView> keyViews;
  bool moduleHasCrossSections = false;  // cross sections of the module's own kind exist

  // 0 the defaults, then the section "Film Loop Options" read; 1 the section written; 2 the defaults.
  void Exchange(int mode);
  // Prepares the wizard's copy for the current module: film name, data sets, what is available.
  void InitForModule();
  // Iso-surface range from the scalar data set's current step, cutting-plane ranges from the data
  // extents, and whether the module has cross sections of its own kind.
  void ResetRanges(EDataSet* scalar, EDataSet* vector);
  // Which data set the time line follows; with setTimes begin and end become its first and last step.
  void ChooseDriverDataSet(EDataSet* scalar, EDataSet* vector, bool setTimes);
  // Drops every key view whose frame is not below the number of frames.
  void DropOutOfRangeViews();
  // The record's flow-trace parameters and number of frames become the flow trace's.
  void PushFlowTraceParameters() const;
  // The frame times and number of frames; false, with the reason shown, when nothing can be animated.
  bool BuildFrameTimes();
};

extern EAnimationOpts flFilmLoopOptions;

class functionlisttype;
// The scalar and vector data-set lists a film of the module plays: the active TIN's, or the 2D or 3D
// mesh's or grid's; none for other modules. Their active data sets are the ones animated.
struct flModuleDataSetLists {
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
};
flModuleDataSetLists flGetModuleDataSetLists(int module);

// EAnimationOpts::Exchange on flFilmLoopOptions.
void flExchangeFilmLoopOptions(int mode);

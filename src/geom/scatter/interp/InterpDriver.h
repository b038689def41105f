#pragma once
// The driver behind every interpolation of scatter data to another object: for each time step of the
// options' dataset it builds a temporary vertex list of the active points, runs the engine over the
// targets, back-transforms log values and gives excluded targets the default value.
#include <memory>
#include <string>
#include <vector>

class EInterpOptions;
class functionrec;
struct scatterrec;
struct vertexlistrec;

// Per output step: the time, one value (and for kriging one error) per target, and the extremes
// (index 0 of the values, 1 of the errors).
struct sciInterpResults {
  int steps = 0;
  std::vector<double> times;
  std::vector<std::vector<float>> values;
  std::vector<std::vector<float>> errors;  // empty unless kriging
  std::vector<float> max[2];
  std::vector<float> min[2];
};

bool sciCreateInterpScalarArrays(sciInterpResults& results, int stepCount, int targetCount,
                                 const EInterpOptions& options);
void sciFreeInterpScalarArrays(sciInterpResults& results);

// The set's dataset and step the options name; false after the warning of what is missing.
bool scCheckSetForInterpolation(scatterrec* set, EInterpOptions& options, functionrec*& dataSet, int& step);

// The active points of step `step` as a new vertex list (values as log10 under log interpolation);
// fills the point index map when the options record weights.
std::unique_ptr<vertexlistrec> sciCreateTempVertexlist(scatterrec& set, functionrec& dataSet, int step,
                                                       const EInterpOptions& options);

struct sciInterpRequest {
  std::vector<double>* targets = nullptr;                // x, y, z per target; transformed in place
  int targetKind = 0;                                    // 0 TIN, 3/6 meshes, 4/7 grids, 5/8 the scatter set itself
  const std::vector<unsigned char>* excluded = nullptr;  // non-zero: the default value
  bool showProgress = true;
  int excludedPointId = -1;  // the jackknife's point (1-based id), -1 none
  double progressStart = 0.0, progressEnd = 1.0;
  std::string message;       // empty: "Interpolating timestep : %.2f"
  std::string errorContext;  // appended to the point-count warnings
};

// False when the preconditions fail (nothing made). True otherwise; abort then tells whether the run
// stopped early, in which case the results are freed.
bool sciInterpolateToPoints(const sciInterpRequest& request, EInterpOptions& options, sciInterpResults& results,
                            bool& abort);

// The same for callers outside the scatter module (grid layer contours): no progress message, and
// the abort flag as a byte that is 0 or 1 after the run.
bool scInterpolateToPoints(sciInterpRequest request, EInterpOptions& options, sciInterpResults& results,
                           unsigned char& abort);

// The source dataset and step of the step being interpolated, for schemes that read data of the step
// itself (kriging's model); dataSet is null outside a run.
struct sciSourceStep {
  functionrec* dataSet = nullptr;
  int step = -1;
};
const sciSourceStep& sciCurrentSourceStep();

// The jackknife's leave-one-out switch and the map from temporary vertices to scatter point indexes.
extern bool scJackknifeActive;
std::vector<int>& scPointIndexMap();

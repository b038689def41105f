/*
 * Copies the settings of an interpolation run between an options record and the engine's
 * current-option variables, and derives names, time steps, truncation bounds and coordinate
 * transforms from the record. Apply writes the record out and Gather reads the variables back,
 * with the IDW and natural-neighbour sub-records taking part only for their own method. Anisotropy
 * and the final truncation range are not part of Apply, so a run must also call the transform
 * functions and SetTruncationBounds.
 */
#include "geom/scatter/interp/InterpOptions.h"

#include <cmath>
#include <numbers>

#include "data/DataSet.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/tin/VertexList.h"

namespace {

constexpr double kRelativeTolerance = 1.0 / 8388608.0;  // 2^-23, single precision

bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= std::fabs(a + b) * kRelativeTolerance; }

// The 3D variable codes of the record's methods 1, 3 and 4; -1 for the others.
int threeDMethodCode(int method) {
  switch (method) {
    case IN_IDW:
      return 0;
    case IN_NATURAL_NEIGHBOR:
      return 1;
    case IN_KRIGING:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

// --- Sub-records

void ESubsetDefinition::Set(int option, int count, int scheme) {
  // Each argument is judged on its own and a bad one leaves its member alone: Set(5, 20, 1) keeps
  // the option but stores count 20 and scheme 1.
  if (option == 0 || option == 1) nearestOption = option;
  if (count > 0) nearestCount = count;
  if (scheme == 0 || scheme == 1) searchScheme = scheme;
}

// A which of 1 selects the nodal-function subset, and any other value the weights subset. The
// search scheme is copied in 2D only, so in 3D the variable keeps its value.
void ESubsetDefinition::Apply(bool is2D, int which) const {
  inIdwVariables& v = (is2D ? inGet2DVariables() : inGet3DVariables()).idw;
  if (which == 1) {
    v.nodalNearestOption = nearestOption;
    v.nodalCount = nearestCount;
    if (is2D) v.nodalSearchScheme = searchScheme;
  } else {
    v.weightsNearestOption = nearestOption;
    v.weightsCount = nearestCount;
    if (is2D) v.weightsSearchScheme = searchScheme;
  }
}

void ESubsetDefinition::Gather(bool is2D, int which) {
  const inIdwVariables& v = (is2D ? inGet2DVariables() : inGet3DVariables()).idw;
  if (which == 1) {
    nearestOption = v.nodalNearestOption;
    nearestCount = v.nodalCount;
    if (is2D) searchScheme = v.nodalSearchScheme;
  } else {
    nearestOption = v.weightsNearestOption;
    nearestCount = v.weightsCount;
    if (is2D) searchScheme = v.weightsSearchScheme;
  }
}

// With recordWeights the nodal function starts as constant (0), otherwise as gradient plane (1).
// Both subsets start with 16 nearest points in 2D and 32 in 3D.
EIdwOptions::EIdwOptions(bool is2D, bool recordWeights) : nodalFunction(recordWeights ? 0 : 1) {
  nodalSubset.nearestCount = is2D ? 16 : 32;
  weightsSubset.nearestCount = is2D ? 16 : 32;
}

void EIdwOptions::SetNodalFunction(int n) {
  if (n >= 0 && n <= 2) nodalFunction = n;
}

void EIdwOptions::SetSubsetCounts(int count) {
  nodalSubset.nearestCount = count;
  weightsSubset.nearestCount = count;
}

void EIdwOptions::Apply(bool is2D) const {
  inIdwVariables& v = (is2D ? inGet2DVariables() : inGet3DVariables()).idw;
  v.nodalFunction = nodalFunction;
  v.nodalCoefficients = nodalCoefficients;
  v.interpolationWeights = interpolationWeights;
  v.useConstantExponent = useConstantExponent;
  v.exponent = weightExponent;
  nodalSubset.Apply(is2D, 1);
  weightsSubset.Apply(is2D, 2);
}

void EIdwOptions::Gather(bool is2D) {
  const inIdwVariables& v = (is2D ? inGet2DVariables() : inGet3DVariables()).idw;
  nodalFunction = v.nodalFunction;
  nodalCoefficients = v.nodalCoefficients;
  interpolationWeights = v.interpolationWeights;
  useConstantExponent = v.useConstantExponent;
  weightExponent = v.exponent;
  nodalSubset.Gather(is2D, 1);
  weightsSubset.Gather(is2D, 2);
}

void ENatNeighOptions::SetNodalFunction(int n) {
  if (n >= 0 && n <= 2) nodalFunction = n;
}

// These settings are not split by dimension, so applying a 2D record and then a 3D one leaves
// those of the second.
void ENatNeighOptions::Apply() const {
  nbSetNodalFunction(nodalFunction);
  nbSetNodalFunctionSource(computedFrom);
  nbSetNumClosestPoints(closestCount);
  nbSetBoundingWindowPercent(boundingPercent);
  nbSetExtrapolateBeyondHull(extrapolate);
}

void ENatNeighOptions::Gather() {
  nodalFunction = nbGetNodalFunction();
  computedFrom = nbGetNodalFunctionSource();
  closestCount = nbGetNumClosestPoints();
  boundingPercent = nbGetBoundingWindowPercent();
  extrapolate = nbGetExtrapolateBeyondHull();
}

// --- The record

EInterpOptions::EInterpOptions(bool is2D, bool recordWeights)
    : is2D(is2D), idw(is2D, recordWeights), natNeigh(recordWeights), recordWeights(recordWeights) {}

void EInterpOptions::SetMethod(int m) {
  // A 3D record refuses linear and Clough-Tocher, which have no 3D code. A refused method leaves
  // the old one in place.
  if (is2D ? (m >= IN_LINEAR && m <= IN_KRIGING) : threeDMethodCode(m) >= 0) method = m;
}

void EInterpOptions::SetNodalFunction(int n) {
  if (method == IN_IDW) idw.SetNodalFunction(n);
  if (method == IN_NATURAL_NEIGHBOR) natNeigh.SetNodalFunction(n);
}

int EInterpOptions::GetTimeStepIndex(functionrec* dataSet) const {
  if (!dataSet) return -1;
  // A run over all steps starts at the first, so the stored time is not looked up. A result of -1
  // means no dataset or no step at that time.
  if (allTimeSteps) return 0;
  const int steps = dataSet->GetNumTimesteps();
  for (int i = 0; i < steps; ++i) {
    if (nearlyEqual(dataSet->GetTime(i), time)) return i;
  }
  return -1;
}

void EInterpOptions::SetTruncationBounds(functionrec* dataSet, int step) const {
  (is2D ? inGet2DVariables() : inGet3DVariables()).truncate = truncate;
  // The flag is stored before this return, so that switching truncation off reaches the engine
  // too.
  if (!truncate) return;
  double lower = truncateMin, upper = truncateMax;
  // Option 0 takes the range of the step itself, so this has to be called again for each step.
  // Without a dataset the record's own bounds are used.
  if (truncateOption == 0 && dataSet) {
    lower = dataSet->GetTimestepMin(step);
    upper = dataSet->GetTimestepMax(step);
  }
  if (useLog) {
    // Bounds that are not positive have no logarithm and are replaced, with the upper one a decade
    // higher so the range does not collapse. With a minimum of 1e-6, bounds of 0 and 0 become -6
    // and -5.
    lower = std::log10(lower > 0 ? lower : logMinimum);
    upper = std::log10(upper > 0 ? upper : logMinimum * 10);
  }
  inSetTruncationRange(lower, upper);
}

namespace {

// Both method tables are indexed by the record's method code, so their order must follow the
// codes, and a new method needs an entry in each.
constexpr const char* kMethodLong[] = {"Linear", "Inverse distance weighted", "Clough-Tocher", "Natural neighbor",
                                       "Kriging"};
constexpr const char* kMethodShort[] = {"linear", "idw", "ct", "nn", "krig"};
constexpr const char* kNodalLong[] = {"Constant", "Gradient plane", "Quadratic"};
constexpr const char* kNodalShort[] = {"_const", "_grad", "_quad"};

}  // namespace

int EInterpOptions::GetNodalFunction() const {
  int nodal = -1;
  if (method == IN_IDW) nodal = idw.nodalFunction;
  if (method == IN_NATURAL_NEIGHBOR) nodal = natNeigh.nodalFunction;
  // Anything outside 0 to 2 becomes -1, which the name functions test before indexing their
  // tables.
  return nodal >= 0 && nodal <= 2 ? nodal : -1;
}

std::string EInterpOptions::GetMethodLongName() const {
  return method >= IN_LINEAR && method <= IN_KRIGING ? kMethodLong[method] : "";
}

std::string EInterpOptions::GetNodalFunctionLongName() const {
  const int nodal = GetNodalFunction();
  return nodal >= 0 ? kNodalLong[nodal] : "";
}

std::string EInterpOptions::GetMethodNames(bool longNames) const {
  if (method < IN_LINEAR || method > IN_KRIGING) return {};
  std::string name = longNames ? kMethodLong[method] : kMethodShort[method];
  // Gradient IDW gives "idw_grad" in short form and "Inverse distance weighted, Gradient plane" in
  // long form. Methods without a nodal function get no suffix.
  if (const int nodal = GetNodalFunction(); nodal >= 0) {
    if (longNames) {
      name += std::string(", ") + kNodalLong[nodal];
    } else {
      name += kNodalShort[nodal];
    }
  }
  return name;
}

void EInterpOptions::TransformPoint(double p[3]) const {
  // The direction at the azimuth, in degrees clockwise from the y axis, keeps its length, and the
  // direction across it is scaled by the ratio. With ratio 2, the point (1, 1) becomes (2, 1) at
  // azimuth 0 and (1, 2) at azimuth 90.
  const double a = anisotropyAzimuth * std::numbers::pi / 180.0;
  const double s = std::sin(a), c = std::cos(a), r = anisotropyRatio;
  // Both inputs are copied first, because the second result still needs the x that the first one
  // overwrites.
  const double x = p[0], y = p[1];
  p[0] = x * (r * c * c + s * s) + y * c * s * (1 - r);
  p[1] = x * c * s * (1 - r) + y * (r * s * s + c * c);
  if (!is2D) p[2] /= zScale;
}

namespace {

// Kriging points are left untransformed whatever the ratio and scale. The azimuth is not tested,
// since with a ratio of 1 it has no effect.
bool transformIsIdentity(const EInterpOptions& options) {
  return options.method == IN_KRIGING ||
         (nearlyEqual(options.anisotropyRatio, 1.0) && nearlyEqual(options.zScale, 1.0));
}

}  // namespace

// The array holds n packed x, y, z triples. Targets need the same transform as the vertices, or
// distances between them would be measured in different spaces.
void EInterpOptions::TransformPoints(double* points, int n) const {
  if (transformIsIdentity(*this)) return;
  for (int i = 0; i < n; ++i) TransformPoint(points + 3 * i);
}

// Moves the vertices in place, so a second call would transform them again.
void EInterpOptions::TransformVertices(vertexlistrec& vertices) const {
  if (transformIsIdentity(*this)) return;
  for (vertexrec* v = vertices.head; v; v = v->next) {
    double p[3] = {v->x, v->y, v->z};
    TransformPoint(p);
    v->x = p[0];
    v->y = p[1];
    v->z = p[2];
  }
  // Extents found for the old coordinates no longer fit the moved vertices.
  vrForgetExtents(vertices);
}

void EInterpOptions::Apply() const {
  inDimensionVariables& v = is2D ? inGet2DVariables() : inGet3DVariables();
  if (is2D) {
    v.method = method;
    v.useLog = useLog;  // 3D runs take no log setting from a record
  } else if (threeDMethodCode(method) >= 0) {
    // The engine's 3D numbering differs, so record code 3 is stored as 1. A method without a 3D
    // code leaves the variable as it was.
    v.method = threeDMethodCode(method);
  }
  v.truncate = truncate;
  v.truncateOption = truncateOption;
  v.truncateMin = truncateMin;
  v.truncateMax = truncateMax;
  v.defaultToHidden = defaultToHidden;
  v.defaultToUnloaded = defaultToUnloaded;
  // These three settings are shared by both dimensions, so the record applied last decides them.
  inSetDefaultExtrapolation(defaultExtrapolation);
  inSetMinimumLogValue(logMinimum);
  inSetZScale(zScale);
  if (method == IN_IDW) idw.Apply(is2D);
  if (method == IN_NATURAL_NEIGHBOR) natNeigh.Apply();
}

void EInterpOptions::Gather() {
  const inDimensionVariables& v = is2D ? inGet2DVariables() : inGet3DVariables();
  // The 3D method comes back as the variable holds it: the settings load turns it into a record code.
  method = v.method;
  useLog = v.useLog;
  truncate = v.truncate;
  truncateOption = v.truncateOption;
  truncateMin = v.truncateMin;
  truncateMax = v.truncateMax;
  defaultToHidden = v.defaultToHidden;
  defaultToUnloaded = v.defaultToUnloaded;
  defaultExtrapolation = inGetDefaultExtrapolation();
  logMinimum = inGetMinimumLogValue();
  zScale = inGetZScale();
  if (method == IN_IDW) idw.Gather(is2D);
  if (method == IN_NATURAL_NEIGHBOR) natNeigh.Gather();
}

// One record per dimension, created on first use and kept until the program ends. Callers get a
// reference, so their changes are seen by all other users.
EInterpOptions& gInterpOptions2D() {
  static EInterpOptions options(true, false);
  return options;
}

EInterpOptions& gInterpOptions3D() {
  static EInterpOptions options(false, false);
  return options;
}

/*
 * Checks, prepares, evaluates and cleans up an interpolation step by switching on the method held
 * in the current-option variables. Linear, IDW and Clough-Tocher call their helpers directly,
 * while natural neighbour and kriging get their set-up and values through a table of hooks keyed
 * by record code. Set-up builds the triangulation and nodal data that the value functions rely on,
 * and the finish functions release them. The method is looked up afresh at each stage, so it must
 * not change between set-up and finish. The 2D side also keeps a file-wide walk position from
 * target to target, so two 2D runs cannot be interleaved.
 */
#include "geom/scatter/interp/InterpEngine.h"

#include <cmath>
#include <map>

#include "base/Messages.h"
#include "geom/scatter/interp/ClosestPoints.h"
#include "geom/scatter/interp/CurrentInterpOptions.h"
#include "geom/scatter/interp/Idw2D.h"
#include "geom/scatter/interp/Idw3D.h"
#include "geom/scatter/interp/InterpOptions.h"
#include "geom/scatter/interp/NodalFunctions.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/scatter/natneigh/NaturalNeighborOptions.h"
#include "geom/tin/TinTriangulation.h"
#include "geom/tin/TriangleListHelpers.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "platform/MessageBoxes.h"

namespace {

// The 3D variable's codes.
enum : int { IN3D_IDW = 0, IN3D_NATURAL_NEIGHBOR = 1, IN3D_KRIGING = 2 };

constexpr const char* kUnrecognized = "Unrecognized interpolation scheme";

// The map is built on first use, so a module may install its hooks during static initialisation,
// whatever order the modules start in.
std::map<int, inSchemeHooks>& schemes() {
  static std::map<int, inSchemeHooks> hooks;
  return hooks;
}

// Returns null when nothing is installed for the code. The pointer stays valid when other schemes
// are added, because map entries do not move, but installing the same code again changes the
// functions behind it.
const inSchemeHooks* schemeHooks(int method) {
  auto it = schemes().find(method);
  return it == schemes().end() ? nullptr : &it->second;
}

// The record code of a hooked 3D method variable (natural neighbour or kriging).
int hookedMethodOf3D(int method3D) { return method3D == IN3D_KRIGING ? IN_KRIGING : IN_NATURAL_NEIGHBOR; }

// The per-point start triangle of the walks from one target to the next.
tintrianglerec* walkStart = nullptr;

// Shows a point-count warning; the beep comes first unless asked otherwise.
bool countWarning(const char* format, int count, const std::string& context, bool beep) {
  // The format must hold exactly one %d, and text beyond 511 characters is cut off. The result is
  // false in every case, so that a check can warn and fail in one return statement.
  if (beep) ouBeep();
  char text[512];
  std::snprintf(text, sizeof text, format, count);
  std::string message = text;
  if (!context.empty()) message += "  The error is occuring in " + context;
  utMessage(MSG_WARNING, message);
  return false;
}

// Returns null when no triangle encloses the point. Each walk starts where the previous one ended,
// which keeps it short when successive targets lie close together. After a miss the next walk
// starts from whatever triangle the walk left in last. walkStart points into the triangle list, so
// it has to be cleared whenever that list is rebuilt or freed.
tintrianglerec* enclosingTriangle(trianglelistrec& triangles, double x, double y) {
  tintrianglerec* last = nullptr;
  tintrianglerec* found = iniWalkToTriangle(triangles, walkStart, x, y, last);
  walkStart = found ? found : last;
  return found;
}

// Natural neighbour and kriging answer false here because their set-up hooks receive the triangle
// list themselves. IDW needs triangles when either subset uses search scheme 1, or when
// interpolationWeights is 2, where the value is blended inside the enclosing triangle.
bool needsTriangulation(const inDimensionVariables& v) {
  if (v.method == IN_LINEAR || v.method == IN_CLOUGH_TOCHER) return true;
  if (v.method != IN_IDW) return false;
  return v.idw.nodalSearchScheme == 1 || v.idw.weightsSearchScheme == 1 || v.idw.interpolationWeights == 2;
}

// The order matters only when the bounds are crossed, since the test made last wins. With lower 5
// and upper 3, a value of 4 ends as 3 when the lower bound is tested first and as 5 otherwise.
// With ordered bounds both ways agree.
void clampToRange(double& value, bool lowerFirst) {
  const double lower = inGetTruncationLower(), upper = inGetTruncationUpper();
  if (lowerFirst) {
    if (value < lower) value = lower;
    if (value > upper) value = upper;
  } else {
    if (value > upper) value = upper;
    if (value < lower) value = lower;
  }
}

}  // namespace

// A second call for the same method replaces its whole set of hooks, including those left empty in
// the new one.
void inSetSchemeHooks(int method, inSchemeHooks hooks) { schemes()[method] = std::move(hooks); }
// True as soon as a set is installed, even if some of its functions are empty, so callers of a
// hook still test the function itself.
bool inHasScheme(int method) { return schemeHooks(method) != nullptr; }

// --- Initialisation and end

bool inInitializeInterpolate2D() {
  // On failure nothing after the ring arrays is touched, and the caller must not go on to a step.
  if (!iniAllocateRingArrays()) return false;
  iniForceClosestReallocation();
  // The 3D initialisation sets this same mode to 1, so the later of the two calls decides.
  // Initialise a dimension just before its own run rather than both in advance.
  nbSetSibsonMode(0);
  return true;
}

void inEndInterpolate2D() {
  // The nodal array is normally released by the finish of each step already. Freeing it again here
  // covers a run that ends without one, so inFreeUArray must accept being called with nothing
  // allocated.
  iniFreeRingArrays();
  iniFreeClosestVertices();
  inFreeUArray();
}

bool inInitializeInterpolate3D() {
  nbSetSibsonMode(1);
  return true;
}

void inEndInterpolate3D() { inFreeUArray(); }

// --- Checks

bool inCheckInterpolate2D(vertexlistrec& vertices, const std::string& context) {
  const inDimensionVariables& v = inGet2DVariables();
  const int count = vertices.count;
  switch (v.method) {
    case IN_LINEAR:
      if (count < 3)
        return countWarning(
            "Sorry: At least 3 active scattered data points are required to use linear interpolation.\nYou only "
            "have %d.",
            count, context, false);
      return true;
    case IN_IDW:
      // The minimum rises with the nodal function: 3 points for constant, 4 for gradient and 6 for
      // quadratic. Five points therefore pass with gradient planes but fail with quadratics. An
      // nodalFunction outside 0 to 2 passes without a count test.
      if (v.idw.nodalFunction == 0 && count < 3)
        return countWarning(
            "Sorry: At least 3 active scattered data points are required to use IDW interpolation with constant "
            "nodal functions.\nYou only have %d.",
            count, context, true);
      if (v.idw.nodalFunction == 1 && count < 4)
        return countWarning(
            "Sorry: At least 4 active scattered data points are required to use IDW interpolation with gradient "
            "nodal functions.\nYou only have %d.",
            count, context, true);
      if (v.idw.nodalFunction == 2 && count < 6)
        return countWarning(
            "Sorry: At least 6 active scattered data points are required to use IDW interpolation with quadratic "
            "nodal functions.\nYou only have %d.",
            count, context, true);
      return true;
    case IN_CLOUGH_TOCHER:
      if (count < 6)
        return countWarning(
            "Sorry: At least 6 active scattered data points are required to use clough toucher interpolation.\nYou "
            "only have %d.",
            count, context, true);
      return true;
    case IN_NATURAL_NEIGHBOR:
      // Natural neighbour keeps its nodal function in its own module settings, not in the IDW
      // variables. Its counts are tested here, and a check2D hook installed for it is not
      // consulted.
      if (nbGetNodalFunction() == 2 && count < 6)
        return countWarning(
            "Sorry: At least 6 active scattered data points are required\nto use natural neighbor interpolation "
            "with quadratic nodal functions.\nYou only have %d.",
            count, context, true);
      if ((nbGetNodalFunction() == 0 || nbGetNodalFunction() == 1) && count < 4)
        return countWarning(
            "Sorry: At least 4 active scattered data points are required to use natural neighbor interpolation.\n"
            "You only have %d.",
            count, context, true);
      return true;
    case IN_KRIGING:
      // Kriging has no count table here. Its hook decides and gives its own warnings, and without
      // a check2D the case drops to the unrecognized message below.
      if (const inSchemeHooks* hooks = schemeHooks(IN_KRIGING); hooks && hooks->check2D)
        return hooks->check2D(vertices, context);
      break;
    default:
      break;
  }
  ouBeep();
  utMessage(MSG_WARNING, kUnrecognized);
  return false;
}

bool inCheckInterpolate3D(vertexlistrec& vertices) {
  const inDimensionVariables& v = inGet3DVariables();
  const int count = vertices.count;
  switch (v.method) {
    case IN3D_IDW:
      // A constant nodal function needs just one point in 3D, so only an empty list fails.
      // Gradients need 5 points and quadratics 9.
      if (v.idw.nodalFunction == 0 && count < 1) {
        ouBeep();
        utMessage(MSG_WARNING, "Error: can't interpolate. No active scattered data points ");
        return false;
      }
      if (v.idw.nodalFunction == 1 && count < 5)
        return countWarning(
            "Sorry: At least 5 active scattered data points are required to use IDW interpolation with gradient "
            "nodal functions.  You only have %d",
            count, {}, true);
      if (v.idw.nodalFunction == 2 && count < 9)
        return countWarning(
            "Sorry: At least 9 active scattered data points are required to use IDW interpolation with quadratic "
            "nodal functions.  You only have %d",
            count, {}, true);
      return true;
    case IN3D_NATURAL_NEIGHBOR:
      if (nbGetNodalFunction() == 2 && count < 9)
        return countWarning(
            "Sorry: At least 9 active scattered data points are required to use natural neighbor interpolation "
            "with quadratic nodal functions.  You only have %d",
            count, {}, true);
      if ((nbGetNodalFunction() == 0 || nbGetNodalFunction() == 1) && count < 5)
        return countWarning(
            "Sorry: At least 5 active scattered data points are required to use natural neighbor interpolation.  "
            "You only have %d",
            count, {}, true);
      return true;
    case IN3D_KRIGING:
      if (const inSchemeHooks* hooks = schemeHooks(IN_KRIGING); hooks && hooks->check3D) {
        // A refusing kriging hook gets only a beep from here, so any explanation to the user has
        // to come from the hook.
        if (hooks->check3D(vertices)) return true;
        ouBeep();
        return false;
      }
      break;
    default:
      break;
  }
  ouBeep();
  utMessage(MSG_WARNING, kUnrecognized);
  return false;
}

// --- Per-step set-up

bool inSetUpInterpolate2D(vertexlistrec& vertices, trianglelistrec& triangles, int targetCount, int targetKind) {
  (void)targetCount;
  const inDimensionVariables& v = inGet2DVariables();
  // Triangles must exist before the switch, because the nodal functions of some methods are
  // computed from them. An empty list afterwards is taken as failure, for instance when no
  // triangle could be formed.
  if (needsTriangulation(v)) {
    trTriangulateTinVertices(vertices, triangles);
    if (!triangles.head) {
      utMessage(MSG_ERROR, "Interpolation failed because triangulization couldn't be performed.");
      return false;
    }
    // The old position belongs to the previous triangulation, so the first walk of this step has
    // to start afresh.
    walkStart = nullptr;
  }
  iniClearSearchStart();
  // Marks left by other algorithms must not look like this run's.
  iniResetSearchMarks(vertices);
  switch (v.method) {
    case IN_IDW:
      if (v.idw.nodalFunction == 1) {
        if (!inSetupUArray(vertices.count)) return false;
        if (vertices.count >= 5) return iniComputePartialsUsingQuadratics(vertices, v.idw.nodalSearchScheme);
        iniComputeGradientsFromTriangles(vertices, triangles);
        return true;
      }
      if (v.idw.nodalFunction == 2) {
        if (!inSetupUArray(vertices.count)) return false;
        return iniComputeQuadraticsUsingLeastSquares(vertices, v.idw.nodalSearchScheme);
      }
      return true;
    case IN_CLOUGH_TOCHER:
      if (!inSetupUArray(vertices.count)) return false;
      // Clough-Tocher fixes the search scheme at 1 whatever the IDW options say. The triangles for
      // it exist because needsTriangulation is true for this method.
      return iniComputePartialsUsingQuadratics(vertices, 1);
    case IN_NATURAL_NEIGHBOR:
    case IN_KRIGING: {
      const inSchemeHooks* hooks = schemeHooks(v.method);
      if (!hooks || !hooks->setUp2D) {
        utMessage(MSG_WARNING, kUnrecognized);
        return false;
      }
      // The hook is tested before this allocation, so an absent scheme fails without claiming
      // memory. Kriging gets no nodal array.
      if (v.method == IN_NATURAL_NEIGHBOR && !inSetupUArray(vertices.count)) return false;
      return hooks->setUp2D(vertices, triangles, targetKind);
    }
    default:
      return true;
  }
}

bool inSetUpInterpolate3D(vertexlistrec& vertices, tetralistrec* tetrahedra, int targetCount, int targetKind) {
  (void)targetCount;
  const inDimensionVariables& v = inGet3DVariables();
  switch (v.method) {
    case IN3D_IDW:
      // The array is allocated first and the computation is skipped if that fails. Constant nodal
      // functions need neither.
      if (v.idw.nodalFunction == 1)
        return inSetupUArray(vertices.count) && iniComputeGlobal3DGradientsAtVertices(vertices);
      if (v.idw.nodalFunction == 2)
        return inSetupUArray(vertices.count) && iniCompute3DQuadraticsUsingLeastSquares(vertices);
      return true;
    case IN3D_NATURAL_NEIGHBOR:
    case IN3D_KRIGING: {
      const int method = hookedMethodOf3D(v.method);
      const inSchemeHooks* hooks = schemeHooks(method);
      if (!hooks || !hooks->setUp3D) {
        utMessage(MSG_WARNING, kUnrecognized);
        return false;
      }
      // An empty vertex list skips the allocation and leaves it to the hook to accept or refuse
      // the step.
      if (method == IN_NATURAL_NEIGHBOR && vertices.count > 0 && !inSetupUArray(vertices.count)) return false;
      return hooks->setUp3D(vertices, tetrahedra, targetKind);
    }
    default:
      return true;
  }
}

// --- Values

double inInterpolate2D(double x, double y, vertexlistrec& vertices, trianglelistrec& triangles, bool& failed,
                       double* variance) {
  const inDimensionVariables& v = inGet2DVariables();
  // This value stands for targets no method reaches, such as a point outside the triangulation.
  // Log runs work on logarithms, so they use the minimum's logarithm instead of the default
  // extrapolation: a minimum of 1e-6 gives -6.
  double result = v.useLog ? std::log10(inGetMinimumLogValue()) : inGetDefaultExtrapolation();
  failed = false;
  switch (v.method) {
    case IN_LINEAR:
      if (tintrianglerec* t = enclosingTriangle(triangles, x, y)) result = inTriangleValuePlane(t, x, y);
      break;
    case IN_IDW:
      // The IDW evaluators are the only ones here that receive failed, so for the other methods it
      // stays false.
      if (v.idw.nodalFunction == 0) {
        result = iniIdw2DConstant(triangles, vertices, x, y, failed);
      } else if (v.idw.nodalFunction == 1 || v.idw.nodalFunction == 2) {
        // Weights 0 and 1 go to the evaluators that work from nearby vertices. Weights 2 blends
        // the nodal functions of the enclosing triangle, so a target outside keeps the starting
        // value.
        if (v.idw.interpolationWeights == 0 || v.idw.interpolationWeights == 1) {
          result = v.idw.nodalFunction == 1 ? iniIdw2DGradient(triangles, vertices, x, y, failed)
                                            : iniIdw2DQuadratic(triangles, vertices, x, y, failed);
        } else if (v.idw.interpolationWeights == 2) {
          if (tintrianglerec* t = enclosingTriangle(triangles, x, y)) {
            iniLoadTriangle(t);
            result = v.idw.nodalFunction == 1 ? iniTriangleBlendGradient(t, x, y) : iniTriangleBlendQuadratic(t, x, y);
          }
        }
      }
      break;
    case IN_CLOUGH_TOCHER:
      if (tintrianglerec* t = enclosingTriangle(triangles, x, y)) {
        // The evaluation takes no triangle, so it depends on what this set-up has just left
        // behind. The two calls must stay paired for each target.
        iniSetUpCloughTocher(t);
        result = iniEvalCloughTocher(x, y);
      }
      break;
    case IN_NATURAL_NEIGHBOR:
    case IN_KRIGING:
      // Without a value2D hook the starting value is returned and failed stays false.
      if (const inSchemeHooks* hooks = schemeHooks(v.method); hooks && hooks->value2D)
        result = hooks->value2D(x, y, vertices, triangles, variance);
      break;
    default:
      ouBeep();
      break;
  }
  // The clamp also applies to the starting value, so with a range of 0 to 10 a default of -999
  // comes out as 0. A failed value is left alone.
  if (v.truncate && !failed) clampToRange(result, true);
  return result;
}

double inInterpolate3D(double x, double y, double z, vertexlistrec& vertices, tetralistrec* tetrahedra, bool& failed,
                       double* variance) {
  const inDimensionVariables& v = inGet3DVariables();
  failed = false;
  // Codes outside the ranges give the default value.
  double result = inGetDefaultExtrapolation();
  switch (v.method) {
    case IN3D_IDW:
      if (v.idw.nodalFunction == 0) result = iniIdw3D(x, y, z, vertices, failed);
      if (v.idw.nodalFunction == 1) result = iniIdwGradient3D(x, y, z, vertices, failed);
      if (v.idw.nodalFunction == 2) result = iniIdwQuadratic3D(x, y, z, vertices, failed);
      break;
    case IN3D_NATURAL_NEIGHBOR:
    case IN3D_KRIGING: {
      // The 3D variable numbers its methods differently from the record, while hooks are stored
      // under record codes, so the code is converted before the lookup.
      const int method = hookedMethodOf3D(v.method);
      if (const inSchemeHooks* hooks = schemeHooks(method); hooks && hooks->value3D)
        result = hooks->value3D(x, y, z, vertices, tetrahedra, variance);
      break;
    }
    default:
      break;
  }
  if (v.truncate && !failed) clampToRange(result, false);
  return result;
}

// Bridges callers that keep the flag as an int. vertices and triangles are dereferenced without a
// test and must be set, while failed and variance may be null as far as this function is
// concerned. Whatever the flag held on entry is cleared by inInterpolate2D.
double inInterpolate2DRecord(inInterpolate2DArgs& args) {
  bool failed = args.failed && *args.failed != 0;
  const double value = inInterpolate2D(args.x, args.y, *args.vertices, *args.triangles, failed, args.variance);
  if (args.failed) *args.failed = failed ? 1 : 0;
  return value;
}

// --- Per-step clean-up

void inFinishStep2D(vertexlistrec* vertices, trianglelistrec& triangles) {
  inFreeUArray();
  // The vertices outlive the triangles, so their links are cleared before the list is freed and
  // cannot point at released records.
  if (vertices) vrClearTriangleLinks(*vertices);
  trFreeTriangleList(triangles);
  walkStart = nullptr;
  iniClearSearchStart();
  const int method = inGet2DVariables().method;
  if (method == IN_NATURAL_NEIGHBOR || method == IN_KRIGING) {
    // The hook runs after the triangles are gone and is given only the vertices, so it must not
    // rely on the triangulation of the step.
    if (const inSchemeHooks* hooks = schemeHooks(method); hooks && hooks->finish2D) hooks->finish2D(vertices);
  }
}

void inFinishStep3D(vertexlistrec* vertices, tetralistrec* tetrahedra) {
  inFreeUArray();
  const int method3D = inGet3DVariables().method;
  // The 3D step has no triangulation to release here. The tetrahedra are passed to the hook, and
  // this function itself does not free them.
  if (method3D == IN3D_NATURAL_NEIGHBOR || method3D == IN3D_KRIGING) {
    const int method = hookedMethodOf3D(method3D);
    if (const inSchemeHooks* hooks = schemeHooks(method); hooks && hooks->finish3D)
      hooks->finish3D(vertices, tetrahedra);
  }
}

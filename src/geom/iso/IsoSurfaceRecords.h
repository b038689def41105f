#pragma once
// The iso-surfaces of the 3D grid or the 3D mesh: up to twelve iso values, each with its surface, and
// thirteen caps, the parts of the model's boundary whose values lie between neighbouring iso values.
// Only one model carries surfaces at a time; the records are kept here with the options that say how
// they are built and drawn.
#include <array>
#include <memory>

#include "core/drawing/DispAtt.h"

struct trilistrec;

inline constexpr int kMaxIsoSurfaces = 12;
inline constexpr int kMaxIsoCaps = 13;
// An iso value or cap bound that is not set.
inline constexpr double kIsoUnset = 1e37;

// Which model the surfaces were last built from.
enum : int { kIsoFromMesh = 0, kIsoFromGrid = 1, kIsoNotBuilt = 2 };
// The modules whose commands open the iso-surface dialogs.
enum : int { kIsoModuleMesh = 6, kIsoModuleGrid = 7 };

struct isooptionsrec {
  unsigned char specifiedRange = 0;  // colour over [rangeMin, rangeMax] instead of the dataset's range
  double rangeMax = 1.0;
  double rangeMin = 0.0;
  int numValues = 0;
  unsigned char defineAsCrossSection = 0;
  unsigned char interiorEdgeRemoval = 0;  // edges and faces drawn with the feature angle
  double featureAngle = 0.01;
  unsigned char visibleRegionOnly = 1;
  EDispAtt edges;
  EDispAtt faces;

  isooptionsrec();
  void SetDirty();
  // Modes 0 and 2 only.
  void SetDefaults(int mode);
};

struct isosurfacerec {
  unsigned char rebuild = 0;
  double value = kIsoUnset;
  trilistrec* surface = nullptr;  // owned
  ~isosurfacerec();
};

struct isocaprec {
  unsigned char rebuild = 0;
  unsigned char exists = 0;  // the "Fill Between" of its band
  double lower = kIsoUnset;
  double upper = kIsoUnset;
  trilistrec* surface = nullptr;  // owned
  ~isocaprec();
};

using IsoSurfaceArray = std::array<std::unique_ptr<isosurfacerec>, kMaxIsoSurfaces>;
using IsoCapArray = std::array<std::unique_ptr<isocaprec>, kMaxIsoCaps>;

struct isomodulestate {
  IsoSurfaceArray surfaces;
  IsoCapArray caps;
  unsigned char allocated = 0;
  unsigned char volumesValid = 0;
  std::array<double, kMaxIsoCaps> bandVolumes{};
  int numberDefaults = 2;
  int source = kIsoNotBuilt;
};

extern isooptionsrec isIsoOptions;
extern isomodulestate isIsoState;

bool isIsoValueSet(double value);

bool isInitIsoSurface();
// Moves the surfaces into freshly allocated destination records (the sources keep none).
bool isCopyIsoSurfaces(IsoSurfaceArray& fromSurfaces, IsoCapArray& fromCaps, IsoSurfaceArray& toSurfaces,
                       IsoCapArray& toCaps);
void isClearIsoSurfaces();
// Clears the surfaces and caps when they were built from that source (kIsoFromMesh or kIsoFromGrid):
// they go with the mesh or grid they were cut from.
void isClearIsoSurfacesFrom(int source);
void isFreeIsoSurfaces();
void isInvalidateVolumes();
bool isAnyIsoSurfaceExists();
// Whether some iso record (cap) has its rebuild flag set.
bool isiAnyIsoSurfaceDue();
bool isiAnyIsoCapDue();
// Flags every surface that has a value and every existing cap for rebuilding, without building.
void isiFlagIsoSurfacesForRebuild();
// Flags every set value and every existing cap for rebuilding and builds from the mesh (1) or the
// grid (0).
void isUpdateIsoSurfaces(int fromMesh);
// Flags every surface that has a value for rebuilding without building it: its model moved, and the
// next display computes it again.
void isRefreshIsoSurfaces();
// A film frame of an iso-surface sweep: surface 1 at the value, with the caps below and above it
// when asked, built from the mesh (1) or the grid (0).
void isSetAnimationIsoSurface(double value, int fromMesh, bool fillBelow, bool fillAbove);
// Mode 0 defaults then read, 1 write, 2 defaults only.
void isExchangeIsoSurfaceOptions(int mode);
// count values spread evenly inside (minimum, maximum): minimum + k (maximum - minimum) / (count + 1).
std::array<double, kMaxIsoSurfaces> isEvenlySpacedIsoValues(double minimum, double maximum, int count);

// Whether any iso record or cap holds built geometry.
bool inAnyIsoDisplayBuilt();

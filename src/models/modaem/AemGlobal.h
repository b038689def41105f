#pragma once
// The global MODAEM options: the background aquifer, the optional reference point with a uniform
// background flow, and the number of solver iterations; one record for the whole program. Beside
// it the model-wide plan offset and size that every MODAEM file write uses, and the debug switch.
#include "base/geom/Point3d.h"

class EAemGlobal {
 public:
  EAemGlobal() = default;

  void SetDefaults() { *this = EAemGlobal(); }
  // (refX, refY, refHead).
  Point3d GetReferencePoint() const { return {refX, refY, refHead}; }
  // The flow components in force: (flowX, flowY), or the magnitude along the azimuth measured
  // from +y towards +x.
  Point3d GetFlowComponents() const;
  // 0 resets, then reads the section "MODAEM"; 1 writes it; 2 only resets; others do nothing.
  void Exchange(int mode);

  double baseElevation = 0.0;
  double thickness = 100.0;
  double hydCond = 1.0;
  double porosity = 0.3;
  double flowMagnitude = 1.0;
  double flowAzimuth = 0.0;
  double flowX = 1.0;
  double flowY = 0.0;
  int numIterations = 4;
  int flowAsComponents = 0;
  bool useRefPointAndFlow = false;
  double refX = 0.0, refY = 0.0;
  double refHead = 0.0;
};

EAemGlobal& aemGetGlobal();

// Subtracted from every coordinate written for MODAEM, added to every one read back.
extern Point3d aemModelOffset;
// The plan diagonal of the model's bounding box.
extern double aemModelSize;
// No offset, and the working files are neither copied nor deleted.
extern bool aemDebugMode;

// "base", "thickness", "hk", "porosity" (any case) of the global options; 0 for other names.
double aemBackgroundPropertyOf(const EAemGlobal& options, const char* name);

#pragma once
// The interpolation engine's current-option variables: one set for 2D runs, one for 3D runs and a
// few shared ones. A run applies its options record to them first (EInterpOptions::Apply), so a run
// never depends on what they held before; other subsystems read and set single ones.

struct inIdwVariables {
  int nodalFunction = 1;
  int nodalCoefficients = 0;
  int interpolationWeights = 0;
  bool useConstantExponent = false;
  double exponent = 2.0;
  int nodalNearestOption = 0, nodalCount = 16, nodalSearchScheme = 1;        // 3D: scheme unused
  int weightsNearestOption = 0, weightsCount = 16, weightsSearchScheme = 1;  // 3D: scheme unused
};

struct inDimensionVariables {
  int method = 1;  // 2D: record codes 0..4; 3D: 0 IDW, 1 natural neighbour, 2 kriging
  bool useLog = false;
  bool truncate = false;
  int truncateOption = 0;
  double truncateMin = 0.0, truncateMax = 0.0;
  bool defaultToHidden = false, defaultToUnloaded = false;
  inIdwVariables idw;
};

inDimensionVariables& inGet2DVariables();
inDimensionVariables& inGet3DVariables();

int inGet2DMethod();
void inSet2DMethod(int method);
int inGet3DMethod();
void inSet3DMethod(int method);
double inGetDefaultExtrapolation();
void inSetDefaultExtrapolation(double value);
double inGetMinimumLogValue();
void inSetMinimumLogValue(double value);
double inGetZScale();
void inSetZScale(double value);

// The clamping bounds of the current run (EInterpOptions::SetTruncationBounds).
void inSetTruncationRange(double lower, double upper);
double inGetTruncationLower();
double inGetTruncationUpper();

// The module defaults to and from the variables.
void inApply2DOptions();
void inGather2DOptions();
void inApply3DOptions();
void inGather3DOptions();

// Settings store exchange: mode 0 load, 1 save, 2 reset to defaults.
void inExchange2DInterpolationSettings(int mode);
void inExchange3DInterpolationSettings(int mode);

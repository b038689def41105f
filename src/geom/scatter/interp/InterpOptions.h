#pragma once
// The options of one interpolation run from a scatter point set: source set and dataset, time step,
// method and its sub-options, log values, truncation, extrapolation value and anisotropy. Before a run
// a record is applied to the engine's current-option variables (Apply); the engine reads only those.
#include <cstdio>
#include <string>
#include <vector>

class functionrec;
struct scatterrec;
struct vertexlistrec;

// Method codes of the records (3D runs accept 1, 3 and 4 only).
enum : int { IN_LINEAR = 0, IN_IDW = 1, IN_CLOUGH_TOCHER = 2, IN_NATURAL_NEIGHBOR = 3, IN_KRIGING = 4 };

// Which points take part: the nearest nearestCount (option 0) or that many per quadrant/octant
// (option 1), found by exhaustive search (scheme 0) or by walking the triangles (scheme 1).
struct ESubsetDefinition {
  int nearestOption = 0;
  int nearestCount = 16;
  int searchScheme = 1;
  // Keeps the old value of each argument out of range (option and scheme 0..1, count above 0).
  void Set(int option, int count, int scheme);
  // which: 1 the nodal subset, 2 the weights subset.
  void Apply(bool is2D, int which) const;
  void Gather(bool is2D, int which);
};

struct EIdwOptions {
  explicit EIdwOptions(bool is2D = true, bool recordWeights = false);
  int nodalFunction;  // 0 constant, 1 gradient plane, 2 quadratic
  double weightExponent = 2.0;
  bool useConstantExponent = false;  // classic 1/d^p instead of the Franke-Nielson weight
  int nodalCoefficients = 0;         // 0 from the nodal subset, 1 from all points
  ESubsetDefinition nodalSubset;
  int interpolationWeights = 0;  // 0 subset, 1 all points, 2 (2D) the enclosing triangle
  ESubsetDefinition weightsSubset;
  int GetNodalFunction() const { return nodalFunction; }
  void SetNodalFunction(int n);  // 0..2, else unchanged
  void SetSubsetCounts(int count);
  void Apply(bool is2D) const;
  void Gather(bool is2D);
};

struct ENatNeighOptions {
  explicit ENatNeighOptions(bool recordWeights = false) : nodalFunction(recordWeights ? 0 : 1) {}
  int nodalFunction;
  int computedFrom = 2;  // 0 natural neighbours, 1 the closest closestCount points, 2 all points
  int closestCount = 64;
  double boundingPercent = 10.0;
  bool extrapolate = true;
  int GetNodalFunction() const { return nodalFunction; }
  void SetNodalFunction(int n);  // 0..2, else unchanged
  void Apply() const;
  void Gather();
};

class EInterpOptions {
 public:
  EInterpOptions(bool is2D, bool recordWeights);

  std::string scatterSetName;  // empty: the active set
  std::string dataSetName;     // empty: the set's active dataset
  double time = 0.0;
  bool allTimeSteps = false;
  bool is2D;
  int method = IN_IDW;
  bool useLog = false;
  bool truncate = false;
  bool defaultToHidden = false;
  bool defaultToUnloaded = false;
  int truncateOption = 0;  // 0 the step's range, else truncateMin..truncateMax
  double logMinimum = 1e-6;
  double defaultExtrapolation = 0.0;
  double truncateMin = 0.0;
  double truncateMax = 1.0;
  double zScale = 1.0;
  double anisotropyRatio = 1.0;
  double anisotropyAzimuth = 0.0;  // degrees
  EIdwOptions idw;
  ENatNeighOptions natNeigh;
  bool recordWeights;

  // --- Cards (INTERPOPTBEG ... INTERPOPTEND); the reader starts after the INTERPOPTBEG line.
  void WriteCards(std::FILE* file) const;
  bool ReadCards(std::FILE* file);

  // --- Setters with their rules
  void SetMethod(int m);
  void SetNodalFunction(int n);
  void SetTime(double t) { time = t; }
  double GetTime() const { return time; }
  bool Is2D() const { return is2D; }
  void Set2D(bool on) { is2D = on; }
  bool GetTruncate() const { return truncate; }
  bool IsKriging() const { return method == IN_KRIGING; }
  void SetScatterSetName(const std::string& name) { scatterSetName = name; }
  void SetDataSetName(const std::string& name) { dataSetName = name; }

  // --- The source: the set named (else the list's active set; its name is stored) and the set's
  // dataset named (else its active one; its name and current step's time are stored). Null when
  // there is nothing to take; nothing is reported.
  scatterrec* FindScatterSet();
  functionrec* FindDataSet(scatterrec* set);
  // The proposed name of the interpolated dataset, e.g. "conc_idw_grad", "conc_10.00idw_grad",
  // "conc_idw_grad_all", with "_log" under log interpolation; empty without a scatter set.
  std::string GetDefaultDataSetName();

  // -1 for null; 0 with allTimeSteps; else the step whose time equals time within 2^-23 relative.
  int GetTimeStepIndex(functionrec* dataSet) const;
  // The run's clamping bounds for one step of the dataset (see inSetTruncationBounds).
  void SetTruncationBounds(functionrec* dataSet, int step) const;
  // The method's name, with the nodal function's for IDW and natural neighbour: long names for
  // display, short ones ("idw_grad") for dataset names.
  std::string GetMethodNames(bool longNames) const;
  // The method's long name alone, and its nodal function's (IDW and natural neighbour; empty otherwise).
  std::string GetMethodLongName() const;
  std::string GetNodalFunctionLongName() const;
  // The nodal function of IDW or natural neighbour (0 constant, 1 gradient plane, 2 quadratic); -1 otherwise.
  int GetNodalFunction() const;

  // --- Anisotropy: distances are measured in the transformed space
  void TransformPoint(double p[3]) const;
  // xyz triples; nothing for kriging or when ratio and z scale are both 1.
  void TransformPoints(double* points, int n) const;
  void TransformVertices(vertexlistrec& vertices) const;

  // --- The engine's current-option variables
  void Apply() const;
  void Gather();
};

// The defaults of the 2D and 3D scatter modules.
EInterpOptions& gInterpOptions2D();
EInterpOptions& gInterpOptions3D();

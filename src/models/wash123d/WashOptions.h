#pragma once
// The option records of the WASH123D simulation, one per group of numerical and output options, with
// their defaults. Choices the simulator takes as codes are kept as their display texts
// (WashOptionCodes.h turns them into codes when the files are written).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/RefTime.h"
#include "platform/Guid.h"

struct EWs3DFlowIterParams {
  friend bool operator==(const EWs3DFlowIterParams&, const EWs3DFlowIterParams&) = default;
  std::int32_t linearIterations = 100;
  double steadyAbsCriterion = 0.01;
  double transientAbsCriterion = 0.01;
  double cutoffVelocity = 0.01;
  double minRelConductivity = 0.001;
  bool WriteCard(std::FILE* file) const;  // IP1
};

struct EWs3DTransIterParams {
  friend bool operator==(const EWs3DTransIterParams&, const EWs3DTransIterParams&) = default;
  std::int32_t linearIterations = 100;
  double steadyRelCriterion = 1.0;
  double transientRelCriterion = 1.0;
  bool WriteCard(std::FILE* file) const;  // IP2
};

// 2D and 1D flow.
struct EWsFlowIterParams {
  friend bool operator==(const EWsFlowIterParams&, const EWsFlowIterParams&) = default;
  std::int32_t linearIterations = 100;
  double depthAbsCriterion = 1.0;
  double velocityRelCriterion = 10.0;
  double cutoffDepth = 0.01;
  double cutoffVelocity = 0.01;
  double rmsFactor = 1.0;
  bool WriteCard(std::FILE* file) const;  // IP1
};

// The density and viscosity relations' first coefficients are fixed at 1.0.
struct EWsFluidProps {
  friend bool operator==(const EWsFluidProps&, const EWsFluidProps&) = default;
  double refDensity = 0.0;
  double densityA2 = 0.0, densityA3 = 0.0, densityA4 = 0.0;
  double refViscosity = 0.0;
  double viscosityA6 = 0.0, viscosityA7 = 0.0, viscosityA8 = 0.0;
  // UN1 to UN4 with the project's length and time units; false, with the error shown and no card
  // written, for units WASH123D does not take.
  bool WriteCards(std::FILE* file) const;
};

struct EWsMassTracking {
  friend bool operator==(const EWsMassTracking&, const EWsMassTracking&) = default;
  std::int32_t trackingGrids = 1;
  std::int32_t velocityChoice = 0;  // 0 mean of the starting and ending points, 1 the starting point
  bool WriteCard(std::FILE* file) const;  // PT1
};

struct EWsChemical {
  friend bool operator==(const EWsChemical&, const EWsChemical&) = default;
  std::string name = "new species";
  std::string icFile = "Not Specified";
  double decayConst = 0.0;
  double diffusionConst = 0.0;
  double icConcentration = 0.0;
  std::int32_t id = 1;
};
// Appends the chemical with the smallest positive id that no chemical of the list uses.
void wsAddChemical(std::vector<EWsChemical>& chemicals, EWsChemical chemical);

struct EWs3DFlowSolvOpts {
  friend bool operator==(const EWs3DFlowSolvOpts&, const EWs3DFlowSolvOpts&) = default;
  bool massLumping = false;
  std::string solver = "Point-wise iterative matrix solver";
  std::string quadrature = "Nodal/Nodal";
  std::string flowSolution = "Galerkin FE";
  double relaxation = 0.0;
  // OP2 and OP3; runType is OP2's first field (1 transient, 0 steady or a steady initial condition).
  bool WriteCards(std::FILE* file, int runType) const;
};

struct EWs3DTransSolvOpts {
  friend bool operator==(const EWs3DTransSolvOpts&, const EWs3DTransSolvOpts&) = default;
  bool massLumping = false;
  bool adaptedPredictor = false;
  bool upstreamWeighting = false;
  std::string solver = "Point-wise iterative matrix solver";
  std::string quadrature = "Nodal/Nodal";
  double relaxation = 0.0;
  bool WriteCards(std::FILE* file) const;  // OP2, OP3
};

struct EWs2DFlowSolvOpts {
  friend bool operator==(const EWs2DFlowSolvOpts&, const EWs2DFlowSolvOpts&) = default;
  bool massLumping = false;
  bool eddyViscosity = false;
  std::string solver = "Point-wise iterative matrix solver";
  std::string quadrature = "Nodal/Nodal";
  std::string flowSolution = "Diffusion wave model (FEM)";
  std::string waveDirections = "Use velocity direction";
  double relaxation = 0.0;
  double angle1 = 0.0, angle2 = 0.0;
  bool WriteCards(std::FILE* file) const;  // OP2, OP3, OP5
};

struct EWs1DFlowSolvOpts {
  friend bool operator==(const EWs1DFlowSolvOpts&, const EWs1DFlowSolvOpts&) = default;
  bool massLumping = false;
  bool eddyViscosity = false;
  std::string solver = "Direct Band";
  std::string quadrature = "Nodal";
  std::string flowSolution = "Kinematic wave model";
  double relaxation = 1.0;
  bool WriteCards(std::FILE* file) const;  // OP2, OP3
  // The option of the code; left as it was for a code its table does not hold.
  void SetSolverByCode(int code);
  void SetQuadratureByCode(int code);
  void SetFlowModelByCode(int code);
  void SetRelaxation(double value) { relaxation = value; }
};

struct EWsNonlinearOpts {
  friend bool operator==(const EWsNonlinearOpts&, const EWsNonlinearOpts&) = default;
  std::string weighting = "Crank-Nicolson";
  std::int32_t iterations1D = 10, iterations2D = 10, iterations3D = 10;
  double relaxStart = 0.0, relaxMin = 0.0, relaxMax = 0.0, relaxIncrement = 0.0, relaxReduction = 0.0;
};

struct EWsTimePeriod {
  friend bool operator==(const EWsTimePeriod&, const EWsTimePeriod&) = default;
  double length = 1.0;
  std::int32_t steps3DFlow = 1;
  std::int32_t ratio3DTrans = 1;  // 3D transport steps per 3D flow step
  std::int32_t ratio2DFlow = 1;   // 2D flow steps per 3D flow step
  std::int32_t ratio1DFlow = 1;   // 1D flow steps per 2D flow step
};

struct EWsTimeControl {
  friend bool operator==(const EWsTimeControl&, const EWsTimeControl&) = default;
  bool useDates = false;
  reftimerec referenceTime;  // 1 January 1900, midnight
  std::vector<EWsTimePeriod> periods;
  // The sum of the period lengths.
  double GetTotalTime() const;
};

struct EWs3DFlowInitConds {
  friend bool operator==(const EWs3DFlowInitConds&, const EWs3DFlowInitConds&) = default;
  std::int32_t icType = 0;      // 0 cold start, 1 hot start
  std::int32_t fileFormat = 0;  // 0 ASCII, 1 binary
  std::int32_t headType = 0;    // 0 pressure head, 1 total head
  double hotStartTime = 0.0, headValue = 0.0, vx = 0.0, vy = 0.0, vz = 0.0, moistureValue = 0.0;
  bool headFromFile = false, velocityFromFile = false, moistureFromFile = false;
  std::string headFile = "Not Specified", velocityFile = "Not Specified", moistureFile = "Not Specified";
  bool WriteCards(std::FILE* file) const;  // ICH, ICU, ICM, ICS, ICT, ICF
};

struct EWs3DTransInitConds {
  friend bool operator==(const EWs3DTransInitConds&, const EWs3DTransInitConds&) = default;
  std::int32_t icType = 0;
  std::int32_t fileFormat = 0;
  double hotStartTime = 0.0;
  bool fromFile = false;  // the chemicals' initial concentrations come from their icFile
  // IC1, then IC2 with each chemical's id and initial concentration.
  bool WriteCards(std::FILE* file, const std::vector<EWsChemical>& chemicals) const;
};

struct EWsFlowInitConds {
  friend bool operator==(const EWsFlowInitConds&, const EWsFlowInitConds&) = default;
  virtual ~EWsFlowInitConds() = default;
  std::int32_t icType = 0;
  std::int32_t fileFormat = 0;
  std::int32_t levelType = 0;  // 0 depth, 1 stage
  double hotStartTime = 0.0, levelValue = 0.0, vx = 0.0, vy = 0.0;
  bool levelFromFile = false, velocityFromFile = false;
  std::string levelFile = "Not Specified", velocityFile = "Not Specified";
  // The ICH, ICU, ICS, ICT and ICF cards; vy only with two velocity components. False for no file.
  virtual bool Write(std::FILE* file, int velocityComponents) const;
};

struct EWs2DFlowInitConds : EWsFlowInitConds {};

struct EWs1DBcEntry;
template <class Entry>
class EWsBcKinds;
class E1DMesh;
struct scatterrec;
struct trianglelistrec;

struct EWs1DFlowInitConds : EWsFlowInitConds {
  friend bool operator==(const EWs1DFlowInitConds&, const EWs1DFlowInitConds&) = default;
  bool generateFromScatter = false;
  Guid scatterSetId;
  std::string scatterDatasetName;
  // Set by the 1D writer for one write: the simulation's name and its 1D boundary conditions.
  std::string outputPath;
  const EWsBcKinds<EWs1DBcEntry>* bc1DLists = nullptr;
  // With a chosen scatter set and data set the starting stage is generated into outputPath's
  // ".1stg" first; when that works the cards read the level from it and levelFile keeps its name.
  // Then the cards as the base writes them.
  bool Write(std::FILE* file, int velocityComponents);
  // The starting stage-depth file of the 1D mesh, interpolated from the scatter set; false, with
  // the reason shown, when it could not be made.
  bool GenerateStageFile(const std::string& path);
  // One starting value per 1D node, then one per lake of bc1DLists in ascending lake number, from
  // the triangulated scatter set's values (by point number). A point number outside the values
  // throws std::out_of_range.
  void InterpolateFromScatter(const E1DMesh& mesh, const scatterrec& set, const trianglelistrec& triangles,
                              const std::vector<float>& values, std::vector<double>& out) const;
};

struct EWs3DOutputControl {
  friend bool operator==(const EWs3DOutputControl&, const EWs3DOutputControl&) = default;
  bool printFlowInfo = true, savePressureHead = true, saveMoisture = true, saveVelocity = true,
       saveConcentration = true;
  std::int32_t printMode = 0, saveMode = 0, xsectMode = 0;  // 0 every n-th time step, 1 at given times
  std::int32_t hasCrossSections = 0;
  std::int32_t printEvery = 1, saveEvery = 1, xsectEvery = 1;
  bool printDiagnostic = true;
  std::vector<double> printTimes, saveTimes, xsectTimes;
};

struct EWsFlowOutputControl {
  friend bool operator==(const EWsFlowOutputControl&, const EWsFlowOutputControl&) = default;
  bool saveDepth = true, saveVelocity = true;
  std::int32_t printMode = 0, saveMode = 0, xsectMode = 0;
  std::int32_t hasCrossSections = 0;
  bool printDiagnostic = true;
  std::int32_t printEvery = 1, saveEvery = 1, xsectEvery = 1;
  std::vector<double> printTimes, saveTimes, xsectTimes;
};

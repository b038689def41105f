#pragma once
// The one FEMWATER simulation of the project: whether it exists, the names of its files, its titles
// and every model-control value its input cards carry. The boundary conditions hang on the 3D mesh
// and the materials on the material list; this record does not repeat them. Option codes are the
// zero-based indexes of the dialog choices.
#include <array>
#include <string>
#include <vector>

#include "data/RefTime.h"

struct fwrunoptionsrec {
  bool massLumping = true;
  bool midDifference = false;
  bool splineSmooth = true;
  double nonlinearRelaxation = 1.0;
  double relaxationMin = 0.01;
  double relaxationMax = 1.5;
  double relaxationIncrement = 0.005;
  double relaxationReduction = 0.6667;
  double linearRelaxation = 1.0;
  int solverOption = 0;      // pointwise, PCG polynomial, PCG incomplete Choleski
  int quadratureOption = 3;  // nodal/nodal, nodal/Gaussian, Gaussian/nodal, Gaussian/Gaussian
  int weightingFactor = 1;   // Crank-Nicolson central, backward difference
  int sorptionIsotherm = 0;  // linear, Freundlich, Langmuir
};

struct fwoutputrec {
  int printInterval = 1;
  int saveInterval = 1;
  bool printDiagnostics = true;
  bool printCyclicChange = false;
  int printTimesOption = 0;  // 0 every printInterval-th step, 1 at printTimes
  int binaryOutput = 1;      // 0 ASCII, 1 binary
  int saveTimesOption = 0;   // 0 every saveInterval-th step, 1 at saveTimes
  unsigned char printFlow = 1;
  unsigned char printTotalHead = 1;
  unsigned char printPressureHead = 1;
  unsigned char printConcentration = 1;
  unsigned char printFlux = 0;
  unsigned char printMoisture = 0;
  unsigned char printVelocity = 0;
  unsigned char savePressureHead = 1;
  unsigned char saveMoisture = 0;
  unsigned char saveVelocity = 1;
  unsigned char saveConcentration = 1;
  unsigned char saveFlux = 0;
  int variableTimeSteps = 0;  // 0 constant, 1 variable
  double initialTimeStep = 1.0;
  double timeStepChange = 1.0;
  double maxTimeStep = 1.0;
  std::vector<double> printTimes;
  std::vector<double> saveTimes;
  // What the time-list editor's initialisation last used for each list.
  std::array<double, 4> printTimesInit{1.0, 12.0, 1.0, 1.0};
  std::array<double, 4> saveTimesInit{1.0, 12.0, 1.0, 1.0};
  bool dialogFlag = false;  // kept for the output-control dialog
};

struct femwaterrec {
  bool exists = false;
  bool pathlinesDirty = false;
  int useExistingGeometry = 0;  // 0 the geometry file is written with each simulation, 1 an existing one is used

  // Names without folder are relative to modelFolder, which ends in a separator (or is empty). Until
  // the simulation is named, its files carry the program's default names.
  std::string modelFolder, superFileName;
  std::string geometryFolder, geometryFileName = "femwater.3dm";
  std::string bcFileName = "femwater.3bc", printFileName = "femwater.out";
  std::string pressureHeadFileName = "femwater.phd", moistureFileName = "femwater.mcn";
  std::string velocityFileName = "femwater.vel", concentrationFileName = "femwater.con";
  std::string fluxFileName = "femwater.flx";
  // The initial-condition files and the flow field of a transport-only run, as full paths once chosen.
  std::string icPressureHeadFile, icConcentrationFile = "femwater.con", flowPressureHeadFile = "femwater.phd";

  std::array<std::string, 3> geometryTitles, modelTitles;

  int simulationType = 0;   // flow only, transport only, coupled
  int steadyTransient = 0;  // steady state, transient
  fwrunoptionsrec runOptions;
  unsigned char op5Integer = 0;
  double op5Real = 0.0;

  int maxNonlinearFlowIter = 40;
  int maxRainSeepageCycles = 10;
  int maxLinearFlowIter = 400;
  double steadyFlowTolerance = 0.01;
  double transientFlowTolerance = 0.01;
  int maxNonlinearTransportIter = 40;
  int maxLinearTransportIter = 400;
  double transportTolerance = 0.01;
  int maxCoupledIter = 10;
  double coupledIterParam = 0.5;
  double coupledHeadTolerance = 0.01;
  double coupledConcTolerance = 0.05;

  int trackGridsX = 1, trackGridsY = 1, trackGridsZ = 1;
  int trackPattern = 1;  // 0 the average velocity, 1 the velocity at the starting point

  double maxSimulationTime = 12.0;
  double constantTimeStep = 1.0;
  int variableTimeStepSeries = -1;  // curve id of the variable time steps, -1 for none
  reftimerec referenceTime;

  int icStartType = 0;  // cold start, hot start
  double hotStartTime = 0.0;
  int icHeadSource = 0;  // constant total head, dataset file
  double icConstantHead = 0.0;
  int icConcSource = 0;  // constant, dataset file
  double icConstantConc = 0.0;
  int icFileBinary = 0;
  int flowFileBinary = 0;
  int flowFileTransient = 0;

  double waterDensity = 1000.0;
  double waterViscosity = 0.0;
  double waterCompressibility = 0.0;
  double gravity = 127000000.0;
  std::array<double, 8> coeffA{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0};

  double pondingDepth = 0.0;
  double minPressureHead = 0.0;

  fwoutputrec output;
  // Total, positive sum, negative sum and flux of the selection in the active flux dataset.
  std::array<double, 4> fluxTotals{};

  femwaterrec() { referenceTime.used = false; }
};

// The global record, alive for the whole run.
femwaterrec& fwRecord();

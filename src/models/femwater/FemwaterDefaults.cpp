#include "models/femwater/FemwaterDefaults.h"

#include <string>

#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterRecord.h"

namespace {

void resetValues(femwaterrec& r) {
  const femwaterrec fresh;
  r.maxNonlinearFlowIter = fresh.maxNonlinearFlowIter;
  r.maxRainSeepageCycles = fresh.maxRainSeepageCycles;
  r.maxLinearFlowIter = fresh.maxLinearFlowIter;
  r.steadyFlowTolerance = fresh.steadyFlowTolerance;
  r.transientFlowTolerance = fresh.transientFlowTolerance;
  r.maxNonlinearTransportIter = fresh.maxNonlinearTransportIter;
  r.maxLinearTransportIter = fresh.maxLinearTransportIter;
  r.transportTolerance = fresh.transportTolerance;
  r.maxCoupledIter = fresh.maxCoupledIter;
  r.coupledIterParam = fresh.coupledIterParam;
  r.coupledHeadTolerance = fresh.coupledHeadTolerance;
  r.coupledConcTolerance = fresh.coupledConcTolerance;
  r.trackGridsX = fresh.trackGridsX, r.trackGridsY = fresh.trackGridsY, r.trackGridsZ = fresh.trackGridsZ;
  r.trackPattern = fresh.trackPattern;
  r.maxSimulationTime = fresh.maxSimulationTime;
  r.constantTimeStep = fresh.constantTimeStep;
  r.output.variableTimeSteps = fresh.output.variableTimeSteps;
  r.simulationType = fresh.simulationType;
  r.steadyTransient = fresh.steadyTransient;
  r.icStartType = fresh.icStartType;
  r.hotStartTime = fresh.hotStartTime;
  r.icHeadSource = fresh.icHeadSource;
  r.icConstantHead = fresh.icConstantHead;
  r.icConcSource = fresh.icConcSource;
  r.icConstantConc = fresh.icConstantConc;
  r.waterDensity = fresh.waterDensity;
  r.waterViscosity = fresh.waterViscosity;
  r.gravity = fresh.gravity;
  r.coeffA = fresh.coeffA;
  r.pondingDepth = fresh.pondingDepth;
  r.minPressureHead = fresh.minPressureHead;
}

// Each call reads (write 0) or writes (write 1) one key of the section.
class SectionExchange {
 public:
  SectionExchange(const char* section, unsigned char write) : section_(section), write_(write) {
    stBeginSection(section_);
  }
  SectionExchange& integer(const char* key, int& value) {
    stExchangeInt(section_, key, &value, write_, 0);
    return *this;
  }
  SectionExchange& real(const char* key, double& value) {
    stExchangeDouble(section_, key, &value, write_, 0);
    return *this;
  }
  SectionExchange& flag(const char* key, bool& value) {
    stExchangeBool(section_, key, &value, write_, 0);
    return *this;
  }
  SectionExchange& byte(const char* key, unsigned char& value) {
    stExchangeChar(section_, key, &value, write_, 0);
    return *this;
  }

 private:
  std::string section_;
  unsigned char write_;
};

void exchangeValues(femwaterrec& r, unsigned char write) {
  fwrunoptionsrec& o = r.runOptions;
  SectionExchange("Run Option Parameters", write)
      .integer("Flow/Transport Simulation Option", r.simulationType)
      .integer("Steady state/transient option", r.steadyTransient)
      .flag("Mass lumping", o.massLumping)
      .flag("Mid-difference", o.midDifference)
      .flag("Spline smooth", o.splineSmooth)
      .integer("Solver option", o.solverOption)
      .integer("Quadrature option", o.quadratureOption)
      .integer("Weighting factor", o.weightingFactor)
      .real("Iter. parameter for non-linear flow and transport", o.nonlinearRelaxation)
      .real("Min value", o.relaxationMin)
      .real("Max value", o.relaxationMax)
      .real("Increment step", o.relaxationIncrement)
      .real("Reduction factor", o.relaxationReduction)
      .real("Iter. parameter for linear flow and transport", o.linearRelaxation)
      .integer("Sorption isotherm option", o.sorptionIsotherm);
  SectionExchange("Initial Conditions", write)
      .integer("Initial condition start type", r.icStartType)
      .real("Hot start time", r.hotStartTime)
      .integer("Initial pressure head conditions source", r.icHeadSource)
      .real("Initial constant total head", r.icConstantHead)
      .integer("Initial concentration conditions source", r.icConcSource)
      .real("Initial constant concentration", r.icConstantConc);
  SectionExchange("Iteration Parameters", write)
      .integer("# iter. Non-linear Flow Equation", r.maxNonlinearFlowIter)
      .integer("# Cycles Rain Seepage", r.maxRainSeepageCycles)
      .integer("# iter. Linear Flow Equation", r.maxLinearFlowIter)
      .real("Steady Convergence For Flow Simulation", r.steadyFlowTolerance)
      .real("Transient Convergence For Flow Simulation", r.transientFlowTolerance)
      .integer("# iter. Non-linear Transport Equation", r.maxNonlinearTransportIter)
      .integer("# iter. Linear Transport Equation", r.maxLinearTransportIter)
      .real("Transient Convergence For Transport Simulation", r.transportTolerance)
      .integer("# iter. Coupled Transient", r.maxCoupledIter)
      .real("Iter. Param. Coupled Transient", r.coupledIterParam)
      .real("Transient convergence head", r.coupledHeadTolerance)
      .real("Transient convergence concentration", r.coupledConcTolerance);
  SectionExchange("Control Tracking Parameters", write)
      .integer("Num. Grids in X-dir", r.trackGridsX)
      .integer("Num. Grids in Y-dir", r.trackGridsY)
      .integer("Num. Grids in Z-dir", r.trackGridsZ)
      .integer("Particle Tracking Pattern", r.trackPattern);
  fwoutputrec& out = r.output;
  SectionExchange("Time Control", write)
      .real("Max. simulation time", r.maxSimulationTime)
      .integer("Constant/Variable time step", out.variableTimeSteps)
      .real("Constant time step value", r.constantTimeStep);
  SectionExchange("Output Control", write)
      .flag("Print diagnostic output", out.printDiagnostics)
      .flag("Print cyclic change", out.printCyclicChange)
      .integer("Print times option", out.printTimesOption)
      .integer("Print interval", out.printInterval)
      .byte("Print flow information", out.printFlow)
      .byte("Print total head", out.printTotalHead)
      .byte("Print pressure head", out.printPressureHead)
      .byte("Print concentration", out.printConcentration)
      .byte("Print flux", out.printFlux)
      .byte("Print moisture content", out.printMoisture)
      .byte("Print darcy velocity", out.printVelocity)
      .integer("ASCII/Binary format", out.binaryOutput)
      .integer("Save options", out.saveTimesOption)
      .integer("Save interval", out.saveInterval)
      .byte("Save pressure head file", out.savePressureHead)
      .byte("Save nodal moisture content file", out.saveMoisture)
      .byte("Save velocity file", out.saveVelocity)
      .byte("Save concentration file", out.saveConcentration);
  SectionExchange("Initialize time steps", write)
      .real("Initial time step size", out.initialTimeStep)
      .real("Percent change in time step size", out.timeStepChange)
      .real("Maximum delta time step", out.maxTimeStep);
  SectionExchange("Fluid Properties", write)
      .real("Density of water", r.waterDensity)
      .real("Viscosity of water", r.waterViscosity)
      .real("Compressibility of water", r.waterCompressibility)
      .real("Acceleration of gravity", r.gravity);
  SectionExchange coefficients("Fluid Coefficients", write);
  for (int i = 0; i < 8; ++i) coefficients.real(("A" + std::to_string(i + 1)).c_str(), r.coeffA[i]);
  SectionExchange("Rainfall/evaporation RS3", write)
      .real("Ponding depth", r.pondingDepth)
      .real("Minimum pressure head", r.minPressureHead);
}

// A choice read from the store that names no dialog choice takes its reset value, so that the
// dialogs and the card writers never index past their lists.
void keepChoicesInRange(femwaterrec& r) {
  const femwaterrec fresh;
  auto within = [](int& value, int count, int fallback) {
    if (value < 0 || value >= count) value = fallback;
  };
  within(r.simulationType, 3, fresh.simulationType);
  within(r.steadyTransient, 2, fresh.steadyTransient);
  within(r.runOptions.solverOption, 3, fresh.runOptions.solverOption);
  within(r.runOptions.quadratureOption, 4, fresh.runOptions.quadratureOption);
  within(r.runOptions.weightingFactor, 2, fresh.runOptions.weightingFactor);
  within(r.runOptions.sorptionIsotherm, 3, fresh.runOptions.sorptionIsotherm);
  within(r.icStartType, 2, fresh.icStartType);
  within(r.icHeadSource, 2, fresh.icHeadSource);
  within(r.icConcSource, 2, fresh.icConcSource);
  within(r.trackPattern, 2, fresh.trackPattern);
  within(r.output.variableTimeSteps, 2, fresh.output.variableTimeSteps);
  within(r.output.printTimesOption, 2, fresh.output.printTimesOption);
  within(r.output.saveTimesOption, 2, fresh.output.saveTimesOption);
  within(r.output.binaryOutput, 2, fresh.output.binaryOutput);
}

}  // namespace

void fwExchangeDefaults(int mode) {
  femwaterrec& r = fwRecord();
  if (mode == 0 || mode == 2) resetValues(r);
  if (mode == 0 || mode == 1) exchangeValues(r, mode == 1 ? 1 : 0);
  if (mode != 0) return;
  keepChoicesInRange(r);
  if (me3DMesh().nodes.numNodes == 0) r.geometryTitles = {};
  r.modelTitles = {};
}

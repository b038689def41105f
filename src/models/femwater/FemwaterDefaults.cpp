/*
 * Gives the FEMWATER record its starting values and exchanges them with the settings store. The
 * mode passed to fwExchangeDefaults picks the path: 0 resets the record, loads the stored values
 * over it, checks the choices and clears titles; 1 stores the record as it is; 2 only resets.
 * Loading and storing share one list of keys with a flag for the direction, so a value is stored
 * and found under the same name. All steps work on the record that fwRecord returns, so their
 * effect is seen wherever that record is used.
 */
#include "models/femwater/FemwaterDefaults.h"

#include <string>

#include "core/settings/SettingsSectionExchange.h"
#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterRecord.h"

namespace {

// Copies chosen fields one by one instead of assigning a whole new record, because the record also
// holds data that a reset leaves alone, such as the titles, the run options and the print and save
// choices. A field added to the record is not reset until it is listed here.
void resetValues(femwaterrec& r) {
  // A newly made record supplies the starting values, so the numbers are set in the record type
  // and not repeated here. keepChoicesInRange takes its fallbacks from the same source.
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
  // Of the output settings, only the choice between constant and variable time steps is reset.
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

// With write 1 the record goes to the store, and with 0 the store goes to the record. Stored
// values are found by their section and key names, so renaming one loses touch with what was saved
// under the old name. No range is checked in this list, which is why a load has to be followed by
// keepChoicesInRange.
void exchangeValues(femwaterrec& r, unsigned char write) {
  fwrunoptionsrec& o = r.runOptions;
  SettingsSectionExchange("Run Option Parameters", write)
      .key("Flow/Transport Simulation Option", r.simulationType)
      .key("Steady state/transient option", r.steadyTransient)
      .key("Mass lumping", o.massLumping)
      .key("Mid-difference", o.midDifference)
      .key("Spline smooth", o.splineSmooth)
      .key("Solver option", o.solverOption)
      .key("Quadrature option", o.quadratureOption)
      .key("Weighting factor", o.weightingFactor)
      .key("Iter. parameter for non-linear flow and transport", o.nonlinearRelaxation)
      .key("Min value", o.relaxationMin)
      .key("Max value", o.relaxationMax)
      .key("Increment step", o.relaxationIncrement)
      .key("Reduction factor", o.relaxationReduction)
      .key("Iter. parameter for linear flow and transport", o.linearRelaxation)
      .key("Sorption isotherm option", o.sorptionIsotherm);
  SettingsSectionExchange("Initial Conditions", write)
      .key("Initial condition start type", r.icStartType)
      .key("Hot start time", r.hotStartTime)
      .key("Initial pressure head conditions source", r.icHeadSource)
      .key("Initial constant total head", r.icConstantHead)
      .key("Initial concentration conditions source", r.icConcSource)
      .key("Initial constant concentration", r.icConstantConc);
  SettingsSectionExchange("Iteration Parameters", write)
      .key("# iter. Non-linear Flow Equation", r.maxNonlinearFlowIter)
      .key("# Cycles Rain Seepage", r.maxRainSeepageCycles)
      .key("# iter. Linear Flow Equation", r.maxLinearFlowIter)
      .key("Steady Convergence For Flow Simulation", r.steadyFlowTolerance)
      .key("Transient Convergence For Flow Simulation", r.transientFlowTolerance)
      .key("# iter. Non-linear Transport Equation", r.maxNonlinearTransportIter)
      .key("# iter. Linear Transport Equation", r.maxLinearTransportIter)
      .key("Transient Convergence For Transport Simulation", r.transportTolerance)
      .key("# iter. Coupled Transient", r.maxCoupledIter)
      .key("Iter. Param. Coupled Transient", r.coupledIterParam)
      .key("Transient convergence head", r.coupledHeadTolerance)
      .key("Transient convergence concentration", r.coupledConcTolerance);
  SettingsSectionExchange("Control Tracking Parameters", write)
      .key("Num. Grids in X-dir", r.trackGridsX)
      .key("Num. Grids in Y-dir", r.trackGridsY)
      .key("Num. Grids in Z-dir", r.trackGridsZ)
      .key("Particle Tracking Pattern", r.trackPattern);
  fwoutputrec& out = r.output;
  // The choice of step kind and the constant step have keys here, but the curve that variable
  // steps use does not.
  SettingsSectionExchange("Time Control", write)
      .key("Max. simulation time", r.maxSimulationTime)
      .key("Constant/Variable time step", out.variableTimeSteps)
      .key("Constant time step value", r.constantTimeStep);
  SettingsSectionExchange("Output Control", write)
      .key("Print diagnostic output", out.printDiagnostics)
      .key("Print cyclic change", out.printCyclicChange)
      .key("Print times option", out.printTimesOption)
      .key("Print interval", out.printInterval)
      .key("Print flow information", out.printFlow)
      .key("Print total head", out.printTotalHead)
      .key("Print pressure head", out.printPressureHead)
      .key("Print concentration", out.printConcentration)
      .key("Print flux", out.printFlux)
      .key("Print moisture content", out.printMoisture)
      .key("Print darcy velocity", out.printVelocity)
      .key("ASCII/Binary format", out.binaryOutput)
      .key("Save options", out.saveTimesOption)
      .key("Save interval", out.saveInterval)
      .key("Save pressure head file", out.savePressureHead)
      .key("Save nodal moisture content file", out.saveMoisture)
      .key("Save velocity file", out.saveVelocity)
      .key("Save concentration file", out.saveConcentration);
  SettingsSectionExchange("Initialize time steps", write)
      .key("Initial time step size", out.initialTimeStep)
      .key("Percent change in time step size", out.timeStepChange)
      .key("Maximum delta time step", out.maxTimeStep);
  SettingsSectionExchange("Fluid Properties", write)
      .key("Density of water", r.waterDensity)
      .key("Viscosity of water", r.waterViscosity)
      .key("Compressibility of water", r.waterCompressibility)
      .key("Acceleration of gravity", r.gravity);
  // Held in a variable, unlike the other sections, because its keys are added in a loop. Index 0
  // uses the key "A1" and index 7 the key "A8".
  SettingsSectionExchange coefficients("Fluid Coefficients", write);
  for (int i = 0; i < 8; ++i) coefficients.key(("A" + std::to_string(i + 1)).c_str(), r.coeffA[i]);
  SettingsSectionExchange("Rainfall/evaporation RS3", write)
      .key("Ponding depth", r.pondingDepth)
      .key("Minimum pressure head", r.minPressureHead);
}

// A choice read from the store that names no dialog choice takes its reset value, so that the
// dialogs and the card writers never index past their lists.
void keepChoicesInRange(femwaterrec& r) {
  const femwaterrec fresh;
  // The count is the number of choices, so valid values run from 0 to count - 1. With a count of
  // 2, both -1 and 2 are replaced by the fallback, while 0 and 1 stay.
  auto within = [](int& value, int count, int fallback) {
    if (value < 0 || value >= count) value = fallback;
  };
  // Each count has to match the choices in use: when a choice is added without raising its count
  // here, a stored setting that picks it is put back to the fallback at every load.
  within(r.simulationType, 3, fresh.simulationType);
  within(r.steadyTransient, 2, fresh.steadyTransient);
  within(r.runOptions.solverOption, 3, fresh.runOptions.solverOption);
  // The four choices match the four quadrature codes that the card writer looks up by this number.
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
  // The reset has to come before the load, or it would overwrite the values just read. Mode 1
  // skips it, since the record's present values are the ones to be stored.
  if (mode == 0 || mode == 2) resetValues(r);
  // Mode 2 does not touch the store, so a reset leaves the saved defaults as they are.
  if (mode == 0 || mode == 1) exchangeValues(r, mode == 1 ? 1 : 0);
  // The steps below belong to a load alone. Mode 1 therefore stores the choices unchecked, modes 1
  // and 2 leave the titles as they are, and a mode other than 0, 1 or 2 changes nothing.
  if (mode != 0) return;
  // Has to follow the load, since the numbers it corrects come from the store.
  keepChoicesInRange(r);
  // Geometry titles are cleared only when the 3D mesh has no nodes, whereas the model titles are
  // cleared by each load.
  if (me3DMesh().nodes.numNodes == 0) r.geometryTitles = {};
  r.modelTitles = {};
}

#pragma once
// The one WASH123D simulation of a project (none when wsSimulation is null): which domains it
// simulates, its option records and its boundary-condition store. It has no storage in the project
// file: it travels as the WASH123D input files written at every save.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/wash123d/WashBcStore.h"
#include "models/wash123d/WashOptions.h"

class ETreeItemConMod;

class EWsSimulation {
 public:
  // Stores the path with its extension removed as name.
  void SetName(const std::string& path);
  // A copy of the time control.
  EWsTimeControl GetTimeControl() const { return timeControl; }
  // Empties the chemicals and the boundary-condition store.
  void Clear();
  // Each chemical with the id gets the value. Without one, a chemical with the defaults is appended
  // with the id, its default name made unique (but for the name setter, which stores the name as
  // given) and the value.
  void SetChemicalName(std::int32_t id, const std::string& chemicalName);
  void SetChemicalDecay(std::int32_t id, double value);
  void SetChemicalDiffusion(std::int32_t id, double value);
  void SetChemicalInitialConc(std::int32_t id, double value);
  // Turns the cross-section profiles of kind 10 of the 1D lists into conveyance curves of the list
  // "Conveyance curves" (made afresh): each entry's curve ids become its area, wetted-perimeter and
  // top-width curves, and kind 11 gains the node's top width at its highest level.
  bool BuildConveyanceCurves(EWsBcKinds<EWs1DBcEntry>& lists) const;
  // The three curves of one profile (station, elevation) and its top width at the highest level;
  // the outputs stay as they were when the profile makes none.
  void MakeConveyanceCurves(int profileId, int& areaCurve, int& perimeterCurve, int& topWidthCurve,
                            double& topWidth) const;
  // Map -> WASH123D, defined with the mapping (maptowash/WashMapConceptualModel.cpp): the WASH123D
  // conceptual model's coverages become the boundary-condition store. False when it was aborted
  // (2D and 3D subdomains that do not match, no WASH123D conceptual model).
  bool MapConceptualModel();
  // The conceptual model to map, checking its chemicals against the simulation's; null for none.
  ETreeItemConMod* SelectConceptualModel();
  // The boundary-condition lists of the redraw (WashBcDisplay.cpp); force rebuilds every list.
  void DrawAreaBcSymbols(unsigned char force) const;
  void DrawNodeBcSymbols(unsigned char force) const;
  void DrawNodeBcValues(unsigned char force) const;
  void DrawAreaBcValues(unsigned char force) const;
  // Empties the store and rebuilds every list empty, so no symbol outlives the record.
  void DiscardBcDrawings();
  // The boundary-condition reports (WashBcReports.cpp), appended to the text: the 3D flow (flow
  // true) or transport conditions, and the 2D flow conditions.
  void Report3DBcs(std::string& text, bool flow) const;
  void Report2DBcs(std::string& text) const;
  // One kind's title and table, nothing when it has no entries; node labels or element.face labels.
  void Report3DKind(std::string& text, int kind, bool nodes, bool flow) const;
  void Report2DKind(std::string& text, int kind) const;

  std::string name;  // base of the files' names: a path without its extension
  bool initialised = false;
  bool model3DFlow = true;
  bool model3DTransport = false;
  bool model2DFlow = false;
  bool model1DFlow = false;
  bool transient = false;
  bool conveyanceByDivisions = true;
  bool densityDependent = false;
  bool steadyStateIC = false;
  bool saveGeometryZopa = false;
  bool weak3D2DCoupling = true;
  bool weak2D1DCoupling = true;
  std::int32_t conveyanceDivisions = 10;
  double conveyanceDepthIncrement = 1.0;
  std::string linkageDataPath;
  EWs3DFlowIterParams iter3DFlow;
  EWs3DTransIterParams iter3DTransport;
  EWsFlowIterParams iter2DFlow;
  EWsFlowIterParams iter1DFlow;
  EWsFluidProps fluid;
  EWsMassTracking track3DTransport;
  EWsMassTracking track2DFlow;
  EWsMassTracking track1DFlow;
  std::vector<EWsChemical> chemicals;
  EWs3DFlowSolvOpts solv3DFlow;
  EWs3DTransSolvOpts solv3DTransport;
  EWs2DFlowSolvOpts solv2DFlow;
  EWs1DFlowSolvOpts solv1DFlow;
  EWsNonlinearOpts nonlinear;
  EWsTimeControl timeControl;
  EWs3DFlowInitConds ic3DFlow;
  EWs3DTransInitConds ic3DTransport;
  EWs2DFlowInitConds ic2DFlow;
  EWs1DFlowInitConds ic1DFlow;
  EWs3DOutputControl out3D;
  EWsFlowOutputControl out2D;
  EWsFlowOutputControl out1D;
  EWsBcKinds<EWs1DBcEntry> bc1D;
  EWsBcKinds<EWs2DBcEntry> bc2D;
  EWsBcKinds<EWs3DFlowBcEntry> bc3DFlow;
  EWsBcKinds<EWs3DTransportBcEntry> bc3DTransport;
};

// Null when there is no simulation.
extern std::unique_ptr<EWsSimulation> wsSimulation;

// A new simulation with every default, replacing an existing one after "This will delete all current
// WASH123D data" (Cancel keeps it); the project counts as modified either way. False only when the
// new record could not be made, which leaves any old one in place.
bool wsNewSimulation(const std::string& name);
// Deletes the simulation when there is one; marks the project modified and asks for a redraw.
bool wsDeleteSimulation();
// Marks the project modified; checks nothing.
bool wsCheckSimulation();
// A record exists and New Simulation completed.
bool wsSimulationExists();
// The domain switches; false without a record, whether or not it is initialised.
bool wsIs3DFlowOn();
bool wsIs3DTransportOn();
bool wsIs2DFlowOn();
bool wsIs1DFlowOn();
bool wsIsTransient();
void wsSetSimulationName(const std::string& path);
// The simulation's name and ".wss"; empty without a simulation or a name.
std::string wsGetSuperFileName();
// The reference time as a date number (days since 30 December 1899); 0 without a record.
double wsGetReferenceTime();
bool wsUseDates();

// The simulation in the rest of the program: the project's delete-all-data deletes it.
void wsInstallWash123d();

#pragma once
// The one SEEP2D simulation on the 2D mesh: the flag that says it exists, its analysis options and
// its life with the mesh. The conditions hang on the mesh nodes and the flux-edge list
// (Seep2dConditions.h), the file names in Seep2dSuperFile.h.
#include <string>

struct seep2danalysisrec {
  double totalFlowRate = 0.0;  // of the current solution; not edited
  int problemType = 0;         // 0 plane flow, 1 axisymmetric
  int computeFlowLines = 1;
  double datum = 0.0;
  double unitWeight = 62.4;
  std::string title = "KVX SEEP2D Simulation";
  int modelType = 0;        // 0 confined, 1 unconfined
  int unconfinedModel = 0;  // 0 deforming mesh, 1 linear front, 2 Van Genuchten
};

enum { SEEP_CONFINED = 0, SEEP_UNCONFINED = 1 };
enum { SEEP_DEFORMING_MESH = 0, SEEP_LINEAR_FRONT = 1, SEEP_VAN_GENUCHTEN = 2 };

seep2danalysisrec& spAnalysis();
bool spSimulationExists();
void spSetSimulationExists(bool exists);
// The material whose flow lines the display draws (the display options' base material); the super
// file's BSMT card.
int& spBaseMaterial();

// Whether the 2D mesh has nodes or elements (the menu's rule for New Simulation).
bool spMeshExists();
// The 2D mesh exists and is visible: its SEEP2D lists are drawn.
bool spMeshShown();
// New Simulation up to its options: refused without a 2D mesh or with subdomains, after the save
// question (Cancel stops), then a fresh simulation that keeps the previous analysis options. False
// when it stopped.
bool spNewSimulation();
// Delete Simulation: -1 when the save question was cancelled, else 0.
int spDeleteSimulation();
// Frees every condition, resets the geometry and dataset file names and clears the exists flag.
void spiResetSimulation();

// Ties the simulation to the 2D mesh: deleting the mesh resets it.
void spInstallSeep2D();

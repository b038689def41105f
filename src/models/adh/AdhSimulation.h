#pragma once
// The one ADH simulation on the 3D mesh: whether it exists, its solver, the per-node border and ghost
// flags, the named node, face and edge sets of the mesh, the boundary conditions on those sets and on
// the series of the list "fg_adhbctslist", and where its files go.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "models/adh/AdhDisplayOptions.h"

inline constexpr const char* kAdhSeriesList = "fg_adhbctslist";

enum : unsigned char { ADH_BORDER_NODE = 1, ADH_GHOST_NODE = 2 };

struct adhnodesetrec {
  std::vector<int> nodes;  // node ids of the 3D mesh; duplicates allowed
  int id = 0;
  std::string name;
};

// Member k is local face faces[k] (0-based) of element elements[k].
struct adhfacesetrec {
  std::vector<int> faces;
  std::vector<int> elements;
  int id = 0;
  std::string name;
};

struct adhedgesetrec {
  std::vector<std::pair<int, int>> edges;  // first node, second node
  int id = 0;
  std::string name;
};

// A condition names its set and series by id only; 0 is no set, -1 no series.
struct adhbcrec {
  int type = 0;
  std::string name = "newbc";
  int nodeSetId = 0;
  int faceSetId = 0;
  int edgeSetId = 0;
  int constituent = 1;
  double roughness = 0.002;
  int series1 = -1;  // type 0: the X velocity
  int series2 = -1;  // type 0: the Y velocity
  int series3 = -1;  // type 0: the Z velocity
};

struct adhsimrec {
  bool exists = false;
  bool groundwater = false;  // else Navier-Stokes; New and Delete keep it
  std::optional<std::vector<unsigned char>> nodeFlags;  // one byte per node, by node id - 1
  std::vector<adhnodesetrec> nodeSets;
  std::vector<adhfacesetrec> faceSets;
  std::vector<adhedgesetrec> edgeSets;
  std::vector<adhbcrec> bcs;
  // One list of (element id, local face) per face set, in the order of faceSets.
  std::vector<std::vector<std::pair<int, int>>> faceSetFaceLists;
  adhdispoptsrec dispOpts;
  std::string folder;  // with its trailing separator
  std::string name;    // the super file's name; empty for a new simulation
};

adhsimrec& adSimulation();

// Always succeeds: a fresh simulation that keeps the solver; the project counts as modified.
bool adNewSimulation();
// Leaves only the solver, the folder, the name and the display options.
void adDeleteSimulation();
// A new or another project starts without the simulation, its solver choice, its files' path and
// the edges its edge sets took; the display options are settings and stay.
void adInstallProjectReset();
bool adSimulationExists();
bool adAnySetExists();
// One zero flag byte per 3D-mesh node, none without nodes.
void adReinitNodeFlags();
// Marks (or clears) every ADH display attribute dirty, so that each list is rebuilt at the next drawing.
void adSetDisplayDirty(bool on);

// The position of the first set of the kind with the id, -1 when none.
int adFindNodeSet(int id);
int adFindFaceSet(int id);
int adFindEdgeSet(int id);
bool adGetNodeSet(int id, adhnodesetrec& set);
bool adGetFaceSet(int id, adhfacesetrec& set);
bool adGetEdgeSet(int id, adhedgesetrec& set);

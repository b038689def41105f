#pragma once
// What each dataset of a SEEP2D solution holds (its solutionKind, kept in the dataset's dataCode, where
// the project tree and the risk folders read it too), the lookup of a solution's datasets by kind and
// the total flow rate of the current solution.
#include <string>

class functionrec;

enum seep2dsolutionkind {
  SEEP_KIND_FLOWLINE = 1, SEEP_KIND_FLOWRATE = 2, SEEP_KIND_TOTAL_HEAD = 3, SEEP_KIND_PORE_PRESSURE = 4,
  SEEP_KIND_PRESSURE_HEAD = 5, SEEP_KIND_VELOCITY = 6, SEEP_KIND_OTHER = 7,
};

// By the dataset's name, compared exactly: "total head" 3, "pore pressure" 4, "pressure head" 5,
// "flowrate" 2, "flowline" 1, "velocity" 6; any other name 7.
int spSolutionKindOfName(const std::string& name);
// The kind a SEEP2D section of a dataset file gives its dataset: 2 when the name holds "flowrate", else 1.
int spSectionKindOfName(const std::string& name);
int solutionKind(const functionrec& dataset);

// The first dataset of kind key among those under the tree node of the 2D mesh's active dataset (the
// flow lines ask for key 1); null without a 2D mesh or such a dataset.
functionrec* spGetFlowLineDataset(int key);
// spGetFlowLineDataset while the active dataset belongs to a solution; null otherwise.
functionrec* spGetSolutionDataset(int kind);
// The sum of the positive values of the current step of the active solution's flowrate dataset over
// its active values, into totalFlowRate; 0 without one.
void spUpdateTotalFlowRate();

#pragma once
// "Active Data Set 1D Reach": the 1D mesh's node values along up to five reaches through its selected
// nodes, against the distance from each reach's origin node. The 1D mesh module tells the reaches;
// the plot follows the selection and every data change.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plots/factory/EPlotActiveDataSet.h"

// The reaches through the selected nodes, in the order their origins come in the node list.
struct plReachSeries {
  int points = 0;                      // the 1D mesh's node count: the points of every subset
  std::vector<std::string> labels;     // "Node Ids: %d - %d", the reach's end nodes
  std::vector<std::vector<double>> x;  // per reach, its nodes' distances from its origin
  std::vector<std::vector<double>> y;  // per reach, its nodes' values
};
// Nothing without a 1D mesh.
using plReachSource = std::function<std::optional<plReachSeries>()>;
void plSetReachSource(plReachSource source);

class EPlotDataSet1DReach : public EPlotActiveDataSet {
 public:
  EPlotDataSet1DReach(int kind, const std::string& title);
  EPlotDataSet1DReach(int kind, const std::string& title, int plotId, void* hostWindow, int controlId);
  ~EPlotDataSet1DReach() override;

  std::string GetTypeName() const override;
  // Rebuilds the reaches; without a 1D mesh the chart keeps its data.
  void Update() override;
};

#pragma once
// A named reaction parameter of an RT3D or SEAM3D model: one value for the whole grid or, spatially
// varied, a value per cell scaled by one layer record per grid layer. How a layer record starts is
// MODFLOW's default, which lives above the conceptual models: the transport module installs the maker.
#include <string>
#include <vector>

#include "geom/grid/LayerArrayRecord.h"

struct EMtReactionParameter {
  std::vector<arrayrec> layerArrays;  // the layer multipliers and print codes of a varied parameter
  std::string name = "parameterleak";
  unsigned char spatiallyVaried = 0;
  double value = 0.0;  // when not spatially varied; a conceptual model keeps none

  // One default layer record per layer of the current grid.
  EMtReactionParameter();
  EMtReactionParameter(std::string name, unsigned char spatiallyVaried = 0, double value = 0.0);
  // One record per current layer: the source's where it has one, a default one beyond; a source
  // without records gives a copy without them.
  EMtReactionParameter(const EMtReactionParameter& source);
  EMtReactionParameter(EMtReactionParameter&&) noexcept = default;
  // The target keeps its layer count: its value arrays go, and the layers both hold take the source's.
  EMtReactionParameter& operator=(const EMtReactionParameter& source);
  EMtReactionParameter& operator=(EMtReactionParameter&&) noexcept = default;

  // Name, flag, value and the layer records layer by layer.
  friend bool operator==(const EMtReactionParameter& a, const EMtReactionParameter& b);
};

// The default layer records of a new parameter, one per current grid layer; without a maker a new
// parameter has none and a copy keeps its source's.
using ReactionParameterLayerMaker = std::vector<arrayrec> (*)();
void fcSetReactionParameterLayerMaker(ReactionParameterLayerMaker maker);

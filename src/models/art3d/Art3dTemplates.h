#pragma once
// The species templates of New Simulation: common chlorinated-solvent degradation chains with their
// decay rates, the first species' source concentration and the yields between them.
#include <string>
#include <vector>

struct Art3dYield {
  int daughter, parent;  // yield of the daughter from the parent (row, column)
  double value;
};

struct Art3dTemplate {
  const char* label;  // the radio button's text
  std::vector<std::string> species;
  std::vector<double> decay;  // k of species 0, 1, ...
  double sourceConc;          // c of species 0
  std::vector<Art3dYield> yields;
};

enum Art3dTemplateIndex { ART_ETHENES, ART_ETHANES, ART_COMBINATION, ART_CARBON_TET, ART_USER_DEFINED, ART_NUM_TEMPLATES };

const Art3dTemplate& artTemplate(int index);

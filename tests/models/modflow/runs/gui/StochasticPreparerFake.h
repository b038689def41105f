#pragma once
// A stand-in for the model writer's preparation of stochastic realisations: realisation n is the
// super file folder + "site%03d.mfs", and every call is recorded. The files of realisation
// unwritable (none when 0) cannot be written.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "models/modflow/runs/StochasticPreparation.h"
#include "models/modflow/simulation/Simulation.h"

struct StochasticPreparerFake {
  StochasticPreparerFake(std::string folderPath, int realisations) : folder(std::move(folderPath)), count(realisations) {
    mfSetStochasticPreparer({[this](int& n) {
                               n = count;
                               mfSimulation()->stochasticRun.realisationFiles.clear();
                               for (int k = 1; k <= count; ++k)
                                 mfSimulation()->stochasticRun.realisationFiles.push_back(pathOf(k, ".mfr"));
                               return true;
                             },
                             [this](int k, std::string& superFile, bool advance) {
                               calls.emplace_back(k, advance);
                               if (k == unwritable) return false;
                               superFile = pathOf(k, ".mfs");
                               return true;
                             },
                             [this] { return scratch; }});
  }
  ~StochasticPreparerFake() { mfSetStochasticPreparer({}); }
  std::string pathOf(int k, const char* extension) const {
    char number[16];  // room for any int, so the optimiser sees no truncation
    std::snprintf(number, sizeof number, "%03d", k);
    return folder + "site" + number + extension;
  }

  std::string folder;
  int count;
  std::string scratch;
  int unwritable = 0;
  std::vector<std::pair<int, bool>> calls;
};

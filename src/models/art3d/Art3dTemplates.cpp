/*
 * Holds the constant table of species templates and hands out its entries by index.
 */
#include "models/art3d/Art3dTemplates.h"

namespace {

// Entries stand in the order of Art3dTemplateIndex, so both must change together. Yield pairs are
// zero-based positions in the entry's own species list: in the first entry {1, 0, 0.792} is the
// yield of TCE from PCE.
const Art3dTemplate kTemplates[ART_NUM_TEMPLATES] = {
    {"Ethenes", {"PCE", "TCE", "DCE", "VC"}, {2.3, 0.03, 0.015, 0.005}, 100.0,
     {{1, 0, 0.792}, {2, 1, 0.738}, {3, 2, 0.645}}},
    {"Ethanes", {"TeCA", "TCA", "DCA", "CA"}, {0.014, 0.013, 0.001, 0.012}, 100.0,
     {{1, 0, 0.278}, {2, 1, 0.148}, {3, 2, 0.456}}},
    {"Ethene/Ethane Combination",
     {"TeCA", "TCA", "DCA", "CA", "PCE", "TCE", "DCE", "VC"},
     {0.014, 0.013, 0.001, 0.012, 0.004, 0.005, 0.003, 0.006},
     100.0,
     {{1, 0, 0.278}, {2, 1, 0.148}, {3, 2, 0.456}, {5, 4, 0.792}, {6, 5, 0.738}, {7, 6, 0.645}, {5, 0, 0.016},
      {6, 0, 0.364}, {7, 1, 0.375}}},
    {"Carbon Tetrachloride",
     {"carbon tetrachloride", "chloroform", "dichloromethane", "methyl chloride", "methane"},
     {0.004, 0.005, 0.003, 0.006, 0.007},
     100.0,
     {{1, 0, 0.776}, {2, 1, 0.711}, {3, 2, 0.594}, {4, 3, 0.318}}},
    {"User-defined", {}, {}, 0.0, {}},
};

}  // namespace

const Art3dTemplate& artTemplate(int index) {
  // An index outside the table, such as -1 or 5, gets the empty User-defined entry.
  return kTemplates[index >= 0 && index < ART_NUM_TEMPLATES ? index : ART_USER_DEFINED];
}

#pragma once
// The explorer's Merge for several selected coverages: one new coverage, "Merge coverage", holding
// copies of the features of all of them, cleaned of coincident nodes; the sources stay as they are.
#include <vector>

class ETreeItem;

// Items that are not coverages are passed over; fewer than two coverages only informs the user.
void feMergeSelectedCoverages(std::vector<ETreeItem*> items);

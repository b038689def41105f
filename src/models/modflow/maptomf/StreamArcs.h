#pragma once
// Stream arcs to stream reaches: one reach per cell of the arc on its single layer (or, with
// "Auto assign layer", on the layer whose cell holds the stream's bottom), from the arc's last cell
// to its first, leaving out specified-head and inactive cells.
#include <vector>

class ECovAtts;
class coveragerec;

// Arcs that span several layers without auto-assignment are left and named in one warning.
void mfiMapStreamArcs(const coveragerec& coverage, ECovAtts& atts, const std::vector<int>& ibound);

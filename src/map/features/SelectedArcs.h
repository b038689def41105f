#pragma once
// The arcs of a coverage whose selected byte is set, in list order.
#include <vector>

class coveragerec;
struct farcrec;

// A null coverage is the active one; without either the list is empty.
std::vector<farcrec*> seListSelectedFeatureArcs(const coveragerec* coverage);

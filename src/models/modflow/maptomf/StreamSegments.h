#pragma once
// Segment numbers of the stream arcs: headwaters first, every arc after all of its inflows, counting
// on across the coverages of a run; and the tributaries of an arc, the stream arcs that end at its
// start node with smaller numbers. An arc flows from its start node to its end node.
#include <vector>

class ECovAtts;
class coveragerec;
struct farcrec;

// Writes "Segment Num." of the coverage's stream arcs from the counter on. An arc that crosses no
// cell gets no number; arcs of a closed loop that nothing numbers take the next numbers in list
// order once a whole pass numbers nothing new.
void mfiNumberStreamSegments(const coveragerec& coverage, int& counter);
// The tributaries in the order of the start node's arcs, leaving out arcs that cross no cell; their count.
int mfiGetUpstreamStreamArcs(const ECovAtts& atts, const farcrec& arc, std::vector<const farcrec*>& upstream);

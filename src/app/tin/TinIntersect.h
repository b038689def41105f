#pragma once
// TINs > Intersect TINs: the lines along which the chosen TINs cut each other, drawn straight into the
// graphics window as thick lines over the picture. They are kept nowhere: the next redraw removes them.
#include <vector>

struct tinrec;
struct contourvalueentry;

// Fewer than two TINs: a warning. Every pair i < j in the order given is intersected; Escape skips
// the pairs not done yet. With a segment entry the segments go into it instead of onto the screen, and
// the highlight, line attributes and selection are left alone. False when the box table could not be
// built.
bool tnIntersectTins(const std::vector<tinrec*>& tins, contourvalueentry* segments);
// The command over the selected TINs.
void tnIntersectTinsCommand();

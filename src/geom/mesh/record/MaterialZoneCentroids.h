#pragma once
// The label points of a mesh's material zones: each zone sits at the mean centroid of the elements
// of its material, which is where the zone markers and pickers look for it. Every builder and editor
// that changes the elements' materials calls it.
#include <memory>

struct elementlisttype;
struct materialzone;

// Sets each zone's label point; a zone whose material no element has any more is unlinked and
// freed with its triangle list, and the count lowered. The selected and shown marks of the other
// zones stay. One pass over the elements.
void mlComputeMaterialzoneCentroids(const elementlisttype& elements, std::unique_ptr<materialzone>& head, int& count);

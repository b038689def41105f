#pragma once
// The label points of a mesh's material zones: each zone sits at the mean centroid of the elements
// of its material, which is where the zone pickers look for it.
#include <memory>

struct elementlisttype;
struct materialzone;

// Sets each zone's label point; a zone whose material no element has any more is unlinked and
// freed with its triangle list. The selected and shown marks of the other zones stay.
void mlComputeMaterialzoneCentroids(const elementlisttype& elements, std::unique_ptr<materialzone>& head);

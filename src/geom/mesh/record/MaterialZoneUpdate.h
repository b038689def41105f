#pragma once
// The material zones of a mesh follow its elements after a builder has made them.
struct meshrec;

// Each zone's centre becomes the mean centroid of the mesh's elements of its material; zones that
// no element uses are dropped.
void mlUpdateMaterialzones(meshrec& mesh);

#pragma once
// Lets the GIS layers' shapes make feature points of a coverage (ArcShape::ToFeaturePoint) with the
// map's own allocator; start-up calls it.
void feInstallShapeFeaturePoints();

#pragma once
// Hands the geometry library the project's coordinate system, so that its plan distances and plan
// points in a geographic project are measured in UTM metres and not in degrees.

// Installs the geographic test and the UTM projection into the geometry library; called at start-up.
void csInstallMapPlaneProjection();

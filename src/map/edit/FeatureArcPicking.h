#pragma once
// Hands the arcs of the active coverage to the selection module's arc pick.
void feInstallFeatureArcPicking();

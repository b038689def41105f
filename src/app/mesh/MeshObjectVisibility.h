#pragma once
// Hide, Show and Isolate of the 2D mesh's elements and of the 3D mesh's elements and material zones;
// start-up calls it.
void meInstallMeshVisibility();

#pragma once
// The GIS map's layers in the project file: the group "ArcObjects" with "Files", the paths of the
// layer files written beside the project when it is saved. Reading adds the layers those files name.

void daInstallArcObjectsGroup();

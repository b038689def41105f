#pragma once
// Registers the project file's groups that this subsystem writes and reads itself: materials,
// display templates, TINs with their datasets, the map coverages, the model file list, colour
// palettes, the tree and the settings; and the exchange of "Model subfolders".
void daInstallProjectGroups();

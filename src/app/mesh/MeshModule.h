#pragma once
// Start-up of the 2D and 3D mesh modules: their deletion with the project's data, their drawing,
// datasets, settings and project groups, the readers of their card files, the Export... of their
// explorer roots and the Mesh menu's Triangulate and Lock All Nodes.
struct ModuleMenuFacts;

void meInstallMeshModule();
// Whether each mesh has nodes and datasets, for the Data menu's rules.
void meFillModuleMenuFacts(ModuleMenuFacts& facts);

#pragma once
// Start-up of the 2D and 3D mesh modules: their deletion with the project's data, their drawing, the
// readers of their card files and the Mesh menu's Triangulate.
void meInstallMeshModule();

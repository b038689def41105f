#pragma once
// The mesh modules' own settings, kept under "2D Meshes" and "3D Meshes", and the two nodes-locked
// switches (not stored; on after every reset) that keep the node tools from moving a mesh's nodes.
struct Mesh2DSettings {
  int nodeStringOption = 1;           // "Node String Option"
  int stringIntervals = 9;            // "Number of String Intervals"
  int interpolatedNodes = 8;          // "Number of Interpolated Nodes"
  int totalStringNodes = 10;          // "Total Number of String Nodes"
  double minInteriorQuadAngle = 65.0;  // "Minimum Interior Quad Angle", degrees
  double duplicateTolerance = 0.001;  // "Duplicate Tolerance"
  int removeDuplicateOption = 0;      // "Remove Duplicate Option"
};

Mesh2DSettings& mdGet2DMeshSettings();
// "Number Of 3D Mesh Layers" of the layered 3D mesh builders.
int& mdGetNumberOf3DMeshLayers();

bool mdGetMeshNodesLocked(bool is2D);
// Inverts the switch and marks the mesh's node drawing dirty.
void mdToggleMeshNodesLocked(bool is2D);

// Mode 0 resets and reads, 1 writes, 2 resets; a missing key keeps its default.
void mdExchange2DMeshSettings(int mode);
void mdExchange3DMeshSettings(int mode);

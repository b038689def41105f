#pragma once
// The ids of the TIN, borehole and scatter tools: the palette buttons' command ids, which are also the kind
// codes of the selection information.
enum : int {
  kToolSelectVertices = 0x8100,
  kToolSelectTriangles = 0x8101,
  kToolSelectTinsId = 0x8102,
  kToolSelectVertexStrings = 0x8103,
  kToolCreateVertices = 0x8104,
  kToolCreateTriangles = 0x8105,
  kToolSwapEdges = 0x8106,
  kToolContourLabels = 0x8107,
  kToolSelectBoreholes = 0x8200,
  kToolSelectSegments = 0x8201,
  kToolSelectContacts = 0x8202,
  kToolSelectScatterPoints2D = 0x8600,
  kToolSelectScatterSet2D = 0x8601,
  kToolCreateScatterPoints2D = 0x8602,
  kToolSelectScatterPoints3D = 0x8900,
  kToolSelectScatterSets3D = 0x8901,
  kToolCreateScatterPoints3D = 0x953C,
};

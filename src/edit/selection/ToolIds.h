#pragma once
// The ids of the selection and editing tools: the palette buttons' command ids, which are also the
// kind codes of the selection information.
enum : int {
  kToolSelectVertices = 0x8100,
  kToolSelectTriangles = 0x8101,
  kToolSelectTinsId = 0x8102,
  kToolSelectVertexStrings = 0x8103,
  kToolCreateVertices = 0x8104,
  kToolCreateTriangles = 0x8105,
  kToolSwapEdges = 0x8106,
  kToolContourLabels = 0x8107,
  kToolSelect2DGridCells = 0x8500,
  kToolSelectScatterPoints2D = 0x8600,
  kToolSelectScatterSet2D = 0x8601,
  kToolCreateScatterPoints2D = 0x8602,
  kToolSelect3DMeshBoundaryNodes = 0x8700,
  kToolSelect3DMeshNodes = 0x8704,
  kToolSelect3DGridCells = 0x8800,
  kToolSelect3DGridI = 0x8803,
  kToolSelect3DGridJ = 0x8804,
  kToolSelect3DGridK = 0x8805,
  kToolSelect3DGridNode = 0x8809,
  kToolSelectScatterPoints3D = 0x8900,
  kToolSelectScatterSets3D = 0x8901,
  kToolCreateScatterPoints3D = 0x953C,
};

#pragma once
// The fixed-name display lists of the 1D (river) mesh. The 1D mesh itself and its drawing routines
// belong to the 1D mesh module; until it installs its drawing here no 1D mesh exists and every list
// stays empty.

// The parts of the 1D mesh that its lists draw, in list order.
enum class E1DMeshPart {
  Nodes, Elements, StorageJunctions, StorageJunctionNumbers, RiverJunctionNumbers, Structures,
  StructureNumbers, ScalarValues, NodeNumbers, ElementNumbers, ReachNumbers, VectorArrows, Contours
};

// What the 1D mesh module gives the lists: whether the mesh exists and is shown, the refresh of its
// stale node elevations, and the drawing of one part (false when the mesh has nothing of that part).
class E1DMeshDrawing {
 public:
  virtual ~E1DMeshDrawing() = default;
  virtual bool Exists() const = 0;
  virtual bool Visible() const = 0;
  virtual void RefreshStaleElevations() = 0;
  virtual bool Draw(E1DMeshPart part) = 0;
};

// Not owned; null removes it.
void mdSet1DMeshDrawing(E1DMeshDrawing* drawing);

// "1dMesh_Nodes" ... "1dMesh_Contours", after bringing stale node elevations up to date. It does not
// test Escape itself.
void dpDisplay1DMeshLists(unsigned char force);

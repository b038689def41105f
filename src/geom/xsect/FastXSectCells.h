#pragma once
// Cutters of the 3D grid and the 3D mesh: every cell or element the plane crosses is cut as a small
// closed surface with the solid algorithm, and the pieces of one material merge into one layer, so
// a grid or mesh section holds one layer per material.
#include <set>
#include <vector>

#include "core/geometry/TriList.h"
#include "geom/xsect/FastXSect.h"

struct noderec;
struct elementrec;

class EFastXSectCells : public EFastXSect {
 public:
  EFastXSectCells();
  // Adds one merged layer per material, prepended in ascending material order, to the target
  // section; the section's centre becomes the centroid of the last layer added. A cut that adds
  // nothing leaves the section as it was.
  void ComputeXSect() override;
  xsectrec* SetXSection(xsectrec* section) override;

  const std::vector<int>& NodeClasses() const { return m_nodeClasses; }
  const std::vector<int>& Candidates() const { return m_candidates; }
  const std::set<int>& Materials() const { return m_materials; }

 protected:
  virtual int SourceKind() const = 0;
  // Fills the node classes, the candidates (cells or elements with corners on both sides of the
  // plane) and their materials.
  virtual void FindCandidates() = 0;
  virtual int CandidateMaterial(int candidate) const = 0;
  // Builds the candidate's closed surface into the cell surface and returns its id.
  virtual int BuildCandidateSurface(int candidate) = 0;

  std::vector<int> m_nodeClasses;
  std::vector<int> m_candidates;
  std::set<int> m_materials;
  // One surface of at most 14 points and 24 triangles, reused for every candidate.
  trilistrec m_cellSurface;
};

// Cells of the 3D grid; its node locations are best cached around a run of cuts.
class EFastXSectGrid : public EFastXSectCells {
 public:
  void FindCandidateCells();

 protected:
  int SourceKind() const override;
  void FindCandidates() override { FindCandidateCells(); }
  int CandidateMaterial(int candidate) const override;
  int BuildCandidateSurface(int candidate) override;
};

// Elements of the 3D mesh, taken from the mesh by CollectMeshEntities before the first cut.
class EFastXSectMesh : public EFastXSectCells {
 public:
  void CollectMeshEntities();
  void FindCandidateElements();

 protected:
  int SourceKind() const override;
  void FindCandidates() override { FindCandidateElements(); }
  int CandidateMaterial(int candidate) const override;
  int BuildCandidateSurface(int candidate) override;

 private:
  std::vector<noderec*> m_nodes;
  std::vector<elementrec*> m_elements;
};

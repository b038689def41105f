#pragma once
// The 3D mesh under its cross sections, as the mapping of its datasets onto them sees it.
#include <vector>

#include "geom/xsect/records/MeshCrossSectionMapping.h"

struct elementrec;
struct meshrec;

class MeshXSectAdapter : public EXSectMesh {
 public:
  explicit MeshXSectAdapter(meshrec& mesh);
  functionlisttype& GetScalarDataSetList() override;
  functionlisttype& GetVectorDataSetList() override;
  // Each node with its current value and the active vector dataset's vector of the current step.
  std::vector<XSectMeshNode> GetNodes() const override;
  std::vector<int> GetElementNodes(int elementId) const override;

 private:
  meshrec& mesh_;
  std::vector<const elementrec*> elements_;  // by id; null where none
};

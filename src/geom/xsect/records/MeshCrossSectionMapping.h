#pragma once
// Values of the 3D mesh's active datasets at the vertices of the mesh cross sections: each vertex
// lies on a face of its element and takes the linear interpolation of the face's node values. The
// mapping runs after every refresh of the mesh's datasets and whenever cross sections are made.
#include <vector>

#include "base/geom/Point3d.h"
#include "data/VectorValue.h"

class functionlisttype;
struct xsectrec;

// One mesh node as the mapping reads it: the values the refresh of the active datasets put on it.
struct XSectMeshNode {
  int id = 0;  // from 1
  Point3d position;
  float value = 0.0f;
  EVector3f vector;
};

// What the mapping needs of the 3D mesh; the mesh record implements it.
class EXSectMesh {
 public:
  virtual ~EXSectMesh() = default;
  virtual functionlisttype& GetScalarDataSetList() = 0;
  virtual functionlisttype& GetVectorDataSetList() = 0;
  virtual std::vector<XSectMeshNode> GetNodes() const = 0;
  // Node ids of the element (id from 1) in its node order: 4 tetrahedron, 6 prism, 8 hexahedron;
  // empty when there is no such element.
  virtual std::vector<int> GetElementNodes(int elementId) const = 0;
};

// Fills the scalar values (when the mesh has scalar datasets) and the vector values (when it has
// vector datasets) of every point of every layer of the mesh cross sections of the list from sections, and the face
// hints of vertices on tetrahedra and prisms. A vertex off every face of its element is reported (type 3) and gets 0.
// The geometry is taken relative to the centre of the nodes' bounding box, with the tolerance 1e-6
// times the box's diagonal. An allocation failure is reported and ends the mapping, keeping the
// values already stored.
void fnMapFunctionToMeshXSections(EXSectMesh& mesh, xsectrec* sections);

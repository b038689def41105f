#pragma once
// The project's 1D mesh: points joined by straight segments, made from map arcs, the channel
// network of the river model. E1DMeshWASH adds the river model's structures and extra points.
#include <cstdint>
#include <map>
#include <vector>

#include "base/geom/Point3d.h"
#include "data/DataSetList.h"
#include "platform/Guid.h"

class ETreeItem;
struct trilistrec;

// A map arc as the 1D mesh takes it: its start node, its vertices in order and its end node.
struct E1DMeshArc {
  Point3d start;
  std::vector<Point3d> vertices;
  Point3d end;
};

class E1DMesh {
 public:
  E1DMesh();
  virtual ~E1DMesh();
  E1DMesh(const E1DMesh&) = delete;
  E1DMesh& operator=(const E1DMesh&) = delete;

  void SetTreeItem(ETreeItem* item);
  void SetVisible(bool visible, bool updateTree);
  void AddPoint(double x, double y, double z);
  // first and second are 0-based point indices.
  void AddSegment(int first, int second);
  // The arc's nodes and vertices become points joined in order by segments made for owner. With a
  // merge flag the arc's node of that end reuses the first point at exactly its place.
  void AddArc(const E1DMeshArc& arc, const void* owner, bool mergeStart, bool mergeEnd);
  // The point before (upstream) or after the given one along its chain; -1 where the point ends a
  // chain, joins more than two segments or has no entry in the point links.
  int GetNeighbourPoint(int point, bool upstream) const;
  // The reach through a segment: the chain of segments that runs on from it, in direction > 0 only
  // downstream, < 0 only upstream, 0 both ways, up to points where the network forks or ends. Its
  // points and segments come back in chain order.
  void GetReach(int segment, int direction, std::vector<int>& reachPoints, std::vector<int>& reachSegments) const;

  struct Segment {
    int first = 0;
    int second = 0;
  };

  std::int32_t state = 0;      // 1 once its elevation data set is built; kept by the reader and writer
  std::int32_t modelKind = 0;  // 0 a plain 1D mesh, 1 the river model's
  std::vector<Point3d> points;
  std::vector<Segment> segments;
  std::vector<const void*> segmentOwners;  // what each segment was made for (not owned)
  functionlisttype nodeDataSets;           // one value per point
  functionlisttype elementDataSets;        // one value per segment
  functionlisttype vectorDataSets;         // one vector per point
  trilistrec* arrows = nullptr;            // the vector arrows; owned by the vector display
  std::vector<int> elementMaterials;       // material id per segment; empty when none was given
  std::vector<bool> pointFlags;            // as long as points; the selected points
  std::vector<bool> segmentFlags;          // as long as segments; the selected segments
  unsigned char displayState = 0;          // kept by the 1D mesh display
  unsigned char visible = 1;
  ETreeItem* treeItem = nullptr;  // not owned
  Guid guid;
  std::map<int, std::vector<int>> pointLinks;  // point index -> the segments that touch it

 private:
  // The first point at exactly that place, or a new one.
  int PointAt(const Point3d& at, bool merge);
};

// One structure of the river model: its kind (1 a multiple gate structure, 0 a single gate one) and
// its two ends, each with two references and a place.
class E1DMeshStruct {
 public:
  explicit E1DMeshStruct(unsigned char kind);
  virtual ~E1DMeshStruct() = default;

  struct End {
    std::int32_t attribute = -1;
    std::int32_t junctionType = -1;
    Point3d at;
  };
  void SetHeadwater(int attributeCode, double x, double y, double z, int junctionType);
  void SetTailwater(int attributeCode, double x, double y, double z, int junctionType);

  unsigned char kind;
  End headwater;
  End tailwater;
};

// The 0-based index of the point nearest (x, y, z) in 3D (the first of equals); -1 without points.
int noFindNearest1DMeshNode(const E1DMesh& mesh, double x, double y, double z);

class E1DMeshWASH : public E1DMesh {
 public:
  E1DMeshWASH();

  void AddStructure(const E1DMeshStruct& structure);
  void AddStructurePoint(double x, double y, double z);

  std::vector<E1DMeshStruct> structures;
  std::vector<Point3d> structurePoints;
  std::vector<Point3d> riverJunctions;
  // Each junction with storage is the closed outline of its pond: the last point repeats the first.
  std::vector<std::vector<Point3d>> storageJunctions;
};

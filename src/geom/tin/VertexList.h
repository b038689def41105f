#pragma once
// Vertex lists: the points of a TIN (and of scatter point sets) with the datasets defined on them.
//
// The vertices are doubly linked in list order. Each vertex carries the head of an intrusive link
// list of the triangles that use it (the link nodes live inside them, so linking never allocates) and
// names one of its tetrahedra, from which the others are reached across their faces; the elements
// around a vertex are found without a search. Vertex ids are 1-based and index the value arrays of
// every dataset on the vertices (value k-1 belongs to the vertex with id k); routines that build
// datasets number the vertices first.
#include <climits>
#include <string>

#include "base/geom/Point3d.h"
#include "data/DataSetList.h"

struct tintrianglerec;
struct trianglelinkrec;
struct tetrarec;

// Vertex flag bits.
enum : unsigned char {
  VERTEX_ACTIVE = 0x1,    // set from a dataset's activity flags; value users skip inactive vertices
  VERTEX_SELECTED = 0x4,  // member of the vertex selection
  VERTEX_SYMBOL = 0x8,    // drawn as a point symbol by the edit feedback
  VERTEX_NEW = 0x10,      // set at creation, read by nothing here
};

struct vertexrec {
  vertexrec* next = nullptr;  // null at the tail
  vertexrec* prev = nullptr;  // null at the head
  double x = 0.0, y = 0.0, z = 0.0;
  int mark = INT_MIN;  // work mark of the algorithms that walk the vertices
  int id = -1;         // 1-based number; the index + 1 of the vertex's dataset values
  std::string name;
  float scalarValue = 0.0f;          // value in the scalar dataset last loaded or built
  float vectorValue[3] = {0, 0, 0};  // vector in the vector dataset last loaded
  // Two markers a caller may give the vertices; the boundary peeling can stop between vertices that
  // share them (same first, seconds at most 1 apart).
  float tags[2] = {0, 0};
  trianglelinkrec* triangleLinks = nullptr;  // head of the vertex's triangles (nodes inside them)
  tetrarec* tetraLinks = nullptr;            // one of the vertex's tetrahedra, the way to the others; null without
  int materialId = 0;
  int reserved = 0;
  unsigned char flags = VERTEX_ACTIVE | VERTEX_SYMBOL | VERTEX_NEW;
};

// The list owns its vertices and its datasets; a TIN embeds one.
struct vertexlistrec {
  vertexlistrec() = default;
  vertexlistrec(const vertexlistrec&) = delete;
  vertexlistrec& operator=(const vertexlistrec&) = delete;
  // Frees every vertex; the datasets go with their lists (their files stay, as a moved list's do).
  ~vertexlistrec();

  bool dataSetsCurrent = false;  // a dataset was built from the present vertices
  bool reservedFlag = false;
  functionlisttype scalars;  // the second active one is the elevation dataset
  functionlisttype vectors;
  int count = 0;
  vertexrec* head = nullptr;
  vertexrec* tail = nullptr;  // the last vertex, kept by every list routine so appending does not walk the list
  // The plan extents below are filled (by the point-location code). Every change of the list clears the
  // flag; code that moves vertices in place calls vrForgetExtents.
  bool extentsCached = false;
  double cachedExtents[4] = {0, 0, 0, 0};  // x min, y min, x max, y max
  bool changed = false;  // vertices were added or datasets dropped since the elevation dataset was built
};

// --- Creation and deletion
void vriInitVertex(vertexrec& vertex);
// Empties the list without freeing anything (the caller has freed or moved what it held).
void vrInitVertexList(vertexlistrec& list);
// A new vertex appended (or pushed at the head), with id the new count; marks the list changed and
// the program's elevation datasets out of date. Always true.
bool vrAddVertex(vertexlistrec& list, vertexrec*& vertex, bool append);
// Deletes every dataset (with its file) and every vertex.
void vrFreeVertexList(vertexlistrec& list);
// Unlinks, frees and nulls the vertex; nothing for null.
void vriDeleteVertex(vertexlistrec& list, vertexrec*& vertex);
enum : int { VR_DELETE_DATASETS = 1, VR_DELETE_UNSELECT = 2 };
// vriDeleteVertex, first dropping the datasets built from the vertices (flag 1) and taking the
// vertex out of the vertex selection (flag 2). False for null.
bool vrDeleteVertex(vertexlistrec& list, vertexrec*& vertex, int flags);
// The first vertex with the id: its datasets dropped when they were built from the vertices, then
// deleted. Nothing when no vertex has the id.
void vrDeleteVertexById(vertexlistrec& list, int id);

// --- Moving and ordering
// Vertices were moved in place: the cached plan extents no longer hold.
void vrForgetExtents(vertexlistrec& list);
// Unlinks the vertex from the source and pushes it at the head of the destination (null: only
// unlinked). Nothing for null.
void vrMoveVertex(vertexrec* vertex, vertexlistrec& source, vertexlistrec* destination);
// Moves every vertex of the source behind the destination's; an empty destination takes over the
// whole source record. Returns the number moved; the source is left without vertices.
int vrAppendVertexList(vertexlistrec& destination, vertexlistrec& source);
void vrNumberVertices(vertexlistrec& list);
void vrReverseVertexList(vertexlistrec& list);
// Sorts by id, only when the ids are out of order. Out of memory: reported, list unchanged.
void vrSortVertexList(vertexlistrec& list);

// --- Links and adjacency
// Forgets every vertex's triangles (or tetrahedra); nothing is freed (the nodes live in the triangles).
void vrClearTriangleLinks(vertexlistrec& list);
void vrClearTetraLinks(vertexlistrec& list);
// Whether an edge v-w exists among v's triangles.
bool vrVerticesConnected(const vertexrec* v, const vertexrec* w);
// The vertices joined to v by an edge, each once, newest first; null without triangles. The caller
// owns the chain (vrFreeNeighborVertexList).
struct vertexnoderec {
  vertexnoderec* next = nullptr;
  vertexrec* vertex = nullptr;
};
vertexnoderec* vrBuildNeighborVertexList(const vertexrec* v);
void vrFreeNeighborVertexList(vertexnoderec*& chain);

// --- Extents and points
// Minimum and maximum of x, y, z and the scalar value; the x, y and z ranges widened on both sides
// by percent of their width. Eight zeros for an empty list.
void vrGetVertexListExtents(double& minX, double& minY, double& minZ, double& minScalar, double& maxX, double& maxY,
                            double& maxZ, double& maxScalar, const vertexlistrec& list, double percent);
// Both points untouched for an empty list.
void vrGetXYZExtents(const vertexlistrec& list, Point3d& min, Point3d& max);
void vrGetVertexXYZ(Point3d& point, const vertexrec& vertex);

// --- Program-wide state
// The elevation update flag: some vertex list gained vertices or lost its datasets since the
// elevation datasets were last built.
void vrSetElevationUpdateFlag(bool on);
bool vrGetElevationUpdateFlag();
// The material id new vertices and TINs take: the material list installs its default-material
// routine; until then the default material's id, 1.
void vrSetDefaultMaterialSource(int (*defaultMaterialId)());
int vrGetDefaultMaterialId();

#pragma once
// The adapter through which the Delaunay triangulator reads points and delivers triangles.
//
// A client walks its own point records with a cursor and turns each delivered triangle into its own
// element. The triangulator calls, in this order: GetNumPoints once; for every point GetCurrentPoint,
// GetCurrentPointIndex and NextPoint; then, only when more than two points were announced,
// PrepareVertexArray once and AddTriangle once per triangle; Finish always last. Clients are short-lived
// objects on the caller's stack; each keeps its own array of point records for AddTriangle to index.
struct Point3d;

class ETriangulateClient {
 public:
  virtual ~ETriangulateClient() = default;
  // The 1-based number of the point under the cursor.
  virtual int GetCurrentPointIndex() = 0;
  // The point under the cursor; only x and y take part in the triangulation.
  virtual void GetCurrentPoint(Point3d& point) = 0;
  virtual int GetNumPoints() = 0;
  virtual void NextPoint() = 0;
  // The run is over, with or without triangles.
  virtual void Finish() = 0;
  // Makes point number i findable at position i - 1 before the first AddTriangle.
  virtual void PrepareVertexArray() = 0;
  // A Delaunay triangle of the points numbered i, j, k (1-based reading positions), counter-clockwise.
  virtual void AddTriangle(int i, int j, int k) = 0;
};

#pragma once
// The SEEP2D flux boundary conditions on edges of the 2D mesh: one program-wide singly linked list of
// mesh-edge records, newest first, empty at the start. A record owns nothing; the nodes at its ends
// belong to the mesh. The list runs on the UI thread and has no lock.
struct noderec;

inline constexpr int SEEP_EDGE_FLUX = 3;  // the kind of every flux condition

struct meshedgerec {
  meshedgerec* next = nullptr;
  noderec* node1 = nullptr;  // the edge's ends, in the order of the node string that made it
  noderec* node2 = nullptr;
  double value = 0.0;  // the flux rate
  int type = SEEP_EDGE_FLUX;
};

// The head of the program-wide list: the newest condition, null when there is none.
meshedgerec*& spGetMeshEdges();
// Frees the program-wide list and puts the given one in its place.
void spSetMeshEdges(meshedgerec* head);
// A record with no nodes, a rate of 0 and the flux kind, pushed on the front of the list; null after
// an out-of-memory report "spNewMeshEdge".
meshedgerec* spNewMeshEdge(meshedgerec*& list);
// Frees every record of the program-wide list and leaves its head null; no record may be used after.
void spFreeMeshEdges();

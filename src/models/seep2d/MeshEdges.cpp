#include "models/seep2d/MeshEdges.h"

#include <new>

#include "base/Messages.h"

meshedgerec*& spGetMeshEdges() {
  static meshedgerec* head = nullptr;
  return head;
}

meshedgerec* spNewMeshEdge(meshedgerec*& list) {
  auto* edge = new (std::nothrow) meshedgerec;
  if (!edge) {
    utOutOfMemory("spNewMeshEdge");
    return nullptr;
  }
  edge->next = list;
  list = edge;
  return edge;
}

void spFreeMeshEdges() {
  meshedgerec*& head = spGetMeshEdges();
  // Each record's link is taken before the record goes; the records are not unlinked one by one.
  for (meshedgerec* edge = head; edge;) {
    meshedgerec* next = edge->next;
    delete edge;
    edge = next;
  }
  head = nullptr;
}

void spSetMeshEdges(meshedgerec* head) {
  spFreeMeshEdges();
  spGetMeshEdges() = head;
}

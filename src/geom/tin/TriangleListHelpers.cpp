/*
 * Bare pointer work on the doubly linked triangle chain, with the count kept apart from it: a push
 * leaves the count to the caller, and freeing reads next before the delete because the record is
 * gone afterwards.
 */
#include "geom/tin/TriangleListHelpers.h"

#include "geom/tin/TriangleRecords.h"

void trInitTriangleList(trianglelistrec& list) {
  list.count = 0;
  list.head = nullptr;
}

void trRenumberTriangles(trianglelistrec* list) {
  if (!list) return;
  int id = 0;
  for (tintrianglerec* t = list->head; t; t = t->next) t->id = ++id;
}

void trFreeTriangleChain(tintrianglerec*& head) {
  while (head) {
    tintrianglerec* next = head->next;
    delete head;
    head = next;
  }
}

void trFreeTriangleList(trianglelistrec& list) {
  trFreeTriangleChain(list.head);
  list.count = 0;
}

void trInsertTriangleAtHead(tintrianglerec* triangle, trianglelistrec* list) {
  if (!triangle || !list) return;
  triangle->next = list->head;
  triangle->prev = nullptr;
  if (list->head) list->head->prev = triangle;
  list->head = triangle;
}

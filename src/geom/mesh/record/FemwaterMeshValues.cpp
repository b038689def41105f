/*
 * Frees a well list iteratively, reading each successor before deleting its record.
 */
#include "geom/mesh/record/FemwaterMeshValues.h"

void meFreeWellList(fwwellrec*& wells) {
  while (wells) {
    fwwellrec* next = wells->next;
    delete wells;
    wells = next;
  }
}

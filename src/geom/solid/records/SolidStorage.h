#pragma once
// Moving a solid's triangles out of memory. A list already stored somewhere is simply dropped; a
// list that lives only in memory is first written to a scratch file of its own in the program's
// temporary folder (which goes with the program's other temporary files).
struct solidrec;

// With force the list in memory is dropped unwritten (the caller discards the solid). Without, a
// list with no stored copy is stored first and kept in memory when that fails.
void soPageOutSolidTriList(solidrec* solid, bool force);

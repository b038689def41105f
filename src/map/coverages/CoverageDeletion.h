#pragma once
// Deleting whole coverages: everything a coverage owns goes, it leaves its list (the active coverage
// moves to the list's first one when it was the deleted one), its explorer entry goes, and the record
// is destroyed. A null list: for one coverage, no list; for all coverages, the program's list.
class coveragerec;
struct fcoveragelist;

void feDeleteCoverage(coveragerec* coverage, fcoveragelist* list);
// Deletes the coverage the pointer holds and nulls the pointer.
void feDeleteCoverageRef(coveragerec*& coverage, fcoveragelist* list);
void feDeleteAllCoverages(fcoveragelist* list);

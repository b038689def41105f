#pragma once
// The program-wide registry of coverage attribute sets, keyed by the text form of each coverage's
// GUID and visited in ascending key order. A pointer to a set stays valid until its entry is
// erased. The coverages call these as they make, copy and delete coverages.
#include <map>
#include <string>

#include "map/conmod/CovAtts.h"

class coveragerec;
struct farcrec;

// The coverage's set; null for a null coverage or one without a set.
ECovAtts* fcGetCoverageAtts(const coveragerec* coverage);
// A new arc's row of default values in the coverage's set, when the set has none for it yet (the
// allocator's row is kept); nothing without a set.
void feInitArcAttributes(const farcrec* arc, const coveragerec* coverage);
// The observation items of a set (its measured types); 0 for none or a null set.
int fcCountObservations(const ECovAtts* atts);
// A new set under the coverage's GUID text; an existing set is kept as it is.
void fcNewCoverageAtts(const coveragerec* coverage);
// The coverage's set becomes a copy of the given one (inserted when missing).
void fcSetCoverageAtts(const coveragerec* coverage, const ECovAtts& atts);
void fcDeleteCoverageAtts(const coveragerec* coverage);
// The target's set becomes a copy of the source's under the target's GUID, with series of its own.
// A boundary coverage copied beside its MODAEM original becomes an ordinary one. Nothing when
// either coverage has no set.
void fcCopyCoverageAtts(const coveragerec* target, const coveragerec* source);
// The registry itself, for the readers and writers of the sets.
std::map<std::string, ECovAtts>& fcCoverageAttsRegistry();
// Empties the registry; a new project calls it.
void fcDeleteAllCoverageAtts();

// Older names of the same routines.
inline void fcAddCoverageAtts(const coveragerec* coverage) { fcNewCoverageAtts(coverage); }
inline void fcRemoveCoverageAtts(const coveragerec* coverage) { fcDeleteCoverageAtts(coverage); }

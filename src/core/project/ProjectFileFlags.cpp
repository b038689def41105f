/*
 * Holds two independent flags, both false at start, behind plain setters and getters with no
 * locking.
 */
#include "core/project/ProjectFileFlags.h"

namespace {

bool projectHasFile = false;
bool oldObsData = false;

}  // namespace

void daSetProjectHasFile(bool hasFile) { projectHasFile = hasFile; }

bool daGetProjectHasFile() { return projectHasFile; }

void daSetOldObsDataFlag(bool met) { oldObsData = met; }

bool daGetOldObsDataFlag() { return oldObsData; }

#pragma once
// Two program-wide flags of the project files: whether the current project has a project file of
// its own (set when one was read or saved, cleared by a new project or a template), and whether
// the MODFLOW-2000 importer met observation data of the older form during the current read.
void daSetProjectHasFile(bool hasFile);
bool daGetProjectHasFile();
void daSetOldObsDataFlag(bool met);
bool daGetOldObsDataFlag();

#pragma once
// The checkers of the models beside MODFLOW: the message tables that give each record its report
// text, the builds over them (the MODFLOW build with another table), the selections a click on a
// line makes, and the MODPATH run. Records name grid cells by id; mesh records name nodes and
// elements by id.
#include "models/modflow/checker/CheckRecords.h"

// Message tables. A code outside the table writes the model's "Unsupported error id" text; the
// MODPATH table leaves the slot empty instead.
void mtGetMt3dCheckMessage(int code, int first, int second, mcLineSlot& slot);
void mpGetModpathCheckMessage(int code, int first, int second, mcLineSlot& slot);
void fwGetFemwaterCheckMessage(int code, int first, int second, mcLineSlot& slot);
void spGetSeep2DCheckMessage(int code, int first, int second, mcLineSlot& slot);
void cmGetMeshQualityCheckMessage(int code, int first, int second, mcLineSlot& slot);

int mtBuildMt3dCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);
int mpBuildModpathCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);
int fwBuildFemwaterCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);
int spBuildSeep2DCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);
int cmBuildMeshQualityCheck(const mcErrorRecord* records, int count, mcReportLines& lines, mcCheckOptions options);

// Select callbacks: false for a null record, a structural code or a code they do not handle.
bool mtSelectMt3dCheckObjects(const mcErrorRecord* record);
bool mpSelectModpathCheckObjects(const mcErrorRecord* record);
bool fwSelectFemwaterCheckObjects(const mcErrorRecord* record);
bool spSelectSeep2DCheckObjects(const mcErrorRecord* record);
bool cmSelectMeshQualityCheckObjects(const mcErrorRecord* record);

// The 3D mesh quality run: its header, then a record per flat tetrahedron (code 1) and per flat or non-convex
// pyramid (code 3) of the 3D mesh, by element id; the no-errors record when none is found.
int cmRunMeshQualityCheck(mcErrorList& records, mcCheckOptions options);

// The MODPATH run: one " MODPATH MODEL:" section over the cells' elevations, porosity and zone
// codes and the MODPATH options. The number of records; 0 without MODPATH data.
int mpRunModpathCheck(mcErrorList& records, mcCheckOptions options);

// Installs the callbacks these models have here: MODPATH (3) all three; MT3D (4), FEMWATER (2),
// mesh quality (5) and SEEP2D (6) their build and select, their runs being those models' own (an
// installed FEMWATER run stays).
void mcInstallOtherModelCheckers();

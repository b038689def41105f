#pragma once
// The map's selection is kept twice: by id in the selection module (what the pick tools and the
// explorer set) and in the records' selected bytes (what the coverage routines read). A command
// takes the first into the records before it runs and hands the records' state back after.
class coveragerec;

// Every record selected in either place is selected in its byte.
void feTakeSelectionIntoRecords(coveragerec* coverage);
// The selection module's points, nodes, arcs and polygons become what the records' bytes say.
void fePutRecordSelection(coveragerec* coverage);
// An arc of the coverage is selected in either place; false for null.
bool feAnyArcSelected(const coveragerec* coverage);
// The coverage's arcs selected in either place; 0 for null.
int feSelectedArcCount(const coveragerec* coverage);

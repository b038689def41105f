#pragma once
// The frame that every mesh edit which rebuilds nodes or elements shares: the datasets, whose values
// are tied to the old nodes, go (after the user agreed when more than the elevation would be lost),
// and afterwards the mesh gets its elevation dataset back and is drawn anew.
struct meshrec;

// True when the two node dataset lists hold at most one dataset, or the user answered OK to the
// question.
bool meConfirmDataSetLoss(meshrec& mesh, const char* question);
void meDeleteMeshDataSets(meshrec& mesh);
// Node ids are made contiguous (deleted nodes leave gaps), so that the rebuilt elevation dataset
// holds a value for every node; the mesh's drawing is marked changed, the project modified and the
// window redrawn.
void meFinishMeshEdit(meshrec& mesh);

#pragma once
// Finding the vertices of the active TIN that repeat an earlier one within the duplicate tolerance,
// and selecting or removing them.
#include <functional>

struct tinrec;
struct vertexlistrec;

// Each vertex, in list order, is compared with the earlier ones (in x and y only when is2D); a
// duplicate is removed when the options say so, else selected. The number found, or -1 for an empty
// list or when memory ran out. Marks the project modified.
int etHashAndRemoveVerts(vertexlistrec& list, bool is2D);
// Refuses a TIN without vertices ("No vertices to check."), with one ("There is only one vertex in
// list.") or with triangles ("Remove triangles first."), then asks for the options (false on
// Cancel) and runs the search. False when nothing was searched.
bool etiCheckDuplicateVertices(tinrec& tin, bool is2D);
// The whole command on the active TIN: the question about its datasets, the search, the count
// ("number of duplicate vertices found = %d") and, when anything changed, its elevation dataset anew.
void etFindDuplicateVertices();

// The options dialog ("Node Duplicate Options"); true on OK. Installed by the window layer.
void etSetDuplicateOptionsDialog(std::function<bool()> dialog);

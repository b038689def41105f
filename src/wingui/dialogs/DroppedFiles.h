#pragma once
// The names of the files last dropped on a window of the layer, kept until the application thread
// takes them. Filled on the UI thread, taken on the application thread.
#include <string>
#include <vector>

// Replaces the kept names by these (the window procedures, on a drop).
void wnPutDroppedFiles(std::vector<std::string> names);
// Whether names are waiting.
bool wnHasDroppedFiles();
// Replaces the list's contents by the kept names and forgets them, so a second take gives an
// empty list; returns 0.
int wnTakeDroppedFiles(std::vector<std::string>& list);

#pragma once
// The names of the files last dropped on a window of the layer, kept until the application thread
// takes them. Filled on the UI thread, taken on the application thread.
#include <string>
#include <vector>

// A drop on a window (item -1 for the window itself). With names: they replace the kept ones and
// the window and item are remembered; returns 1. Without (null): queues the dropped-files event for
// the remembered window and item when the application thread runs, names wait and the queue is
// empty; returns 1 when queued, else 0.
int wnDropFiles(int window, int item, const std::vector<std::string>* names);
// Whether names are waiting.
bool wnHasDroppedFiles();
// Replaces the list's contents by the kept names and forgets them, so a second take gives an
// empty list; returns 0.
int wnTakeDroppedFiles(std::vector<std::string>& list);

#pragma once
// The local files of a drop on a window; other kinds of dragged data give none.
#include <string>
#include <vector>

class QMimeData;

std::vector<std::string> wnDroppedFileNames(const QMimeData* data);

#pragma once
// The Properties sheet of a coverage: its name to edit, its feature counts and, when it has any
// points, nodes or vertices, their extents.
class coveragerec;

// True on OK; a changed name renames the coverage and its entry.
bool feShowCoverageProperties(coveragerec* coverage);

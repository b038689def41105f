#pragma once
// The block of comment lines at the top of a list-package file that carries the map identifiers of
// its boundary conditions; the CELLGRP column numbers them in block order from 1.
#include <cstdio>
#include <string>
#include <vector>

// Writes the header line and one "#KVXCOMMENT" line per distinct non-empty identifier, sorted
// byte-wise; nothing when there is none. Returns the identifiers in block order.
std::vector<std::string> mfWriteMapIdComments(std::FILE* file, const std::vector<std::string>& ids);

// The 1-based number of an identifier in the block order, -1 for an empty or unlisted one.
int mfMapIdNumber(const std::vector<std::string>& blockIds, const std::string& id);

// Reads from the current position: lines are passed over up to the first "#KVXCOMMENT" line, whose
// next five tokens form an identifier; the block ends at the first line without the keyword.
void mfReadMapIdComments(std::FILE* file, std::vector<std::string>& ids);

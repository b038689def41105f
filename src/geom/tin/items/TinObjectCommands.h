#pragma once
// The TIN object commands of the explorer: duplicate with a z offset, and export to a TIN card file.
#include <string>
#include <vector>

class ETreeItem;
struct tinrec;

// Asks "Z offset:" (default 10.0) and copies the TIN under the parent with the offset added to every
// z; the copy's node, or null when cancelled or the copy failed.
ETreeItem* tnDuplicateTin(tinrec* tin, ETreeItem* parent);
// Shows "Export TINs" with the proposed file name; on OK writes the TINs in the order given.
void tnExportTins(const std::string& fileName, const std::vector<tinrec*>& tins);

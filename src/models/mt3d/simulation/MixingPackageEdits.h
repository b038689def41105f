#pragma once
// The working copy of the point sources/sinks that the source/sink mixing dialog edits: per entry
// its cell by row, column and layer, per stress period its type and one concentration per mobile
// species, and per period whether it repeats the previous one; loaded from the shared stress-period
// data, checked, and stored back.
#include <string>
#include <vector>

struct mtmixingcopy {
  int numSpecies = 1;  // mobile species, at least one
  int numPeriods = 0;
  std::vector<int> entryRows, entryCols, entryLayers;   // 1-based
  std::vector<std::vector<std::vector<double>>> entryConc;  // [entry][species][period]
  std::vector<std::vector<int>> entryTypes;                // [entry][period]
  std::vector<unsigned char> usePrevious;                  // per period

  int numEntries() const { return static_cast<int>(entryRows.size()); }
  // An entry at cell (1, 1, 1), constant head, every value 0.
  void AddEntry();
  void RemoveEntry(int entry);
  // Period p takes every entry's values and type from period p - 1 and is marked to repeat it.
  void CopyPreviousPeriod(int p);
};

// The copy of the model data's lists: each period that repeats the previous one takes the previous
// period's values.
mtmixingcopy mtLoadMixingCopy();
// The first refusal of the entries (an inactive or constant-concentration cell, two entries of one
// type in one cell), empty when there is none.
std::string mtCheckMixingCopy(const mtmixingcopy& copy);
// Replaces every period's point sources/sinks by the entries (each with its first period's type),
// then stores the repeat flags.
void mtStoreMixingCopy(const mtmixingcopy& copy);
// The flow model's cells a transport point source/sink can sit in: negative IBOUND, stream or
// river (as the mixing record chooses), well, general head and specified head; *constantHeads tells
// whether a negative IBOUND was among them.
int mtCountModflowPointSourceCells(bool* constantHeads);

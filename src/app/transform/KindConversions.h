#pragma once
// The objects of one kind converted in list order, each kind by its own rule: the TINs and the
// scatter sets stop at the first object that fails, since a refusal there means the systems do not
// fit; the boreholes, solids and coverages go on, and the last object's result counts.
#include <vector>

class ECoordinateSystem;
class coveragerec;
struct boreholerec;
struct scatterrec;
struct solidrec;
struct tinrec;

bool gnConvertTins(const std::vector<tinrec*>& tins, const ECoordinateSystem& from, const ECoordinateSystem& to,
                   bool progress);
bool gnConvertBoreholes(const std::vector<boreholerec*>& boreholes, const ECoordinateSystem& from,
                        const ECoordinateSystem& to);
bool gnConvertSolids(const std::vector<solidrec*>& solids, const ECoordinateSystem& from, const ECoordinateSystem& to,
                     bool progress);
// 2D and 3D sets alike, each by its own converter.
bool gnConvertScatterSets(const std::vector<scatterrec*>& sets, const ECoordinateSystem& from,
                          const ECoordinateSystem& to, bool progress);
bool gnConvertCoverages(const std::vector<coveragerec*>& coverages, const ECoordinateSystem& from,
                        const ECoordinateSystem& to, bool progress);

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
// The project's mesh or grid of the kind, with what depends on it brought up to date (the 2D mesh's
// node elevation dataset, the active dataset of the 2D modules); true when there is none.
bool gnConvert2DMesh(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress);
bool gnConvert2DGrid(const ECoordinateSystem& from, const ECoordinateSystem& to);
bool gnConvert3DMesh(const ECoordinateSystem& from, const ECoordinateSystem& to, bool progress);
bool gnConvert3DGrid(const ECoordinateSystem& from, const ECoordinateSystem& to);
bool gnConvertCoverages(const std::vector<coveragerec*>& coverages, const ECoordinateSystem& from,
                        const ECoordinateSystem& to, bool progress);

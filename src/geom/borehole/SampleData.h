#pragma once
// Sample data of the boreholes: the points belong to the boreholes, the measured values to the
// project's sample dataset list, whose scalar datasets hold one value per sample point of all
// boreholes together, each borehole's values in the slice [first sample index, + sample count).
// Every dataset built here has one time step at time 0 and sits in the borehole "Data Sets" folder.
#include <string>
#include <vector>

#include "base/geom/Point3d.h"

class functionlisttype;
class functionrec;
struct boreholerec;

functionlisttype& bhGetSampleDataSets();

// The sum of the sample counts along the list.
int bhCountSamplePoints(const boreholerec* head);
// Replaces the borehole's sample points and sets its count.
bool bhiAddSamplePoints(const std::vector<Point3d>& points, boreholerec* borehole);
// The dataset's values at the step for the borehole's points; an empty vector for a borehole
// without points. False (reported as out of memory) when the dataset gives no values.
bool bhGetArrayFromBoreholeDataset(const boreholerec* borehole, functionrec* dataset, std::vector<double>& values,
                                   int step);
// Every borehole's sample values from the active dataset at its current step. False when the
// dataset gives no values; true for an empty list.
bool bhFillCurrentSampleDataScalarArrays(boreholerec* head);
// Makes the sample datasets from imported columns (each n values, one per sample point). With a
// borehole just added to existing sample data, the existing values come first and the columns fill
// that borehole's slice at the end; the columns must then match the list's datasets in number.
bool bhAddSampleDataSets(boreholerec* borehole, const std::vector<std::vector<float>>& columns,
                         const std::vector<std::string>& names);
// Gives a just-copied borehole (still sharing its source's slice) a slice of its own at the end.
bool bhiCopyBoreholeDataSets(boreholerec* copy, const boreholerec* head, functionlisttype& datasets);
// Rewrites every dataset without the positions [first, first + count); the first sample indexes
// after the slice move down. The datasets are deleted when the slice held every value.
bool bhiRemoveSampleSlice(int first, int count, int total, boreholerec* head, functionlisttype& datasets);
// After boreholes with sample points were added behind those there before: every dataset holds the
// before points' values and then the added ones'. The first earlier datasets, made for the points
// there before, get zeros for the added; the later ones, read with the added, zeros for the others.
bool bhiJoinSampleData(int before, int earlier, int added, functionlisttype& datasets);
// Removes rows of the columns whose column-0 value repeats the kept row's within 0.00001 relative,
// after asking; false when the user cancels.
bool bhRemoveDuplicateSamples(std::vector<std::vector<float>>& columns, int& rows);

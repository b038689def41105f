#pragma once
// The temporary result files of the flow observations kept with the coverages: the interpolation
// weights of each coverage's observation points in the 3D mesh, "<coverage GUID>.fob" in the
// program's temporary folder. An edit that changes the mesh, the grid or the coverages makes them
// invalid and deletes them.
#include <string>

class coveragerec;

std::string obWeightFilePath(const coveragerec& coverage);
// Deletes the weight file of every coverage; missing files are passed over.
void obDeleteFlowObsFiles();

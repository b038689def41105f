#pragma once
// The observation file prefix + ".obs": where the observation points of the WASH123D observation
// coverages lie in the meshes (nodes with interpolation weights), then the measured values each is
// compared with.
#include <string>
#include <vector>

class EWsSimulation;
class ECovAtts;
struct fpointrec;

struct EWsObservationLocation {
  int domain = 0;  // 1, 2 or 3
  std::string name;
  std::vector<int> nodes;
  std::vector<double> weights;
};

// The point's domain (from its coverage's type), name and the nodes that carry it; no nodes for a
// point that no element holds.
EWsObservationLocation wsiLocateObservationPoint(const fpointrec& point, const ECovAtts& atts, int dimension);
// False, with the warning and an empty file, when the 2D and 3D meshes have different numbers of
// subdomains.
bool wsiWriteObservationFile(const EWsSimulation& sim, const std::string& prefix);
// The file set writes the observation file through this writer.
void wsInstallObservationFile();

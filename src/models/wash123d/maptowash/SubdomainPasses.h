#pragma once
// One mapping pass per subdomain of a mesh: on entry every subdomain is deactivated (its elements
// leave the working mesh) after its active flag is saved; each pass activates its own subdomain and
// deactivates it after. However the work ends, the activation saved on entry is restored. A mesh
// without subdomains has one pass and nothing is switched.
#include <vector>

struct meshrec;

// The 2D and 3D meshes have the same subdomain names in the same order (none on both counts).
bool fmiWashSubdomainsMatch();
// The largest node id of the mesh, over all of its subdomains.
int fmiLastNodeId(const meshrec& mesh);

class FmSubdomainPasses {
 public:
  explicit FmSubdomainPasses(meshrec& mesh);
  ~FmSubdomainPasses();
  FmSubdomainPasses(const FmSubdomainPasses&) = delete;
  FmSubdomainPasses& operator=(const FmSubdomainPasses&) = delete;

  int Count() const;
  void Activate(int pass);
  void Deactivate(int pass);

 private:
  void Switch(int index, bool active);

  meshrec& mesh_;
  std::vector<bool> saved_;
};

#pragma once
// One subdomain of a mesh: its name, whether it is shown, and the rows of its elements in the
// element datasets of its file (the manager's file until its elements are first written back, then
// a scratch file of its own where they start at row 0).
#include <string>
#include <vector>

#include "geom/mesh/record/SubdomainBase.h"

// Elements as the subdomain files hold them: node rows (1-based, SUBDOMAIN_NODE_COLUMNS per element,
// -1 beyond the element's node count), type codes, materials and ids.
struct SubdomainElementRows {
  std::vector<int> nodeRows;
  std::vector<int> types;
  std::vector<int> materials;
  std::vector<int> ids;
  int count() const { return static_cast<int>(types.size()); }
};

class ESubDomainElem : public ESubDomainBase {
 public:
  ESubDomainElem(std::string name, bool is2D);
  ~ESubDomainElem() override;

  bool InitStorage(const std::string& source) override;
  void BuildPaths() override;

  // The subdomain's elements; false when the file cannot be read or its datasets do not fit.
  bool ReadElements(SubdomainElementRows& rows);
  bool ReadIds(std::vector<int>& ids);
  // Moves the subdomain onto its own copy when needed and stores these elements at rows 0 to n - 1.
  bool ReplaceElements(const SubdomainElementRows& rows);
  // Writes the values into the subdomain's rows of the dataset; nothing unless there is one value per row.
  bool WriteColumn(const std::vector<int>& values, const std::string& path);

  // Works on the given file and group from the given row on, without owning the file.
  void ShareFile(const std::string& fileName, const std::string& groupPath, int firstRow, int rowCount);

  std::string name;
  int firstRow = -1;
  int rowCount = 0;
  bool visible = false;
  std::string elementsPath, nodeIdsPath, idPath, materialPath, typesPath, propertiesPath;

 private:
  bool WriteRows(const SubdomainElementRows& rows);
};

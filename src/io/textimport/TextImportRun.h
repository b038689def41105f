#pragma once
// One run of the text import wizard on a file: the file is opened and checked, the starting options
// are chosen, and the wizard sheet (installed by the window layer) lets the user split and map it.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "io/textimport/ImportMapping.h"

class ETextImportRun {
 public:
  ETextImportRun(std::string fileName, std::vector<EImportDataType> kinds, ETextImportMapping* mapping);
  ~ETextImportRun();
  ETextImportRun(const ETextImportRun&) = delete;
  ETextImportRun& operator=(const ETextImportRun&) = delete;

  // True when the user finished the wizard; the mapping then holds its result.
  bool Run();

  // What the sheet works on.
  const std::string& FileName() const { return m_fileName; }
  const std::string& BaseName() const { return m_baseName; }
  std::FILE* File() const { return m_file; }
  const std::vector<EImportDataType>& Kinds() const { return m_kinds; }
  const ETextImportOptions& Options() const { return m_options; }

 private:
  ETextImportOptions m_options;
  std::string m_fileName;
  std::string m_baseName;
  std::vector<EImportDataType> m_kinds;
  ETextImportMapping* m_mapping;
  std::FILE* m_file = nullptr;
};

// Shows the wizard sheet for the run; true after Finish, with the result in mapping. The window
// layer installs it; without one the run ends as cancelled.
using TextImportSheet = std::function<bool(const ETextImportRun& run, ETextImportMapping& mapping)>;
void tiSetTextImportSheet(TextImportSheet sheet);

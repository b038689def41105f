#pragma once
// The data kinds a text table can be imported as, and the mapping of its columns that the wizard
// hands to the kind's importer.
#include <string>
#include <vector>

#include "io/textimport/FilterOptions.h"
#include "io/textimport/TextImportOptions.h"

inline constexpr const char* kTiNotMapped = "<Not Mapped>";

struct EImportColumn {
  std::string m_type = kTiNotMapped;
  std::string m_dataSetName{};
  double m_time = 0;
  int m_timeIsDate = 0;  // 1: m_time holds a calendar date and time
};

struct ETextImportMapping {
  std::vector<EImportColumn> m_columns;
  std::string m_kind;
  unsigned char m_append = 0;  // "Borehole data": put the boreholes into a new folder
  std::string m_objectName;
  ETextImportOptions m_parseOptions;
  EFilterOptions m_filterOptions;
};

// True when the mapping is refused; the reasons are appended to error.
using ImportValidator = bool (*)(ETextImportMapping mapping, std::string& error);

struct EImportDataType {
  std::string m_name;
  std::vector<std::string> m_columnTypes;  // entry 0 is "<Not Mapped>"
  std::vector<unsigned char> m_required;
  std::vector<unsigned char> m_repeatable;
  unsigned char m_appendDefault = 0;
  ImportValidator m_validator = nullptr;
};

// The kinds' names, in list order.
inline constexpr const char* kTiScatter2D = "2D scatter points ";
inline constexpr const char* kTiScatter3D = "3D scatter points ";
inline constexpr const char* kTiObservation = "Observation data ";
inline constexpr const char* kTiTransientObservation = "Transient observation data";
inline constexpr const char* kTiWell = "Well data";
inline constexpr const char* kTiPumping = "Pumping data";
inline constexpr const char* kTiBorehole = "Borehole data";
inline constexpr const char* kTiBoreholeSample = "Borehole sample data";
inline constexpr const char* kTiTransientPoint = "Transient point data";
inline constexpr const char* kTiTransientNode = "Transient node data";
inline constexpr const char* kTiTransientArc = "Transient arc data";
inline constexpr const char* kTiTransientPolygon = "Transient polygon data";

// The twelve kinds, their measurement and transient types taken from the active coverage.
bool daiGetImportDataTypes(std::vector<EImportDataType>& kinds);
void daiAddImportKind(std::vector<EImportDataType>& kinds, const EImportDataType& kind);

bool daiCheckObservationColumns(ETextImportMapping mapping, std::string& error);
bool daiCheckWellColumns(ETextImportMapping mapping, std::string& error);
bool daiValidateBoreholeMapping(ETextImportMapping mapping, std::string& error);

// Some column is mapped to every required type of the kind.
bool AllRequiredMapped(const EImportDataType& kind, const ETextImportMapping& mapping);
// No type other than "<Not Mapped>" and the kind's repeatable ones is mapped by two columns.
bool NoAttributeMappedTwice(const EImportDataType& kind, const ETextImportMapping& mapping);

// The column types of the mapping, in column order.
std::vector<std::string> tiMappedTypes(const ETextImportMapping& mapping);

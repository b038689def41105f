/*
 * Opens and checks a text file, picks the starting delimiters and lets the installed wizard sheet
 * produce the mapping. The sheet reads the run through its accessors and may use the open file
 * only during its call, as Run closes it right afterwards. The caller's mapping is written only
 * when the sheet reports a finish.
 */
#include "io/textimport/TextImportRun.h"

#include <utility>

#include "base/Messages.h"
#include "base/text/PathParts.h"
#include "io/textimport/TextFileScan.h"
#include "platform/BusyLift.h"

namespace {

// Holds an empty function until the window layer installs a sheet; Run tests for that before
// calling.
TextImportSheet& sheet() {
  static TextImportSheet installed;
  return installed;
}

std::string extensionOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

}  // namespace

void tiSetTextImportSheet(TextImportSheet installed) { sheet() = std::move(installed); }

ETextImportRun::ETextImportRun(std::string fileName, std::vector<EImportDataType> kinds, ETextImportMapping* mapping)
    : m_fileName(std::move(fileName)), m_kinds(std::move(kinds)), m_mapping(mapping) {}

ETextImportRun::~ETextImportRun() {
  if (m_file) std::fclose(m_file);
}

bool ETextImportRun::Run() {
  // A file opened while the program is busy still gets a wizard that takes input and an arrow cursor.
  const BusyLift idle;
  m_file = std::fopen(m_fileName.c_str(), "rb");
  if (!m_file) {
    utMessage(MSG_ERROR, "Unable to read the file.");
    return false;
  }
  const ETextImportOptions plain;  // no delimiter at all: each non-empty line is one field
  m_options.m_delimiters = TI_SPACE | TI_TAB;
  const std::string name = ouGetFileName(m_fileName);
  if (extensionOf(name) == "csv") m_options.m_delimiters |= TI_COMMA;
  m_options.m_lineCount = tiCountLines(m_file);
  if (m_options.m_lineCount == 0) {
    utMessage(MSG_WARNING, "No lines detected in file. Aborting.");
    return false;
  }
  // Without a dot rfind gives npos, and substr then keeps the whole name.
  m_baseName = name.substr(0, name.rfind('.'));
  // Zero columns here means that the first five lines are all empty.
  if (tiCountColumns(m_file, plain) == 0) {
    utMessage(MSG_ERROR, "Unable to import data.");
    return false;
  }
  ETextImportMapping result;
  const bool finished = sheet() && sheet()(*this, result);
  std::fclose(m_file);
  // Cleared so that the destructor does not close the file a second time; it still closes it after
  // the early returns above.
  m_file = nullptr;
  if (finished && m_mapping) *m_mapping = result;
  return finished;
}

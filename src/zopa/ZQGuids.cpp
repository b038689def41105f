/*
 * GUIDs pass through the string functions as text, so the storage layout and the throwing of
 * errors come from there. A single GUID uses a fixed dataset name; a list takes its name from the
 * caller.
 */
#include "zopa/ZQGuids.h"

#include "base/text/GuidText.h"
#include "zopa/ZQStrings.h"

#include <string>

int zqWriteGuid(hid_t loc, const Guid& guid) { return zqWriteString(loc, "GUID", utGuidToText(guid)); }

int zqReadGuid(hid_t loc, Guid* guid) {
  std::string text;
  const int status = zqReadString(loc, "GUID", &text);
  if (status < 0 || text.empty()) return -1;
  *guid = utParseGuid(text);
  return status;
}

int zqWriteGuidList(hid_t loc, const char* name, const std::vector<Guid>& guids) {
  std::vector<std::string> texts;
  texts.reserve(guids.size());
  for (const Guid& guid : guids) texts.push_back(utGuidToText(guid));
  return zqWriteStringListChecked(loc, name, texts);
}

int zqReadGuidList(hid_t loc, const char* name, std::vector<Guid>* guids) {
  guids->clear();
  std::vector<std::string> texts;
  const int status = zqReadStringList(loc, name, &texts);
  if (status < 0) return -1;
  // A text that does not parse still adds an entry, so entry i stays matched to stored string i.
  for (const std::string& text : texts) guids->push_back(utParseGuid(text));
  return status;
}

/*
 * Looks up the name of the first dataset in a text or binary dataset file, with the file's own
 * name as the fallback. The kind told by the first bytes picks the scan: text goes line by line to
 * a NAME card, binary goes from card to card and stops at the first time step. Both scans return
 * an empty text on any failure, which is what triggers the fallback.
 */
#include "data/DataSetFileNames.h"

#include <cctype>
#include <cstdint>
#include <filesystem>

#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetReader.h"
#include "data/BinaryDatasetWriter.h"
#include "data/DataSetFileKind.h"
#include "data/OpenFile.h"

namespace {

std::string dataSetFileNamesUpperCase(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char above 127 can have.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The payload of a card the scan passes over. Cards that carry a value are skipped whole, so an
// object id or a GUID text can never be taken for a card code.
long payloadBytes(std::int32_t code) {
  switch (code) {
    case CARD_VECTYPE:
    case CARD_OBJID:
    case CARD_ND:
    case CARD_NC:
    case CARD_ACTTS:
    case CARD_MAPTS:
      return 4;
    case CARD_OBJGUID:
    case CARD_DSGUID:
      return BINARY_GUID_WIDTH;
    case CARD_REFTIME:
      return 8;
    default:
      return 0;
  }
}

std::string trimmedName(std::string text) {
  // The text ends at the first zero byte, and trailing blanks go after that: "Head", two blanks
  // and zeros become "Head".
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

std::string daGetAsciiDatasetName(const std::string& path) {
  FilePtr file = openFile(path, "r");
  if (!file) return {};
  std::string line, card;
  while (ioReadLine(line, file.get())) {
    // The card is compared in upper case, so "name" is found too. The second read below then takes
    // the token after it.
    if (!ioReadToken(line, card) || dataSetFileNamesUpperCase(card) != "NAME") continue;
    std::string name;
    ioReadToken(line, name);
    return name;
  }
  return {};
}

std::string daGetBinaryDatasetName(const std::string& path) {
  FilePtr file = openFile(path, "rb");
  std::error_code error;
  // A failed size query sets error, which is tested below before length is used.
  const auto length = static_cast<std::int64_t>(std::filesystem::file_size(path, error));
  BinaryDatasetHeader header;
  if (!file || error || !daReadBinaryHeader(file.get(), header) || header.version != BINARY_DATASET_VERSION) {
    return {};
  }
  std::FILE* stream = file.get();
  // In a file with record markers, one is skipped before and one after each card; losing this
  // rhythm would make a marker look like a code.
  while (ftello(stream) < length) {
    if (header.markers && !daSkipMarker(stream)) return {};
    std::int32_t code = 0;
    if (!daReadInt32(stream, header.swapped, code)) return {};
    if (code == CARD_NAME) {
      std::string name(BINARY_NAME_WIDTH, '\0');
      if (std::fread(name.data(), 1, name.size(), stream) != name.size()) return {};
      return trimmedName(std::move(name));
    }
    // Steps follow the header cards, and their values must not be taken for codes.
    if (code == CARD_TS) return {};
    // Cards without a payload give 0 and need no seek. A seek beyond the end of the file is caught
    // by the loop's position test.
    if (const long skip = payloadBytes(code); skip > 0 && std::fseek(stream, skip, SEEK_CUR) != 0) return {};
    if (header.markers && !daSkipMarker(stream)) return {};
  }
  return {};
}

std::string daGetStoredDatasetName(const std::string& path) {
  std::string name;
  switch (fnGetDataSetFileKind(path)) {
    case DataSetFileKind::Ascii: name = daGetAsciiDatasetName(path); break;
    case DataSetFileKind::Binary: name = daGetBinaryDatasetName(path); break;
    default: break;
  }
  return name.empty() ? ouGetFileName(path) : name;
}

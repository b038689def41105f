/*
 * Stores and reads the program information as flat bytes, with the start mode at byte 24 and two
 * NUL-ended texts from byte 26, so both functions must keep to the same offsets.
 */
#include "wingui/legacy/ProgramInformation.h"

#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ResourceFields.h"

namespace {

constexpr int kResourceId = 1;
enum : std::size_t { kStartMode = 24, kTitle = 26 };

}  // namespace

ProgramInformation wnReadProgramInformation() {
  ProgramInformation information;
  const std::vector<std::uint8_t>* bytes = wnFindResource(kProgramInformationResource, kResourceId);
  if (!bytes) return information;
  // From here the defaults are overwritten: a resource too short for its texts gives empty ones.
  information.startMode = wnResourceWord(*bytes, kStartMode);
  information.title = wnResourceText(*bytes, kTitle);
  // The help file name follows the title's NUL.
  information.helpFile = wnResourceText(*bytes, kTitle + information.title.size() + 1);
  return information;
}

void wnAddProgramInformation(const ProgramInformation& information) {
  std::vector<std::uint8_t> bytes(kTitle, 0);
  // Low byte first, as wnResourceWord reads it: 0x0102 is stored as 02 01, and higher bits are
  // dropped.
  bytes[kStartMode] = std::uint8_t(information.startMode & 0xFF);
  bytes[kStartMode + 1] = std::uint8_t((information.startMode >> 8) & 0xFF);
  for (const std::string* text : {&information.title, &information.helpFile}) {
    bytes.insert(bytes.end(), text->begin(), text->end());
    bytes.push_back(0);
  }
  wnAddResource(kProgramInformationResource, kResourceId, std::move(bytes));
}

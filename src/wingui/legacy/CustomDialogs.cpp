#include "wingui/legacy/CustomDialogs.h"

#include "wingui/legacy/CustomControls.h"
#include "wingui/legacy/LegacyResources.h"
#include "wingui/legacy/ResourceFields.h"
#include "wingui/windows/WindowRecords.h"

namespace {

enum : std::size_t {
  kDialogTop = 0,
  kDialogBottom = 2,
  kDialogLeft = 4,
  kDialogRight = 6,
  kOwnClass = 8,
  kFrameStyle = 16,
  kPlacement = 18,
  kFirstId = 20,
  kFirstType = 22,
  kTitle = 26,
};
constexpr std::size_t kTitleLength = 254;

}  // namespace

std::optional<CustomDialogHeader> wnReadCustomDialog(int recordId) {
  const std::vector<std::uint8_t>* bytes = wnFindResource(kCustomDialogResource, recordId);
  if (!bytes) return std::nullopt;
  CustomDialogHeader header;
  header.top = wnResourceSignedWord(*bytes, kDialogTop);
  header.bottom = wnResourceSignedWord(*bytes, kDialogBottom);
  header.left = wnResourceSignedWord(*bytes, kDialogLeft);
  header.right = wnResourceSignedWord(*bytes, kDialogRight);
  header.ownClass = wnResourceWord(*bytes, kOwnClass) != 0;
  header.frameStyle = wnResourceSignedWord(*bytes, kFrameStyle);
  header.placement = wnResourceWord(*bytes, kPlacement);
  // A resource too short to name its first control has none.
  header.firstId = bytes->size() > kFirstId + 1 ? wnResourceWord(*bytes, kFirstId) : kCustomChainEnd;
  header.firstType = wnResourceSignedWord(*bytes, kFirstType);
  header.title = wnResourceText(*bytes, kTitle, kTitleLength);
  return header;
}

int wnBuildCustomDialogControls(windowrec* record) {
  if (!record) return 0;
  const std::optional<CustomDialogHeader> header = wnReadCustomDialog(record->id);
  if (!header) return 1;
  record->flags |= header->isMdiChild() ? WN_MDI_CHILD : WN_CHILD;
  return wnBuildCustomControls(header->firstType, header->firstId, record);
}

/*
 * Ties the grid frame's tree entry to its record and to the shared attribute gdGridFrameDisp,
 * whose on switch serves as the entry's visibility. The item owns the record, which points back to
 * it; gdCreateGridFrame first clears away an existing frame, then inserts the item and only then
 * sizes the frame.
 */
#include "geom/grid/GridFrameItem.h"

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "core/view/DataExtents.h"
#include "core/view/ViewTransform.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr uint32_t kFramePurple = 153 | (0 << 8) | (255u << 16);  // standard colour 10
// 0.1667 + 0.667 = 0.8337, which leaves about a sixth free at either end.
constexpr double kMargin = 0.1667, kShare = 0.667;
constexpr unsigned kFrameModified = 0x73F;  // the flags a change of the grid frame sets

}  // namespace

ETreeItemGridFrame::ETreeItemGridFrame() : ETreeItemKVX(TI_GRIDFRAME), m_frame(std::make_unique<gridframerec>()) {
  m_frame->Init();
  m_frame->SetOwner(this);
}

int ETreeItemGridFrame::IsVisible() const { return gdGridFrameDisp.IsOn() ? 1 : 0; }

// The explorer passes no redraw request with a click on the box, so a change always redraws.
void ETreeItemGridFrame::SetVisible(int checkState, bool) {
  // An unchanged state returns early, so the project is not flagged as modified for nothing.
  if (!m_frame || (checkState != 0) == (gdGridFrameDisp.IsOn() != 0)) return;
  gdGridFrameDisp.SetOn(checkState != 0 ? 1 : 0);
  setProjectModifiedFlags(kFrameModified, 1);
  drRequestRedraw(0);
}

void ETreeItemGridFrame::DeleteObject() {
  // A second call does nothing; after the first, Frame() and GetObject() return null.
  if (!m_frame) return;
  m_frame->owner = nullptr;
  m_frame.reset();
  drRequestRedraw(0);
  setProjectModifiedFlags(kFrameModified, 1);
}

bool ETreeItemGridFrame::ShowProperties() {
  if (m_frame) m_frame->EditProperties();
  return true;
}

ETreeItem* gdCreateGridFrame() {
  if (ETreeItem* existing = ptGetGridFrameItem()) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING, "Only one grid frame can be displayed; delete existing gridframe?", &ok);
    if (!ok) {
      drRequestRedraw(0);
      return nullptr;
    }
    ptDeleteItemAndObject(existing, false);
  }
  gdGridFrameDisp.SetAll(1, kFramePurple, 2, 0);
  gdGridFrameDisp.SetDirty(1);
  auto item = std::make_unique<ETreeItemGridFrame>();
  // Taken before the item is moved into the tree; the record is a separate heap object, so its
  // address survives the move. It is not used if the insertion fails.
  gridframerec* frame = item->Frame();
  ETreeItem* inserted = ptInsertItem(ptGetOrCreateRootItem(ptGetRootIndex(MK_MAP)), std::move(item), true, nullptr);
  if (!inserted) return nullptr;
  double minX, minY, minZ, maxX, maxY, maxZ, unused;
  // The z range of the view is discarded and taken from the data instead, whose x and y ranges are
  // discarded in turn.
  maGetViewExtents(&minX, &minY, &unused, &maxX, &maxY, &unused);
  double dataMinX, dataMinY, dataMaxX, dataMaxY;
  GetDataExtents(&dataMinX, &dataMinY, &minZ, &dataMaxX, &dataMaxY, &maxZ);
  // A view from 0 to 300 in x gives an origin at 50.01 and a length of 200.1.
  frame->origin = {minX + kMargin * (maxX - minX), minY + kMargin * (maxY - minY), minZ + kMargin * (maxZ - minZ)};
  frame->dimensions = {kShare * (maxX - minX), kShare * (maxY - minY), kShare * (maxZ - minZ)};
  frame->angle = 0.0;
  frame->selected = 0;
  frame->line = gdGridFrameDisp;
  ptSetItemCheck(inserted, 1);
  drRequestRedraw(0);
  return inserted;
}

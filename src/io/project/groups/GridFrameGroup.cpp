/*
 * Stores the project's grid frame as a few small items and builds it back as a new explorer item.
 * Reading fills a detached item, copies its line into the shared display settings gdGridFrameDisp,
 * and hands the item to the tree last.
 */
#include "io/project/groups/GridFrameGroup.h"

#include <memory>

#include "data/tree/TreeKinds.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFrameItem.h"
#include "io/project/GroupItems.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"

namespace {

void writePoint(hid_t group, const char* name, const Point3d& p, int compression) {
  const double values[3] = {p.x, p.y, p.z};
  zqWriteDoubleArray(group, name, 3, values, compression);
}

void readPoint(hid_t group, const char* name, Point3d& p) {
  int size = 0;
  // An array that is absent or does not hold exactly 3 values leaves p as it was.
  if (!daiHasItem(group, name) || (zqGetDatasetSize(group, name, &size), size != 3)) return;
  double values[3];
  zqReadDoubleArray(group, name, 3, values);
  p = {values[0], values[1], values[2]};
}

}  // namespace

bool daiWriteHdf5GridFrame(int compression, hid_t group) {
  auto* item = dynamic_cast<ETreeItemGridFrame*>(ptGetGridFrameItem());
  // Having no frame to save counts as success, and the group is left untouched.
  if (!item) return true;
  const gridframerec& frame = *item->Frame();
  zqWriteGuid(group, item->GetGuid());
  writePoint(group, "Origin", frame.origin, compression);
  writePoint(group, "Lengths", frame.dimensions, compression);
  zqWriteDoubleArray(group, "Angle", 1, &frame.angle, compression);
  daiWriteIntItem(group, "Color", static_cast<int>(frame.line.GetColorRef()));
  daiWriteIntItem(group, "Width", frame.line.width);
  daiWriteIntItem(group, "Style", frame.line.style);
  return true;
}

bool daiReadHdf5GridFrame(hid_t group) {
  // The old frame goes first, so a value missing from the group comes from a newly made frame, not
  // from the one replaced.
  if (ETreeItem* existing = ptGetGridFrameItem()) ptDeleteItemAndObject(existing, false);
  auto made = std::make_unique<ETreeItemGridFrame>();
  gridframerec& frame = *made->Frame();
  Guid guid;
  if (zqReadGuid(group, &guid) >= 0) made->SetGuid(guid);
  readPoint(group, "Origin", frame.origin);
  readPoint(group, "Lengths", frame.dimensions);
  int size = 0;
  if (daiHasItem(group, "Angle") && (zqGetDatasetSize(group, "Angle", &size), size == 1))
    zqReadDoubleArray(group, "Angle", 1, &frame.angle);
  frame.line.SetAll(1, static_cast<uint32_t>(daiReadIntItem(group, "Color", static_cast<int>(frame.line.GetColorRef()))),
                    daiReadIntItem(group, "Width", frame.line.width), daiReadIntItem(group, "Style", frame.line.style));
  // frame refers into made, so it is used up to here, before the insertion takes ownership of the
  // item.
  gdGridFrameDisp = frame.line;
  gdGridFrameDisp.SetDirty(1);
  ETreeItem* inserted = ptInsertItem(ptGetOrCreateRootItem(ptGetRootIndex(MK_MAP)), std::move(made), false, nullptr);
  if (inserted) ptSetItemCheck(inserted, 1);
  return inserted != nullptr;
}

/*
 * Keeps the one barrier record and edits its linked lists, a list of layer entries with a list of
 * barriers in each. Edits work on slots, the owning pointer to a node, so a first node and a later
 * one are unlinked alike. Entries are found by position, so entry k must stand for grid layer k.
 * Removing a barrier lowers the layer's count and the total together, while mfAppendBarrier raises
 * the layer's count and leaves the total to its caller.
 */
#include "models/modflow/griddata/BarrierData.h"

#include <new>

#include "base/Messages.h"
#include "geom/mesh/ElementRecords.h"

namespace {

std::unique_ptr<mfhfbrec> barrierData;

// Unlinks the owned list iteratively, so a long list does not recurse in its destructor.
template <class T>
void freeList(std::unique_ptr<T>& head) {
  while (head) head = std::move(head->next);
}

// The slot that owns the barrier of the given position (from 0), or the end slot.
std::unique_ptr<mfbarrierrec>* barrierSlot(mfhfblayerrec& entry, int index) {
  std::unique_ptr<mfbarrierrec>* slot = &entry.first;
  while (*slot && index-- > 0) slot = &(*slot)->next;
  return slot;
}

// The node leaves its slot first, then its successor fills the slot; the node is freed on return.
// Requires barrierData and a filled slot.
void removeBarrierAt(mfhfblayerrec& entry, std::unique_ptr<mfbarrierrec>& slot) {
  std::unique_ptr<mfbarrierrec> gone = std::move(slot);
  slot = std::move(gone->next);
  --entry.numBarriers;
  --barrierData->numBarriers;
}

}  // namespace

mfhfbrec::~mfhfbrec() {
  // Each layer's barriers go before the entries, so neither chain is freed by recursion.
  for (mfhfblayerrec* e = layers.get(); e; e = e->next.get()) freeList(e->first);
  freeList(layers);
}

std::unique_ptr<mfhfbrec>& mfBarrierData() { return barrierData; }

mfhfblayerrec* mfHFBLayerEntry(int k) {
  if (!barrierData || k < 1) return nullptr;
  // For k = 3 the loop takes two steps; a shorter list ends in null.
  mfhfblayerrec* e = barrierData->layers.get();
  while (e && --k > 0) e = e->next.get();
  return e;
}

int mfNumHFBLayerEntries() {
  int n = 0;
  for (mfhfblayerrec* e = barrierData ? barrierData->layers.get() : nullptr; e; e = e->next.get()) ++n;
  return n;
}

int mfAppendBarrier(mfhfblayerrec& entry, gridcellrec* a, gridcellrec* b, const double* hydraulicCharacteristic,
                    const char* routine) {
  std::unique_ptr<mfbarrierrec> made;
  try {
    made = std::make_unique<mfbarrierrec>();
  } catch (const std::bad_alloc&) {
    utOutOfMemory(routine);
    return entry.numBarriers;
  }
  made->cell1 = a;
  made->cell2 = b;
  if (hydraulicCharacteristic) made->hydraulicCharacteristic = *hydraulicCharacteristic;
  *barrierSlot(entry, entry.numBarriers) = std::move(made);
  return ++entry.numBarriers;
}

void mfAddNewBarrier(gridcellrec* a, gridcellrec* b, double hydraulicCharacteristic, const char* text) {
  if (!barrierData || !a) return;
  // The grid and the barrier data out of step: better to add nothing than to file the barrier under
  // a wrong layer.
  mfhfblayerrec* entry = mfHFBLayerEntry(a->k() > 1 ? a->k() : 1);
  if (!entry) {
    utMessage(MSG_WARNING, "The barrier's layer has no barrier list; the barrier was not added.");
    return;
  }
  const int before = entry->numBarriers;
  // An unchanged count means the allocation failed, so the total must stay too.
  if (mfAppendBarrier(*entry, a, b, &hydraulicCharacteristic, "mfAddNewBarrier") == before) return;
  ++barrierData->numBarriers;
  // The old count is the new barrier's index from 0.
  if (text) (*barrierSlot(*entry, before))->text = text;
}

void mfInsertHFBLayer(int k) {
  mfhfblayerrec* entry = mfHFBLayerEntry(k);
  if (!entry) return;
  try {
    auto made = std::make_unique<mfhfblayerrec>();
    // The new entry takes over the tail before it is linked in; the allocation comes first, so a
    // failure leaves the list whole.
    made->next = std::move(entry->next);
    entry->next = std::move(made);
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfInsertHFBLayer");
  }
}

void mfDeleteHFBLayer(int k) {
  // The entry is known to exist from here on, so the walk below needs no null checks.
  if (!barrierData || k < 1 || !mfHFBLayerEntry(k)) return;
  std::unique_ptr<mfhfblayerrec>* slot = &barrierData->layers;
  while (--k > 0) slot = &(*slot)->next;
  std::unique_ptr<mfhfblayerrec> gone = std::move(*slot);
  *slot = std::move(gone->next);
  barrierData->numBarriers -= gone->numBarriers;
  freeList(gone->first);
}

void mfDeleteHFBBarrier(int k, int index) {
  mfhfblayerrec* entry = mfHFBLayerEntry(k);
  if (!entry || index < 0) return;
  std::unique_ptr<mfbarrierrec>* slot = barrierSlot(*entry, index);
  if (*slot) removeBarrierAt(*entry, *slot);
}

// The list is chosen by the first cell's present layer number, so call this while that still
// matches the entry. A barrier not found there is left alone.
void mfDeleteBarrier(mfbarrierrec* barrier) {
  if (!barrier || !barrier->cell1) return;
  mfhfblayerrec* entry = mfHFBLayerEntry(barrier->cell1->k() > 1 ? barrier->cell1->k() : 1);
  if (!entry) return;
  for (std::unique_ptr<mfbarrierrec>* slot = &entry->first; *slot; slot = &(*slot)->next)
    if (slot->get() == barrier) return removeBarrierAt(*entry, *slot);
}

void mfDeleteBarriers(std::unique_ptr<mfhfbrec>& data) { data.reset(); }

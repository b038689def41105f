#pragma once
// The GUIDs of objects that older files name only by an integer id: the object card readers record
// (tree kind, id) -> GUID so that a tree node saved with its id alone still finds its object.
#include "platform/Guid.h"

// A repeated (kind, id) takes the newer GUID.
void ptRegisterObjectGuid(int kind, int id, const Guid& guid);
// The GUID, or the all-zero GUID when none was registered.
Guid ptLookupObjectGuid(int kind, int id);
// Emptied when a project read begins and when it ends.
void ptClearObjectGuids();

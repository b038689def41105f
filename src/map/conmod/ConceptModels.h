#pragma once
// Creating, duplicating and finding the conceptual models of the project tree, and bringing their
// coverages in line after a change of a model. The lookups search below the map module's root and
// give null when it is missing or nothing matches.
#include <string>

#include "platform/Guid.h"

class ETreeItem;
class ETreeItemConMod;

// A default model with its entry under the parent, named "New Model", or "New Model (n)" with the
// lowest n from 2 that no model beside it has; null for a null parent.
ETreeItemConMod* fcNewConceptModel(ETreeItem* parent);
// A copy of the model beside it, with its own new-model name and GUID, and copies of its
// coverages under their own names; null unless the entry has a model and a parent.
ETreeItemConMod* fcDuplicateConceptModel(ETreeItemConMod* item);
// The text after the second blank ("Copy of x" gives x); a name with fewer blanks stays whole.
std::string fcStripCopyPrefix(const std::string& name);

ETreeItemConMod* fcFindConModItemByGuid(const Guid& guid);
ETreeItemConMod* fcFindConModItemByGuidText(const std::string& text);
ETreeItemConMod* fcFindConModItem(int id);
// Whether a model serves the simulator of the key, or a WASH123D model has the switch it names
// ("1DFLOW", "2DFLOW", "3DFLOW", "3DTRANS") on.
bool fcConceptModelUses(const std::string& key);

#pragma once
// The tree file: the shape the user gave the explorer (order, user folders, names, which node went
// under which, active nodes), as cards BEGTREE, BEGTRMOD n, BEGTRNODE, TRTYPE, TRNAME, TRID or
// TRGUID, TRACTIVE, ENDTRNODE, ENDTRMOD, ENDTREE. Reading moves the nodes that the object readers
// made back into their saved places and recreates the user folders; it never creates an object.
#include <hdf5.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/Guid.h"

class ETreeItem;

// Writes the group "Tree" with the string dataset "Tree" into the project group. Save mode 2 writes
// the Display Themes root only. A negative group writes nothing; HDF5 failures throw ZQFileError.
void ptWriteTreeHdf5(hid_t group, int saveMode);
// Reads the HDF5 form. False when the group is missing or the tree is malformed (a module number
// outside 0..15, and nodes nested deeper than any explorer tree, are also reported); nodes placed
// before a failure stay placed.
bool ptReadTreeHdf5(hid_t group);
// Reads the text form of older projects from the file's current position (module kinds 0..10; the
// map module is skipped before version 5.0). A malformed tree ends the read and gives false, as the
// HDF5 form does.
bool ptReadTreeText(std::FILE* file, double version);

// The node a card set names below parent: found by its kind's rule or, for folders, created. Null
// when nothing matches. guid may be null (the text form has none).
ETreeItem* ptFindOrCreateTreeNode(ETreeItem* parent, int kind, const std::string& name, int id, const Guid* guid);

// The standard folders of the borehole root that a read makes when the file names them and they are
// missing (kinds 14, the boreholes folder, and 42, the borehole cross sections); each module installs
// the routine that finds or makes its folder.
void ptSetTreeFolderMaker(int kind, std::function<ETreeItem*()> make);

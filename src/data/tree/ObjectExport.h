#pragma once
// Export... of several objects of one kind at once: from the menu of several selected nodes, from a
// folder or from a module root. Each object module registers the exporter of its kind, which asks
// for the file and writes the objects of the nodes into it.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;

using ObjectExporter = std::function<void(const std::string& defaultName, const std::vector<ETreeItem*>& nodes)>;
// Also offers "Export..." in the explorer's menus of folders and of several selected nodes.
void ptSetObjectExporter(int kind, ObjectExporter exporter);
// Later repeats of a node are dropped; a kind without an exporter writes nothing.
void ptExportObjects(const std::string& defaultName, int kind, std::vector<ETreeItem*> nodes);
// Every object of the one kind the nodes are or hold (the nodes of that kind first, then those
// below each node), exported under the name "untitled"; nothing when they hold two kinds or none.
void ptExportObjectsOf(const std::vector<ETreeItem*>& nodes);

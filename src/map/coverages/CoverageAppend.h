#pragma once
// Joining coverages: the points, nodes, arcs with their vertices and the arc groups of a source are
// copied into a target under fresh ids above the target's own. Polygons and attribute values are
// not copied; the target keeps its universal polygon until polygons are built again.
class ETreeItem;
class coveragerec;
struct fcoveragelist;

// The source is not changed. False after an out-of-memory report, when the target has been
// deleted (out of the program's list and the explorer).
bool feAppendCoverages(const coveragerec* source, coveragerec* target);
// A new coverage (list, tree item and parent as feNewFeatureCoverage takes them) holding the first
// and then the second coverage; null when either is null or the merge failed.
coveragerec* feMergeCoverages(const coveragerec* first, const coveragerec* second, fcoveragelist* list,
                              bool withTreeItem, ETreeItem* parent);

#pragma once
// Independent deep copies of coverages: every point, node, arc with its vertices, arc group and
// polygon with its loops, the feature attributes and the coverage's attribute set. Feature ids stay
// as they are; the copy gets a coverage number and GUID of its own.
class ETreeItem;
class coveragerec;
struct fcoveragelist;

// With withTreeItem the copy joins the list (null: the program's list) and gets an explorer entry
// under the parent (null: beside the source's entry, else under the map root); without, it belongs
// to no list and the caller owns it. Null after an out-of-memory report.
coveragerec* feCopyCoverage(const coveragerec* source, fcoveragelist* list, bool withTreeItem, ETreeItem* parent);
// Name (the entry is renamed too), visibility (the entry's check follows) and default elevation;
// with identity also the coverage number and the GUID.
void feCopyCoverageProperties(const coveragerec* source, coveragerec* target, bool identity);

#pragma once
// Removing feature objects while keeping the topology whole: an arc leaves its polygons (a real
// polygon on either side goes, the universal polygon only loses the arc and is rebuilt), its arc
// group, its nodes and its vertices; the Delete commands for selected arcs and points; free points
// and nodes turned into each other; duplicate arcs; degenerate arcs and empty polygons.
class coveragerec;
struct fpointlist;
struct fpointrec;
struct farcrec;

// Unlinks and frees a free point, node or vertex (type 'p' removes a free point's attribute row);
// a vertex leaves its arc (found when owner is null). Nulls the reference.
void feDeleteFeaturePoint(fpointlist* list, fpointrec*& point, unsigned char type, farcrec* owner);
// Deletes an arc already detached from its end nodes; nulls the reference.
void feiDeleteArc(coveragerec* coverage, farcrec*& arc, bool deleteEmptyNodes);
void feDeleteFeatureArc(coveragerec* coverage, farcrec*& arc, bool deleteEmptyNodes);
// toNode: a free point becomes a node at its place; else a node becomes a free point, its arcs
// deleted. The reference then names the new record.
void feTogglePointNode(coveragerec* coverage, fpointrec*& point, bool toNode);
// Up to maximum selected arcs (negative: all), one universal-polygon rebuild at the end.
void feDeleteSelectedArcs(int maximum, coveragerec* coverage);
// Selected nodes (a node between two arcs joins them), free points and vertices.
void feDeleteSelectedFeaturePoints(int maximum, coveragerec* coverage);
// The Delete command on the coverage's selected records: the selected groups, the arcs (each first
// leaves the groups that hold it, a group left empty goes), the points, then the selected polygons.
// With confirmArcs, arcs that carry a polygon are deleted only after the user agrees.
void feDeleteSelectedFeatures(coveragerec* coverage, bool confirmArcs);
void feRemoveDuplicateArcs(coveragerec* coverage, bool showProgress);
// True when something was removed and the universal polygon was rebuilt.
bool feRemoveDegenerateArcsAndEmptyPolygons(coveragerec* coverage);

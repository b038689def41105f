#pragma once
// Material zones: one entry per zone id of an object's cells or elements (a material id, or a
// negative code such as -1 for inactive cells), each owning the triangle list that draws it. A
// list is a singly linked chain; new zones go to the head, so it runs newest first.
#include <memory>

struct trilistrec;

struct materialzone {
  std::unique_ptr<materialzone> next;
  unsigned char kind = 0;
  unsigned char visible = 1;
  unsigned char selected = 0;  // by the "Select Material Zones" tools
  double centreX = 0.0, centreY = 0.0, centreZ = 0.0;
  trilistrec* trilist = nullptr;  // owned; freed with the zone
  int id = 0;

  materialzone() = default;
  materialzone(const materialzone&) = delete;
  materialzone& operator=(const materialzone&) = delete;
  ~materialzone();
};

// The zone of that id in the list, added at the head (and counted) when missing. *added tells
// which; may be null.
materialzone* mlNewMaterialzone(std::unique_ptr<materialzone>& head, int& count, int id, bool* added = nullptr);
materialzone* mlFindMaterialzone(const std::unique_ptr<materialzone>& head, int id);
// Unlinks and frees the zone of that id with its triangle list (and counts it out); nothing without one.
void mlRemoveMaterialzone(std::unique_ptr<materialzone>& head, int& count, int id);
// Frees every zone with its triangle list; the count becomes 0.
void mlFreeMaterialzoneList(std::unique_ptr<materialzone>& head, int& count);
// A new list with one zone per zone of the source, each made as a new zone (so the order reverses and
// the flags and centroid are a new zone's) with a copy of the source zone's triangle list.
std::unique_ptr<materialzone> mlCopyMaterialzoneList(const materialzone* source, int& count);
// The material all selected zones share; -1 when they differ or none is selected.
int mlSelectedZonesMaterial(const materialzone* head);

#pragma once
// The resources that legacy dialogs supply (custom dialogs and their controls, the pictures of
// icon buttons and canvases), found by type name or picture id as the layer looks them up.
// Registered on the UI thread before the dialog that uses them is made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ControlPicture;

// Adds or replaces the resource.
void wnAddResource(const std::string& type, int id, std::vector<std::uint8_t> bytes);
// The resource's bytes, or null; valid until the resource is replaced or the store is reset.
const std::vector<std::uint8_t>* wnFindResource(const std::string& type, int id);
// Adds or replaces the picture with that id.
void wnAddPicture(int id, ControlPicture picture);
// The picture, or null.
std::shared_ptr<const ControlPicture> wnFindPicture(int id);
// Forgets every resource and picture; for a fresh start and between tests.
void wnResetResources();

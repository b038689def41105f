#pragma once
// File > New: an empty project, after asking to save a modified one, with the start-up template's
// materials, display templates, tree and settings when a template exists.
// ask: ask to save a modified project first; useTemplate: read the start-up template.
void NewProject(bool ask, bool useTemplate);
// Reads the start-up template; false when it is missing or cannot be read.
bool OpenStartupTemplate();

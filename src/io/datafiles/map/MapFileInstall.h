#pragma once
// Map files (kind 15, first token "map") in the open dispatcher's table of readers, among the cards
// of text projects and as a kind of the project's Save As.

void daInstallMapFiles();

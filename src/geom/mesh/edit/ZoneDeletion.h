#pragma once
// Deleting the selected material zones of a mesh with every element of their materials; the nodes
// stay (midside nodes left without elements go), the element selection is cleared.
struct meshrec;

void mlDeleteSelectedZones(meshrec& mesh);

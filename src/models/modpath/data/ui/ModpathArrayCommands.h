#pragma once
// MODPATH > Porosity... and Zone Code Array...: the arrays in the MODFLOW array sheet; a change
// puts the pathlines out of date.

// Porosities come from the materials when the flow package takes its properties from material ids
// (LPF, BCF) or is HUF: the user is told so and may open the material editor instead.
void mpPorosityCommand();
void mpZoneCodeArrayCommand();
// Every MODFLOW particle set's pathlines need computing again.
void mpMarkPathlinesOutdated();
void mpInstallModpathArrayCommands();

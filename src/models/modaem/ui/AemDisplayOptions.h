#pragma once
// The "MODAEM" page joins the "Map" entry of the display options while a conceptual model of the
// map has the type "MODAEM"; MODAEM > Display Options... opens the options on it.
void aemInstallDisplayOptionsPage();
void aemDisplayOptionsCommand();

#pragma once
// The template material: its four property records are the defaults copied into every new
// material; the material settings change them. Built on first use and kept for the whole run.
class materialrec;

materialrec& mlGetTemplateMaterial();
// Null until the template is built, and while it is being built (its own records then take the
// built-in defaults).
const materialrec* mlTemplateMaterialIfBuilt();

#pragma once

// The view opener: places and shows the 3D window and the navigation panel
// inside `main`, loads the plan, asks for the display settings and, when they
// are confirmed, runs the first build. Failures go to the error box: Retry
// runs the failing step again (the whole build for a failed build), Ignore
// goes on with the next step, anything else ends the opening.

#include "viewer/ModelAssembler.h"

class MDIKForm;

// The program's opener: the model is built by the model assembly.
void CGStart(MDIKForm& main);

// The opener with `assemble` building the model.
void CGStartWith(MDIKForm& main, const ModelAssembler& assemble);

#pragma once

class MDIKForm;

// Opens a 3D view of the current plan inside `main`: the 3D window and the
// navigation panel, then the plan loaded into the shared tables.
void CGStart(MDIKForm& main);

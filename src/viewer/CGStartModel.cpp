/*
 * Binds the general view opener to aaa, the model assembler used in normal runs.
 */
#include "model/ModelAssembly.h"
#include "viewer/CGStart.h"

void CGStart(MDIKForm& main) { CGStartWith(main, aaa); }

#pragma once

class ModelBuild;

// Builds the whole model of the loaded plan into the build's scene and
// renders it once. Errors end the build and reach the caller.
void aaa(ModelBuild& build);

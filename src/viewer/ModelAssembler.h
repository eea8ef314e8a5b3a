#pragma once

// What builds the model of the loaded plan into a 3D window's build object.
// The program uses the model assembly; tests may give a smaller builder.

#include <functional>

class ModelBuild;

using ModelAssembler = std::function<void(ModelBuild&)>;

#pragma once

// The built-in defaults that start-up gives the shared state. Each function is
// one step of start-up, so that start-up can run them under its error handler.

#include <string>

struct Shared;

// The program folder with a trailing separator.
void setProgramFolder(Shared& s, const std::string& folder);
// SetVal, TexOn, TexName, DspPos and ColTbl with their defaults.
void createDisplaySettings(Shared& s);
// The plan tables, counts, storey header and module length of an empty plan,
// and the view state of no open view.
void createPlanTables(Shared& s);
// TexName slots 0..169 as full paths below the program folder; TexOn all on.
void fillTextureTable(Shared& s);
// DataPath(1) = the program folder's "DATA/".
void setDefaultDataFolder(Shared& s);

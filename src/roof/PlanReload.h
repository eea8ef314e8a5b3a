#pragma once

// The plan read again for a build, so that every build starts from the plan
// as stored.

namespace roof {

// Reads the current plan into the plan tables without asking the user. A
// read cut short only because a table is full (the loader's subscript error,
// with that table's count one past its capacity) keeps the tables as loaded
// and lets the build go on: the user was told when the view opened the plan.
// Any other failure is raised as the run-time error it was.
void reloadPlan();

}  // namespace roof

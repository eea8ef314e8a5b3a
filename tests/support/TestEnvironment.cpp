// Linked into every test program. Without a login session there is no
// XDG_RUNTIME_DIR, and Qt would make its runtime folder in the temporary
// folder and leave it there: the tests then use one in the build tree.

#include <cstdlib>

namespace {

[[maybe_unused]] const bool runtimeFolderSet = ::setenv("XDG_RUNTIME_DIR", MRN3D_TEST_RUNTIME_DIR, 0) == 0;

}  // namespace

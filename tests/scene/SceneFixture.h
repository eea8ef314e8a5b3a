#pragma once

// A scene-support instance on a fake window, and small helpers for its tests.

#include <gtest/gtest.h>

#include "support/ErrorOf.h"

#include <functional>

#include "FakeSceneWindow.h"
#include "platform/rm/Device.h"
#include "platform/vb/RuntimeError.h"
#include "scene/Dx7D3drmSupport.h"
#include "scene/SceneErrors.h"

class SceneFixture : public ::testing::Test {
protected:
    bool init() { return dx.Init(&window, rm::RgbDeviceKind); }

    FakeSceneWindow window;
    Dx7D3drmSupport dx{window};
};


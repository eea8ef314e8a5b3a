#pragma once

// A started program whose 3D view is built by a small model: one red box in
// the model frame before the camera. The test chooses how the settings dialog
// is answered and can replace the model builder.

#include <QPushButton>

#include "ModalScript.h"
#include "ProgramFixture.h"
#include "viewer/Form3d.h"
#include "viewer/Form3dmenu.h"
#include "viewer/ModelAssembler.h"

class ViewerFixture : public ProgramFixture {
protected:
    // Starts the program with the opener building through `assemble`.
    void SetUp() override;

    // Opens a view of plan "PLAN01", the settings dialog being clicked on
    // `settingsButton`.
    void openView(const QString& settingsButton);
    // The same where the test's own script answers the settings dialog.
    void openPlan();

    Form3d* view() const;
    Form3dmenu* panel() const;
    template <typename T = QPushButton>
    T* panelControl(const char* name) const {
        return panel()->findChild<T*>(QString::fromLatin1(name));
    }
    // Closes the 3D window as its window frame would.
    bool closeView() const;

    // What builds the model; counted in `builds`.
    ModelAssembler assemble;
    int builds = 0;
};

inline const QString Start = QStringLiteral("開　　始");
inline const QString Cancel = QStringLiteral("中　　止");

// One red box 10 units before the camera, lit, and rendered once.
void boxModel(ModelBuild& build);

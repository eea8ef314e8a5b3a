#include "viewer/CGStart.h"

#include <algorithm>
#include <memory>

#include "platform/ui/Twips.h"
#include "platform/vb/Steps.h"
#include "scene/SceneErrors.h"
#include "shell/Codes.h"
#include "shell/ErrMsg.h"
#include "shell/MDIKForm.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "viewer/Form3Ddef.h"
#include "viewer/Form3d.h"
#include "viewer/Form3dmenu.h"

namespace {

// The navigation panel's stored width: the strip left of the 3D window.
constexpr int PanelWidthTwips = 1530;

int atLeastOne(int pixels) { return std::max(1, pixels); }

// Places the 3D window from the main window's size and shows it.
Form3d* Form3dPos(MDIKForm& main, const ModelAssembler& assemble, const QSize& outer) {
    auto* view = new Form3d(assemble);
    main.showChild(view, QRect(ui::twips(1650), ui::twips(60), atLeastOne(outer.width() - ui::twips(1770)),
                               atLeastOne(outer.height() - ui::twips(1470))));
    return view;
}

}  // namespace

void CGStartWith(MDIKForm& main, const ModelAssembler& assemble) {
    Shared& s = shared();
    const vb::Steps step(ErrMsg);
    // Both windows sit in the main window's client area; their sizes follow
    // the main window's.
    const QSize outer = main.frameGeometry().size();
    Form3d* view = nullptr;
    Form3dmenu* panel = nullptr;
    QRect panelPlace;

    if (!step([&] { view = Form3dPos(main, assemble, outer); })) return;
    if (!step([&] {
            panel = new Form3dmenu(main, scene::need(view));
            view->setPanel(panel);
        }))
        return;
    if (!step([&] { panelPlace.moveTop(ui::twips(60)); })) return;
    if (!step([&] { panelPlace.moveLeft(ui::twips(60)); })) return;
    if (!step([&] {
            panelPlace.setSize({ui::twips(PanelWidthTwips), atLeastOne(outer.height() - ui::twips(1470))});
        }))
        return;
    if (!step([&] { main.showChild(&scene::need(panel), panelPlace); })) return;
    if (!step([&] { s.CgMode = CgMode::Active; })) return;
    if (!step([&] { s.YaneFlg = YaneFlg::Loading; })) return;
    if (!step([&] { PlanLoad(ErrMsg); })) return;
    if (!step([&] { s.Kai = 1; })) return;
    if (!step([&] { s.ElmNo = 0; })) return;
    if (!step([&] { s.PageTop = 0; })) return;
    std::unique_ptr<Form3Ddef> settings;
    if (!step([&] { settings = std::make_unique<Form3Ddef>(main); })) return;
    if (!step([&] { scene::need(settings.get()).exec(); })) return;
    settings.reset();
    if (s.CgMode != CgMode::Confirmed) return;
    if (!step([&] { scene::need(panel).CGSAKU(); })) return;
    s.CgMode = CgMode::Active;
}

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
// The gap between the windows and the client area's edges, and between them.
constexpr int MarginTwips = 60;
constexpr int ViewLeftTwips = 1650;

int atLeastOne(int pixels) { return std::max(1, pixels); }

// Both windows stand from the top margin down to the bottom margin.
int windowHeight(const QSize& client) { return atLeastOne(client.height() - 2 * ui::twips(MarginTwips)); }

// Places the 3D window in the client area, up to its right margin, and shows it.
Form3d* Form3dPos(MDIKForm& main, const ModelAssembler& assemble, const QSize& client) {
    auto* view = new Form3d(assemble);
    main.showChild(view, QRect(ui::twips(ViewLeftTwips), ui::twips(MarginTwips),
                               atLeastOne(client.width() - ui::twips(ViewLeftTwips) - ui::twips(MarginTwips)),
                               windowHeight(client)));
    return view;
}

}  // namespace

void CGStartWith(MDIKForm& main, const ModelAssembler& assemble) {
    Shared& s = shared();
    const vb::Steps step(ErrMsg);
    // Both windows sit in the main window's client area and take their sizes
    // from it: the frame around it is not known yet on a command-line start.
    const QSize client = main.clientAreaSize();
    Form3d* view = nullptr;
    Form3dmenu* panel = nullptr;
    QRect panelPlace;

    if (!step([&] { view = Form3dPos(main, assemble, client); })) return;
    if (!step([&] {
            panel = new Form3dmenu(main, scene::need(view));
            view->setPanel(panel);
        }))
        return;
    if (!step([&] { panelPlace.moveTop(ui::twips(MarginTwips)); })) return;
    if (!step([&] { panelPlace.moveLeft(ui::twips(MarginTwips)); })) return;
    if (!step([&] { panelPlace.setSize({ui::twips(PanelWidthTwips), windowHeight(client)}); })) return;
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

#include "viewer/CGStart.h"

#include <algorithm>

#include "platform/ui/Twips.h"
#include "platform/vb/Steps.h"
#include "shell/ErrMsg.h"
#include "shell/MDIKForm.h"
#include "shell/PlanLoad.h"
#include "shell/Shared.h"
#include "viewer/Form3d.h"
#include "viewer/Form3dmenu.h"

namespace {

// The navigation panel's stored width: the strip left of the 3D window.
constexpr int PanelWidthTwips = 1530;

}  // namespace

void CGStart(MDIKForm& main) {
    Shared& s = shared();
    const vb::Steps step(ErrMsg);
    // Both windows sit in the main window's client area; their sizes follow
    // the main window's.
    const QSize outer = main.frameGeometry().size();
    const auto atLeastOne = [](int pixels) { return std::max(1, pixels); };

    if (!step([&] {
            main.showChild(new Form3d, QRect(ui::twips(1650), ui::twips(60), atLeastOne(outer.width() - ui::twips(1770)),
                                             atLeastOne(outer.height() - ui::twips(1470))));
        }))
        return;
    if (!step([&] {
            main.showChild(new Form3dmenu, QRect(ui::twips(60), ui::twips(60), ui::twips(PanelWidthTwips),
                                                 atLeastOne(outer.height() - ui::twips(1470))));
        }))
        return;
    if (!step([&] {
            s.CgMode = 1;
            s.YaneFlg = 2;
        }))
        return;
    if (!step([&] { PlanLoad(ErrMsg); })) return;
    (void)step([&] {
        s.Kai = 1;
        s.ElmNo = 0;
        s.PageTop = 0;
    });
}

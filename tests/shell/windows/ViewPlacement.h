#pragma once

// Where the opener puts the 3D window and the navigation panel: side by side,
// filling the main window's client area within its margins.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/Twips.h"
#include "shell/MDIKForm.h"

inline QList<QMdiSubWindow*> viewWindows(const MDIKForm& main) {
    return main.findChild<QMdiArea*>()->subWindowList(QMdiArea::CreationOrder);
}

inline void expectViewFillsTheClientArea(const MDIKForm& main) {
    const QList<QMdiSubWindow*> windows = viewWindows(main);
    ASSERT_EQ(windows.size(), 2);
    const QSize client = main.findChild<QMdiArea*>()->viewport()->size();
    const int margin = ui::twips(60);
    EXPECT_EQ(windows[0]->widget()->objectName(), QStringLiteral("Form3d"));
    EXPECT_EQ(windows[0]->geometry(), QRect(QPoint(ui::twips(1650), margin),
                                            QPoint(client.width() - margin, client.height() - margin) - QPoint(1, 1)));
    EXPECT_EQ(windows[1]->widget()->objectName(), QStringLiteral("Form3dmenu"));
    EXPECT_EQ(windows[1]->geometry().topLeft(), QPoint(margin, margin));
    EXPECT_EQ(windows[1]->geometry().bottom(), client.height() - margin - 1);
    EXPECT_TRUE(windows[0]->isVisible() && windows[1]->isVisible());
}

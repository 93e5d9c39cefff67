/*
 * Builds the two pages of the main window on one outer panel and switches between them. Both pages
 * get the same geometry, so only one is shown at a time, and the poll task's controlPanelVisible
 * flag is kept in step with the page in view.
 */
#include "gui.h"

#include "gui_control.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "poll.h"

#include <QWidget>

namespace {

QWidget *makePage(QWidget *parent, const char *name)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    page->setGeometry(0, 60, 1280, 700);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, bgrColor(0xE7DFDF));
    page->setPalette(palette);
    return page;
}

} // namespace

void Gui_page2(QWidget *pnl)
{
    pnlControl = makePage(pnl, "pnlControl");
    Gui_control(pnlControl);

    pnlList = makePage(pnl, "pnlList");
    pnlList->hide();
    Gui_list(mainForm, pnlList);
    pollUiState().controlPanelVisible = true;
}

void Gui_page_SetVisitble(int page)
{
    // Any other number returns before either page is touched, so the visible page and the poll
    // flag stay as they were.
    if (page != 1 && page != 2)
        return;
    pnlControl->setVisible(page == 1);
    pnlList->setVisible(page == 2);
    pollUiState().controlPanelVisible = page == 1;
}

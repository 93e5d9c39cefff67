#include "gui_setValue.h"

#include "gui_globals.h"

#include <QDialog>

// Stand-in until the value editor lands: built once, hidden.
void Gui_setValue()
{
    auto *form = new QDialog(mainForm);
    form->setObjectName(QStringLiteral("ValueSetForm"));
    form->hide();
    ValueSetForm = form;
}

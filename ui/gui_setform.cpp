#include "gui_setform.h"

#include "gui_globals.h"
#include "pictures.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

// Stand-in until the port settings dialog lands: a titled, non-modal
// window that stays on top of the main window.
void Gui_setform()
{
    auto *form = new QDialog(mainForm, Qt::Dialog | Qt::WindowStaysOnTopHint);
    form->setObjectName(QStringLiteral("PortSetForm"));
    form->setWindowTitle(uiText("PORT SET", "端口设置"));
    form->setWindowIcon(QIcon(QPixmap::fromImage(pictureBytes(QStringLiteral("mainIconBytes")))));
    form->setFixedSize(360, 420);
    form->setModal(false);
    PortSetForm = form;
    form->show();
}

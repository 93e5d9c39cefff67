// Port settings dialog.
#pragma once

void Gui_setform();

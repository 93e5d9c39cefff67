// Value editor dialog.
#pragma once

void Gui_setValue();

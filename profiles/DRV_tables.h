// The constant tables of every model, one source file per model and text
// language. A Chinese-text profile is its model's English profile with the
// Chinese option texts and monitor names laid over it.
#pragma once

#include "drv_literal.h"

extern const ProfileLit DRV_RX210_lit;
extern const ProfileLit DRV_RX230_lit;
extern const ProfileLit DRV_RX650S_lit;
extern const ProfileLit DRV_RX650_lit;
extern const TextOverlayLit DRV_RX650_cn_overlay;
extern const ProfileLit DRV_RX750_lit;
extern const TextOverlayLit DRV_RX750_cn_overlay;

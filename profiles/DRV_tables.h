// The constant tables of every model, one source file per model and text
// language. The English and Chinese-text profile of a model point to the
// same language table.
#pragma once

#include "drv_literal.h"

extern const ProfileLit DRV_RX210_lit;
extern const ProfileLit DRV_RX230_lit;
extern const ProfileLit DRV_RX650S_lit;
extern const ProfileLit DRV_RX650_lit;
extern const ProfileLit DRV_RX650_cn_lit;
extern const ProfileLit DRV_RX750_lit;
extern const ProfileLit DRV_RX750_cn_lit;

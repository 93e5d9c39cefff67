// JSON form of a drive profile: one object whose keys are the record
// fields, for looking at the tables outside the program (vfdctl dump).
#pragma once

#include "drv_types.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QJsonObject optionEntryToJson(const OptS &entry);
QJsonObject codeRowToJson(const DRV_code &row);
QJsonObject displayEntryToJson(const DRV_display &entry);
QJsonObject profileToJson(const DRV_data &profile);
QJsonDocument profileJsonDocument(const DRV_data &profile);

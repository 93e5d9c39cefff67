// The compiled-in pictures, looked up by their catalogue name
// ("btn_RUN_FWDBytes"); the Chinese variant ends in "_cnBytes".
#pragma once

#include <QImage>
#include <QString>

// The picture of that exact name; a null image for an unknown name.
QImage pictureBytes(const QString &name);
// The picture for the UI language: the "_cn" variant for a Chinese build
// when one exists, the plain one otherwise.
QImage pictureForLanguage(const QString &baseName);

// The compiled-in pictures, looked up by their catalogue name
// ("btn_RUN_FWDBytes"); the Chinese variant ends in "_cnBytes".
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The picture of that exact name; a null image for an unknown name.
QImage pictureBytes(const QString &name);
// Starts decoding these pictures on a worker thread, so that the first
// pictureBytes() of each finds it done or nearly so. Needs no toolkit
// object: start-up calls it before the application object exists.
void prefetchPictures(const QStringList &names);
// The prefetched pictures that no pictureBytes() has taken yet.
QStringList picturesPrefetchedNotTaken();
// The name of the picture for the UI language: the "_cn" variant for a
// Chinese build when one exists, the plain name otherwise.
QString pictureNameForLanguage(const QString &baseName);
// The picture for the UI language: the "_cn" variant for a Chinese build
// when one exists, the plain one otherwise.
QImage pictureForLanguage(const QString &baseName);
// The cells of a strip of equal cells side by side, left to right (the
// row symbols of the parameter list, the state cells of a button); empty for
// an unknown name or a count that does not divide the width.
QList<QImage> pictureCells(const QString &name, int count);

#pragma once

// Pictures of windows for a developer to look at. They are saved only when the
// environment variable TIRU_GRAB_DIR names a folder, so that an ordinary test
// run writes nothing outside its own temporary folders.

#include <QDir>
#include <QImage>
#include <QString>
#include <QtGlobal>

inline void SaveGrab(const QImage& Picture, const QString& Name) {
    const QString folder = qEnvironmentVariable("TIRU_GRAB_DIR");
    if (folder.isEmpty())
        return;
    const QString file = QDir(folder).filePath(Name);
    if (!Picture.save(file))
        qWarning("cannot save the picture %s", qPrintable(file));
}

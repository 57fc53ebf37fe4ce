#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <memory>
#include <string>

class QPainter;
class QSvgRenderer;

// The picture of a frame or a page background: an enhanced metafile (EMF), a
// placeable Windows metafile (WMF) or an SVG picture, drawn stretched into its
// rectangle. EMF and WMF are turned into SVG once, when the file is read. A new
// picture is empty and draws nothing. A loaded drawing never changes, so copies
// share it (the layout editor keeps a copy of the layout to restore).
class TMyMetafile {
public:
    TMyMetafile();
    ~TMyMetafile();

    // Reads the file. A file that is no metafile or a broken one leaves the
    // picture as it was and gives false with the message for the user.
    bool LoadFromFile(const std::string& FileName, QString& Error);
    // The same from the bytes of a file.
    bool LoadFromData(const QByteArray& Data, QString& Error);
    bool Empty() const { return !Renderer; }
    void Draw(QPainter& Painter, const QRectF& Target) const;

private:
    std::shared_ptr<QSvgRenderer> Renderer; // nothing while empty
};

// The SVG text of an enhanced metafile or a placeable Windows metafile; empty
// when the converter refuses the data.
QByteArray EmfToSvg(const QByteArray& Data);
QByteArray WmfToSvg(const QByteArray& Data);

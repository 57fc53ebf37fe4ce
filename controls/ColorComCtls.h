#pragma once

#include <QColor>
#include <QTabWidget>
#include <QWidget>

// A tab sheet and a page control whose colour is a property of their own,
// "color", so that a window can give them its face colour. Initially the
// window colour of the palette (the background of edits).
class TVelkColorTabSheet : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
public:
    explicit TVelkColorTabSheet(QWidget* Parent = nullptr);
    QColor Color() const { return SheetColor; }
    void SetColor(const QColor& C);

private:
    QColor SheetColor;
};

class TVelkColorPageControl : public QTabWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
public:
    explicit TVelkColorPageControl(QWidget* Parent = nullptr);
    QColor Color() const { return ControlColor; }
    void SetColor(const QColor& C);

private:
    QColor ControlColor;
};

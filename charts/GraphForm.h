#pragma once

#include <QAbstractScrollArea>
#include <QWidget>
#include <memory>

#include "charts/ChartTiling.h"
#include "charts/GraphOutput.h"
#include "model/TreeNotice.h"

class QLineEdit;
class QPainter;
class QPrinter;
class TGraphForm;
class TIndividual;
class TVelkColorBitBtn;

// The chart kinds: 1 to 4 the box charts (ancestors, descendants, both,
// parents and children), 5 to 7 the paged lists.
using TChartKind = std::uint8_t;

// The scroll box of the chart window: it scrolls over a paint box as large as
// all sheets at the zoom, which exists only as a size; painting draws the part
// in view.
class TChartScrollBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TChartScrollBox(TGraphForm* Form);
    QSize PaintBoxSize() const { return BoxSize; }
    void SetPaintBoxSize(QSize Size);
    // The scroll position: where the view's top-left corner lies on the paint box.
    QPoint ScrollPosition() const;
    void ScrollTo(QPoint Position);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    // A notch scrolls a row of boxes or three lines of a list; with Ctrl it zooms.
    void wheelEvent(QWheelEvent* Event) override;

private:
    void UpdateScrollBars();
    TGraphForm* Form;
    QSize BoxSize;
    int ZoomNotches = 0; // the wheel's turn with Ctrl not yet zoomed, in eighths of a degree
};

// What the print dialog chose: the sheets and the copies.
struct TPrintJob {
    enum TRange { AllPages, Selection, PageRange } Range = AllPages;
    int FromPage = 1, ToPage = 1;
    int Copies = 1;
    bool Collate = false;
};

// One chart or list of the family tree, built from a start person by its
// generator, which the window owns: zoom, panning with the mouse, a click
// selects a person and a double click opens the person window, paging, page
// setup and printing. A box chart is one drawing cut into sheets that overlap
// by 5 mm; the screen shows all of them.
class TGraphForm : public QWidget {
    Q_OBJECT
public:
    explicit TGraphForm(QWidget* Parent = nullptr);
    ~TGraphForm() override;

    TChartKind Kind = 0;
    TIndividual* StartIndi = nullptr; // not owned
    std::unique_ptr<TGraphOutput> Output;
    int CurrentPage = 1;
    double Zoom = 1.0;
    int DownX = 0, DownY = 0;
    int MouseState = 0; // 0 no button held, 1 pressed, 2 panning
    bool ShowBorders = false;

    TVelkColorBitBtn* ButtonPrintSetup;
    TVelkColorBitBtn* StartPrint;
    TVelkColorBitBtn* ZoomIn;
    TVelkColorBitBtn* ZoomOut;
    TVelkColorBitBtn* ZoomFit;
    TVelkColorBitBtn* ShowBordersOnOff;
    TVelkColorBitBtn* ButtonFirstPage;
    TVelkColorBitBtn* ButtonPrevPage;
    QLineEdit* EditPage;
    TVelkColorBitBtn* ButtonNextPage;
    TVelkColorBitBtn* ButtonLastPage;
    TVelkColorBitBtn* ButtonLayout;
    TChartScrollBox* ScrollBox;

    // Makes the generator of the kind and builds the chart.
    void CreateOutput(TChartKind ChartKind);
    void Rebuild();
    void SelectIndi(TIndividual* Indi);

    // The sheets as the last rebuild cut them.
    const TTiling& Tiling() const { return Sheets; }
    // The sheets or pages that are printed.
    int PageCount() const;
    // Draws page Page: the page background over the whole chart, then what
    // meets the clip rectangle (device pixels). The painter's origin moves by
    // Origin and stays there.
    void DrawPage(QPainter& Canvas, int Page, const QRect& Clip, QPoint Origin, double XFactor,
                  double YFactor, double Zoom);
    void DrawScreen(QPainter& Canvas, const QRect& Visible);
    // Screen pixels per millimetre.
    double ScreenFactor() const;
    // The pixels that one notch of the mouse wheel scrolls at the zoom.
    int WheelStep() const;

    void ZoomInClick();
    void ZoomOutClick();
    void ZoomFitClick();
    void ShowBordersOnOffClick();
    void NextPageClick();
    void PrevPageClick();
    void ButtonFirstPageClick();
    void ButtonLastPageClick();
    void EditPageExit();
    void Seiteeinrichten1Click();
    // Shows the layout editor without waiting for it.
    void Layout1Click();
    void StartPrintClick();
    // Prints the sheets of Job on Printer, laid out anew for it.
    void Print(QPrinter& Printer, const TPrintJob& Job);

    void ImageMouseDown(QPoint At, Qt::MouseButton Button);
    void ImageMouseMove(QPoint At);
    void PaintBoxMouseUp(QPoint At);
    void PaintBoxDblClick();

signals:
    // Sent as the window closes, before its boxes are freed.
    void Closing(TGraphForm* Form);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void customEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void UpdatePageControls();
    void SetPaintBoxSize();
    void SetZoom(double NewZoom);
    void CopyPageValues();
    // Builds the chart measured on Device at Factor pixels per mm, under the
    // page setup's values, and cuts it into sheets.
    void BuildFor(const QPaintDevice& Device, double Factor);
    // Shows the chart as the last build made it: its page controls and size.
    void ShowBuilt();
    // Prints the sheets of Job as the last build for Printer cut them.
    void PrintSheets(QPrinter& Printer, const TPrintJob& Job, double XFactor, double YFactor);
    // The first showing inside the main window takes all of its free area.
    void FillFreeArea();
    // A person with boxes in the charts, or the start person, goes: the boxes
    // go at once and the window closes.
    void RecordGoing(const TRecord& Record);
    void DropChart();

    TTiling Sheets;
    bool Placed = false;
    TTreeWatch Watch;
};

#pragma once

#include <QDialog>
#include <QPixmap>

#include <array>

#include "gedcom/ImportReport.h"

class QLabel;
class QListWidget;
class TVelkColorBitBtn;

// The import report: the lines of the last load with a traffic light for the
// highest severity among them, and the source system the file's header named.
// Created once, hidden, at start; shown modally from the main window. It reads
// its report each time it is shown.
class TErrorReportForm : public QDialog {
    Q_OBJECT
public:
    explicit TErrorReportForm(QWidget* Parent = nullptr, const TImportReport& Report = ImportReport);
    ~TErrorReportForm() override;

    QLabel* const LabelSourceSystem1;
    QLabel* const LabelSourceSystem;
    QListWidget* const ListBox1;
    TVelkColorBitBtn* const CloseButton;

    TReportSeverity MaxSeverity() const { return Report.MaxSeverity(); }

protected:
    void showEvent(QShowEvent* Event) override;   // texts, then the report
    void paintEvent(QPaintEvent* Event) override; // the traffic light left of the list

private:
    const TImportReport& Report;
    // The traffic light with the green, yellow and red lamp lit, by severity.
    std::array<QPixmap, 3> Ampel;
};

// The one import report window, from its creation to its end.
extern TErrorReportForm* ErrorReportForm;

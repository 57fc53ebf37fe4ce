#pragma once

#include <QDialog>

class QLabel;
class QListWidget;

// The occupations window: the layout of the places window for occupations,
// which nothing fills yet. Made once at start, hidden; the main window's
// occupations button, always disabled, would show it.
class TOccupationsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOccupationsForm(QWidget* Parent = nullptr);
    ~TOccupationsForm() override;

    QListWidget* const Listbox;
    QListWidget* const People;
};

extern TOccupationsForm* OccupationsForm;

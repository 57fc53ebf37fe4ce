#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class TVelkColorBitBtn;

// The partnerships window: the layout of the person dialog's select area
// for partnerships, which nothing fills or wires yet. A child window of the
// main window, made anew on each use of its hidden menu item.
class TMarriagesForm : public QWidget {
    Q_OBJECT
public:
    explicit TMarriagesForm(QWidget* Parent = nullptr);
    ~TMarriagesForm() override;

    QListWidget* const ListBox;
    TVelkColorBitBtn* const SelectButton;
    QCheckBox* const FilterOff;
    TVelkColorBitBtn* const CancelButton;
};

// The partnerships window made last, while it exists.
extern TMarriagesForm* MarriagesForm;

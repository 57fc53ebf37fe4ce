#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The layout name prompt of "Layout speichern". No layout is ever stored, and
// the prompt says so in the program's language: the layout lasts until the
// program ends. Created hidden at start and kept.
class TSaveLayoutForm : public QDialog {
    Q_OBJECT
public:
    explicit TSaveLayoutForm(QWidget* Parent = nullptr);
    ~TSaveLayoutForm() override;

    QLabel* const Notice;
    QLineEdit* const NameEdit;
    QPushButton* const OKButton;
    QPushButton* const CancelButton;

protected:
    void showEvent(QShowEvent* Event) override;
};

// The prompt while it exists.
extern TSaveLayoutForm* SaveLayoutForm;

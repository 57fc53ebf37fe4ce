#pragma once

#include <QWidget>

#include "model/TreeNotice.h"

class QLabel;
class QListWidget;
class TSource;
class TVelkColorBitBtn;

// The sources window: the tree's sources, to edit one or add one in the
// source dialog. A child window of the main window, made on demand and freed
// when closed. Sources cannot be deleted; its texts read the same in every
// language.
class TSourcesForm : public QWidget {
    Q_OBJECT
public:
    explicit TSourcesForm(QWidget* Parent = nullptr);
    ~TSourcesForm() override;

    QLabel* const LabelLocations;
    QListWidget* const Listbox; // the sources, each with its source
    TVelkColorBitBtn* const AddSource;
    TVelkColorBitBtn* const DeleteSource; // not wired
    TVelkColorBitBtn* const ButtonEditSource;
    QLabel* const LabelAssocIndis;
    QListWidget* const People; // nothing fills it

    // The sources in tree order, the first selected.
    void FillList();
    void ButtonEditSourceClick();
    void AddSourceClick();

    TSource* SelectedSource() const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormShow();

    TTreeWatch Watch;
};

// The sources window while it exists.
extern TSourcesForm* SourcesForm;

// Shows the sources window, making it first when there is none.
TSourcesForm* ShowSourcesForm();

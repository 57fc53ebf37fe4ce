#pragma once

#include <QListWidget>
#include <QWidget>

#include "editing/drag/DragSource.h"

#include <vector>

#include "editing/lists/LocationsPlaceList.h"
#include "model/TreeNotice.h"

class QLabel;
class TIndividual;
class TVelkColorBitBtn;

// The places window: every place name of the tree's events and, for the
// selected place, the persons with an event there, to be shown in the person
// window. A child window of the main window, made on demand and freed when
// closed. A place can be dragged from its list.
class TLocationsForm : public QWidget {
    Q_OBJECT
public:
    explicit TLocationsForm(QWidget* Parent = nullptr);
    ~TLocationsForm() override;

    QLabel* const LabelLocations;
    TDragSourceListBox* const Listbox; // the places, row by row those of Locations
    QLabel* const LabelAssocIndis;
    QListWidget* const People; // the persons of the selected place
    TVelkColorBitBtn* const ButtonGotoPerson;

    // Rebuilds the lists from the tree, keeping the selected place; while the
    // window is hidden or no tree is open it only notes that it must, and
    // does so when it is next activated.
    void UpdateLocations();
    bool NeedsRefresh() const { return Refresh; }

    void ListboxClick();
    void PeopleClick();
    // Shows the selected person in the person window.
    void PeopleDblClick();

    // Rebuilds when an update came while the window was not visible.
    void FormActivate();

    TIndividual* SelectedPerson() const;

protected:
    void showEvent(QShowEvent* Event) override;
    bool event(QEvent* Event) override;

private:
    const TLocation* SelectedLocation() const;
    void RecordGoing(const TRecord& Record);
    void TreeGoing();

    std::vector<TLocation> Locations;
    bool Refresh = false;
    TTreeWatch Watch;
};

// The places window while it exists.
extern TLocationsForm* LocationsForm;

// Shows the places window, making it first when there is none.
TLocationsForm* ShowLocationsForm();

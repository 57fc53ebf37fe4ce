#pragma once

#include <QWidget>

#include "editing/drag/DragSource.h"
#include "model/LinkedRecordUses.h"
#include "model/TreeNotice.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class TDragSourceListBox;
class TIndividual;
class TVelkColorBitBtn;

// What the notes window and the media window share: every note (medium) of
// the tree, sorted by its text, and for the selected one the persons who use
// it, to be shown in the person window; buttons to edit, add and delete; the
// list is a drag source whose drags carry the record. Each is a child window
// of the main window, made on demand and freed when closed.
class TLinkedRecordsForm : public QWidget {
    Q_OBJECT
public:
    ~TLinkedRecordsForm() override;

    QLabel* const Label;
    TDragSourceListBox* const Listbox; // one line per record, the record as object
    TVelkColorBitBtn* const ButtonEdit;
    TVelkColorBitBtn* const ButtonAdd;
    TVelkColorBitBtn* const ButtonDelete;
    QLabel* const LabelAssocIndis;
    QListWidget* const People; // the persons of the selected record, the person as object
    TVelkColorBitBtn* const ButtonGotoPerson;

    // Rebuilds the lists from the tree, keeping the selected record selected;
    // nothing while the window is hidden or no tree is open.
    void RefreshList();
    TRecord* SelectedRecord() const;
    TIndividual* SelectedPerson() const;

    // A link made elsewhere: Person now uses Record once more.
    void AddPersonTo(const TRecord* Record, TIndividual* Person);

    void ListboxClick();
    void PeopleClick();
    void ButtonGotoPersonClick();
    void ButtonEditClick();
    void ButtonAddClick();
    // Unlinks the selected record from every owner and frees it, without a question.
    void ButtonDeleteClick();

protected:
    // The names and text numbers of one of the two windows.
    struct TForm {
        const char* Name;
        const char* LabelName;
        int TextId;
        TDragSourceTag Tag;
        const char *EditName, *AddName, *DeleteName;
        int EditTag, AddTag, DeleteTag; // hints 1000 higher
    };
    TLinkedRecordsForm(const TForm& Form, QWidget* Parent);

    virtual TLinkedUses CollectUses() const = 0;
    virtual QString EntryText(const TRecord& Record) const = 0;
    // The record's editor; true when confirmed.
    virtual bool EditRecord(TRecord* Record) = 0;
    // A new record, edited; nothing (and no record left) when not confirmed.
    virtual TRecord* NewRecord() = 0;
    // Frees the record from every owner, and refills the event editor's list.
    virtual void FreeLinked(TRecord* Record) = 0;
    // Refills the event editor's list of these records.
    virtual void RefillEventEditor() const = 0;

    void showEvent(QShowEvent* Event) override;

private:
    QListWidgetItem* AddEntry(TRecord* Record);
    void Select(const TRecord* Record);
    void RecordGoing(const TRecord& Record);
    void TreeGoing();
    // Rebuilds once the change under way is done.
    void RefreshLater();

    std::unordered_map<const TRecord*, std::vector<TIndividual*>> Uses;
    bool RefreshPending = false;
    TTreeWatch Watch;
};

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <variant>

#include "editing/common/EventEditorInterface.h"
#include "model/TreeNotice.h"
#include "model/Vocabulary.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QSpinBox;
class TEvent;
class TEvents;
class TFamily;
class TIndividual;
class TVelkColorBitBtn;
class TVelkColorPageControl;
class TVelkColorTabSheet;

// The record an event belongs to: a person or a family.
using TEventOwner = std::variant<TIndividual*, TFamily*>;

// The event editor: a child window of the main window in which one event or
// attribute of a person or a family is edited. It has no cancel: every way of
// closing it stores what it shows into the event. A new event joins its
// owner's events only once it holds something; one still empty when the
// window goes is freed with it. At most one exists. When its owner goes, it
// goes too, storing nothing; when its event goes while the owner stays (the
// person window stored an empty date and place), it edits a new event that
// holds what the old one did, so nothing shown or typed is lost.
class TEditEventForm : public QWidget, public TEventEditorInterface {
    Q_OBJECT
public:
    // Filled from Event; see ShowEventEditor.
    TEditEventForm(TEvent* Event, bool CodeChoice, const QString& OwnerName, const QColor& FormColor,
                   const QColor& LabelColor, TEventOwner Owner, bool IsNew);
    ~TEditEventForm() override;

    TEvent* Event; // nothing once the editor has been discarded
    const TEventOwner EventOwner;
    bool IsNew;
    const QString OwnerName;
    // Any change of kind, type, date, place, agency, cause or age since the
    // editor was filled.
    bool Modified = false;
    TEventKind Kind; // the kind chosen, written into the event on storing

    // Whether the event belongs to Person or to a family in which Person is a spouse.
    bool EditsEventOf(const TIndividual* Person) const;

    void FillNotes() override;
    void FillMedia() override;

    QFrame* Panel1;
    QLabel* Panel1Label;
    QComboBox* EventCode; // the kinds offered, sorted by name, each with its kind as data
    QLineEdit* EventType;
    TVelkColorPageControl* PageControl;
    TVelkColorTabSheet *SheetDates, *SheetNotes, *SheetMedia;
    QLabel* LabelDate;
    QLineEdit* Date;
    TVelkColorBitBtn* DateEditButton;
    QLabel* LabelLocation;
    QLineEdit* Location;
    QLabel* LabelAgency;
    QLineEdit* Agency;
    QLabel* LabelCause;
    QLineEdit* Cause;
    // The person's age at the event; offered for a person's events other than birth.
    QLabel* LabelAge;
    QComboBox* AgeQualifier; // exact, older than, younger than
    QSpinBox *AgeYears, *AgeMonths, *AgeDays;
    QListWidget* Notes;
    TVelkColorBitBtn *ButtonAddNote, *ButtonEditNote, *ButtonDeleteNote;
    QListWidget* Documents;
    TVelkColorBitBtn *AddMultimedia, *ButtonEditMedia, *DeleteMultimedia;
    TVelkColorBitBtn* OK;
    TVelkColorBitBtn* ButtonGotoPerson;

    void EventCodeChange();
    void AnyChange();
    void EditorClick();
    void LocationExit();
    // Writes the fields into the event and adds a new event that holds
    // something to its owner; the person window is stored before and re-shown after.
    void OKClick();
    // Closes the editor unless its date text is no date.
    void OKButtonClick();
    void ButtonGotoPersonClick();
    // The notes and media linked to the event (EditEventLinks.cpp).
    void NotesClick();
    void NotesDblClick();
    void ButtonAddNoteClick();
    void ButtonDeleteNoteClick();
    void DocumentsClick();
    void DocumentsDblClick();
    void AddMultimediaClick();
    void DeleteMultimediaClick();
    // Every control takes places, notes and media dragged from the list windows.
    bool DoDragOver(const QMimeData* Data) const;
    void DoDragDrop(const QMimeData* Data);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void customEvent(QEvent* Event) override;

private:
    void BuildWindow();
    void BuildDatesSheet();
    void BuildListSheet(TVelkColorTabSheet* Sheet, QWidget* List, TVelkColorBitBtn* Add,
                        TVelkColorBitBtn* Edit, TVelkColorBitBtn* Delete);
    void FillEventCode();
    void ShowAge();
    void StoreAge();
    void StoreDate();
    bool AgeOffered() const;
    TEvents& OwnerEvents() const;
    // Whether the person window shows the owner or a spouse of the owning family.
    bool PersonWindowShowsOwner() const;
    // StorePersonWindow and ReshowPersonWindow, only while it does.
    void StorePersonWindowShowingOwner() const;
    void ReshowPersonWindowShowingOwner() const;
    void ConnectLinks();
    void SetUpDrops();
    // A note or medium going leaves the lists, and the event when it is
    // outside the tree, where freeing the record cannot find it.
    void DropLinkTo(const TRecord& Record);

    void RecordGoing(const TRecord& Record);
    // Frees the window later, storing nothing; until then it is hidden and no
    // longer the event editor.
    void Discard();
    // Takes a new event, in no list, holding what Event held.
    void AdoptCopyOfEvent();

    bool Loaded = false;             // the fields show the event
    QString LoadedDate, LoadedPlace; // the date and place texts as the event gave them
    TTreeWatch Watch;
};

// The event editor while one is open, else nothing.
extern TEditEventForm* EditEventForm;

// Opens the event editor on Event, after the open one, if any, has been closed
// and stored. CodeChoice lets the user change the kind. The editor takes the
// window colour FormColor and the heading colour LabelColor. A new event
// (IsNew) belongs to the editor until it joins Owner's events.
TEditEventForm* ShowEventEditor(TEvent* Event, bool CodeChoice, const QString& OwnerName,
                                const QColor& FormColor, const QColor& LabelColor, TEventOwner Owner,
                                bool IsNew);

// A new event of Kind in no list, for ShowEventEditor; making it marks
// nothing modified, since it joins its owner only once it holds something.
TEvent* NewEvent(TEventKind Kind);

// Closes the event editor when it is open on Event; closing stores its fields.
void CloseEventEditorOn(const TEvent* Event);

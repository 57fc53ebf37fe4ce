#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "editing/common/IndiGlyphs.h"
#include "editing/common/PersonWindowInterface.h"
#include "model/Lists.h"
#include "model/TreeNotice.h"
#include "model/Vocabulary.h"

class QAction;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiSubWindow;
class QMenu;
class QMimeData;
class TCompactString;
class TDropTargets;
class TMultimedia;
class TNote;
class TEvents;
class TFamily;
class TIndividual;
class TRichEditLine;
class TVelkColorBitBtn;
class TVelkColorPageControl;
class TVelkColorTabSheet;

// The person window: the one window in which a person is shown and edited, a
// child window of the main window. Its edits hold what is typed until
// StoreIndi writes it into the model, which happens when another person is
// shown, when the window is deactivated or closed, and before the language
// changes. A window that changes the model behind it calls StoreIndi first and
// SetIndi(CurrentIndi()) afterwards. A record it shows that goes leaves it
// at once (TTreeWatch).
class TIndiForm : public QWidget, public TPersonWindowInterface {
    Q_OBJECT
public:
    explicit TIndiForm(QWidget* Parent = nullptr);
    ~TIndiForm() override;

    // Shows Indi (nothing: the empty window). Another person's pending edits are
    // stored first; with the person already shown they are discarded.
    // Before the window lets go of what was typed (another person shown, a
    // save, its closing, the program's end): a field that holds a text that
    // is no date, and so is not stored, is named, and the user may go back to
    // it. False when the user does, with the window and that field active;
    // true when there is none, or when the user lets the text go.
    bool MayLetGoOfTypedDates();
    void SetIndi(TIndividual* Indi) override;
    // Writes the pending edits into the person shown and the selected
    // partnership; nothing while no person is shown. The window is not re-shown.
    void StoreIndi() override;
    TIndividual* CurrentIndi() const override { return Current; }
    // The partnership selected in the partnerships list; nothing when none is.
    TFamily* SelectedFamily() const;

    // The family links of the person shown, each changed on both sides together.
    // Rebuilds the partnerships list, selects Preselect (nothing: the first
    // line) and shows the selected partnership.
    void FillMarriages(TFamily* Preselect);
    // Rebuilds the children list for the selected partnership.
    void FillChildren();
    // Shows the selected partnership's dates, status, events, notes and media
    // and its children.
    void ShowMarriage();
    // A new partnership of A and B (either may be nothing), selected when the
    // person shown is one of them.
    TFamily* NewFamily(TIndividual* A, TIndividual* B);
    // Moves the person shown from its parent family at Index (none while it has
    // none) into the family of Father and Mother, found among their
    // partnerships or new, which becomes its first parent family. The old
    // family goes when it has no children left and lacks a husband or a wife.
    void SetParents(int Index, TIndividual* Father, TIndividual* Mother, TRelationCode FRel,
                    TRelationCode MRel);

    // The face colour of the window, its panels, sheets and buttons.
    static const QColor FaceColor;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void customEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The date and place edits of the first event of a kind.
    struct TPrincipalEvent {
        TEventKind Kind;
        QLineEdit* Day;
        QLineEdit* Location;
    };
    // The father's or the mother's row of the parents pane.
    struct TParentRow {
        bool IsFather = true;
        QLabel* Name = nullptr;
        TVelkColorBitBtn *Select = nullptr, *Goto = nullptr, *Delete = nullptr, *Relation = nullptr;
        QMenu* RelationMenu = nullptr;
    };
    // The names and text numbers of one row of date, place and detail button.
    struct TEventRow {
        const char* Name;
        TEventKind Kind;
        int LabelTag, DayTag, LocationTag, DetailTag;
    };

    void BuildWindow();
    void BuildParentsPane(QWidget* Pane);
    QVBoxLayout* PaneColumn(QWidget* Pane, const char* HeadingName, int Tag, const QColor& Color,
                            int Spacing);
    void BuildPersonPane(QWidget* Pane);
    void BuildPartnershipsPane(QWidget* Pane);
    void BuildChildrenPane(QWidget* Pane);
    TParentRow BuildParentRow(QGridLayout* Grid, int Row, bool IsFather);
    QMenu* BuildChoiceMenu(const char* Name, std::initializer_list<const char*> ItemNames, int FirstTag);
    void BuildEditMenu(QListWidget* List, const char* Name, const std::array<const char*, 3>& ItemNames,
                       const std::array<const char*, 3>& Captions,
                       const std::array<void (TIndiForm::*)(), 3>& Handlers);
    void ConnectFamilyPanes();
    TPrincipalEvent BuildEventRow(QGridLayout* Grid, int Row, int InNumber, const TEventRow& Spec,
                                  const QColor& TextColor);
    // A sheet with a list and the buttons add, edit and delete (text numbers FirstTag to FirstTag + 2).
    QListWidget* BuildListSheet(TVelkColorPageControl* Pages, const char* SheetName, int SheetTag,
                                const char* ListName, const std::array<const char*, 3>& ButtonNames,
                                int FirstTag);
    TVelkColorBitBtn* GlyphButton(QWidget* Parent, const char* Name, int Tag, TIndiGlyph Glyph);
    void WatchActivation(QMdiSubWindow* Frame);

    void RecordGoing(const TRecord& Record);
    void DropPerson();
    void ShowEmpty();
    void ShowGender();
    void FillEvents();
    void ShowText(QLineEdit* Edit, const std::string& Text);
    // Whether the user changed the edit since it was shown or stored.
    bool Edited(const QLineEdit* Edit) const;
    void StoreText(QLineEdit* Edit, TCompactString& Target);
    void StoreEvents(TEvents& Events, std::span<const TPrincipalEvent> Principal);

    void FormDeactivate();
    void GenderClick();
    // The date fields' popup menu and the call-name button (IndiFormAids.cpp).
    void SetUpEditingAids();
    void UseDateMenu(QLineEdit* Field);
    void MenuDateEditPopup(QLineEdit* Field);
    void MenuDateEditWindowClick();
    void MenuDateEditDetailClick();
    void ButtonUnderlineNameClick();
    // The hidden "Check" button: the person's life span, kept nowhere.
    void VelkColorBitBtn1Click();
    void LocationExit();
    void IndiPageControlChange();
    void IndiEventsClick();
    void IndiDeleteEventClick();
    // The event editor on the first event of Kind, or on a new one: the
    // person's, or for a wedding or divorce the selected partnership's.
    void EditFirstEvent(TEventKind Kind);
    void IndiAddEventClick();
    void IndiEventsDblClick();

    // Refuses, with a message that names both, a link of Parent as a parent
    // of Child that would make someone his own ancestor; true when refused.
    // ChildChosen: the user chose the child, else the parent.
    bool RefusedAsLoop(const TIndividual& Parent, const TIndividual& Child, bool ChildChosen);
    // The parents pane (IndiFormFamilyParents.cpp).
    void ShowParents();
    void ShowParentFamily(int Index);
    void FitOtherParents();
    int SelectedParentFamily() const;
    void SelectParentClick(const TParentRow& Row);
    void GotoParentClick(const TParentRow& Row);
    void DeleteParentClick(const TParentRow& Row);
    void RelationClick(const TParentRow& Row);
    void RelationMenuClick(const TParentRow& Row, QAction* Item);
    void MoreParentsClick();
    void OtherParentsClick();
    void AddParentsClick();
    void DeleteParentsClick();
    // The partnerships and children panes (IndiFormFamilyPartners.cpp).
    void ShowFamilyLinks();
    // The person's principal events, then the partnership's, in field order.
    std::vector<TPrincipalEvent> PrincipalEvents() const;
    // Those whose date field was typed in since shown and holds no date.
    std::vector<TPrincipalEvent> TypedNotDateEvents() const;
    // Their date fields with their texts.
    QHash<QLineEdit*, QString> TypedNotDates() const;
    void ShowField(QLineEdit* Field);
    bool IsPersonDay(const QLineEdit* Edit) const;
    void FillMarriageLists(const TFamily& Family);
    void MarriagesClick();
    void ButtonGotoMarriedClick();
    void ButtonAddMarriageClick();
    void ButtonDeleteMarriageClick();
    void MarriageStatusClick();
    void MarriageStatusMenuClick(QAction* Item);
    void MarriageEventsClick();
    void MarriageDeleteEventClick();
    void MarriageAddEventClick();
    void MarriageEventsDblClick();
    void ChildrenClick();
    void ButtonGotoChildClick();
    void ButtonAddChildClick();
    void ButtonDeleteChildClick();

    // The notes and media of the person (page 0) or of the selected
    // partnership (page 1), and the drops onto the window (IndiFormLinks.cpp).
    struct TLinkPage {
        QListWidget* Notes;
        QListWidget* Documents;
        TVelkColorBitBtn *EditNote, *DeleteNote, *EditMedia, *DeleteMedia;
    };
    // The lists the notes and media of a page belong to; none without an owner.
    struct TLinkOwner {
        TNotes* Notes = nullptr;
        TMultimedias* Media = nullptr;
        TEvents* Events = nullptr;
    };
    enum class TDropArea { None, Person, PersonPlace, Partnership, PartnershipPlace };
    void ConnectLinkPages();
    TLinkOwner LinkOwner(int Page) const;
    void FillLinkLists(int Page);
    void LinkListsClick(int Page);
    void AddNoteClick(int Page);
    void EditNoteClick(int Page);
    void DeleteNoteClick(int Page);
    void AddMultimediaClick(int Page);
    void EditMediaClick(int Page);
    void DeleteMultimediaClick(int Page);
    void SetUpDrops();
    TDropArea DropAreaOf(const QWidget* Target) const;
    bool DragOver(QWidget* Target, const QMimeData* Data) const;
    void DragDrop(QWidget* Target, const QMimeData* Data);
    void NoteDragDrop(int Page, TNote* Note);
    void DocumentsDragDrop(int Page, TMultimedia* Medium);

    TIndividual* Current = nullptr;
    QHash<const QLineEdit*, QString> Shown; // each edit's text as shown or last stored
    QString ShownGivenNames;                // the given names as the edit gave them back when shown
    QMdiSubWindow* WatchedFrame = nullptr;
    bool Active = false;

    QLineEdit* Lastname;
    TRichEditLine* FirstName;
    TVelkColorBitBtn* Gender;
    TVelkColorBitBtn* ButtonUnderlineName;
    TVelkColorPageControl* IndiPageControl;
    std::array<TPrincipalEvent, 4> PersonEvents{};      // birth, christening, death, burial
    std::array<TPrincipalEvent, 2> PartnershipEvents{}; // wedding, divorce
    QListWidget* IndiEvents;
    TVelkColorBitBtn* IndiEditEvent;
    TVelkColorBitBtn* IndiDeleteEvent;
    QListWidget* IndiNotes;
    QListWidget* IndiDocuments;
    std::array<TParentRow, 2> ParentRows{}; // father, mother
    QListWidget* OtherParents;
    TVelkColorBitBtn* MoreParents;
    TVelkColorBitBtn* AddParents;
    TVelkColorBitBtn* DeleteParents;

    QListWidget* Marriages;
    TFamily* ShownFamily = nullptr; // the partnership whose wedding and divorce the edits show
    TVelkColorBitBtn* ButtonAddMarriage;
    TVelkColorBitBtn* ButtonDeleteMarriage;
    TVelkColorBitBtn* ButtonGotoMarried;
    TVelkColorPageControl* MarriagePageControl;
    TVelkColorTabSheet* SheetMDates;
    // wedding, divorce, the two "in", status, the two detail buttons
    std::array<QWidget*, 7> MarriageLabels{};
    TVelkColorBitBtn* MarriageStatus;
    QMenu* MarriageStatusMenu;
    QListWidget* MarriageEvents;
    TVelkColorBitBtn* MarriageEditEvent;
    TVelkColorBitBtn* MarriageDeleteEvent;
    QListWidget* MarriageNotes;
    QListWidget* MarriageDocuments;

    QListWidget* Children;
    TVelkColorBitBtn* ButtonAddChild;
    TVelkColorBitBtn* ButtonDeleteChild;
    TVelkColorBitBtn* ButtonGotoChild;

    std::array<TLinkPage, 2> LinkPages{}; // the person's, the partnership's
    QMenu* MenuDateEdit = nullptr;
    QLineEdit* DateMenuField = nullptr; // the date field the menu was opened on
    TDropTargets* Drops = nullptr;

    TTreeWatch Watch; // tells of the records that go
};

// The person window while it exists, else nothing.
extern TIndiForm* IndiForm;

// The person window, created in the main window's frame when there is none,
// shown and activated.
TIndiForm* ShowIndiForm();

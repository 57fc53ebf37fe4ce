// The person window's parents pane: father and mother of the selected parent
// family with their relations, choosing, unlinking and going to a parent, and
// further sets of parents.

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>

#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "controls/ColorBitBtn.h"
#include "editing/common/RecordItems.h"
#include "editing/person/IndiForm.h"
#include "editing/person/IndiFormFamilyLinks.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "model/Ancestry.h"
#include "model/FamTree.h"
#include "model/IndiFilters.h"
#include "platform/Dialogs.h"
#include "shell/Confirmations.h"
#include "shell/Translate.h"

namespace {
constexpr std::uint32_t ParentsHeadingColor = 0xFF0064; // as the pane's headings
// The list of parent families: its width as built, and the most the pane gives it.
constexpr int OtherParentsLeastWidth = 170;
constexpr int OtherParentsMostWidth = 300;
// The refusals of a link that would make someone his own ancestor.
constexpr int DescendantAsParentText = 11150;
constexpr int AncestorAsChildText = 11151;
constexpr int OwnParentOrChildText = 11152;

TIndividual* ParentIn(const TFamily& Family, bool IsFather) {
    return IsFather ? Family.Husband : Family.Wife;
}

// Index counts the person's own parent families (FAMC), not the family's children.
TRelationCode RelationIn(const TIndividual& Person, int Index, bool IsFather) {
    return IsFather ? Person.GetFRel(Index) : Person.GetMRel(Index);
}

// A relation's text number is this base plus its code; RelationMenuClick subtracts the base to get
// the code back.
int RelationTextBase(bool IsFather) {
    return IsFather ? FatherRelationTextBase : MotherRelationTextBase;
}
} // namespace

// Needs a person shown. With no parent family MoreParents is visible but disabled, with one it is
// enabled, and from two on the list and its add and delete buttons take its place.
void TIndiForm::ShowParents() {
    const int n = Current->FAMC.Count();
    MoreParents->setEnabled(n == 1);
    MoreParents->setVisible(n <= 1);
    for (QWidget* w : std::initializer_list<QWidget*>{OtherParents, AddParents, DeleteParents})
        w->setVisible(n > 1);
    {
        // Keeps the list from signalling selection changes while it is half filled;
        // ShowParentFamily is called explicitly below instead.
        const QSignalBlocker quiet(OtherParents);
        OtherParents->clear();
        for (TFamily* f : Current->FAMC)
            AddLine(OtherParents, f->Names(), f);
        if (n > 0)
            OtherParents->setCurrentRow(0);
    }
    FitOtherParents();
    DeleteParents->setEnabled(n > 0);
    ShowParentFamily(n > 0 ? 0 : -1);
}

// The list of parent families is as wide as its longest line, as far as the
// pane leaves room; a line longer still shows whole as its tooltip.
void TIndiForm::FitOtherParents() {
    int widest = 0;
    for (int i = 0; i < OtherParents->count(); ++i) {
        QListWidgetItem* line = OtherParents->item(i);
        line->setToolTip(line->text());
        widest = std::max(widest, OtherParents->fontMetrics().horizontalAdvance(line->text()));
    }
    const int rows = OtherParents->count();
    // An empty list has a row height hint of -1, which max turns into 1 to keep the divisor
    // positive.
    const int visibleRows = (OtherParents->height() - 2 * OtherParents->frameWidth()) /
                            std::max(1, OtherParents->sizeHintForRow(0));
    const int scrollBar = rows > visibleRows ? OtherParents->verticalScrollBar()->sizeHint().width() : 0;
    const int margins = 2 * OtherParents->frameWidth() + 8; // the item's own margins
    // With a frame of 1 and no scroll bar the margins are 10: a longest line of 210 gives 220, one
    // of 400 is cut to 300, and an empty list stays at 170.
    OtherParents->setFixedWidth(
        std::clamp(widest + margins + scrollBar, OtherParentsLeastWidth, OtherParentsMostWidth));
}

// Father and mother of the parent family at Index, or of none.
void TIndiForm::ShowParentFamily(int Index) {
    // An index out of range, such as the -1 passed for a person without parents, gives no family,
    // and both rows then show as empty.
    const TFamily* family =
        Index >= 0 && Index < Current->FAMC.Count() ? Current->FAMC.GetItem(Index) : nullptr;
    for (const TParentRow& row : ParentRows) {
        const TIndividual* parent = family ? ParentIn(*family, row.IsFather) : nullptr;
        const int base = RelationTextBase(row.IsFather);
        row.Name->setText(parent ? QString::fromStdString(parent->GetSortName()) : Text(8100));
        // Only the low seven bits of the code choose the text.
        row.Relation->setText(parent ? Text(base + (RelationIn(*Current, Index, row.IsFather) & 127))
                                     : Text(base + Relation::Natural));
        for (QWidget* w : std::initializer_list<QWidget*>{row.Goto, row.Delete, row.Relation})
            w->setEnabled(parent != nullptr);
    }
}

// The parent family the buttons and relation menus act on.
int TIndiForm::SelectedParentFamily() const {
    // Callers take a result below 0 as no family selected.
    return SelectedRow(OtherParents);
}

// When the person has parent families, Index must be a valid one; otherwise it is ignored.
// Brothers and sisters stay in the old family, as only the person shown is moved.
void TIndiForm::SetParents(int Index, TIndividual* Father, TIndividual* Mother, TRelationCode FRel,
                           TRelationCode MRel) {
    TFamily* target = nullptr;
    if (Current->FAMC.Empty()) {
        target = NewFamily(Father, Mother);
    } else {
        // A couple keeps its partnership when its last child moves away.
        FreeIfChildlessSingle(UnlinkParentFamily(Current, Index));
        target = FindCouple(Father, Mother);
        if (!target)
            target = NewFamily(Father, Mother);
    }
    LinkChild(target, Current, FRel, MRel, 0);
}

void TIndiForm::SelectParentClick(const TParentRow& Row) {
    if (!Current)
        return;
    // Stored first because SetIndi(Current) at the end discards pending edits of the person
    // already shown.
    StoreIndi();
    RefPerson = Current;
    const bool father = Row.IsFather;
    TIndividual* chosen = ChooseIndividual(
        cmSelectOrCreate, ParentsHeadingColor,
        (father ? "Vater von " : "Mutter von ") + QString::fromStdString(Current->GetPlainFullName()),
        father ? IsPlausibleFather : IsPlausibleMother, father ? cgMale : cgFemale,
        father ? Current->GetFather() : Current->GetMother(),
        father ? QString::fromStdString(Current->Surname) : QString());
    // Leaves before any link is touched, when nobody was chosen or the choice would close a loop.
    if (!chosen || RefusedAsLoop(*chosen, *Current, false))
        return;
    if (Current->FAMC.Empty()) {
        if (father)
            SetParents(0, chosen, nullptr, Relation::Natural, Relation::Unknown);
        else
            SetParents(0, nullptr, chosen, Relation::Unknown, Relation::Natural);
    } else {
        const int i = SelectedParentFamily();
        if (i < 0)
            return;
        const TFamily* family = Current->FAMC.GetItem(i);
        // Choosing the same parent again must change nothing: SetParents would move the family to
        // the front and the relation would be reset to Natural.
        if (ParentIn(*family, father) == chosen)
            return;
        // The other parent and its relation are passed by value, so they are read before
        // SetParents unlinks family i.
        if (father)
            SetParents(i, chosen, family->Wife, Relation::Natural, Current->GetMRel(i));
        else
            SetParents(i, family->Husband, chosen, Current->GetFRel(i), Relation::Natural);
    }
    SetIndi(Current);
}

// The texts are told from the side of the person the user chose.
bool TIndiForm::RefusedAsLoop(const TIndividual& Parent, const TIndividual& Child, bool ChildChosen) {
    if (!LinkWouldLoop(Parent, Child))
        return false;
    const QString parent = QString::fromStdString(Parent.GetNameWithDates());
    const QString child = QString::fromStdString(Child.GetNameWithDates());
    // The two-argument arg fills both places in one pass, so a name that contains a percent sign
    // and digit is not replaced again.
    const QString text = &Parent == &Child ? Text(OwnParentOrChildText).arg(parent)
                         : ChildChosen     ? Text(AncestorAsChildText).arg(child, parent)
                                           : Text(DescendantAsParentText).arg(parent, child);
    Dialogs::ShowMessage(this, windowTitle(), text);
    return true;
}

void TIndiForm::GotoParentClick(const TParentRow& Row) {
    const int i = SelectedParentFamily();
    if (!Current || i < 0)
        return;
    // No StoreIndi is needed here, since SetIndi stores the pending edits when it changes to
    // another person.
    if (TIndividual* parent = ParentIn(*Current->FAMC.GetItem(i), Row.IsFather))
        SetIndi(parent);
}

// The person keeps the other parent: it moves into that parent's first
// partnership without partner, or into a new one.
void TIndiForm::DeleteParentClick(const TParentRow& Row) {
    if (!Current)
        return;
    StoreIndi();
    const bool father = Row.IsFather;
    const int i = SelectedParentFamily();
    TFamily* family = i >= 0 ? Current->FAMC.GetItem(i) : nullptr;
    if (family && ParentIn(*family, father) && (father ? ConfirmDeleteFather() : ConfirmDeleteMother())) {
        // The other parent and its relation must be read now: unlinking removes entry i, and the
        // family may be freed after that.
        TIndividual* other = ParentIn(*family, !father);
        const TRelationCode otherRelation = RelationIn(*Current, i, !father);
        UnlinkParentFamily(Current, i);
        // With another parent present the family still has both spouses and stays even when
        // childless; it can go only when the removed parent was alone. Don't use family below this
        // line.
        FreeIfChildlessSingle(family);
        if (other) {
            // Removing the father from a family of F and M puts the child into M's first
            // partnership without partner, or a new one with M as wife. The father's relation
            // becomes Unknown and M's is carried over.
            TFamily* single = FindSingleFamily(*other);
            if (!single)
                single = father ? NewFamilyOf(nullptr, other) : NewFamilyOf(other, nullptr);
            if (father)
                LinkChild(single, Current, Relation::Unknown, otherRelation);
            else
                LinkChild(single, Current, otherRelation, Relation::Unknown);
        }
    }
    SetIndi(Current);
}

void TIndiForm::RelationClick(const TParentRow& Row) {
    // Opens the menu just below the button.
    if (Current)
        Row.RelationMenu->popup(Row.Relation->mapToGlobal(QPoint(0, Row.Relation->height())));
}

void TIndiForm::RelationMenuClick(const TParentRow& Row, QAction* Item) {
    const int i = SelectedParentFamily();
    if (!Current || i < 0)
        return;
    Row.Relation->setText(Item->text());
    // An item tagged base + 2 gives code 2.
    const auto relation = static_cast<TRelationCode>(TagOf(Item) - RelationTextBase(Row.IsFather));
    const TRelationCode before = RelationIn(*Current, i, Row.IsFather);
    if (Row.IsFather)
        Current->SetFRel(i, relation);
    else
        Current->SetMRel(i, relation);
    // Compares what the person now holds with what it held before, so picking the current relation
    // again does not mark the tree modified. The window is not shown anew, which leaves pending
    // edits in place.
    if (RelationIn(*Current, i, Row.IsFather) != before)
        SetModified();
}

// Only reveals the controls; no family is made until AddParentsClick, and the next ShowParents
// hides them again if there is still just one.
void TIndiForm::MoreParentsClick() {
    if (!Current)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{OtherParents, AddParents, DeleteParents})
        w->show();
    MoreParents->hide();
}

// Only chooses the parent family the buttons act on; nothing is stored.
void TIndiForm::OtherParentsClick() {
    if (!Current)
        return;
    const int i = SelectedParentFamily();
    ShowParentFamily(i);
    DeleteParents->setEnabled(i >= 0);
}

void TIndiForm::AddParentsClick() {
    if (!Current)
        return;
    StoreIndi();
    // Adds a family with no spouses at the end of the person's parent families. When a parent is
    // later chosen for it, SetParents moves the person on and this family, then childless, is
    // freed.
    LinkChild(NewFamilyOf(nullptr, nullptr), Current, Relation::Unknown, Relation::Unknown);
    SetIndi(Current);
}

void TIndiForm::DeleteParentsClick() {
    if (!Current)
        return;
    StoreIndi();
    const int i = SelectedParentFamily();
    // The family goes only if this was its last child and it lacks a spouse; otherwise just the
    // person leaves it.
    if (i >= 0 && ConfirmDeleteParents())
        FreeIfChildlessSingle(UnlinkParentFamily(Current, i));
    SetIndi(Current);
}

bool TIndiForm::eventFilter(QObject* Watched, QEvent* Event) {
    // A double click on a parent's name acts like that row's go-to button. Returning true ends the
    // event here; all other events go on to the base class.
    if (Event->type() == QEvent::MouseButtonDblClick)
        for (const TParentRow& row : ParentRows)
            if (Watched == row.Name) {
                GotoParentClick(row);
                return true;
            }
    return QWidget::eventFilter(Watched, Event);
}

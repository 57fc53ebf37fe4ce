#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "model/IndiFilters.h"
#include "model/TreeNotice.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QTimer;
class TFilterMailbox;
class TFilterThread;
class TPersonListModel;
class TVelkColorBitBtn;

// What the person dialog offers.
enum TChooseMode : std::uint8_t {
    cmSelectOrCreate = 0, // choose a listed person or create a new one
    cmCreate = 1,         // only create
    cmSelect = 2,         // only choose
};

// The sex of a person created in the dialog, as the caller fixes it.
enum TChooseGender : std::uint8_t { cgMale = 0, cgFemale = 1, cgEither = 2 };

// The one way the program asks the user for a person. Shows the person dialog
// modally: a list of the persons that pass Filter (nothing: every person),
// filled in the background and narrowed by the search fields, and/or fields
// for a new person. Color ($00BBGGRR) tints the headings; LastName prefills
// both last-name fields. Gives the chosen or created person, nothing when the
// dialog is cancelled.
TIndividual* ChooseIndividual(TChooseMode Mode, std::uint32_t Color, const QString& Caption,
                              TIndiFilter Filter, std::uint8_t Gender, TIndividual* Preselect,
                              const QString& LastName);

// Test hook: the next ChooseIndividual gives what Answer gives (nothing: as if
// cancelled) instead of showing the dialog. Answers queue up.
void SetNextChooseAnswer(std::function<TIndividual*()> Answer);

// The person dialog. Created once at start and kept; every use resets what it
// shows, so only the height of the list area carries over. At most one search
// runs at a time, and none once the dialog has closed.
class TIndiNewOrSelectForm : public QDialog {
    Q_OBJECT
public:
    explicit TIndiNewOrSelectForm(QWidget* Parent = nullptr);
    ~TIndiNewOrSelectForm() override;

    // Shows the dialog modally, as ChooseIndividual describes.
    TIndividual* Execute(TChooseMode Mode, std::uint32_t Color, const QString& Caption, TIndiFilter Filter,
                         std::uint8_t Gender, TIndividual* Preselect, const QString& LastName);
    // The steps of Execute before the showing; for a dialog shown without a modal loop.
    void Prepare(TChooseMode Mode, std::uint32_t Color, const QString& Caption, TIndiFilter Filter,
                 std::uint8_t Gender, TIndividual* Preselect, const QString& LastName);

    // The preselected person while the dialog runs; the chosen or created one after OK.
    TIndividual* Result() const { return Chosen; }
    // The sex of a new person: 'M', 'F', or '?' and '-' for unknown.
    char GenderChar() const { return NewSex; }
    int SavedSelectHeight() const { return SelectHeight; }
    bool SearchRunning() const { return FilterThread != nullptr; }
    // The search now running, or nothing.
    const TFilterThread* CurrentSearch() const { return FilterThread.get(); }
    TPersonListModel* ListModel() const { return List; }

    // The area for a new person.
    QWidget* const PanelNew;
    QLabel* const LabelCreate;
    QLabel* const LabelLastName;
    QLabel* const LabelFirstNames;
    QLineEdit* const Lastname;
    QLineEdit* const Firstname;
    QWidget* const PanelNewRight;
    TVelkColorBitBtn* const GenderButton; // objectName "Gender"
    TVelkColorBitBtn* const CreateButton;
    // The area for choosing a person.
    QWidget* const PanelSelect;
    QWidget* const PanelSelTop; // 36 pixels high, 100 with the search fields open
    QLabel* const LabelSelect;
    QLabel* const Label1;
    QLabel* const Label2;
    QLineEdit* const EditSearchLastName;
    QLineEdit* const EditSearchFirstName;
    QWidget* const PanelSelRight;
    TVelkColorBitBtn* const VelkColorBitBtn1; // opens and closes the search fields
    QCheckBox* const FilterOff;               // checked: the caller's filter is ignored
    QProgressBar* const ProgressBar;
    QListView* const ListBox;
    TVelkColorBitBtn* const SelectButton;
    QLabel* const CountLabel;
    QLabel* const LabelPersons;
    QWidget* const PanelCancel;
    TVelkColorBitBtn* const CancelButton;
    QTimer* const FillTimer;    // one shot: a new search 300 ms after the last change
    QTimer* const MailboxTimer; // collects the search's progress and result while it runs

    // Starts a search with the caller's filter and the search fields.
    void FillListBox();
    // Stops the running search; nothing of it is shown.
    void FilterThreadStop();

    void SelectButtonClick();
    void CreateButtonClick();
    void ListBoxClick();
    void LastnameChange();
    void GenderClick();
    void VelkColorBitBtn1Click();
    void OpenSearchFields(bool Open);
    void RestartSearch();
    void FillTimerTimer();

    void done(int Result) override; // every way of closing stops the search

protected:
    bool event(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void customEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildNewArea();
    void BuildSelectArea();
    void BuildCancelArea();
    void FormShow();
    void FormActivate();
    void PanelNewResize();
    void PanelSelTopResize();
    void ShowGender();
    // The filter threads' progress and results, taken over in this thread.
    void CollectSearchMessages();
    void FillListBoxProgress(std::uint64_t Search, int Percent);
    void FillListBoxDone(std::uint64_t Search, bool Cancelled, TPersonList Found);

    TIndividual* Chosen = nullptr;
    int SelectHeight = 0;
    char NewSex = '?';
    TIndiFilter Filter = nullptr;
    std::unique_ptr<TFilterMailbox> Mailbox;
    std::unique_ptr<TFilterThread> FilterThread; // declared after its mailbox, so it stops first
    TChooseMode Mode = cmSelectOrCreate;
    std::uint8_t Gender = cgEither;
    QString Caption; // composed by the caller; the texts do not replace it
    TPersonListModel* const List;

    // The search reads the tree on its own thread: it stops before anything is
    // stored and searches again afterwards; a person going leaves the list.
    void TreeChanging();
    void RecordGoing(const TRecord& Record);
    void TreeGoing();
    TTreeWatch Watch;
};

// The person dialog while it exists.
extern TIndiNewOrSelectForm* IndiNewOrSelectForm;

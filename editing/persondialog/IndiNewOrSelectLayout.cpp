// The components of the person dialog and their places.

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/ColorBitBtn.h"
#include "editing/persondialog/FilterThread.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "editing/persondialog/IndiNewOrSelectList.h"
#include "platform/Components.h"
#include "platform/TabOrder.h"
#include "shell/Translate.h"

namespace {
// With all areas showing, the dialog starts 460 wide and 120 + 340 + 41 = 501 pixels high.
constexpr int FormWidth = 460;
constexpr int NewHeight = 120;
constexpr int DesignSelectHeight = 340; // the list area before the user resizes it
constexpr int CancelHeight = 41;
// Holds a 94 pixel button with 8 pixels on either side: 8 + 94 + 8 = 110.
constexpr int RightColumn = 110; // the button column of the new-person and search areas
constexpr int ButtonWidth = 94;
constexpr int ButtonHeight = 25;
// At this height the panel ends above the search fields, whose first edit begins at y 40, while
// the search button (y 6 to 31) still fits.
constexpr int ClosedSearchHeight = 36;
constexpr int FillDelay = 300;      // milliseconds after the last change
constexpr int MailboxInterval = 20; // milliseconds between looks at a running search

// The size is in pixels because the headings stand at fixed pixel positions; a point size would
// grow with the screen's resolution and could run into the row below.
void MakeHeading(QLabel* Label) {
    QFont font = Label->font();
    font.setBold(true);
    font.setPixelSize(16);
    Label->setFont(font);
}

// Captioned buttons: the texts replace the caption, Enter goes to the default button only.
void MakeButton(TVelkColorBitBtn* Button, const QRect& Geometry) {
    Button->setText("-");
    // Push buttons inside a QDialog are auto-default from the start, so without this one of them
    // could take Enter merely by having the focus.
    Button->setAutoDefault(false);
    Button->setGeometry(Geometry);
}

// A magnifying glass for the button that opens the search fields.
QPixmap SearchGlyph() {
    QPixmap glyph(16, 16);
    // A new QPixmap has undefined pixels, so it must be filled before anything is painted on it.
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    // The circle has its centre at (6, 6) and radius 4, so it ends near (8.8, 8.8) on the
    // diagonal; the round cap lets the handle, which starts at (10, 10), meet it.
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
    return glyph;
}
} // namespace

// Null until the constructor has run.
TIndiNewOrSelectForm* IndiNewOrSelectForm = nullptr;

// Members are built in the order the header declares them, and many take an earlier one as parent,
// so a panel must stay declared before what stands on it. The Qt parent owns each component;
// nothing here deletes one. Watch comes last, so its callbacks, which use this dialog, are
// registered when the other members exist.
TIndiNewOrSelectForm::TIndiNewOrSelectForm(QWidget* Parent)
    : QDialog(Parent), PanelNew(new QWidget(this)), LabelCreate(new QLabel(PanelNew)),
      LabelLastName(new QLabel(PanelNew)), LabelFirstNames(new QLabel(PanelNew)),
      Lastname(new QLineEdit(PanelNew)), Firstname(new QLineEdit(PanelNew)),
      PanelNewRight(new QWidget(PanelNew)), GenderButton(new TVelkColorBitBtn(PanelNewRight)),
      CreateButton(new TVelkColorBitBtn(PanelNewRight)), PanelSelect(new QWidget(this)),
      PanelSelTop(new QWidget(PanelSelect)), LabelSelect(new QLabel(PanelSelTop)),
      Label1(new QLabel(PanelSelTop)), Label2(new QLabel(PanelSelTop)),
      EditSearchLastName(new QLineEdit(PanelSelTop)), EditSearchFirstName(new QLineEdit(PanelSelTop)),
      PanelSelRight(new QWidget(PanelSelTop)), VelkColorBitBtn1(new TVelkColorBitBtn(PanelSelRight)),
      FilterOff(new QCheckBox("Alle", PanelSelect)), ProgressBar(new QProgressBar(PanelSelect)),
      ListBox(new QListView(PanelSelect)), SelectButton(new TVelkColorBitBtn(PanelSelect)),
      CountLabel(new QLabel(PanelSelect)), LabelPersons(new QLabel(PanelSelect)),
      PanelCancel(new QWidget(this)), CancelButton(new TVelkColorBitBtn(PanelCancel)),
      FillTimer(new QTimer(this)), MailboxTimer(new QTimer(this)),
      Mailbox(std::make_unique<TFilterMailbox>()), List(new TPersonListModel(this)),
      Watch({.RecordGoing = [this](const TRecord& Record) { RecordGoing(Record); },
             .TreeGoing = [this] { TreeGoing(); },
             .TreeChanging = [this] { TreeChanging(); }}) {
    setObjectName("IndiNewOrSelectForm");
    SetTag(this, 5800);
    setWindowTitle(Text(5800));
    // Changing a window flag hides a visible window, so this belongs here, before the first
    // showing.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumWidth(360);

    BuildNewArea();
    BuildSelectArea();
    BuildCancelArea();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PanelNew);
    // The only stretching row: the other two have fixed heights, so height the user adds goes to
    // the list area. A dialog 601 high gives it 601 - 120 - 41 = 440.
    column->addWidget(PanelSelect, 1);
    column->addWidget(PanelCancel);
    resize(FormWidth, NewHeight + DesignSelectHeight + CancelHeight);

    // Reading order: the new person's names, sex and Create; the search
    // button and fields at the top of the list area, the list, what stands
    // below it; Cancel last.
    SetTabOrder({Lastname, Firstname, GenderButton, CreateButton, VelkColorBitBtn1, EditSearchLastName,
                 EditSearchFirstName, ListBox, FilterOff, SelectButton, CancelButton});

    Named(FillTimer, "FillTimer");
    FillTimer->setInterval(FillDelay);
    // Starting a running QTimer begins its wait anew, so a burst of changes ends in a single
    // timeout.
    FillTimer->setSingleShot(true);
    connect(FillTimer, &QTimer::timeout, this, &TIndiNewOrSelectForm::FillTimerTimer);
    // Only set up here, not started. Unlike FillTimer it repeats until it is stopped.
    Named(MailboxTimer, "MailboxTimer")->setInterval(MailboxInterval);
    connect(MailboxTimer, &QTimer::timeout, this, &TIndiNewOrSelectForm::CollectSearchMessages);
    // Set last, so whoever reads the global finds a dialog with all its components in place.
    IndiNewOrSelectForm = this;
}

// Places everything by coordinates, without a layout. The height is fixed, so only the width can
// change, and PanelNewResize follows that.
void TIndiNewOrSelectForm::BuildNewArea() {
    Named(PanelNew, "PanelNew")->setFixedHeight(NewHeight);
    // The panel's resize events do not reach the dialog by themselves; without the filter the
    // right-hand column would stay at x 0.
    PanelNew->installEventFilter(this);
    Named(LabelCreate, "LabelCreate", 5810)->move(8, 6);
    MakeHeading(LabelCreate);
    Named(LabelLastName, "LabelLastName", 5011)->move(8, 32);
    Named(Lastname, "Lastname", 7011)->setGeometry(8, 48, 200, 22);
    Named(LabelFirstNames, "LabelFirstNames", 5012)->move(8, 74);
    Named(Firstname, "Firstname", 7012)->setGeometry(8, 90, 200, 22);
    // No layout sizes these labels, so they need a width that leaves room for their text.
    for (QLabel* label : {LabelCreate, LabelLastName, LabelFirstNames})
        label->setMinimumWidth(240);

    Named(PanelNewRight, "PanelNewRight")->resize(RightColumn, NewHeight);
    // Centred in the column: (110 - 38) / 2 = 36 pixels on either side.
    Named(GenderButton, "Gender")->setGeometry((RightColumn - 38) / 2, 24, 38, 38);
    // Without a caption this button skips MakeButton, so it must give up auto-default itself.
    GenderButton->setAutoDefault(false);
    // Ends at 87 + 25 = 112, level with the first-name field (90 + 22).
    MakeButton(Named(CreateButton, "CreateButton", 3010), QRect(8, 87, ButtonWidth, ButtonHeight));

    // textEdited reports only the user's typing; text set with setText does not run the slot.
    connect(Lastname, &QLineEdit::textEdited, this, &TIndiNewOrSelectForm::LastnameChange);
    connect(Firstname, &QLineEdit::textEdited, this, &TIndiNewOrSelectForm::LastnameChange);
    connect(GenderButton, &QPushButton::clicked, this, &TIndiNewOrSelectForm::GenderClick);
    connect(CreateButton, &QPushButton::clicked, this, &TIndiNewOrSelectForm::CreateButtonClick);
}

// The top panel is placed by coordinates, like the new-person area; the list and what stands below
// it use layouts.
void TIndiNewOrSelectForm::BuildSelectArea() {
    Named(PanelSelect, "PanelSelect")->resize(FormWidth, DesignSelectHeight);
    Named(PanelSelTop, "PanelSelTop")->setFixedHeight(ClosedSearchHeight);
    PanelSelTop->installEventFilter(this);
    Named(LabelSelect, "LabelSelect", 5820)->move(8, 8);
    LabelSelect->setMinimumWidth(240);
    MakeHeading(LabelSelect);
    Named(Label1, "Label1", 5011)->move(8, 44);
    Named(EditSearchLastName, "EditSearchLastName")->setGeometry(120, 40, 200, 22);
    Named(Label2, "Label2", 5012)->move(8, 72);
    Named(EditSearchFirstName, "EditSearchFirstName")->setGeometry(120, 68, 200, 22);
    for (QLabel* label : {Label1, Label2})
        label->setMinimumWidth(108);
    Named(PanelSelRight, "PanelSelRight")->resize(RightColumn, 100);
    MakeButton(Named(VelkColorBitBtn1, "VelkColorBitBtn1", 3012), QRect(8, 6, ButtonWidth, ButtonHeight));
    VelkColorBitBtn1->SetGlyph(SearchGlyph());

    Named(ProgressBar, "ProgressBar")->setRange(0, 100);
    ProgressBar->setFixedHeight(16);
    // A hidden widget takes no room in a layout, so the list fills this space until the bar is
    // shown.
    ProgressBar->hide();
    // The view does not own its model; the dialog does, as its parent.
    Named(ListBox, "ListBox")->setModel(List);
    ListBox->setUniformItemSizes(true); // a hundred thousand names stay quick
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Named(FilterOff, "FilterOff");
    Named(CountLabel, "CountLabel")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CountLabel->setMinimumWidth(CountLabel->fontMetrics().horizontalAdvance("0000000")); // room for any count
    Named(LabelPersons, "LabelPersons", 5821);
    Named(SelectButton, "SelectButton", 3011);
    MakeButton(SelectButton, QRect(0, 0, ButtonWidth, ButtonHeight));
    // The layout overrides the geometry given above, so the size has to be fixed separately.
    SelectButton->setFixedSize(ButtonWidth, ButtonHeight);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    bottom->addWidget(FilterOff);
    bottom->addStretch(1);
    bottom->addWidget(CountLabel);
    bottom->addWidget(LabelPersons);
    bottom->addSpacing(12);
    bottom->addWidget(SelectButton);
    auto* listArea = new QVBoxLayout;
    listArea->setContentsMargins(8, 0, 8, 4);
    listArea->setSpacing(4);
    listArea->addWidget(ProgressBar);
    listArea->addWidget(ListBox, 1);
    listArea->addLayout(bottom);
    auto* column = new QVBoxLayout(PanelSelect);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(PanelSelTop);
    column->addLayout(listArea, 1);

    connect(VelkColorBitBtn1, &QPushButton::clicked, this, &TIndiNewOrSelectForm::VelkColorBitBtn1Click);
    connect(EditSearchLastName, &QLineEdit::textEdited, this, &TIndiNewOrSelectForm::RestartSearch);
    connect(EditSearchFirstName, &QLineEdit::textEdited, this, &TIndiNewOrSelectForm::RestartSearch);
    // clicked, not toggled: setting the box from code starts no search.
    connect(FilterOff, &QCheckBox::clicked, this, &TIndiNewOrSelectForm::RestartSearch);
    connect(ListBox, &QListView::clicked, this, &TIndiNewOrSelectForm::ListBoxClick);
    // Qt reports the first click of a double click through clicked, so ListBoxClick runs before
    // this slot.
    connect(ListBox, &QListView::doubleClicked, this, &TIndiNewOrSelectForm::SelectButtonClick);
    connect(SelectButton, &QPushButton::clicked, this, &TIndiNewOrSelectForm::SelectButtonClick);
}

void TIndiNewOrSelectForm::BuildCancelArea() {
    Named(PanelCancel, "PanelCancel")->setFixedHeight(CancelHeight);
    Named(CancelButton, "CancelButton", 3001);
    MakeButton(CancelButton, QRect(0, 8, ButtonWidth, ButtonHeight));
    // No slot is connected here; the button's outcome is its modal result.
    CancelButton->SetModalResult(mrCancel);
    CancelButton->SetCancel(true);
    auto* row = new QHBoxLayout(PanelCancel);
    row->setContentsMargins(8, 8, 8, 8);
    row->addStretch(1);
    // With margins of 8 above and below, 25 pixels of button fill the panel's 41 exactly.
    CancelButton->setFixedSize(ButtonWidth, ButtonHeight);
    row->addWidget(CancelButton);
}

bool TIndiNewOrSelectForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Resize) {
        if (Watched == PanelNew)
            PanelNewResize();
        else if (Watched == PanelSelTop)
            PanelSelTopResize();
    }
    // The event is passed on, not consumed, so the panel still handles its own resize. Its size is
    // already the new one when the filter runs.
    return QDialog::eventFilter(Watched, Event);
}

// The right-hand column stays at the right edge; the edits reach it.
void TIndiNewOrSelectForm::PanelNewResize() {
    // The column moves first, since the edits measure up to its x. A panel 460 wide puts it at
    // 350, and edits starting at 8 become 342 wide.
    PanelNewRight->setGeometry(PanelNew->width() - RightColumn, 0, RightColumn, PanelNew->height());
    for (QLineEdit* edit : {Lastname, Firstname})
        edit->resize(PanelNewRight->x() - edit->x(), edit->height());
}

void TIndiNewOrSelectForm::PanelSelTopResize() {
    // The same order as above; here the edits start at 120, so a panel 460 wide makes them 230
    // wide.
    PanelSelRight->setGeometry(PanelSelTop->width() - RightColumn, 0, RightColumn, PanelSelTop->height());
    for (QLineEdit* edit : {EditSearchLastName, EditSearchFirstName})
        edit->resize(PanelSelRight->x() - edit->x(), edit->height());
}

/*
 * Builds the settings dialog, which offers a language list and a button that associates family
 * tree files with the program. The widgets are built once, but each showing that the program
 * starts renews the texts, the language list and the association label, then centres the window;
 * hiding it empties the list. SetupForm points to the dialog while it exists, and through it the
 * unlinking questions read the hidden option ConfirmParentChildDelete.
 */
#include "shell/SetupForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include "controls/ColorBitBtn.h"
#include "platform/FileAssociation.h"
#include "shell/Translate.h"

TSetupForm* SetupForm = nullptr;

namespace {

constexpr int FormTextId = 5700;
constexpr int LabelWidth = 393;
constexpr int ListRows = 8;

// The texts of the association label: no program, this one, another one.
int AssociationTextId(FileAssociation::TGedAssociation State) {
    switch (State) {
    case FileAssociation::TGedAssociation::None:
        return 5702;
    case FileAssociation::TGedAssociation::Tiru:
        return 5703;
    case FileAssociation::TGedAssociation::OtherProgram:
        return 5704;
    }
    // Reached only by a value outside the enumeration, which is treated like no program.
    return 5702;
}

// The glyph of the "associate" button: a document linked to the program's
// window by a chain, 32 x 32 on a ground whose colour (the bottom-left pixel)
// the button takes as transparent.
QPixmap LinkGlyph() {
    QImage image(32, 32, QImage::Format_RGB32);
    // The drawing must leave the bottom-left pixel in this colour: the document's outline begins
    // at x = 1 and ends at y = 22, so pixel (0, 31) stays untouched.
    image.fill(QColor(255, 0, 255));
    QPainter p(&image); // no antialiasing: the ground colour must stay exact
    p.setPen(QColor(40, 40, 40));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{1, 3}, {9, 3}, {13, 7}, {13, 22}, {1, 22}}));
    p.drawPolyline(QPolygon({{9, 3}, {9, 7}, {13, 7}}));
    for (int y : {11, 14, 17})
        p.drawLine(3, y, 10, y);
    p.setBrush(QColor(60, 90, 170));
    p.drawRect(18, 9, 12, 19);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(20, 13, 8, 13);
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(7, 14, 9, 6, 3, 3);
    p.drawRoundedRect(13, 14, 9, 6, 3, 3);
    // The painter has to let go of the image before it is converted.
    p.end();
    return QPixmap::fromImage(image);
}

QCheckBox* HiddenOption(const QString& Caption, bool Checked, QWidget* Parent) {
    auto* box = new QCheckBox(Caption, Parent);
    box->setChecked(Checked);
    box->setEnabled(false);
    // An explicit hide keeps the box invisible when the parent is shown; it is not added to the
    // grid either, so it takes no room.
    box->hide();
    return box;
}

} // namespace

TSetupForm::TSetupForm(QWidget* Parent)
    : QDialog(Parent), Label1No(new QLabel("1)", this)), Label1(new QLabel(this)),
      LangList(new TLangListBox(this)), Label2No(new QLabel("2)", this)), Label2(new QLabel(this)),
      VelkColorBitBtn2(new TVelkColorBitBtn(this)), VelkColorBitBtn1(new TVelkColorBitBtn(this)),
      ConfirmParentChildDelete(HiddenOption("Verknüpfung zum Kind / zu Eltern löschen", true, this)),
      CheckBox1(HiddenOption("Windows98 style buttons", false, this)) {
    setObjectName("SetupForm");
    SetTag(this, FormTextId);
    setWindowTitle(Text(FormTextId));

    Label1No->setObjectName("Label1No");
    Label2No->setObjectName("Label2No");
    Label1->setObjectName("Label1");
    SetTag(Label1, 5701);
    Label1->setWordWrap(true);
    Label1->setFixedWidth(LabelWidth);

    LangList->setObjectName("LangList");
    // Exactly ListRows whole rows fit inside the frame: with rows of 16 pixels and a frame of 1,
    // the height is 8 * 16 + 2 * 1 = 130.
    LangList->setFixedSize(LabelWidth, ListRows * LangList->ItemHeight() + 2 * LangList->frameWidth());
    connect(LangList, &TLangListBox::Click, this, &TSetupForm::LangListClick);

    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setFixedWidth(LabelWidth);
    Label2->setMinimumHeight(49);

    VelkColorBitBtn2->setObjectName("VelkColorBitBtn2");
    SetTag(VelkColorBitBtn2, 3700);
    VelkColorBitBtn2->setText(Text(3700));
    VelkColorBitBtn2->SetGlyph(LinkGlyph());
    VelkColorBitBtn2->SetLayout(xblGlyphTop);
    VelkColorBitBtn2->setFixedSize(97, 65);
    connect(VelkColorBitBtn2, &QAbstractButton::clicked, this, &TSetupForm::RegConnectClick);

    VelkColorBitBtn1->setObjectName("VelkColorBitBtn1");
    VelkColorBitBtn1->SetKind(bkOK); // the default button, ending the dialog with OK
    SetTag(VelkColorBitBtn1, 3000);
    VelkColorBitBtn1->setFixedSize(97, 25);

    ConfirmParentChildDelete->setObjectName("ConfirmParentChildDelete");
    CheckBox1->setObjectName("CheckBox1");
    connect(CheckBox1, &QCheckBox::toggled, this, &TSetupForm::CheckBox1Click);

    auto* grid = new QGridLayout(this);
    // The window follows the layout's size hint, so it grows or shrinks when a label's text
    // changes length.
    grid->setSizeConstraint(QLayout::SetFixedSize); // a dialog of one size
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->addWidget(Label1No, 0, 0, Qt::AlignTop);
    grid->addWidget(Label1, 0, 1);
    grid->addWidget(LangList, 1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(Label2No, 3, 0, Qt::AlignTop);
    grid->addWidget(Label2, 3, 1, Qt::AlignTop);
    grid->addWidget(VelkColorBitBtn2, 3, 2, Qt::AlignTop);
    grid->setRowMinimumHeight(4, 4);
    grid->addWidget(VelkColorBitBtn1, 5, 2);

    SetupForm = this;
}

TSetupForm::~TSetupForm() {
    // The pointer is cleared only if it still names this dialog, so destroying an older one does
    // not lose a newer one.
    if (SetupForm == this)
        SetupForm = nullptr;
}

void TSetupForm::showEvent(QShowEvent* Event) {
    // Spontaneous events come from the window system, such as restoring a minimised window; the
    // list is then still filled and the position is the user's.
    if (!Event->spontaneous())
        FormShow();
    QDialog::showEvent(Event);
}

void TSetupForm::hideEvent(QHideEvent* Event) {
    QDialog::hideEvent(Event);
    if (!Event->spontaneous())
        FormHide();
}

// No item is selected when the dialog opens.
void TSetupForm::FormShow() {
    TranslateForm(this);
    FillLangList();
    ShowAssociationState();
    // The new texts may have changed the size, so the layout is settled before rect() is used for
    // centring. On a free area of 1920 x 1040 at the origin, a 600 x 300 dialog goes to (959 -
    // 299, 519 - 149) = (660, 370).
    layout()->activate();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSetupForm::FormHide() {
    LangList->clear();
}

void TSetupForm::ShowAssociationState() {
    // Asked afresh at each showing, since other programs can change the default; this may run
    // xdg-mime and wait for it when the lists name no usable entry.
    const int id = AssociationTextId(FileAssociation::GedAssociation());
    SetTag(Label2, id);
    Label2->setText(Text(id));
}

// Failures are not reported here: the state the label shows at the next
// showing is read back from the desktop.
void TSetupForm::RegConnectClick() {
    // The path ends up in the desktop entry's Exec line, so it has to be absolute, as
    // applicationFilePath() gives it.
    FileAssociation::AssociateGedFiles(QCoreApplication::applicationFilePath());
    raise();
    activateWindow();
}

void TSetupForm::CheckBox1Click() {
    HotTrackButtons = CheckBox1->isChecked();
    // The flag is global, so the widgets of all windows are scheduled for repainting, not just
    // this dialog's.
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

/*
 * Shows a submitter's name, address and phones in a modal dialog and writes them back only after
 * OK. Execute sets or clears each field first, because one dialog object serves call after call,
 * then waits in exec and passes the record to Store. The constructor and destructor keep the
 * global EditSubmitterForm in step with the object's life.
 */
#include "editing/editors/EditSubmitter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/ColorBitBtn.h"
#include "editing/common/MemoLines.h"
#include "model/FamTree.h"
#include "platform/Components.h"
#include "shell/Translate.h"

TEditSubmitterForm* EditSubmitterForm = nullptr;

namespace {
QString PhoneAt(const TSubmitter* Submitter, std::size_t Index) {
    // The list may hold fewer phones than there are fields; an index past its end gives an empty
    // text.
    return Index < Submitter->Phone.size() ? QString::fromStdString(Submitter->Phone[Index]) : QString();
}
} // namespace

TEditSubmitterForm::TEditSubmitterForm(QWidget* Parent)
    : QDialog(Parent), LabelName(Named(new QLabel(this), "LabelName", 5851)),
      Name(Named(new QLineEdit(this), "Name")), LabelAddress(Named(new QLabel(this), "LabelAddress", 5852)),
      Address(Named(new QPlainTextEdit(this), "Address")),
      LabelPhone(Named(new QLabel(this), "LabelPhone", 5853)), Phone1(Named(new QLineEdit(this), "Phone1")),
      Phone2(Named(new QLineEdit(this), "Phone2")), Phone3(Named(new QLineEdit(this), "Phone3")),
      OK(Named(new QPushButton("OK", this), "OK", 3000)) {
    Named(this, "EditSubmitterForm", 5850);
    Address->setFixedHeight(5 * Address->fontMetrics().lineSpacing() + 12);
    Address->setTabChangesFocus(true);
    OK->setFixedSize(94, 25);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, [this] { done(mrOk); });

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border
    grid->setColumnMinimumWidth(1, 300);
    grid->addWidget(LabelName, 0, 0);
    grid->addWidget(Name, 0, 1);
    grid->addWidget(LabelAddress, 1, 0, Qt::AlignTop);
    grid->addWidget(Address, 1, 1);
    grid->addWidget(LabelPhone, 2, 0);
    grid->addWidget(Phone1, 2, 1);
    grid->addWidget(Phone2, 3, 1);
    grid->addWidget(Phone3, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    grid->addLayout(buttons, 5, 0, 1, 2);
    TranslateComponents(this);
    EditSubmitterForm = this;
}

TEditSubmitterForm::~TEditSubmitterForm() {
    if (EditSubmitterForm == this)
        EditSubmitterForm = nullptr;
}

int TEditSubmitterForm::Execute(TSubmitter* Submitter) {
    if (Submitter) {
        Name->setText(QString::fromStdString(Submitter->Name));
        SetMemoLines(Address, Submitter->Address);
    } else {
        Name->clear();
        Address->clear();
    }
    // With two stored phones the third field is cleared, so no number of an earlier call stays in
    // it.
    QLineEdit* const phones[] = {Phone1, Phone2, Phone3};
    for (std::size_t i = 0; i < std::size(phones); ++i)
        phones[i]->setText(Submitter ? PhoneAt(Submitter, i) : QString());
    Name->setFocus();

    const int result = exec();
    // Closing without OK leaves the record as it was.
    if (result != mrOk)
        return result;
    // Without a tree there is nothing a new submitter could belong to.
    if (!Submitter && FamTree) {
        Submitter = FamTree->New<TSubmitter>("SUBM1");
        FamTree->FileSubmitter = Submitter;
    }
    // Submitter is still null here when there was neither a record nor a tree; the result is mrOk
    // all the same.
    if (Submitter)
        Store(Submitter);
    return result;
}

void TEditSubmitterForm::Store(TSubmitter* Submitter) const {
    StoreChanged(Submitter->Name, Name->text().toStdString());
    StoreChanged(Submitter->Address, MemoLines(Address));
    TStringList phones;
    // Empty fields close up: "A", "" and "C" are stored as two phones, and the next opening shows
    // "C" in Phone2.
    for (const QLineEdit* phone : {Phone1, Phone2, Phone3})
        if (!phone->text().isEmpty())
            phones.push_back(phone->text().toStdString());
    StoreChanged(Submitter->Phone, phones);
}

void TEditSubmitterForm::reject() {
    // QDialog's own reject would end exec with 0, which is not the mrCancel that Execute promises.
    done(mrCancel);
}

void TEditSubmitterForm::showEvent(QShowEvent* Event) {
    // The constructor runs once, so translating on each show lets the kept dialog follow a change
    // of language.
    FormShow();
    QDialog::showEvent(Event);
}

void TEditSubmitterForm::FormShow() {
    TranslateForm(this);
}

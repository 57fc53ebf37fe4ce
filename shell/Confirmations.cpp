#include "shell/Confirmations.h"

#include <QApplication>
#include <QCheckBox>

#include "platform/Dialogs.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"

namespace {

// The option starts checked and the user cannot change it, so without the
// dialog the questions are asked as well.
bool ConfirmLink(TTextId Id) {
    if (SetupForm && !SetupForm->ConfirmParentChildDelete->isChecked())
        return true;
    return ConfirmOperation(Id);
}

} // namespace

bool ConfirmOperation(TTextId Id) {
    return Dialogs::AskYesNo(QApplication::activeWindow(), Text(8500), Text(Id));
}

bool ConfirmDeleteFather() {
    return ConfirmLink(8501);
}
bool ConfirmDeleteMother() {
    return ConfirmLink(8502);
}
bool ConfirmDeleteParents() {
    return ConfirmLink(8503);
}
bool ConfirmDeleteChild() {
    return ConfirmLink(8504);
}
bool ConfirmDeletePartner() {
    return ConfirmLink(8505);
}
bool ConfirmDeleteNote() {
    return ConfirmOperation(8506);
}
bool ConfirmDeleteIndividual() {
    return ConfirmOperation(8507);
}

#pragma once

#include "texts/LanguageTexts.h"

// The yes/no questions the editing windows ask before they unlink or delete
// something. Each is a message box of the application in the current language,
// asked through Dialogs::AskYesNo, so that window tests answer it in advance.

// Asks the text Id under the caption "Confirm Operation"; true for Yes.
bool ConfirmOperation(TTextId Id);

// Unlinking a relative: asked only while the settings dialog's (hidden)
// option ConfirmParentChildDelete is checked, else true at once.
bool ConfirmDeleteFather();
bool ConfirmDeleteMother();
bool ConfirmDeleteParents();
bool ConfirmDeleteChild();
bool ConfirmDeletePartner();

// Always asked.
bool ConfirmDeleteNote();       // the last use of a note goes
bool ConfirmDeleteIndividual(); // a person is deleted from the tree

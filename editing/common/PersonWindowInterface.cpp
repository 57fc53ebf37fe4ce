/*
 * Forwards calls to the person window or the main window through global pointers, and does nothing
 * while the one needed is null.
 */
#include "editing/common/PersonWindowInterface.h"

#include "shell/MainWindowInterface.h"

void StorePersonWindow() {
    if (PersonWindow)
        PersonWindow->StoreIndi();
}

void ReshowPersonWindow() {
    if (PersonWindow)
        PersonWindow->SetIndi(PersonWindow->CurrentIndi());
}

void ShowInPersonWindow(TIndividual* Person) {
    if (MainWindowServices)
        MainWindowServices->ShowIndi(Person, true);
}

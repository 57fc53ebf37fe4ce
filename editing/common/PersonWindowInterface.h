#pragma once

class TIndividual;

// What the event editor and the list windows need of the person window, which
// sits above them and opens them: they reach it only through this interface,
// which the person window implements (TIndiForm).
class TPersonWindowInterface {
public:
    virtual ~TPersonWindowInterface() = default;
    virtual TIndividual* CurrentIndi() const = 0;
    virtual void StoreIndi() = 0;
    virtual void SetIndi(TIndividual* Indi) = 0;
};

// The person window while it exists, else nothing.
inline TPersonWindowInterface* PersonWindow = nullptr;

// A window that changes the model behind the person window stores the
// person window's pending edits first and shows its person again after;
// both do nothing while there is no person window.
void StorePersonWindow();
void ReshowPersonWindow();
// Shows Person in the person window, which the main window opens when there is none.
void ShowInPersonWindow(TIndividual* Person);

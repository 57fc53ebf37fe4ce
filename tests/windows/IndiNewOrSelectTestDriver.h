#pragma once

// Drives the person dialog as a user would while ChooseIndividual runs it modally.

#include <QListView>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "controls/ColorBitBtn.h"
#include "editing/persondialog/IndiNewOrSelect.h"
#include "editing/persondialog/IndiNewOrSelectList.h"

// Runs Action once ChooseIndividual shows its dialog, then closes it with
// Cancel if Action left it open, so that a failing check cannot hang the test.
inline void WhenShown(std::function<void(TIndiNewOrSelectForm&)> Action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, Action] {
        TIndiNewOrSelectForm* form = IndiNewOrSelectForm;
        if (!form || !form->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        Action(*form);
        if (form->isVisible())
            form->reject();
    });
    timer->start();
}

// Waits until the search has ended and its list is shown.
inline bool WaitForList(TIndiNewOrSelectForm& Form) {
    return QTest::qWaitFor([&] { return !Form.SearchRunning() && !Form.ListBox->isHidden(); });
}

// Waits for the list and chooses the entry of that text; false when there is none.
inline bool ChooseListed(TIndiNewOrSelectForm& Form, const QString& Text) {
    if (!WaitForList(Form))
        return false;
    for (int row = 0; row < Form.ListModel()->rowCount(); ++row)
        if (Form.ListModel()->TextAt(row) == Text) {
            Form.ListBox->setCurrentIndex(Form.ListModel()->index(row));
            Form.SelectButton->click();
            return true;
        }
    return false;
}

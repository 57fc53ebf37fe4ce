/*
 * Tests the yes/no questions asked before something is deleted. An answer is queued first, the
 * question is asked, and the recorded texts are taken out and compared, so no real dialog waits
 * for a user. Answers, texts and language are shared state, so each step must use up what it
 * queued.
 */
#include <QCheckBox>
#include <QtTest>

#include "platform/Dialogs.h"
#include "shell/Confirmations.h"
#include "shell/SetupForm.h"
#include "texts/LanguageTexts.h"

namespace {

struct TConfirmation {
    const char* Name;
    bool (*Ask)();
    bool Link; // asked only while the option is checked
    const char* English;
    const char* German;
};

// The order does not matter. Texts are compared in full, so a change of wording has to be made
// here as well.
const TConfirmation Confirmations[] = {
    {"father", ConfirmDeleteFather, true, "Do you wish to remove the connection to this person's father?",
     "Verbindung zum Vater aufheben?"},
    {"mother", ConfirmDeleteMother, true, "Do you wish to remove the connection to this person's mother?",
     "Verbindung zur Mutter aufheben?"},
    {"parents", ConfirmDeleteParents, true, "Do you wish to remove the connection to this person's parents?",
     "Verbindung zu diesen Eltern aufheben?"},
    {"child", ConfirmDeleteChild, true, "Do you wish to remove the connection this child?",
     "Verbindung zum Kind aufheben?"},
    {"partner", ConfirmDeletePartner, true, "Do you wish to remove the connection to this partner?",
     "Verbindung zum Partner aufheben?"},
    {"note", ConfirmDeleteNote, false, "Do you wish to completely delete this note?", "Notiz löschen?"},
    {"person", ConfirmDeleteIndividual, false,
     "Do you wish to completely delete this person from your database?", "Person wirklich löschen?"},
};

} // namespace

class ConfirmationsTest : public QObject {
    Q_OBJECT
private slots:
    // Empties the record of shown texts and sets English again, since another test leaves German
    // behind.
    void init() {
        Dialogs::TakeShownTexts();
        SetLanguage(LanguageEnglish);
    }

    void eachAsksItsQuestionAndYesLetsTheOperationProceed() {
        for (const TConfirmation& c : Confirmations) {
            for (bool yes : {true, false}) {
                Dialogs::SetNextAnswer(yes);
                QVERIFY2(c.Ask() == yes, c.Name);
                QCOMPARE(Dialogs::TakeShownTexts(), QStringList{QString::fromUtf8(c.English)});
            }
        }
    }

    void theQuestionsAreInTheCurrentLanguage() {
        SetLanguage(LanguageGerman);
        for (const TConfirmation& c : Confirmations) {
            Dialogs::SetNextAnswer(true);
            c.Ask();
            QCOMPARE(Dialogs::TakeShownTexts(), QStringList{QString::fromUtf8(c.German)});
        }
    }

    // With the option off, the link questions return true without asking, so the operation goes
    // ahead even though a No is queued. The note and person questions still appear and return that
    // No: one text shown, result false.
    void theLinkQuestionsFollowTheHiddenOption() {
        TSetupForm setup;
        QVERIFY(setup.ConfirmParentChildDelete->isChecked());
        QVERIFY(!setup.ConfirmParentChildDelete->isEnabled()); // the user cannot change it
        setup.ConfirmParentChildDelete->setChecked(false);
        for (const TConfirmation& c : Confirmations) {
            // A No is at hand in case the question comes, so that a fault cannot wait for a user.
            Dialogs::SetNextAnswer(false);
            QVERIFY2(c.Ask() == c.Link, c.Name);
            QCOMPARE(Dialogs::TakeShownTexts().size(), c.Link ? 0 : 1);
            if (c.Link) { // the No was not needed: take it back
                // An answer left in the queue would go to the next question. This call uses it up,
                // and the text it records is then dropped, so the next row starts clean.
                QVERIFY(!Dialogs::AskYesNo(nullptr, {}, {}));
                Dialogs::TakeShownTexts();
            }
        }
    }
};

QTEST_MAIN(ConfirmationsTest)
#include "ConfirmationsTest.moc"

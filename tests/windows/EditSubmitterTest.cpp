/*
 * Tests the dialog for the person who submits the family file, from an empty tree through to the
 * saved text. Most tests run it with a callback that plays the user and then look at the record,
 * at the tree's pointer to its submitter and at the Modified flag. The dialog accepts a null
 * submitter; a record then comes into being only on OK. The last test starts the whole program on
 * a file, edits through the menu and reads back what was saved.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "app/MainWindow.h"
#include "app/Startup.h"
#include "controls/ColorBitBtn.h"
#include "editing/editors/EditSubmitter.h"
#include "model/FamTree.h"
#include "platform/Registry.h"
#include "support/Grab.h"
#include "texts/LanguageTexts.h"

namespace {
QStringList Lines(const TStringList& Text) {
    QStringList lines;
    for (const std::string& line : Text)
        lines << QString::fromStdString(line);
    return lines;
}

// Always three entries, one for each field from top to bottom, with an empty string for an unused
// field.
QStringList Phones(const TEditSubmitterForm& Form) {
    return {Form.Phone1->text(), Form.Phone2->text(), Form.Phone3->text()};
}
} // namespace

class EditSubmitterTest : public QObject {
    Q_OBJECT

    QTemporaryDir Config;
    QTemporaryDir Files;

    // Runs the dialog; WhileShown acts and looks while it is open and may
    // close it. A dialog it leaves open is closed with the close box.
    static int Run(TEditSubmitterForm& Form, TSubmitter* Submitter, const std::function<void()>& WhileShown) {
        // Set up before Execute, which does not return until the dialog ends. Unlike a click on a
        // button, the fallback here is the close box, so a callback that only looks never stores
        // anything.
        QTimer::singleShot(0, &Form, [&] {
            if (WhileShown)
                WhileShown();
            if (Form.isVisible())
                Form.close();
        });
        return Form.Execute(Submitter);
    }

    static TSubmitter* FileSubmitter(const QStringList& Phones) {
        auto* submitter = FamTree->New<TSubmitter>("@SUBM@");
        submitter->Name = "Karl Müller";
        submitter->Address = {"Hauptstraße 1", "12345 Dorf"};
        for (const QString& phone : Phones)
            submitter->Phone.push_back(phone.toStdString());
        // Being in the tree is not enough: this pointer makes the record the file's submitter.
        // Modified is cleared after it, so the setup does not count as a change.
        FamTree->FileSubmitter = submitter;
        FamTree->Modified = false;
        return submitter;
    }

private slots:
    void initTestCase() { qputenv("XDG_CONFIG_HOME", Config.path().toUtf8()); }

    void init() {
        SetLanguage(LanguageGerman);
        SetFamTree(std::make_unique<TFamTree>());
    }

    void cleanup() { SetFamTree(nullptr); }

    void closingOnATreeWithoutSubmitterCreatesNothing() {
        TEditSubmitterForm form;
        // These lambdas capture the form, so it has to be declared before them.
        const std::function<void()> closers[] = {[&] { form.close(); },
                                                 [&] { QTest::keyClick(&form, Qt::Key_Escape); }};
        for (const auto& close : closers) {
            bool stillOpen = true;
            const int result = Run(form, nullptr, [&] {
                // Typing first makes the case meaningful: even a filled-in name must not create a
                // record when the dialog is closed without OK.
                form.Name->setText("Anna");
                close();
                stillOpen = form.isVisible();
            });
            QVERIFY(!stillOpen);
            QCOMPARE(result, int(mrCancel));
            QCOMPARE(FamTree->SUBMitters.Count(), 0);
            QVERIFY(!FamTree->FileSubmitter);
            QVERIFY(!FamTree->Modified);
        }
    }

    void confirmingWithoutSubmitterMakesTheFileSubmitterThatTheNextOpeningShows() {
        TEditSubmitterForm form;
        QStringList before;
        const int result = Run(form, nullptr, [&] {
            before = QStringList{form.Name->text(), form.Address->toPlainText()} + Phones(form);
            form.Name->setText("Anna Weiß");
            form.Address->setPlainText("Gasse 2\n99999 Stadt");
            form.Phone2->setText("0123 456");
            form.OK->click();
        });
        QCOMPARE(before, QStringList({"", "", "", "", ""}));
        QCOMPARE(result, int(mrOk));
        QCOMPARE(FamTree->SUBMitters.Count(), 1);
        TSubmitter* made = FamTree->FileSubmitter;
        QVERIFY(made);
        QCOMPARE(FamTree->SUBMitters.GetItem(0), made);
        // The dialog was given no record, so the reference is made up for the new one: the first
        // submitter of the tree gets SUBM1.
        QCOMPARE(made->XRef, std::string("SUBM1"));
        QCOMPARE(made->Name, std::string("Anna Weiß"));
        QCOMPARE(Lines(made->Address), QStringList({"Gasse 2", "99999 Stadt"}));
        // Only the second field was filled, and the empty first one leaves no gap in the list. The
        // next opening therefore shows the number in the first field.
        QCOMPARE(Lines(made->Phone), QStringList{"0123 456"});
        QVERIFY(FamTree->Modified);

        QStringList shown;
        Run(form, FamTree->FileSubmitter, [&] {
            shown = QStringList{form.Name->text(), form.Address->toPlainText()} + Phones(form);
        });
        QCOMPARE(shown, QStringList({"Anna Weiß", "Gasse 2\n99999 Stadt", "0123 456", "", ""}));
    }

    void theDialogKeepsAtMostThreePhonesAndOnlyTheFilledOnes() {
        struct TCase {
            QStringList FromFile, Shown, Typed, Kept;
            bool Modified;
        };
        // Modified tells whether the stored list changed. Five numbers confirmed untouched become
        // three, so the flag is set; two numbers leave the third field empty, which adds no entry
        // and changes nothing. Typing "", "2", "" over three numbers keeps just {"2"}.
        const TCase cases[] = {
            {{"1", "2", "3", "4", "5"}, {"1", "2", "3"}, {}, {"1", "2", "3"}, true},
            {{"1", "2"}, {"1", "2", ""}, {}, {"1", "2"}, false},
            {{"1", "2"}, {"1", "2", ""}, {"1", "2", ""}, {"1", "2"}, false}, // confirmed twice alike
            {{"1", "2", "3"}, {"1", "2", "3"}, {"", "2", ""}, {"2"}, true},
            {{}, {"", "", ""}, {"", "", "9"}, {"9"}, true},
        };
        TEditSubmitterForm form;
        for (const TCase& c : cases) {
            TSubmitter* submitter = FileSubmitter(c.FromFile);
            QStringList shown;
            const int result = Run(form, submitter, [&] {
                shown = Phones(form);
                // An empty Typed leaves the fields as they were shown. Otherwise it must have
                // three entries, since all three are read by index.
                if (!c.Typed.isEmpty()) {
                    form.Phone1->setText(c.Typed[0]);
                    form.Phone2->setText(c.Typed[1]);
                    form.Phone3->setText(c.Typed[2]);
                }
                form.OK->click();
            });
            QCOMPARE(result, int(mrOk));
            QCOMPARE(shown, c.Shown);
            QCOMPARE(Lines(submitter->Phone), c.Kept);
            QCOMPARE(FamTree->Modified, c.Modified);
            QCOMPARE(submitter->Name, std::string("Karl Müller"));
            QCOMPARE(Lines(submitter->Address), QStringList({"Hauptstraße 1", "12345 Dorf"}));
            // Holds in every round because each one deletes its submitter at the end; without that
            // the count would grow.
            QCOMPARE(FamTree->SUBMitters.Count(), 1);
            delete submitter;
        }
    }

    void closingLeavesAFileSubmitterAsItWas() {
        TEditSubmitterForm form;
        // Four numbers are one more than the dialog has fields, so this also shows that merely
        // opening and closing it does not cut the list.
        TSubmitter* submitter = FileSubmitter({"1", "2", "3", "4"});
        Run(form, submitter, [&] {
            form.Name->setText("Anders");
            form.Address->clear();
            form.Phone1->clear();
        });
        QCOMPARE(submitter->Name, std::string("Karl Müller"));
        QCOMPARE(Lines(submitter->Address), QStringList({"Hauptstraße 1", "12345 Dorf"}));
        QCOMPARE(Lines(submitter->Phone), QStringList({"1", "2", "3", "4"}));
        QVERIFY(!FamTree->Modified);
    }

    void theTextsFollowTheLanguageAtEveryShowing() {
        struct TCase {
            TLanguageId Language;
            QStringList Texts;
        };
        const TCase cases[] = {
            {LanguageGerman, {"Verfasser", "Name", "Adresse", "Telefon", "OK"}},
            {LanguageEnglish, {"Submitter", "Name", "Address", "Phone", "&OK"}},
            {LanguageGerman, {"Verfasser", "Name", "Adresse", "Telefon", "OK"}},
        };
        TEditSubmitterForm form;
        // German comes round again at the end to show that the texts also switch back. The runs
        // use no submitter and are closed without OK, so no round leaves a record behind.
        for (const TCase& c : cases) {
            SetLanguage(c.Language);
            QStringList texts;
            Run(form, nullptr, [&] {
                texts = QStringList{form.windowTitle(), form.LabelName->text(), form.LabelAddress->text(),
                                    form.LabelPhone->text(), form.OK->text()};
                SaveGrab(form.grab().toImage(),
                         QString("tiru-submitter-%1.png").arg(c.Language == LanguageGerman ? "de" : "en"));
            });
            QCOMPARE(texts, c.Texts);
        }
    }

    // Through the Edit menu, and out again with the next saved file.
    void theMainWindowEditsTheFilesSubmitterAndSavesIt() {
        // The startup below brings its own tree, so the one from init goes first, and old settings
        // go with the folder.
        cleanup();
        QDir(Registry::Folder()).removeRecursively();
        const QString path = Files.filePath("Familie.ged");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The header declares ANSI, so the umlauts are written as single Latin-1 bytes. Its SUBM
        // line refers to @S7@, which is how loading finds the file's submitter.
        file.write(QString("0 HEAD\n1 CHAR ANSI\n1 SUBM @S7@\n0 @S7@ SUBM\n1 NAME Karl /Müller/\n1 PHON 111\n"
                           "0 @I1@ INDI\n1 NAME Anna /Weiß/\n0 TRLR\n")
                       .toLatin1());
        file.close();
        TStartup start({"tiru", path});
        QVERIFY(FamTree && FamTree->FileSubmitter);
        QVERIFY(EditSubmitterForm);
        QString shown;
        // The dialog belongs to the started program and is opened by the menu, so the runner
        // above, which calls Execute itself, cannot be used.
        QTimer::singleShot(0, EditSubmitterForm, [&] {
            shown = EditSubmitterForm->Name->text() + "|" + EditSubmitterForm->Phone1->text();
            EditSubmitterForm->Name->setText("Erna Neu");
            EditSubmitterForm->Address->setPlainText("Weg 3\nOrt");
            EditSubmitterForm->OK->click();
        });
        start.Main()->Action("MenuSubmitter")->trigger();
        // The slashes around the surname are part of the stored name and are shown as they are.
        QCOMPARE(shown, QString("Karl /Müller/|111"));
        QCOMPARE(FamTree->FileSubmitter->Name, std::string("Erna Neu"));
        // Saves to the path the program was started with, so the file read back below is the one
        // written above.
        start.Main()->ButtonSaveClick();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Line ends are unified first, so the expected text matches whichever kind the file was
        // saved with.
        const QString text = QString::fromLatin1(saved.readAll()).replace("\r\n", "\n");
        // The submitter loaded as @S7@ is written as @SUBM@, and the second address line becomes a
        // CONT line one level deeper. The old phone number is not checked here. On failure the
        // whole file is printed.
        QVERIFY2(text.contains("0 @SUBM@ SUBM\n1 NAME Erna Neu\n1 ADDR Weg 3\n2 CONT Ort\n"),
                 qPrintable(text));
    }
};

QTEST_MAIN(EditSubmitterTest)
#include "EditSubmitterTest.moc"

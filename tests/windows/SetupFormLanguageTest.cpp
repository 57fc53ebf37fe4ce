/*
 * Checks how the setup dialog lists languages, draws their flags and switches the program's texts.
 * Tests write language files into a temporary folder, or point LanguageFolder at the shipped ones,
 * and then show the dialog, which fills its list from that folder. A click on a row goes through
 * the dialog to the global language state and from there to the open windows, where TEventLog
 * records the messages that arrive. The language, its folder and the recorded message texts are
 * shared by all tests, so init resets them each time.
 */
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QtTest>

#include "XdgSandbox.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "gedcom/window/ErrorReportForm.h"
#include "platform/Dialogs.h"
#include "shell/ProgressForm.h"
#include "shell/SetupForm.h"
#include "shell/Translate.h"
#include "texts/IniFile.h"
#include "texts/LanguageTexts.h"

namespace {

const QString ShippedLanguages = QString(TIRU_FIXTURES) + "/../../languages";

// A flag of one colour: 15 by 9 pixels make 135 characters, one digit for each pixel.
QString Flag(char Digit) {
    return QString(135, QChar(Digit));
}

QStringList Items(const QListWidget& List) {
    QStringList items;
    for (int i = 0; i < List.count(); ++i)
        items << List.item(i)->text();
    return items;
}

// The language messages a window receives, in order.
class TEventLog : public QObject {
public:
    QList<int> Messages;

    // Returning false lets the event go on to the window, so logging does not keep it from being
    // re-texted.
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == LanguageChangingEvent)
            Messages << LanguageChanging;
        else if (Event->type() == LanguageChangedEvent)
            Messages << LanguageChanged;
        return false;
    }
};

// What one window gets in one switch. The whole list is compared, so a message too many, too few
// or out of order fails.
const QList<int> OneSwitch = {LanguageChanging, LanguageChanging, LanguageChanged, LanguageChanged};

} // namespace

class SetupFormLanguageTest : public QObject {
    Q_OBJECT

    TXdgSandbox Xdg;
    QTemporaryDir Languages;

    void WriteLanguageFile(const QString& Name, const QByteArray& Content) {
        TXdgSandbox::Write(Languages.filePath(Name), Content);
    }

    // Gives null for two matches as well as for none, so a duplicate row also fails in Click.
    static QListWidgetItem* Item(TSetupForm& Form, const QString& Text) {
        const QList<QListWidgetItem*> found = Form.LangList->findItems(Text, Qt::MatchExactly);
        return found.size() == 1 ? found[0] : nullptr;
    }

    // The click goes to the viewport because visualItemRect is in viewport coordinates. A failed
    // check here leaves only this helper: the test is marked as failed but the caller runs on.
    static void Click(TSetupForm& Form, const QString& Text) {
        QListWidgetItem* item = Item(Form, Text);
        QVERIFY2(item, qPrintable(Text));
        QTest::mouseClick(Form.LangList->viewport(), Qt::LeftButton, {},
                          Form.LangList->visualItemRect(item).center());
    }

private slots:
    void init() {
        Xdg.Reset();
        // The folder is made again under the same path, so the QTemporaryDir still owns it and
        // removes it at the end.
        QDir(Languages.path()).removeRecursively();
        QDir().mkpath(Languages.path());
        LanguageFolder = Languages.path().toStdString();
        // Drops texts left by an earlier test, since later checks compare the complete list of
        // messages.
        Dialogs::TakeShownTexts();
        SetLanguage(LanguageEnglish);
    }

    void theListHoldsBothLanguagesAndEveryLanguageFileInOrder() {
        WriteLanguageFile("a.lng", "[Customizer]\n1=x (y)\n[Flag]\nPixels=" + Flag('A').toLatin1() + "\n");
        WriteLanguageFile("b.lng", "[Customizer]\n1=english\n");
        WriteLanguageFile("c.lng", "[Customizer]\n1=english\n[Flag]\nPixels=" + Flag('9').toLatin1() + "\n");
        // 134 digits are one too few and the 136 in the next file one too many. Both files are
        // still listed, but without a flag.
        WriteLanguageFile("noname.lng", "[Flag]\nPixels=" + Flag('9').left(134).toLatin1() + "\n");
        WriteLanguageFile("long.lng", "[Customizer]\n1=Long\n[Flag]\nPixels=" + Flag('9').toLatin1() + "9\n");
        WriteLanguageFile("readme.txt", "[Customizer]\n1=not a language file\n");
        TSetupForm form;
        form.show();
        // The order ignores case: Long stands between english and x, although a capital letter has
        // a lower character code. The file without a name gets a text that starts with a space and
        // so comes first.
        QCOMPARE(Items(*form.LangList), (QStringList{" (noname.lng)", "deutsch", "english", "english (b.lng)",
                                                     "english (c.lng)", "Long (long.lng)", "x (y) (a.lng)"}));
        QVERIFY(form.LangList->selectedItems().isEmpty());
        QCOMPARE(form.LangList->currentRow(), -1);

        auto flag = [&form](const QString& Text) {
            return Item(form, Text)->data(TLangListBox::FlagRole).value<QImage>();
        };
        // Rows 0, 4 and 8 are the top, middle and bottom of the nine, one sample for each colour
        // of the flag.
        QCOMPARE(flag("deutsch").pixelColor(0, 0), QColor(0, 0, 0));
        QCOMPARE(flag("deutsch").pixelColor(14, 4), QColor(255, 0, 0));
        QCOMPARE(flag("deutsch").pixelColor(7, 8), QColor(255, 255, 0));
        QCOMPARE(flag("english").pixelColor(0, 0), QColor(0, 0, 255));
        QCOMPARE(flag("english").pixelColor(7, 4), QColor(255, 0, 0));
        QCOMPARE(flag("x (y) (a.lng)").pixelColor(3, 3), QColor(0, 255, 0));
        QCOMPARE(flag("english (c.lng)").size(), QSize(15, 9));
        for (const char* none : {"english (b.lng)", " (noname.lng)", "Long (long.lng)"})
            QVERIFY2(flag(none).isNull(), none);

        // The file is the item's own, whatever parentheses its language name holds.
        Click(form, "x (y) (a.lng)");
        QCOMPARE(CurrentLanguage, LanguageExternal);
        QCOMPARE(LanguageFileName, std::string("a.lng"));
        QCOMPARE(GetText(1), std::string("x (y)"));

        // Hiding empties the list, so a pointer to an item must not be kept beyond this point.
        form.hide();
        QCOMPARE(form.LangList->count(), 0);
    }

    void flagDigitsAreTheSixteenColoursAndOtherCharactersRepeatThePixelBefore() {
        const QString digits = "0123456789ABCDEF";
        const QColor colours[] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                  {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                  {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                  {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        // 16 digits and 119 fillers make the 135 characters of a full flag.
        QString pixels = digits + QString(119, 'C');
        const QImage flag = MakeFlagBitmap(pixels);
        // Pixels run row by row from the top left: digit 14 is at (14, 0), digit 15 at (0, 1).
        for (int i = 0; i < 16; ++i)
            QCOMPARE(flag.pixelColor(i % 15, i / 15), colours[i]);

        // é is one character in a QString, so 4 + 131 is again 135 and the length does not spoil
        // the test. The 9 is red, x and é repeat it, and the 4s reach the last pixel at (14, 8).
        pixels = "a9xé" + QString(131, '4'); // lower case and other characters are no digits
        const QImage odd = MakeFlagBitmap(pixels);
        QCOMPARE(odd.pixelColor(0, 0), QColor(0, 0, 0)); // nothing before the first pixel: black
        QCOMPARE(odd.pixelColor(1, 0), QColor(255, 0, 0));
        QCOMPARE(odd.pixelColor(2, 0), QColor(255, 0, 0));
        QCOMPARE(odd.pixelColor(3, 0), QColor(255, 0, 0));
        QCOMPARE(odd.pixelColor(14, 8), QColor(0, 0, 128));
        QVERIFY(MakeFlagBitmap(QString()).isNull());
    }

    void flagsAreDrawnBesideTheTextWithFuchsiaLeftOut() {
        QString pixels = Flag('C');
        // D is fuchsia, so only the top left pixel of an otherwise blue flag is to show the list's
        // background.
        pixels[0] = 'D';
        WriteLanguageFile("f.lng", "[Customizer]\n1=zz\n[Flag]\nPixels=" + pixels.toLatin1() + "\n");
        TSetupForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage list = form.LangList->grab().toImage();
        // The picture includes the list's frame but the item's rectangle does not, so it is moved
        // by the viewport's position.
        const QRect row = form.LangList->visualItemRect(Item(form, "zz (f.lng)"))
                              .translated(form.LangList->viewport()->pos());
        const qreal ratio = list.devicePixelRatio();
        // On a scaled screen the picture has more pixels than the widget has units, so positions
        // are multiplied by the ratio.
        auto at = [&](int X, int Y) { return list.pixelColor(int(X * ratio), int(Y * ratio)); };
        // The flag begins 2 units from the left and top of the row. It covers x from 2 to 16 and y
        // from 2 to 10, so 17 is the first column beside it.
        QCOMPARE(at(row.left() + 2, row.top() + 2), form.LangList->palette().base().color());
        QCOMPARE(at(row.left() + 3, row.top() + 2), QColor(0, 0, 255));
        QCOMPARE(at(row.left() + 16, row.top() + 10), QColor(0, 0, 255));
        QCOMPARE(at(row.left() + 17, row.top() + 2), form.LangList->palette().base().color());
        // 9 pixels of flag with 2 above and 2 below need 13.
        QVERIFY(form.LangList->visualItemRect(form.LangList->item(0)).height() >= 13);
    }

    void theShippedLanguageFileMakesThreeLanguagesOutOfTheBox() {
        LanguageFolder = (QString(TIRU_BINARY_DIR)).toStdString(); // where the build puts the program
        TSetupForm form;
        form.show();
        QCOMPARE(Items(*form.LangList), (QStringList{"deutsch", "english", "français (francais.lng)"}));
        QVERIFY(
            !Item(form, "français (francais.lng)")->data(TLangListBox::FlagRole).value<QImage>().isNull());

        // Every text it holds is one the program has, under a key that is a number.
        const TIniFile file(ShippedLanguages.toStdString() + "/francais.lng");
        const auto lines = file.ReadSectionValues("Customizer");
        // Keeps the loop from passing on an empty or missing section.
        QVERIFY(lines.size() > 50);
        for (const auto& [key, text] : lines) {
            bool number = false;
            const int id = QString::fromStdString(key).toInt(&number);
            QVERIFY2(number, key.c_str());
            // Compares with the number in angle brackets, the form that stands for a text the
            // program lacks.
            QVERIFY2(GetBuiltinText(LanguageEnglish, id) != "<" + key + ">", key.c_str());
        }
    }

    void aSwitchReTextsEveryOpenWindowShownOrHidden() {
        LanguageFolder = ShippedLanguages.toStdString();
        TStartup start({"tiru"});
        // Set again so that the list comes from this folder, whatever the start left in the
        // variable.
        LanguageFolder = ShippedLanguages.toStdString();
        SetLanguage(LanguageEnglish);
        // Brings the windows opened by the start to English, so that the German titles below are
        // real changes.
        TranslateAllForms();
        TMainForm* main = start.Main();
        auto* child = new QWidget;
        child->setObjectName("Child");
        SetTag(child, 5010);
        auto* birth = new QLabel("x", child);
        SetTag(birth, 9104); // a text the French table lacks
        main->ShowChildWindow(child);
        QDialog hidden;
        SetTag(&hidden, 5181);

        QList<QWidget*> windows = {main, child, ErrorReportForm, ProgressForm, &hidden, SetupForm};
        for (QWidget* w : windows)
            QVERIFY2(OpenForms().contains(w), qPrintable(w->objectName()));
        // A main window listed twice would get each message twice as often as the others.
        QCOMPARE(OpenForms().count(main), 1);
        QList<TEventLog*> logs;
        for (QWidget* w : windows) {
            logs << new TEventLog;
            // The window owns its log, so the two are deleted together.
            logs.last()->setParent(w);
            w->installEventFilter(logs.last());
        }
        auto eachGotOneSwitch = [&logs] {
            bool all = true;
            for (TEventLog* log : logs) {
                // Every log is cleared even after a mismatch, so the next switch is judged on its
                // own messages.
                all = all && log->Messages == OneSwitch;
                log->Messages.clear();
            }
            return all;
        };
        auto* file = main->findChild<QMenu*>("File1");
        SetupForm->show();
        for (TEventLog* log : logs)
            log->Messages.clear(); // the showing sends them too

        Click(*SetupForm, "deutsch");
        QCOMPARE(CurrentLanguage, LanguageGerman);
        // The stamp is the row counted from one: deutsch in row 0 gives 1, and the French file in
        // row 2 gives 3 further down.
        QCOMPARE(LanguageStamp, SetupForm->LangList->currentRow() + 1);
        QVERIFY(eachGotOneSwitch());
        QCOMPARE(file->title(), QString("&Datei"));
        QCOMPARE(child->windowTitle(), QString("Person"));
        QCOMPARE(birth->text(), QString("Geburt"));
        QCOMPARE(ErrorReportForm->windowTitle(), QString("Fehlerreport"));
        QCOMPARE(ProgressForm->windowTitle(), QString("Fortschritt"));
        QCOMPARE(hidden.windowTitle(), QString("Fehlerreport"));
        QCOMPARE(SetupForm->windowTitle(), QString("Einstellungen"));
        // Which text the label shows depends on the association state, so the expected one is
        // looked up by its current number.
        QCOMPARE(SetupForm->Label2->text(), Text(TagOf(SetupForm->Label2)));
        QVERIFY(SetupForm->Label2->text().startsWith("Familienbaum"));

        // The item already current: the same language again, every window re-texted.
        Click(*SetupForm, "deutsch");
        QVERIFY(eachGotOneSwitch());
        QCOMPARE(file->title(), QString("&Datei"));

        // The keyboard chooses too.
        QTest::keyClick(SetupForm->LangList, Qt::Key_Down);
        QCOMPARE(SetupForm->LangList->currentItem()->text(), QString("english"));
        QCOMPARE(CurrentLanguage, LanguageEnglish);
        QVERIFY(eachGotOneSwitch());
        QCOMPARE(file->title(), QString("&File"));
        QCOMPARE(ErrorReportForm->windowTitle(), QString("Error Report"));

        Click(*SetupForm, "français (francais.lng)");
        QCOMPARE(CurrentLanguage, LanguageExternal);
        QCOMPARE(LanguageFileName, std::string("francais.lng"));
        QCOMPARE(LanguageStamp, 3);
        QVERIFY(eachGotOneSwitch());
        QCOMPARE(file->title(), QString("&Fichier"));
        QCOMPARE(child->windowTitle(), QString("Personne"));
        QCOMPARE(birth->text(), QString("Birth"));
        QCOMPARE(SetupForm->windowTitle(), QString("Préférences"));
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
        SetupForm->hide();
    }

    // A file with a key that is no number says so; every window keeps the
    // language it has, a language file's too.
    void aKeyThatIsNoNumberIsReportedAndChangesNothing() {
        QFile::copy(ShippedLanguages + "/francais.lng", Languages.filePath("francais.lng"));
        // The good keys stand before the bad one, so a table taken over while reading would show
        // &Kaputt in the window.
        WriteLanguageFile("bad.lng", "[Customizer]\n1=kaputt\n1000=&Kaputt\nabc=x\n");
        TSetupForm form;
        QLabel window;
        SetTag(&window, 1000);
        window.show();
        TEventLog log;
        window.installEventFilter(&log);
        form.show();
        Click(form, "français (francais.lng)");
        QCOMPARE(window.text(), QString("&Fichier"));
        // Forgets the messages of the showing and of the successful switch, so that the failed one
        // must leave the log empty.
        log.Messages.clear();

        // The answer has to be set before the click, because the message appears while the click
        // is handled.
        Dialogs::SetNextAnswer(true); // the OK of the message
        Click(form, "kaputt (bad.lng)");
        QCOMPARE(Dialogs::TakeShownTexts(), QStringList{"'abc' is not a valid integer value"});
        QCOMPARE(CurrentLanguage, LanguageExternal);
        QCOMPARE(LanguageFileName, std::string("francais.lng"));
        QVERIFY(log.Messages.isEmpty()); // not re-texted
        QCOMPARE(window.text(), QString("&Fichier"));
        // Re-texting by hand shows which table is in force: the window's unchanged text alone
        // would not tell.
        TranslateForm(&window);
        QCOMPARE(window.text(), QString("&Fichier")); // the table is still the good file's
        // No override cursor may stay behind when a switch ends early.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A file that cannot be read, or has no [Customizer], gives the English texts.
    void aFileWithoutTextsGivesEnglish() {
        for (const char* item : {" (notexts.lng)", "gone (gone.lng)"}) {
            // Both files are written in each pass, since the pass before has removed gone.lng.
            WriteLanguageFile("notexts.lng", "[Flag]\nPixels=" + Flag('E').toLatin1() + "\n");
            WriteLanguageFile("gone.lng", "[Customizer]\n1=gone\n1000=weg\n");
            // Starting from German makes the English texts below proof of the fallback, as they
            // cannot be left over.
            SetLanguage(LanguageGerman);
            TSetupForm form;
            QLabel window;
            SetTag(&window, 1000);
            window.show();
            form.show();
            QFile::remove(Languages.filePath("gone.lng")); // gone after it was listed
            Click(form, item);
            QVERIFY(Dialogs::TakeShownTexts().isEmpty());
            // The chosen file stays the current language even though the texts shown are the
            // English ones.
            QCOMPARE(CurrentLanguage, LanguageExternal);
            QCOMPARE(window.text(), QString("&File"));
            QCOMPARE(form.windowTitle(), QString("Setup"));
        }
    }
};

QTEST_MAIN(SetupFormLanguageTest)
#include "SetupFormLanguageTest.moc"

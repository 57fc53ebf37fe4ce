/*
 * Drives the layout editor through its own widgets and checks that edits land at once in the
 * global CurrentLayout and in the preview, that OK keeps them and asks for one chart rebuild, and
 * that other ways of closing restore the layout. Each test gets a fresh form over a reloaded
 * "Normal" layout. Answers to dialogs are queued through Dialogs before the click that opens the
 * dialog. Layouts are compared as text made by Fingerprint, previews as grabbed images, and Charts
 * takes the main window's place for the whole run.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "charts/ChartTexts.h"
#include "charts/LayoutForm.h"
#include "charts/LayoutPreview.h"
#include "charts/LayoutTexts.h"
#include "charts/SampleCouple.h"
#include "charts/SaveLayoutForm.h"
#include "model/IndiRep.h"
#include "platform/Dialogs.h"
#include "platform/FontDialogs.h"
#include "shell/MainWindowInterface.h"
#include "texts/LanguageTexts.h"

namespace {
// A picture of a single colour, so that one pixel is enough to tell which picture was loaded.
// Colour is anything SVG accepts as a fill, such as "red" or "#FFF3B0".
QByteArray Svg(const char* Colour) {
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                      "<rect width='10' height='10' fill='") +
           Colour + "'/></svg>";
}

// Stands in for the main window: counts the chart rebuilds asked for.
class TChartsStandIn : public TMainWindowInterface {
public:
    // Set back to 0 by init, so a test sees only the rebuilds it caused itself: 1 after OK, 0
    // after a close without it.
    int Redraws = 0;
    QMdiArea* MdiArea() const override { return nullptr; }
    void ShowChildWindow(QWidget*) override {}
    void SelectIndiInCharts() override {}
    void RedrawCharts() override { ++Redraws; }
    QString CurrentFileName() const override { return {}; }
    QPixmap SexImage(TSexCode) const override { return {}; }
};

// QFont::toString covers family, size and weight among others. The colour is added because a chart
// font carries it beside the QFont.
QString Font(const TChartFont& F) {
    return F.Font.toString() + ' ' + F.Color.name();
}

// What a picture draws, as a few pixels.
QString Drawing(const TMyMetafile& Picture) {
    // The gray ground shows through where the picture draws nothing, so an empty picture gives
    // gray's name and not a random colour. The pixel is taken from the inside, away from the
    // edges: a red picture gives "#ff0000".
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    Picture.Draw(painter, QRectF(0, 0, 4, 4));
    painter.end();
    return QColor(image.pixel(2, 2)).name();
}

// Colour, file and picture are all written down whatever the kind is, because a colour frame can
// still hold a picture chosen earlier. The three texts go into one arg call, so a percent sign in
// a file name is not taken for a placeholder.
QString Frame(int Kind, const QColor& Colour, const std::string& File, const TMyMetafile& Picture) {
    return QString("%1 %2 %3 %4")
        .arg(Kind)
        .arg(Colour.name(), QString::fromStdString(File), Drawing(Picture));
}

// Every field of the layout, fonts and pictures included, as text.
QStringList Fingerprint(const TChartLayout& L) {
    // Gives 35 entries in a fixed order: 0 to 5 for the male box, 6 to 11 for the female box, 12
    // to 14 for the marriage font and the two frames, then 20 numbers. A failed QCOMPARE names the
    // first index that differs, so index 28 means SpaceI. A field added to the layout has to be
    // added here too, or the restore tests will not notice when it is lost.
    QStringList f;
    for (const TPersonBoxStyle* s : {&L.Male, &L.Female})
        f << Font(s->FirstnameFont) << Font(s->LastNameFont) << Font(s->BirthFont) << Font(s->DeathFont)
          << Frame(s->BackgroundKind, s->BackgroundColor, s->BackgroundFileName, s->BackgroundPicture)
          << QString("%1 %2 %3 %4")
                 .arg(s->SpaceBTop)
                 .arg(s->SpaceBBottom)
                 .arg(s->SpaceBLeft)
                 .arg(s->SpaceBRight);
    f << Font(L.MarriageFont)
      << Frame(L.MarriageBackgroundKind, L.MarriageBackgroundColor, L.MarriageBackgroundFileName,
               L.MarriageBackgroundPicture)
      << Frame(L.PageBackgroundKind, L.PageBackgroundColor, L.PageBackgroundFileName,
               L.PageBackgroundPicture);
    // The bool is cast because a braced list in a range for must hold values of one type.
    for (int v : {L.MarriageStyle,        int(L.MarriageFixedWidth),
                  L.MarriageWidth,        L.MarriageSpaceBTop,
                  L.MarriageSpaceBBottom, L.MarriageSpaceBLeft,
                  L.MarriageSpaceBRight,  L.NameStyle,
                  L.BirthStyle,           L.DeathStyle,
                  L.BirthSymbol,          L.DeathSymbol,
                  L.MarriageSymbol,       L.SpaceI,
                  L.MarriageOverlap,      L.SpaceY,
                  L.BackSpaceBTop,        L.BackSpaceBBottom,
                  L.BackSpaceBLeft,       L.BackSpaceBRight})
        f << QString::number(v);
    return f;
}

// Looks the text up in the language set at the time of the call, so call it after SetLanguage.
QString Text(TTextId Id) {
    return QString::fromStdString(GetText(Id));
}

// Turns a box given by its top left corner and size in layout units into the preview pixel at its
// middle. With X 10, W 40 and a factor of 2 the result is (10 + 20) * 2 = 60. Passing half the
// height aims a quarter of the way down the box instead.
QPoint Centre(double X, double Y, double W, double H, const TLayoutPreview& P) {
    return QPoint(RoundPixels((X + W / 2) * P.XFactor()), RoundPixels((Y + H / 2) * P.YFactor()));
}
} // namespace

// One instance serves all tests: Files and Charts last for the whole run, while init and cleanup
// make and destroy the two forms around each test and each data row.
class LayoutFormTest : public QObject {
    Q_OBJECT

    QTemporaryDir Files;
    // MainWindowServices points here from initTestCase to cleanupTestCase, so it has to outlive
    // every form.
    TChartsStandIn Charts;
    std::unique_ptr<TLayoutForm> Form;
    // The prompt that the editor's AddLayoutToList button opens. Tests reach it through this
    // pointer while it is open.
    std::unique_ptr<TSaveLayoutForm> SavePrompt;

    // Writes the data into the run's temporary folder and returns the full path for a file dialog
    // to answer with. A name used again overwrites the earlier file.
    QString File(const QString& Name, const QByteArray& Data) {
        const QString path = Files.filePath(Name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(Data);
        return path;
    }

    // grab paints the widget at once, so a change shows here without waiting for the event loop to
    // repaint.
    QImage Preview() const { return Form->PaintBox1->grab().toImage(); }

    // Waits until the window is really on screen, because the tests send it mouse clicks and keys
    // next.
    void Show() {
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    }

    // Panels are told apart by object name, so renaming one in the form breaks the tests that
    // click.
    QString ShownPanel() const { return Form->Panels->currentWidget()->objectName(); }

private slots:
    // Has to happen before the first editor is used: the rebuild that OK asks for arrives at this
    // object.
    void initTestCase() { MainWindowServices = &Charts; }
    void cleanupTestCase() { MainWindowServices = nullptr; }

    void init() {
        // German is set before the forms are made, and the tests that type item texts or look for
        // messages rely on it.
        SetLanguage(LanguageGerman);
        LoadLayout(CurrentLayout, "Normal");
        // Set by hand so that each test starts from outer margins of 0, whatever the loaded layout
        // or the test before left in them.
        CurrentLayout.BackSpaceBTop = CurrentLayout.BackSpaceBBottom = 0;
        CurrentLayout.BackSpaceBLeft = CurrentLayout.BackSpaceBRight = 0;
        Charts.Redraws = 0;
        // Throws away messages left by an earlier test, so that later counts of shown texts cover
        // the running test only.
        Dialogs::TakeShownTexts();
        Form = std::make_unique<TLayoutForm>();
        SavePrompt = std::make_unique<TSaveLayoutForm>();
    }

    void cleanup() {
        // The forms go in the reverse order of their making, while Charts still exists.
        SavePrompt.reset();
        Form.reset();
    }

    // The values are put into the layout before the form is shown, so finding them in the controls
    // proves that showing loads them. Combo box items are matched by index, which is the very
    // number the layout stores.
    void showingLoadsTheLayoutAndStartsOnTheContentPanel() {
        CurrentLayout.NameStyle = 1;
        CurrentLayout.DeathSymbol = 4;
        CurrentLayout.MarriageStyle = 3;
        CurrentLayout.Female.SpaceBRight = 7;
        CurrentLayout.MarriageFixedWidth = true;
        CurrentLayout.MarriageWidth = 25;
        CurrentLayout.SpaceY = 12;
        Show();
        QCOMPARE(Form->NameStyle->currentIndex(), 1);
        QCOMPARE(Form->DeathSymbol->currentIndex(), 4);
        QCOMPARE(Form->MarriageStyle->currentIndex(), 3);
        QCOMPARE(Form->Female.SpaceBRight->value(), 7);
        QVERIFY(Form->MarriageFixedWidth->isChecked());
        // Loading the fixed width flag must also enable the width field, not just tick the box.
        QVERIFY(Form->MarriageWidth->isEnabled());
        QCOMPARE(Form->MarriageWidth->value(), 25);
        QCOMPARE(Form->SpaceY->value(), 12);
        QCOMPARE(ShownPanel(), QString("PanelContent"));
        // Leaves the editor on the marriage panel and confirms it. The next showing must start on
        // the content panel again, so the chosen part is not remembered.
        Form->SelectedPart = TLayoutForm::PartMarriage;
        Form->ShowPartPanel();
        Form->OKButtonClick();
        Show();
        QCOMPARE(ShownPanel(), QString("PanelContent"));
    }

    // After start the layout's outer margins are 0: the editor shows them, so
    // the first margin edit copies nothing the layout never held.
    void aMarginEditStoresNoUnloadedMargin() {
        Show();
        QCOMPARE(Form->BackSpaceBTop->value(), 0);
        Form->Male.SpaceBTop->setValue(4);
        QCOMPARE(CurrentLayout.Male.SpaceBTop, 4);
        QCOMPARE(CurrentLayout.BackSpaceBTop, 0);
        QCOMPARE(CurrentLayout.BackSpaceBBottom, 0);
        QCOMPARE(CurrentLayout.BackSpaceBLeft, 0);
        QCOMPARE(CurrentLayout.BackSpaceBRight, 0);
        // 1 and 0 are the values the "Normal" layout came with. The edit of the male box's top
        // margin must not spill over to the same side of the other boxes.
        QCOMPARE(CurrentLayout.Female.SpaceBTop, 1);
        QCOMPARE(CurrentLayout.MarriageSpaceBTop, 0);
    }

    // Every control changes the layout and the preview at once.
    void eachControlChangesThePreview() {
        const QString red = File("rot.svg", Svg("red"));
        TChartLayout& l = CurrentLayout;
        TLayoutForm& f = *Form;
        // These helpers only build closures, and nothing is clicked or set until the loop below
        // runs them. The actions copy their widget pointer and value, while the checks hold
        // references to layout fields so that they read the value after the action.
        const auto pick = [](QComboBox* Combo, int Item) { return [=] { Combo->setCurrentIndex(Item); }; };
        const auto spin = [](QSpinBox* Edit, int Value) { return [=] { Edit->setValue(Value); }; };
        const auto font = [](QPushButton* Button) {
            return [=] {
                // The answer is queued first because the click opens the dialog and uses it up
                // before returning. Bold and red are both checked, so losing either the font or
                // its colour fails the row.
                Dialogs::SetNextFont(Dialogs::TFontChoice{QFont("DejaVu Serif", 14, QFont::Bold), Qt::red});
                Button->click();
            };
        };
        const auto colour = [](QPushButton* Button) {
            return [=] {
                Dialogs::SetNextColour(QColor(Qt::yellow));
                Button->click();
            };
        };
        const auto picture = [red](QPushButton* Button) {
            return [=] {
                Dialogs::SetNextFileName(red);
                Button->click();
            };
        };
        const auto bold = [](const TChartFont& F) {
            return [&F] { return F.Font.bold() && F.Color == Qt::red; };
        };
        // A chosen colour must also switch the frame's kind, otherwise it would be stored and not
        // drawn. Capturing by reference is fine here because both parameters refer to fields of
        // CurrentLayout, which outlives the closure.
        const auto yellow = [](const std::uint8_t& Kind, const QColor& C) {
            return [&] { return Kind == FrameKind::Colour && C == Qt::yellow; };
        };
        const auto redPicture = [red](const std::uint8_t& Kind, const std::string& File) {
            return [&Kind, &File, red] { return Kind == FrameKind::Picture && File == red.toStdString(); };
        };
        const auto is = [](const std::int32_t& Field, int Value) {
            return [&Field, Value] { return Field == Value; };
        };
        // Control is the object name the widget is looked up by, Act operates it, and Stored tells
        // whether the layout took the value.
        struct TCase {
            QString Control;
            std::function<void()> Act;
            std::function<bool()> Stored;
        };
        // The rows build on each other, as no edit is undone, and each must change the preview the
        // rows before it left behind. So the order matters: MarriageFixedWidth comes before
        // MarriageWidth, so that the width is in force when it changes, and each frame gets its
        // colour before its picture, which switches the kind from Colour to Picture. A new row
        // needs a value that differs from what is in effect at its place.
        const TCase cases[] = {
            {"NameStyle", pick(f.NameStyle, 0), is(l.NameStyle, 0)},
            {"BirthStyle", pick(f.BirthStyle, 3), is(l.BirthStyle, 3)},
            {"BirthSymbol", pick(f.BirthSymbol, 2), is(l.BirthSymbol, 2)},
            {"DeathSymbol", pick(f.DeathSymbol, 3), is(l.DeathSymbol, 3)},
            {"MarriageStyle", pick(f.MarriageStyle, 3), is(l.MarriageStyle, 3)},
            {"MarriageSymbol", pick(f.MarriageSymbol, 0), is(l.MarriageSymbol, 0)},
            {"SpaceI", spin(f.SpaceI, 5), is(l.SpaceI, 5)},
            {"SpaceY", spin(f.SpaceY, 9), is(l.SpaceY, 9)},
            {"MarriageOverlap", spin(f.MarriageOverlap, 4), is(l.MarriageOverlap, 4)},
            {"MaleSpaceBTop", spin(f.Male.SpaceBTop, 5), is(l.Male.SpaceBTop, 5)},
            {"MaleSpaceBBottom", spin(f.Male.SpaceBBottom, 5), is(l.Male.SpaceBBottom, 5)},
            {"MaleSpaceBLeft", spin(f.Male.SpaceBLeft, 5), is(l.Male.SpaceBLeft, 5)},
            {"MaleSpaceBRight", spin(f.Male.SpaceBRight, 5), is(l.Male.SpaceBRight, 5)},
            {"FemaleSpaceBTop", spin(f.Female.SpaceBTop, 5), is(l.Female.SpaceBTop, 5)},
            {"FemaleSpaceBBottom", spin(f.Female.SpaceBBottom, 5), is(l.Female.SpaceBBottom, 5)},
            {"FemaleSpaceBLeft", spin(f.Female.SpaceBLeft, 5), is(l.Female.SpaceBLeft, 5)},
            {"FemaleSpaceBRight", spin(f.Female.SpaceBRight, 5), is(l.Female.SpaceBRight, 5)},
            {"MarriageSpaceBTop", spin(f.MarriageSpaceBTop, 3), is(l.MarriageSpaceBTop, 3)},
            {"MarriageSpaceBBottom", spin(f.MarriageSpaceBBottom, 3), is(l.MarriageSpaceBBottom, 3)},
            {"MarriageSpaceBLeft", spin(f.MarriageSpaceBLeft, 3), is(l.MarriageSpaceBLeft, 3)},
            {"MarriageSpaceBRight", spin(f.MarriageSpaceBRight, 3), is(l.MarriageSpaceBRight, 3)},
            {"MarriageFixedWidth", [&] { f.MarriageFixedWidth->setChecked(true); },
             [&] { return l.MarriageFixedWidth && f.MarriageWidth->isEnabled(); }},
            {"MarriageWidth", spin(f.MarriageWidth, 40), is(l.MarriageWidth, 40)},
            {"BackSpaceBTop", spin(f.BackSpaceBTop, 6), is(l.BackSpaceBTop, 6)},
            {"BackSpaceBBottom", spin(f.BackSpaceBBottom, 6), is(l.BackSpaceBBottom, 6)},
            {"BackSpaceBLeft", spin(f.BackSpaceBLeft, 6), is(l.BackSpaceBLeft, 6)},
            {"BackSpaceBRight", spin(f.BackSpaceBRight, 6), is(l.BackSpaceBRight, 6)},
            {"MaleFirstnameFontButton", font(f.Male.FirstnameFontButton), bold(l.Male.FirstnameFont)},
            {"MaleLastNameFontButton", font(f.Male.LastNameFontButton), bold(l.Male.LastNameFont)},
            {"MaleBirthFontButton", font(f.Male.BirthFontButton), bold(l.Male.BirthFont)},
            {"MaleDeathFontButton", font(f.Male.DeathFontButton), bold(l.Male.DeathFont)},
            {"FemaleFirstnameFontButton", font(f.Female.FirstnameFontButton), bold(l.Female.FirstnameFont)},
            {"FemaleLastnameFontButton", font(f.Female.LastNameFontButton), bold(l.Female.LastNameFont)},
            {"FemaleBirthFontButton", font(f.Female.BirthFontButton), bold(l.Female.BirthFont)},
            {"FemaleDeathFontButton", font(f.Female.DeathFontButton), bold(l.Female.DeathFont)},
            {"MarriageFontButton", font(f.MarriageFontButton), bold(l.MarriageFont)},
            {"MaleBackgroundColorButton", colour(f.Male.BackgroundColorButton),
             yellow(l.Male.BackgroundKind, l.Male.BackgroundColor)},
            {"FemaleBackgroundColorButton", colour(f.Female.BackgroundColorButton),
             yellow(l.Female.BackgroundKind, l.Female.BackgroundColor)},
            {"MarriageBackgroundColorButton", colour(f.MarriageBackgroundColorButton),
             yellow(l.MarriageBackgroundKind, l.MarriageBackgroundColor)},
            {"PageBackgroundColorButton", colour(f.PageBackgroundColorButton),
             yellow(l.PageBackgroundKind, l.PageBackgroundColor)},
            {"MaleBackgroundMetaButton", picture(f.Male.BackgroundMetaButton),
             redPicture(l.Male.BackgroundKind, l.Male.BackgroundFileName)},
            {"FemaleBackgroundMetaButton", picture(f.Female.BackgroundMetaButton),
             redPicture(l.Female.BackgroundKind, l.Female.BackgroundFileName)},
            {"MarriageBackgroundMetaButton", picture(f.MarriageBackgroundMetaButton),
             redPicture(l.MarriageBackgroundKind, l.MarriageBackgroundFileName)},
            {"PageBackgroundMetaButton", picture(f.PageBackgroundMetaButton),
             redPicture(l.PageBackgroundKind, l.PageBackgroundFileName)},
            {"DeathStyle", pick(f.DeathStyle, 0), is(l.DeathStyle, 0)},
        };
        Show();
        for (const TCase& c : cases) {
            QVERIFY2(Form->findChild<QWidget*>(c.Control), qPrintable(c.Control));
            // Taken anew for each row, so a difference can come only from this row's control and
            // not from an earlier one.
            const QImage before = Preview();
            c.Act();
            QVERIFY2(c.Stored(), qPrintable(c.Control));
            QVERIFY2(Preview() != before, qPrintable(c.Control));
        }
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());

        // One rebuild in all after 45 edits: the editor changes its own preview while it is open
        // and leaves the charts alone until OK. The last two checks show that OK keeps the edited
        // values.
        Form->OKButtonClick();
        QVERIFY(!Form->isVisible());
        QCOMPARE(Charts.Redraws, 1);
        QCOMPARE(l.MarriageWidth, 40);
        QCOMPARE(l.PageBackgroundKind, FrameKind::Picture);
    }

    // An empty optional is the cancel answer of the font and colour dialogs, an empty name that of
    // the file dialog. None of them may change a field or switch a frame's kind, which the
    // fingerprint would show.
    void cancelledDialogsChangeNothing() {
        Show();
        const QStringList before = Fingerprint(CurrentLayout);
        const QImage preview = Preview();
        Dialogs::SetNextFont(std::nullopt);
        Form->Male.BirthFontButton->click();
        Dialogs::SetNextColour(std::nullopt);
        Form->PageBackgroundColorButton->click();
        Dialogs::SetNextFileName("");
        Form->MarriageBackgroundMetaButton->click();
        QCOMPARE(Fingerprint(CurrentLayout), before);
        QCOMPARE(Preview(), preview);
    }

    // Every close but OK gives back the layout as it was shown, fonts and pictures included.
    void closingWithoutOKRestoresTheLayout_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }
    // Changes a sample of each kind of setting: combo box, number, tick box, font, colour and
    // picture. Then it closes the form in the way the row names and compares the layout with the
    // one before showing.
    void closingWithoutOKRestoresTheLayout() {
        QFETCH(bool, escape);
        QString error;
        // The picture is loaded from memory and the file name is a mere label, so the restore has
        // to bring back the picture itself and cannot read it again from disk.
        QVERIFY(CurrentLayout.Female.BackgroundPicture.LoadFromData(Svg("red"), error));
        CurrentLayout.Female.BackgroundKind = FrameKind::Picture;
        CurrentLayout.Female.BackgroundFileName = "rot.svg";
        // A margin other than 0, so that putting back the old value differs from just clearing it.
        CurrentLayout.BackSpaceBLeft = 2;
        const QStringList before = Fingerprint(CurrentLayout);
        Show();
        const QImage shown = Preview();
        Form->NameStyle->setCurrentIndex(2);
        Form->MarriageSymbol->setCurrentIndex(0);
        Form->SpaceI->setValue(20);
        Form->BackSpaceBLeft->setValue(9);
        Form->MarriageFixedWidth->setChecked(true);
        Dialogs::SetNextFont(Dialogs::TFontChoice{QFont("DejaVu Serif", 20), Qt::blue});
        Form->Female.LastNameFontButton->click();
        Dialogs::SetNextColour(QColor(Qt::green));
        Form->Male.BackgroundColorButton->click();
        Dialogs::SetNextFileName(File("blau.svg", Svg("blue")));
        Form->Female.BackgroundMetaButton->click();
        Dialogs::SetNextFileName(File("gruen.svg", Svg("lime")));
        Form->PageBackgroundMetaButton->click();
        // Guards the comparison below, which would also hold if the edits had never reached the
        // layout.
        QVERIFY(Fingerprint(CurrentLayout) != before);

        if (escape)
            QTest::keyClick(Form.get(), Qt::Key_Escape);
        else
            Form->close();
        QVERIFY(!Form->isVisible());
        QCOMPARE(Fingerprint(CurrentLayout), before);
        // Looks at the picture directly: red from before the showing, not the blue one chosen in
        // between.
        QCOMPARE(Drawing(CurrentLayout.Female.BackgroundPicture), QColor(Qt::red).name());
        QCOMPARE(Charts.Redraws, 0);
        // Showing again must also refill the controls and the preview. SpaceI is back at 3, the
        // loaded value, and not at the 20 typed before.
        Show();
        QCOMPARE(Preview(), shown);
        QCOMPARE(Form->SpaceI->value(), 3);
    }

    void aBrokenPictureIsReportedAndKeepsTheOldOne_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("message");
        // Three ways to fail, each with its own message: readable data that is no picture, an SVG
        // that breaks off, and a file that is not there. The empty name in the last row marks the
        // missing file.
        QTest::newRow("no metafile") << "text.emf" << QByteArray("kein Bild") << int(TextNoMetafile);
        QTest::newRow("broken SVG") << "kaputt.svg" << QByteArray("<svg><rect") << int(TextBrokenMetafile);
        QTest::newRow("missing") << "" << QByteArray() << int(TextPictureUnreadable);
    }
    void aBrokenPictureIsReportedAndKeepsTheOldOne() {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(int, message);
        Show();
        // Loads a good picture and then picks a colour, so the frame has kind Colour with a red
        // picture behind it. A failed load must disturb neither, and this state shows both
        // mistakes: a kind switched too early and a picture already thrown away.
        Dialogs::SetNextFileName(File("rot.svg", Svg("red")));
        Form->Male.BackgroundMetaButton->click();
        Dialogs::SetNextColour(QColor(Qt::cyan));
        Form->Male.BackgroundColorButton->click(); // a colour frame again, the picture kept
        const QStringList before = Fingerprint(CurrentLayout);
        const QImage preview = Preview();

        // For the missing file only a path is made up. File is not called, since it would create
        // the file.
        Dialogs::SetNextFileName(name.isEmpty() ? Files.filePath("fehlt.svg") : File(name, data));
        Dialogs::SetNextAnswer(true); // the message's OK
        Form->Male.BackgroundMetaButton->click();
        const QStringList shown = Dialogs::TakeShownTexts();
        QCOMPARE(shown.size(), 1);
        // Only the beginning is compared, so the message may go on with details after the fixed
        // text.
        QVERIFY2(shown[0].startsWith(Text(message)), qPrintable(shown[0]));
        QCOMPARE(Fingerprint(CurrentLayout), before);
        QCOMPARE(CurrentLayout.Male.BackgroundKind, FrameKind::Colour);
        QCOMPARE(Drawing(CurrentLayout.Male.BackgroundPicture), QColor(Qt::red).name());
        QCOMPARE(Preview(), preview);
    }

    // A typed text that names no item keeps the choice before; one that names an item chooses it.
    void typedTextInTheEditableCombos_data() {
        QTest::addColumn<QString>("combo");
        QTest::newRow("MarriageStyle") << "MarriageStyle";
        QTest::newRow("MarriageSymbol") << "MarriageSymbol";
    }
    void typedTextInTheEditableCombos() {
        QFETCH(QString, combo);
        auto* box = Form->findChild<QComboBox*>(combo);
        QVERIFY(box);
        // A reference, so it shows the value after each round of typing without being fetched
        // again.
        const std::int32_t& field =
            combo == "MarriageStyle" ? CurrentLayout.MarriageStyle : CurrentLayout.MarriageSymbol;
        // Typed and confirmed with Enter, which also confirms the editor, as OK does.
        const auto type = [&](const char* Typed) {
            // The editor is shown each time because Enter closed it in the round before. Selecting
            // all first makes the typed text replace the old one instead of adding to it.
            Show();
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), Typed);
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        };
        Show();
        const int before = field;
        const QString shown = box->currentText();
        // Nonsense must leave the stored number, the chosen item and the shown text as they were.
        // The item counts, 4 styles and 2 symbols, prove that the typed text was not added as a
        // new item, which an editable combo box does by default on Enter.
        type("Unsinn");
        QCOMPARE(field, before);
        QCOMPARE(box->currentIndex(), before);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->count(), combo == "MarriageStyle" ? 4 : 2);
        QVERIFY(!Form->isVisible());
        QCOMPARE(Charts.Redraws, 1);

        type("OHNE SYMBOL"); // an item of the symbol box only
        QCOMPARE(field, combo == "MarriageStyle" ? before : 0);
        type("ohne"); // the style's first item, completed to "ohne Symbol" in the symbol box
        QCOMPARE(field, 0);
        QCOMPARE(box->currentIndex(), 0);
    }

    void clicksChooseThePanel() {
        Show();
        // The click positions come from the sample couple and the geometry the preview draws with,
        // so they follow the boxes when the layout or the scale changes.
        const TSampleCouple& sample = SampleCouple();
        const TLayoutPreview& preview = *Form->PaintBox1;
        const TPreviewGeometry& g = preview.Geometry();
        const TIndiRep& male = *sample.PreviewMaleRep;
        const TIndiRep& female = *sample.PreviewFemaleRep;
        struct TClick {
            QPoint At;
            const char* Panel;
        };
        // The two persons are hit in the upper half of their boxes and the marriage box in its
        // middle. The last point lies two pixels inside the lower right corner, where only the
        // page background is.
        const TClick clicks[] = {
            {Centre(male.x, male.y, male.w, male.h / 2, preview), "PanelMale"},
            {Centre(female.x, female.y, female.w, female.h / 2, preview), "PanelFemale"},
            {Centre(g.MarriageX, g.MarriageY, g.Marriage.W, g.Marriage.H, preview), "PanelMarriage"},
            {QPoint(preview.width() - 2, preview.height() - 2), "PanelBackground"},
        };
        for (const TClick& click : clicks) {
            QTest::mouseClick(Form->PaintBox1, Qt::LeftButton, {}, click.At);
            QCOMPARE(ShownPanel(), QString(click.Panel));
        }
        QWidget* viewport = Form->ScrollBox1->viewport();
        // The click below goes five pixels to the right of the preview, so the viewport has to
        // reach further than that. It must lead back to the content panel, and since the
        // background panel was shown last, the result cannot be left over from the start.
        QVERIFY(viewport->width() > preview.width() + 5);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(preview.width() + 5, 5));
        QCOMPARE(ShownPanel(), QString("PanelContent"));
    }

    void theSavePromptSaysNothingIsStored_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice");
        QTest::newRow("German")
            << int(LanguageGerman)
            << "Layouts werden nicht gespeichert: das Layout gilt, bis das Programm beendet wird.";
        QTest::newRow("English") << int(LanguageEnglish)
                                 << "Layouts are not stored: the layout lasts until the program ends.";
    }
    void theSavePromptSaysNothingIsStored() {
        QFETCH(int, language);
        QFETCH(QString, notice);
        // The language changes after init has made the forms, so the notice has to follow the
        // language in force when the prompt opens.
        SetLanguage(static_cast<TLanguageId>(language));
        Show();
        const QStringList before = Fingerprint(CurrentLayout);
        QString shownNotice;
        // The timer is set before the click because the click does not return until the prompt is
        // closed. It fires inside the prompt's own event loop, reads the notice, types a name and
        // confirms.
        QTimer::singleShot(0, SavePrompt.get(), [&] {
            shownNotice = SavePrompt->Notice->text();
            QTest::keyClicks(SavePrompt->NameEdit, "Mein Layout");
            SavePrompt->OKButton->click();
        });
        Form->AddLayoutToList->click();
        QCOMPARE(shownNotice, notice);
        // The title is the German one in both rows: unlike the notice, it does not change with the
        // language.
        QCOMPARE(SavePrompt->windowTitle(), QString("Layout Speichern"));
        // Even a confirmed name adds no entry to the list and leaves the layout as it was.
        QCOMPARE(Form->LayoutList->count(), 0);
        QCOMPARE(Fingerprint(CurrentLayout), before);
    }

    void grabsInBothLanguages() {
        QTemporaryDir scratch;
        // With TIRU_GRAB_DIR set, the seven pictures stay in that folder for looking at. Otherwise
        // they go to a temporary folder that is deleted when the test ends.
        const QString keep = qEnvironmentVariable("TIRU_GRAB_DIR");
        const QString folder = keep.isEmpty() ? scratch.path() : keep;
        for (TLanguageId language : {LanguageGerman, LanguageEnglish}) {
            SetLanguage(language);
            Show();
            const QString suffix = language == LanguageGerman ? "de" : "en";
            QVERIFY(Form->grab().save(folder + "/layout-" + suffix + ".png"));
            Form->SelectedPart = TLayoutForm::PartMarriage;
            Form->ShowPartPanel();
            QVERIFY(Form->grab().save(folder + "/layout-marriage-" + suffix + ".png"));
            // Set before the click for the same reason as in the save prompt test. Rejecting the
            // prompt lets the click return so that the loop can go on.
            QTimer::singleShot(0, SavePrompt.get(), [&] {
                SavePrompt->grab().save(folder + "/save-layout-" + suffix + ".png");
                SavePrompt->reject();
            });
            Form->AddLayoutToList->click();
            // Closing without OK undoes any change, so the second language starts from the same
            // layout as the first.
            Form->close();
        }
        // The prompt's picture is saved inside the timer, where the result is not looked at. The
        // file's existence shows that the prompt did open and was grabbed.
        QVERIFY(QFile::exists(folder + "/save-layout-en.png"));

        // A last picture with coloured boxes, a page picture, outer margins and an overlap. The
        // changes are not undone here, as init loads the layout anew before each test.
        Show();
        Dialogs::SetNextColour(QColor(0xCC, 0xE5, 0xFF));
        Form->Male.BackgroundColorButton->click();
        Dialogs::SetNextColour(QColor(0xFF, 0xD6, 0xE7));
        Form->Female.BackgroundColorButton->click();
        Dialogs::SetNextFileName(File("gelb.svg", Svg("#FFF3B0")));
        Form->PageBackgroundMetaButton->click();
        Form->BackSpaceBLeft->setValue(5);
        Form->BackSpaceBTop->setValue(5);
        Form->BackSpaceBRight->setValue(5);
        Form->MarriageOverlap->setValue(3);
        QVERIFY(Form->grab().save(folder + "/layout-coloured.png"));
    }
};

QTEST_MAIN(LayoutFormTest)
#include "LayoutFormTest.moc"

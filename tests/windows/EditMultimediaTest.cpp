/*
 * Opens the multimedia editor on a medium, acts on it from a callback while it is open, and checks
 * the medium, the tree and the recorded form state after it has closed. The tests share global
 * state: the current tree, the language, the main window services, the progress window and the
 * texts and answers held by Dialogs. Because of that, init() resets most of it before each test,
 * and any answer or file name a test needs is set before the form runs. Pictures and sounds are
 * mostly written to a temporary place by the tests themselves; one test reads the sample tree
 * instead.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMediaPlayer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include "EditMultimediaTestSupport.h"

#include <functional>

#include "controls/ColorBitBtn.h"
#include "controls/JpgImg.h"
#include "editing/editors/EditMultimedia.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "platform/Dialogs.h"
#include "shell/MainWindowInterface.h"
#include "shell/ProgressForm.h"
#include "shell/Translate.h"
#include "support/Grab.h"
#include "texts/LanguageTexts.h"

// A slot whose name ends in _data fills a table, and Qt Test then calls the slot of the same name
// once per row, with init() before each row.
class EditMultimediaTest : public TEditMultimediaFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Files.isValid());
        new TProgressForm; // freed with the test's end
        MainWindowServices = &MainWindow;
    }

    void init() {
        SetLanguage(LanguageGerman);
        // Several tests compare Multimedias.Count() with an exact number, which only holds if each
        // starts with an empty tree.
        SetFamTree(std::make_unique<TFamTree>());
        // theSamplePictureIsFoundBesideTheTreeFile() sets this name; left in place, it would give
        // later tests a folder to look in for missing files.
        MainWindow.FileName.clear();
        // Drops texts an earlier test left behind, since tests compare the whole list of shown
        // texts.
        Dialogs::TakeShownTexts();
    }

    void cleanupTestCase() {
        MainWindowServices = nullptr;
        delete ProgressForm;
        SetFamTree(nullptr);
    }

    // The form is the upper-cased part after the last dot of the bare file name, with JPG
    // lengthened to JPEG and TIF to TIFF. For "pictures/a.b.bmp" that gives BMP and the name
    // a.b.bmp. The name keeps its own spelling, and without an extension the form is empty.
    void theFormComesFromTheExtension_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        // Backslashes separate folders just as slashes do.
        QTest::newRow("Windows path") << "C:\\Bilder\\haus.JPG"
                                      << "JPEG"
                                      << "haus.JPG";
        QTest::newRow("jpg") << "/home/a/b.jpg"
                             << "JPEG"
                             << "b.jpg";
        QTest::newRow("tif") << "scan.Tif"
                             << "TIFF"
                             << "scan.Tif";
        QTest::newRow("jpeg stays") << "x.jpeg"
                                    << "JPEG"
                                    << "x.jpeg";
        QTest::newRow("last dot") << "pictures/a.b.bmp"
                                  << "BMP"
                                  << "a.b.bmp";
        QTest::newRow("wav") << "ton.wav"
                             << "WAV"
                             << "ton.wav";
        // Only the plain letters are raised: pné becomes PNé, not PNÉ.
        QTest::newRow("other letters kept") << "bild.pné"
                                            << "PNé"
                                            << "bild.pné";
        // Folders have to be cut off before the dot is searched, or the dot in a.d would be taken
        // for the start of an extension.
        QTest::newRow("dot in a folder only") << "a.d/readme"
                                              << ""
                                              << "readme";
        QTest::newRow("no extension") << "readme"
                                      << ""
                                      << "readme";
    }
    void theFormComesFromTheExtension() {
        QFETCH(QString, file);
        QFETCH(QString, form);
        QFETCH(QString, name);
        QCOMPARE(MediaFormOfFile(file), form);
        QCOMPARE(FileNameWithoutPath(file), name);
    }

    // A medium without form, file and title gets all three from the chosen file, but only OK
    // writes them back. The tree's own medium stays the same object with the same RefCount.
    void aNewMediumGetsTheChosenFileAndItsNameAsTitle() {
        QDir().mkpath(FilePath("Bilder"));
        const QString chosen = SavePicture(FilePath("Bilder/haus.JPG"), 300, 200, "JPG");
        TEditMultimediaForm form;
        TMultimedia* medium = NewMedium("", "", "");
        // Set by hand so that the check after OK shows the count is neither lost nor raised when
        // the edited values are copied back.
        medium->RefCount = 1;
        FamTree->Modified = false;
        Dialogs::SetNextFileName(chosen);
        TShownState shown;
        // Starts with the failing value, so the test cannot pass if the callback never runs.
        bool workingInTree = true;
        const int result = Run(form, medium, [&] {
            shown = Shown(form);
            // The medium itself makes one entry, so a count of 2 would mean that the working copy
            // had been added to the tree.
            workingInTree = FamTree->Multimedias.Count() == 2;
            form.OK->click();
        });
        QCOMPARE(result, int(mrOk));
        QCOMPARE(QString::fromStdString(medium->Form), QString("JPEG"));
        QCOMPARE(QString::fromStdString(medium->FileName), chosen);
        QCOMPARE(QString::fromStdString(medium->Title), QString("haus.JPG"));
        QCOMPARE(medium->RefCount, 1);
        QVERIFY(FamTree->Modified);
        QVERIFY(!workingInTree); // the working copy belongs to no tree
        QCOMPARE(FamTree->Multimedias.Count(), 1);
        QVERIFY(!form.WorkingMedium());
        QCOMPARE(shown.Caption, QString("zu Anna"));
        QCOMPARE(shown.Title, QString("haus.JPG"));
        QVERIFY(shown.ImageShown && shown.PanelImageShown && !shown.PanelSoundShown);
        // The image panel stands at 40 for a JPEG, while the BMP rows further down expect it at 0.
        QCOMPARE(shown.PanelImageLeft, 40);
    }

    // Calls Execute() directly, as there is no open form for a callback to act on. The draft title
    // must survive and the tree must not count as modified.
    void noFileChosenGivesCancelWithoutShowingAnything() {
        TEditMultimediaForm form;
        TMultimedia* medium = NewMedium("", "", "Entwurf");
        FamTree->Modified = false;
        // An empty name stands for a file choice that was cancelled.
        Dialogs::SetNextFileName({});
        bool everShown = false;
        // QDialog emits finished whenever a running dialog closes, so this notices even a form
        // that opened and closed again within Execute().
        connect(&form, &QDialog::finished, [&] { everShown = true; });
        QCOMPARE(form.Execute(medium, "Anna", Qt::white), int(mrCancel));
        QVERIFY(!everShown && !form.isVisible());
        QCOMPARE(medium->Title, std::string("Entwurf"));
        QVERIFY(medium->FileName.empty() && medium->Form.empty());
        QVERIFY(!FamTree->Modified);
        QCOMPARE(FamTree->Multimedias.Count(), 1);
    }

    void aMissingFileIsToldAndTheTitleStaysEditable_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("noTitle");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << int(LanguageGerman) << "ohne Titel"
                                << "zu Anna";
        QTest::newRow("English") << int(LanguageEnglish) << "no title"
                                 << "of Anna";
    }
    // The missing file is told while loading, yet the form still opens, without picture or panels,
    // and can be confirmed with OK.
    void aMissingFileIsToldAndTheTitleStaysEditable() {
        QFETCH(int, language);
        QFETCH(QString, noTitle);
        QFETCH(QString, caption);
        SetLanguage(static_cast<TLanguageId>(language));
        TEditMultimediaForm form;
        TMultimedia* medium = NewMedium("BMP", FilePath("gone.bmp").toStdString(), "");
        Dialogs::SetNextAnswer(true);
        TShownState shown;
        QStringList told;
        const int result = Run(form, medium, [&] {
            told = Dialogs::TakeShownTexts();
            shown = Shown(form);
            form.OK->click();
        });
        QCOMPARE(result, int(mrOk));
        // The same English text is expected in the German row too; only the caption and the title
        // placeholder follow the language.
        QCOMPARE(told, QStringList{"File not found:"});
        QCOMPARE(shown.Caption, caption);
        QCOMPARE(shown.Title, noTitle);
        QVERIFY(!shown.ImageShown && !shown.PanelImageShown && !shown.PanelSoundShown);
        // The placeholder is not just displayed: OK stores it in the medium as its title.
        QCOMPARE(QString::fromStdString(medium->Title), noTitle);
        QVERIFY(!ProgressForm->isVisible());
    }

    void cancelLeavesTheMediumAndTheModifiedFlag() {
        const QString file = SavePicture(FilePath("cancel.bmp"), 40, 30, "BMP");
        TEditMultimediaForm form;
        TMultimedia* medium = NewMedium("BMP", file.toStdString(), "Alt");
        FamTree->Modified = false;
        // The title is changed but OK is not clicked, so the form ends with mrCancel and the edit
        // must be lost with the working copy.
        const int result = Run(form, medium, [&] { form.Edit1->setText("Neu"); });
        QCOMPARE(result, int(mrCancel));
        QCOMPARE(medium->Title, std::string("Alt"));
        QVERIFY(!FamTree->Modified);
        QCOMPARE(FamTree->Multimedias.Count(), 1);
        // OK without a change leaves the flag too.
        Run(form, medium, [&] { form.OK->click(); });
        QCOMPARE(medium->Title, std::string("Alt"));
        QVERIFY(!FamTree->Modified);
    }

    // The zoom is the largest power of two at which both sides fit the box of 436 x 272. For 3000
    // x 2000, 1/4 would give a width of 750, while 1/8 gives 375 x 250 and fits.
    void aPictureStartsAtTheLargestPowerOfTwoThatFits_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("magnify");
        QTest::addColumn<QSize>("shownSize");
        QTest::newRow("3000 x 2000") << 3000 << 2000 << 0.125 << "1 : 8" << QSize(375, 250);
        // At 1 : 1 a picture may fill the box exactly: 436 is accepted, and only 437 in the next
        // row is halved.
        QTest::newRow("as wide as the box") << 436 << 100 << 1.0 << "1 : 1" << QSize(436, 100);
        QTest::newRow("one pixel wider") << 437 << 101 << 0.5 << "1 : 2" << QSize(218, 50); // halves to even
        QTest::newRow("small") << 100 << 50 << 4.0 << "4 : 1" << QSize(400, 200);
        // Enlarging is stricter than 1 : 1. Twice 218 is exactly 436, and since that leaves no
        // room to spare the zoom stays at 1.
        QTest::newRow("twice fits only exactly") << 218 << 50 << 1.0 << "1 : 1" << QSize(218, 50);
        // Here the height decides: 1/4 would give 500, above 272, so 1/8 is used and the width of
        // 6.25 is shown as 6.
        QTest::newRow("tall") << 50 << 2000 << 0.125 << "1 : 8" << QSize(6, 250);
    }
    void aPictureStartsAtTheLargestPowerOfTwoThatFits() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, zoom);
        QFETCH(QString, magnify);
        QFETCH(QSize, shownSize);
        const QString file = SavePicture(FilePath("fit.bmp"), width, height, "BMP");
        TEditMultimediaForm form;
        TShownState shown;
        QSize box, picture;
        Run(form, NewMedium("BMP", file.toStdString(), "Bild"), [&] {
            shown = Shown(form);
            box = form.ScrollBox1->contentsRect().size();
            picture = form.Image1->size();
        });
        // Compared first, so that a changed layout fails here and not as a puzzling zoom value.
        QCOMPARE(box, QSize(436, 272)); // the rows above assume this box
        QCOMPARE(shown.Zoom, zoom);
        QCOMPARE(shown.Magnify, magnify);
        QCOMPARE(picture, shownSize);
        QVERIFY(shown.ImageShown && shown.PanelImageShown);
        QCOMPARE(shown.PanelImageLeft, 0);
        QCOMPARE(shown.Title, QString("Bild"));
    }

    // Each zoom button has two limits, the factor 16 and the shown width, and the two pictures
    // meet them crosswise. The small one is stopped by 16 : 1 going in and by its width going out;
    // the large one by its width going in and by 1 : 16 going out.
    void zoomStopsAtSixteenOrAtTheShownWidthLimits() {
        // One click and what must be seen right after it: the label, the picture size and which of
        // the two zoom buttons can still be used.
        struct TStep {
            void (TEditMultimediaForm::*Click)();
            QString Magnify;
            QSize Shown;
            bool InEnabled, OutEnabled;
        };
        const QString small = SavePicture(FilePath("small.bmp"), 30, 20, "BMP");
        const QString large = SavePicture(FilePath("large.bmp"), 3080, 2000, "BMP");
        using F = TEditMultimediaForm;
        // The steps of a run build on each other, as each starts from the zoom the one before it
        // left. ZoomFitClick comes first to give a known start.
        const std::vector<std::pair<QString, std::vector<TStep>>> runs = {
            {small,
             {{&F::ZoomFitClick, "8 : 1", {240, 160}, true, true},
              {&F::ZoomInClick, "16 : 1", {480, 320}, false, true},
              {&F::ZoomOutClick, "8 : 1", {240, 160}, true, true},
              {&F::ZoomOutClick, "4 : 1", {120, 80}, true, true},
              {&F::ZoomOutClick, "2 : 1", {60, 40}, true, true},
              {&F::ZoomOutClick, "1 : 1", {30, 20}, true, false}}},
            {large,
             {{&F::ZoomFitClick, "1 : 8", {385, 250}, true, true},
              {&F::ZoomOutClick, "1 : 16", {192, 125}, true, false}, // 192.5 to the even neighbour
              {&F::ZoomInClick, "1 : 8", {385, 250}, true, true},
              {&F::ZoomInClick, "1 : 4", {770, 500}, true, true},
              {&F::ZoomInClick, "1 : 2", {1540, 1000}, false, true}}},
        };
        for (const auto& [file, steps] : runs) {
            TEditMultimediaForm form;
            // Mismatches are collected and checked after Run(), because a failing check inside the
            // lambda would only leave the lambda. It also shows every wrong step of a picture at
            // once.
            QStringList failures;
            // steps is a structured binding, which C++17 does not let a lambda capture by plain
            // [&]; the capture with an initializer makes an ordinary reference to it.
            Run(form, NewMedium("BMP", file.toStdString(), "Bild"), [&, &steps = steps] {
                for (const TStep& step : steps) {
                    (form.*step.Click)();
                    // Packs the state into one text for comparing and reporting, such as "16 : 1
                    // 480x320 0 1" when zooming in has reached its end.
                    const QString seen = QString("%1 %2x%3 %4 %5")
                                             .arg(form.LabelMagnify->text())
                                             .arg(form.Image1->width())
                                             .arg(form.Image1->height())
                                             .arg(form.ZoomIn->isEnabled())
                                             .arg(form.ZoomOut->isEnabled());
                    const QString expected = QString("%1 %2x%3 %4 %5")
                                                 .arg(step.Magnify)
                                                 .arg(step.Shown.width())
                                                 .arg(step.Shown.height())
                                                 .arg(step.InEnabled)
                                                 .arg(step.OutEnabled);
                    if (seen != expected)
                        failures << seen + " instead of " + expected;
                }
            });
            QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
        }
    }

    // Listens to the image's own progress signal and reads the shared progress window at each one.
    // Caption and bar must therefore already be up to date when the signal arrives here.
    void aJpegPictureAdvancesTheProgressWindowUnderItsOwnCaption() {
        const QString file = SavePicture(FilePath("foto.jpg"), 640, 480, "JPG");
        TEditMultimediaForm form;
        QStringList captions;
        QList<int> positions;
        // Connected before Run(), since the picture is loaded before the callback is called.
        connect(form.Image1, &TJPEGImage::Progress, &form, [&] {
            captions << ProgressForm->windowTitle();
            positions << ProgressForm->ProgressBar->value();
        });
        bool progressVisible = true;
        TShownState shown;
        Run(form, NewMedium("JPEG", file.toStdString(), ""), [&] {
            progressVisible = ProgressForm->isVisible();
            shown = Shown(form);
        });
        // Ten signals are expected, each under the same caption, with the bar moving on by 10
        // every time.
        QCOMPARE(captions, QStringList(10, "Loading..."));
        QCOMPARE(positions, QList<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QVERIFY(!progressVisible);
        // 640 is wider than the box of 436, while half of it gives 320 x 240, which fits.
        QCOMPARE(shown.Zoom, 0.5);
        QCOMPARE(shown.PanelImageLeft, 40);
        QCOMPARE(shown.Title, QString("foto.jpg"));
    }

    // The same unreadable bytes are opened once as JPEG and once as BMP. Either way there is one
    // message, no picture, and no progress window left standing.
    void aBrokenPictureIsToldAndNothingShows() {
        QFile broken(FilePath("broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no picture at all");
        broken.close();
        for (const char* form : {"JPEG", "BMP"}) {
            TEditMultimediaForm editor;
            Dialogs::SetNextAnswer(true);
            TShownState shown;
            Run(editor, NewMedium(form, broken.fileName().toStdString(), "Kaputt"),
                [&] { shown = Shown(editor); });
            // Taking the texts also clears them, so the second round counts only its own message.
            QCOMPARE(Dialogs::TakeShownTexts().size(), 1);
            QVERIFY(!shown.ImageShown && !shown.PanelImageShown);
            QVERIFY(!ProgressForm->isVisible());
        }
    }

    // The medium holds a relative path. It is opened twice, first without and then with an open
    // tree file, to show that the path is resolved against the folder of that file.
    void theSamplePictureIsFoundBesideTheTreeFile() {
        QVERIFY(ReadGedcomFile(SampleTree.toStdString()));
        TMultimedia* medium = FamTree->Multimedias.GetItem(0);
        QCOMPARE(medium->FileName, std::string("pictures/friedrich-mueller.bmp"));
        TEditMultimediaForm form;

        // Answers the message of the first run only; the second run must show none.
        Dialogs::SetNextAnswer(true);
        TShownState shown;
        Run(form, medium, [&] { shown = Shown(form); });
        QCOMPARE(Dialogs::TakeShownTexts(),
                 QStringList{"File not found:"}); // no file open: no folder to look in

        // From here on there is a tree file, so pictures/friedrich-mueller.bmp can be found beside
        // it.
        MainWindow.FileName = SampleTree;
        QImage grabbed;
        Run(form, medium, [&] {
            shown = Shown(form);
            // The picture of the form has to be taken while it is open; saving it can wait until
            // the checks have passed.
            grabbed = form.grab().toImage();
        });
        QVERIFY(Dialogs::TakeShownTexts().isEmpty());
        QVERIFY(shown.ImageShown && shown.PanelImageShown);
        QCOMPARE(shown.Title, QString("Friedrich Müller, um 1925"));
        QVERIFY(!form.Image1->pixmap().isNull());
        SaveGrab(grabbed, "tiru-multimedia-sample.png");
    }

    // Caption name and colour are handed in by the caller, and a later translation of the form
    // must not replace them.
    void theCaptionAndTheColourAreTheCallersInEveryLanguage() {
        SetLanguage(LanguageEnglish);
        const QString file = SavePicture(FilePath("colour.bmp"), 40, 30, "BMP");
        TEditMultimediaForm form;
        const QColor colour(200, 230, 255);
        QString caption, label, zoomHint, playHint;
        Run(
            form, NewMedium("BMP", file.toStdString(), "x"),
            [&] {
                // Translated again while open, so the caption read next shows whether the caller's
                // name survives.
                TranslateForm(&form);
                caption = form.windowTitle();
                label = form.LabelTitle->text();
                zoomHint = form.ZoomIn->toolTip();
                playHint = form.WavPlay->toolTip();
            },
            "Person 7", colour);
        QCOMPARE(caption, QString("of Person 7"));
        QCOMPARE(label, QString("Title:"));
        QCOMPARE(zoomHint, QString("Zoom In"));
        QCOMPARE(playHint, QString("Play"));
        // The cast gives the braced list a single element type, which the loop needs. The scroll
        // box is checked through its viewport, the widget that fills its visible area.
        for (QWidget* w : {static_cast<QWidget*>(&form), form.Panel1, form.PanelImage, form.PanelSound,
                           form.ScrollBox1->viewport()})
            QCOMPARE(w->palette().color(QPalette::Window), colour);
        for (TVelkColorBitBtn* b :
             {form.ZoomIn, form.ZoomOut, form.ZoomFit, form.WavPlay, form.WavPause, form.WavStop})
            QCOMPARE(b->Color(), colour);
        // The hint "Zoom In" belongs in the tooltip; the button itself must stay without text.
        QVERIFY(form.ZoomIn->text().isEmpty());
    }

    // Nothing waits between the clicks, so the buttons have to change with the click itself and
    // not with the progress of the sound.
    void theSoundButtonsFollowPlayPauseStopAndTheEnd() {
        const QString file = SaveSound(FilePath("ton.wav"), 400);
        TEditMultimediaForm form;
        // Gives Play, Pause and Stop as 1 for enabled or 0, then IsPlaying(). "011 1" means that
        // Play is off, Pause and Stop are on, and a sound is playing.
        auto buttons = [&] {
            return QString("%1%2%3 %4")
                .arg(form.WavPlay->isEnabled())
                .arg(form.WavPause->isEnabled())
                .arg(form.WavStop->isEnabled())
                .arg(form.IsPlaying());
        };
        QStringList states;
        TShownState shown;
        Run(form, NewMedium("WAV", file.toStdString(), ""), [&] {
            shown = Shown(form);
            states << buttons();
            form.WavPlay->click();
            states << buttons();
            form.WavPause->click();
            states << buttons();
            form.WavPlay->click();
            states << buttons();
            form.WavStop->click();
            states << buttons();
            // Left playing on purpose, so that the form closes in the middle of a sound.
            form.WavPlay->click();
        });
        // The third entry is the paused state: Play is available again and Pause is not, yet
        // IsPlaying() still holds, because only Stop or the end finishes a sound.
        QCOMPARE(states, QStringList({"100 0", "011 1", "101 1", "011 1", "100 0"}));
        QVERIFY(shown.PanelSoundShown && !shown.PanelImageShown && !shown.ImageShown);
        QCOMPARE(shown.PanelSoundLeft, 40);
        QCOMPARE(shown.Title, QString("ton.wav"));
        QVERIFY(!form.IsPlaying()); // closing stops the sound
        // The form object outlives its closing, so its buttons can still be read and must be back
        // in the state they had at the start.
        QCOMPARE(buttons(), QString("100 0"));
        QCOMPARE(form.MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
    }
};

QTEST_MAIN(EditMultimediaTest)
#include "EditMultimediaTest.moc"

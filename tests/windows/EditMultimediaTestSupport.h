#pragma once

// What the multimedia editor's tests share: pictures and sounds written for
// them, a main window that only knows the open file, and a run of the editor
// while the test looks at it.

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>

#include "controls/ColorBitBtn.h"
#include "controls/JpgImg.h"
#include "editing/editors/EditMultimedia.h"
#include "model/FamTree.h"
#include "shell/MainWindowInterface.h"

inline const QString SampleTree = QDir::cleanPath(TIRU_FIXTURES "/../../samples/sample-family.ged");

// The main window as far as the editor asks it: the open file.
class TFakeMainWindow : public TMainWindowInterface {
public:
    QString FileName;
    QMdiArea* MdiArea() const override { return nullptr; }
    void ShowChildWindow(QWidget*) override {}
    void SelectIndiInCharts() override {}
    void RedrawCharts() override {}
    QString CurrentFileName() const override { return FileName; }
    QPixmap SexImage(TSexCode) const override { return {}; }
};

inline QString SavePicture(const QString& Path, int Width, int Height, const char* Format) {
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(QColor(120, 160, 200));
    if (!picture.save(Path, Format))
        qFatal("cannot write %s", qPrintable(Path));
    return Path;
}

// A PCM sound of Milliseconds: 8000 samples a second, 16 bits, one channel.
inline QString SaveSound(const QString& Path, int Milliseconds) {
    const quint32 samples = 8 * Milliseconds;
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(Path));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + 2 * samples);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(2 * samples);
    for (quint32 i = 0; i < samples; ++i)
        out << qint16((i / 10) % 2 ? 3000 : -3000);
    return Path;
}

inline TMultimedia* NewMedium(const std::string& Form, const std::string& FileName,
                              const std::string& Title) {
    auto* medium = FamTree->New<TMultimedia>("@M1@");
    medium->Form = Form;
    medium->FileName = FileName;
    medium->Title = Title;
    return medium;
}

struct TShownState {
    QString Caption, Title, Magnify;
    bool ImageShown = false, PanelImageShown = false, PanelSoundShown = false;
    int PanelImageLeft = -1, PanelSoundLeft = -1;
    double Zoom = 0;
};

// The editor runs and the files of one test case.
class TEditMultimediaFixture : public QObject {
protected:
    QTemporaryDir Files;
    TFakeMainWindow MainWindow;

    // Runs the editor on Medium; WhileShown acts and looks while the dialog is
    // open and may close it. A dialog it leaves open is cancelled.
    static int Run(TEditMultimediaForm& Form, TMultimedia* Medium, const std::function<void()>& WhileShown,
                   const QString& OwnerName = "Anna", const QColor& Color = QColor(255, 255, 200)) {
        std::function<void()> whenShown = [&] {
            if (!Form.isVisible()) { // the progress window lets timers run while a file loads
                QTimer::singleShot(0, &Form, whenShown);
                return;
            }
            QCoreApplication::sendPostedEvents(); // the layout takes in the texts of the showing
            if (WhileShown)
                WhileShown();
            if (Form.isVisible())
                Form.Cancel->click();
        };
        QTimer::singleShot(0, &Form, whenShown);
        return Form.Execute(Medium, OwnerName, Color);
    }

    static TShownState Shown(const TEditMultimediaForm& Form) {
        return {Form.windowTitle(),       Form.Edit1->text(),           Form.LabelMagnify->text(),
                Form.Image1->isVisible(), Form.PanelImage->isVisible(), Form.PanelSound->isVisible(),
                Form.PanelImage->x(),     Form.PanelSound->x(),         Form.Zoom};
    }

    QString FilePath(const QString& Name) const { return Files.filePath(Name); }
};

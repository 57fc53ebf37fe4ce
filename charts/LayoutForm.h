#pragma once

#include <QDialog>
#include <cstdint>

#include "charts/ChartLayout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QStatusBar;
class TLayoutPreview;

// The layout editor: a preview of the sample couple and one panel of settings
// for the part of the preview last clicked. Every change is in force at once;
// OK keeps the changes and rebuilds every open chart, any other close gives
// back the layout as it was when the editor was shown. Created hidden at start
// and kept; not modal. Its captions are fixed German texts in every language.
class TLayoutForm : public QDialog {
    Q_OBJECT
public:
    explicit TLayoutForm(QWidget* Parent = nullptr);
    ~TLayoutForm() override;

    // The part whose panel is shown.
    enum TPart : std::uint8_t { PartContent, PartMale, PartFemale, PartMarriage, PartBackground };

    // The controls of one sex: frame, inner margins and fonts.
    struct TBoxControls {
        QPushButton* BackgroundColorButton;
        QPushButton* BackgroundMetaButton;
        QSpinBox *SpaceBTop, *SpaceBBottom, *SpaceBLeft, *SpaceBRight;
        QPushButton *FirstnameFontButton, *LastNameFontButton, *BirthFontButton, *DeathFontButton;
    };

    QListWidget* LayoutList;
    QPushButton* AddLayoutToList;
    QPushButton* OKButton;
    QScrollArea* ScrollBox1;
    TLayoutPreview* PaintBox1;
    QStatusBar* StatusBar1;
    QStackedWidget* Panels; // PanelContent, PanelMale, PanelFemale, PanelMarriage, PanelBackground

    QComboBox *NameStyle, *BirthStyle, *BirthSymbol, *DeathStyle, *DeathSymbol;
    QSpinBox *SpaceI, *SpaceY;
    TBoxControls Male, Female;
    QPushButton *MarriageBackgroundColorButton, *MarriageBackgroundMetaButton;
    QSpinBox *MarriageSpaceBTop, *MarriageSpaceBBottom, *MarriageSpaceBLeft, *MarriageSpaceBRight;
    QPushButton* MarriageFontButton;
    QCheckBox* MarriageFixedWidth;
    QSpinBox *MarriageWidth, *MarriageOverlap;
    QComboBox *MarriageStyle, *MarriageSymbol;
    QPushButton *PageBackgroundColorButton, *PageBackgroundMetaButton;
    QSpinBox *BackSpaceBTop, *BackSpaceBBottom, *BackSpaceBLeft, *BackSpaceBRight;

    TPart SelectedPart = PartContent;

    // Copies CurrentLayout into the controls and shows the content panel.
    void FormShow();
    void ShowPartPanel();
    // The part of the preview at a point in millimetres; the marriage box,
    // drawn last, wins where it overlaps a person box.
    TPart PartAt(double X, double Y) const;
    void PaintBox1MouseUp(const QPoint& Pixel);
    void OKButtonClick();

    void reject() override; // every close but OK

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildContentPanel();
    QWidget* BuildBoxPanel(const char* Name, const char* Heading, const char* Sex, TBoxControls& Controls);
    void BuildMarriagePanel();
    void BuildBackgroundPanel();
    void ConnectHandlers();
    void ConnectBox(const TBoxControls& Controls, TPersonBoxStyle& Style);
    void ConnectFrame(QPushButton* ColourButton, QPushButton* PictureButton, std::uint8_t& Kind,
                      QColor& Colour, std::string& FileName, TMyMetafile& Picture);
    void ConnectFont(QPushButton* Button, TChartFont& Font);
    void ConnectTypedChoice(QComboBox* Combo);

    void LayoutChange();
    void SpaceChange();
    void LoadPicture(std::uint8_t& Kind, std::string& FileName, TMyMetafile& Picture);
    void LayoutListClick();
    void AddLayoutToListClick();
    void Repaint();

    bool Updating = false; // set while FormShow fills the controls
    TChartLayout Saved;    // the layout as it was shown, for a close without OK
};

// The layout editor while it exists.
extern TLayoutForm* LayoutForm;

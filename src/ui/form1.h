#pragma once

#include "session/drill.h"
#include "runtime/raster.h"
#include "ui/control_array.h"

#include <QImage>
#include <QWidget>

#include <string_view>
#include <utility>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace form {
struct Control;
struct Rect;
}
namespace runtime {
class Clock;
}

namespace ui {

class Announcer;
class StandIn;
class TailLineEdit;

// The drill's one window: a picture of the problem, its question, an entry box
// with a keypad, and a score row of ten marks. After the tenth question the
// program ends. The drill itself (session::Drill) holds every state; the window
// turns clicks and typing into its calls and shows what they leave.
//
// The names of the controls, handlers and procedures below follow the window's
// description (Label1, Text2, Command5_Click, NewProblem, ...); each control
// also carries its name as objectName, array elements as "Text2_3".
class Form1 final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize clientSize{792, 573};

    // Loads the window: builds the controls and runs Form_Load. The first
    // problem comes when the window is first shown or activated.
    Form1(runtime::RandomSource& random, const runtime::Clock& clock, QWidget* parent = nullptr);

    const session::Drill& state() const { return drill; }
    qint16 currentQuestionNumber() const { return drill.questionNumber(); }
    const drill::Problem& currentProblem() const { return drill.problem(); }
    const runtime::Canvas& surface() const { return drill.picture(); }

    // The picture in the high-contrast palette on its black backdrop, which
    // becomes the window's face; the labels on it turn white.
    void useHighContrast();
    const runtime::Palette& picturePalette() const { return *shownPalette; }

    // 1 wherever the window fits its screen; below 1 the whole window, its
    // controls, their fonts and the picture, is laid out that much smaller.
    qreal windowScale() const { return scale; }

    void Form_Load();
    void Form_Activate();
    void Command1_Click();
    void Command2_Click(qint16 Index);
    void Command3_Click();
    void Command5_Click();

    void NewProblem();
    void AskBuoyantForce();
    void AskPressure();
    void AskWaterForce();
    void AskSubmergedVolume();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void layOut();
    void fitToScreen();
    QRect onWindow(const form::Rect& place) const;
    void placeScoreRow();
    void fitFixedCaptions();
    void fitCaptions();
    void showProblem();
    void rasterisePicture();
    void showPrompt(const session::Prompt& prompt);
    void showBoxes();
    void showMark(qint16 question);
    void showEnded();
    // What a screen reader hears of an event, without the focus moving.
    void say(std::u16string_view message);

    // What a screen reader says for the controls and the picture (form1_accessible.cpp).
    void nameControls();
    void nameQuestion();
    void nameMark(qint16 question);

    const runtime::Clock& clock;
    session::Drill drill;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    ControlArray<QLineEdit, 1, 10> Text1;
    ControlArray<QLineEdit, 1, 10> Text2;
    TailLineEdit* Text3 = nullptr;
    TailLineEdit* Text7 = nullptr;
    QPushButton* Command1 = nullptr;
    QButtonGroup* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    StandIn* pictureArea = nullptr;
    Announcer* announcer = nullptr;

    // Every control of the table with the widget made for it, for laying them out again.
    std::vector<std::pair<const form::Control*, QWidget*>> tableControls;
    qreal scale = 1.0;

    const runtime::Palette* shownPalette = &runtime::classicPalette;
    runtime::Raster raster;
    QImage picture;  // a view of raster's pixels, no copy
    std::vector<runtime::LineOp> shownOperations;  // what raster shows
    bool activated = false;
    bool firstQuestionSaid = false;
};

}  // namespace ui

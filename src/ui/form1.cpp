#include "ui/form1.h"

#include "drill/prompts.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/program.h"
#include "runtime/random.h"
#include "runtime/raster.h"
#include "scene/picture.h"
#include "ui/keypad.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace ui {

using namespace Qt::StringLiterals;

Form1::Form1(runtime::RandomSource& random, const runtime::Clock& clock, QWidget* parent)
    : QWidget(parent), random(random), clock(clock)
{
    createControls();
    Form_Load();
}

void Form1::Form_Load()
{
    // The seed is the seconds of the time of day: one of only sixty values.
    const double seconds = runtime::NumberValue(runtime::RightChars(clock.TimeText(), 2));
    random.RandomSeed(seconds);
    placeScoreRow();
    questionNumber = 1;
}

void Form1::Form_Activate()
{
    NewProblem();
}

bool Form1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Qt raises activation each time the learner comes back to the window, and
    // none at all under an X server without a window manager. The first problem
    // comes once, on the first show or activation, whichever is first; coming
    // back must never replace a problem in the middle of a question.
    const bool firstAppearance = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (firstAppearance && !activated) {
        activated = true;
        Form_Activate();
    }
    return handled;
}

void Form1::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    // The picture is rasterised at one image pixel per window pixel and scaled
    // as a whole without smoothing, so on a high-DPI screen it grows with the
    // controls, stays aligned with them and keeps its hard one-pixel lines.
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(0, 0), clientSize), picture);
}

void Form1::Command1_Click()
{
    runtime::EndProgram(*this);
}

void Form1::Command2_Click(qint16 Index)
{
    Text7->setText(keypad::press(Text7->text(), Index));
}

void Form1::Command3_Click()
{
    Text3->setText(Text7->text());
    const double value = runtime::NumberValue(Text7->text());
    Text2[questionNumber]->setText(value == problem.expectedAnswer ? u"○"_s : u"×"_s);
}

void Form1::Command5_Click()
{
    // An empty Text3 means the current question has not been answered yet.
    if (Text3->text().isEmpty())
        return;
    Text3->clear();
    Text7->clear();
    ++questionNumber;
    if (questionNumber == 11) {
        runtime::EndProgram(*this);
        return;
    }
    NewProblem();
}

void Form1::NewProblem()
{
    // The picks draw nothing and the drawing picks nothing, so making the whole
    // problem first and then drawing it in order gives the same picture as
    // interleaving the two.
    problem = drill::makeProblem(random);
    scene::drawPicture(canvas, problem);
    picture = runtime::rasterise(canvas.operations(), clientSize);
    update();

    switch (problem.questionKind) {
    case drill::BuoyantForce:
        AskBuoyantForce();
        break;
    case drill::Pressure:
        AskPressure();
        break;
    case drill::WaterForce:
        AskWaterForce();
        break;
    case drill::SubmergedVolume:
        AskSubmergedVolume();
        break;
    }
}

void Form1::AskBuoyantForce()
{
    showPrompt(drill::questionTexts(drill::BuoyantForce));
}

void Form1::AskPressure()
{
    showPrompt(drill::questionTexts(drill::Pressure));
}

void Form1::AskWaterForce()
{
    showPrompt(drill::questionTexts(drill::WaterForce));
}

void Form1::AskSubmergedVolume()
{
    showPrompt(drill::questionTexts(drill::SubmergedVolume));
}

void Form1::showPrompt(const drill::QuestionTexts& texts)
{
    Label3->setText(drill::statusLine(problem.sunkDepth()));
    Label4->setText(texts.question);
    Label5->setText(texts.caption);
    Label6->setText(texts.unit);
}

}  // namespace ui
